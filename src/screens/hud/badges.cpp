/*
 * Works out which badges, locks and optional entries the main menus show, and switches their
 * nodes. The helpers at the top each answer one question from the account and the tables; the
 * static operations combine the answers and hand them to Show. What is lit is remembered only in
 * the nodes, and IsShown reads it back. A lock therefore has to be up to date before a badge that
 * looks at it, and the menu's badge has to follow the badges it sums up.
 */
#include "screens/hud/badges.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/server_clock.h"
#include "account/shop/shop_model.h"
#include "account/store.h"
#include "openers/collection.h"
#include "openers/dungeons.h"
#include "openers/guild.h"
#include "openers/quests.h"
#include "openers/shop.h"
#include "openers/social.h"
#include "screens/hud/shorthand.h"
#include "ui/popups/popup_manager.h"

using namespace hud;
using std::ranges::any_of;

namespace {

// IT_None marks a cost that isn't asked for, so it counts as covered whatever the number beside
// it. Holding exactly the cost is enough.
bool Covers(eItemType item, int64_t cost) {
  return item == eItemType::IT_None || ItemDataModel::GetItemAmount(item) >= cost;
}

bool CanAcquire(const cAcquireSkills& row) {
  return Level() >= row.SkillAcquisitionLevel && BestMainStage() >= row.SkillAcquisitionStage &&
         !Store().FindSkill(row.SkillNumberIDX);
}

// The cost row is looked up by the skill's present grade, so it prices the step up from there. At
// grade 14, or without a row for the grade, the skill can't be raised; otherwise the book and both
// materials must all be covered.
bool CanRaiseSkill(const std::shared_ptr<SkillData>& skill) {
  constexpr int kTopGrade = 14;
  const auto* cost = Tables().SkillLevelUp_DataTable.SkillsLevelUp.Find(
      &cSkillsLevelUp::SkillNumberIDX, skill->SkillIdx, &cSkillsLevelUp::SkillLevel, skill->Grade);
  return skill->Grade < kTopGrade && cost && Covers(cost->SkillBooklItem, cost->SkillBooklItemCost) &&
         Covers(cost->MaterialItem1, cost->MaterialItem1Cost) && Covers(cost->MaterialItem2, cost->MaterialItem2Cost);
}

bool CanRaisePet(const EquipItemData& pet) {
  const auto steps = Models().petUpgradeDic.ValueOr(pet.ItemType);
  // The present grade is the index of the next step: with 5 steps, grades 0 to 4 can still rise
  // and grade 5 can't. An empty list fails here as well, before the indexing below.
  if (pet.Grade < 0 || pet.Grade >= std::ssize(steps)) return false;
  const MVCData::PetUpgrade& step = steps[pet.Grade];
  return step.amount != 0 && Store().Get_CommonItemData(step.consume) >= step.amount;
}

// Gives each group number once, in ascending order, however many rows share it.
std::vector<int> PetSetGroups() {
  std::set<int> groups;
  for (const cPetSetGroup& row : Tables().Pet_DataTable.PetSetGroup) groups.insert(row.SetItemGroup);
  return {groups.begin(), groups.end()};
}

// Items with no use and those used automatically don't light the bag, nor does one whose opening
// stage lies beyond the best main stage.
bool CanUse(const std::shared_ptr<CommonItemData>& item) {
  const cItem* row = ItemDataModel::ItemTable(item->ItemType);
  return item->Amount >= 1 && row && row->ItemUseType != eItemUseType::IUT_None &&
         row->ItemUseType != eItemUseType::IUT_AutoUse && row->StageOpenNumber <= BestMainStage();
}

bool ArenaRewardWaits(const MVCData::ArenaInfo& arena) {
  const auto points_reward_waits = [&](const cBattlePointReward& row) {
    const auto entry = rules::FindBy(arena.BattlePointReward, &ArenaBattlePointRewardData::Idx, row.IDX);
    // A step without an entry counts as not received. A row asking for 100 points therefore lights
    // at 100 and stays lit until an entry for it says that it was received.
    return arena.BattlePoint >= row.BattlePoint && !(entry && entry->IsReceived);
  };
  const auto achieved = [](const cQuestBase* row) {
    const auto quest = Store().FindQuest(row->QuestIDX);
    return quest && quest->State == eQuestStatusType::QST_ActiveQuestAchieve;
  };
  // The previous tier's reward counts only if points were made then; with 0 points the unreceived
  // flag alone lights nothing.
  return (!arena.bPrevTierRewardReceived && arena.PrevBattlePoint != 0) ||
         any_of(Tables().Arena_DataTable.BattlePointReward, points_reward_waits) ||
         any_of(Store().Return_QuestData(eQuestGroupType::QGT_ArenaBattlePointQuest), achieved);
}

bool CanBuyEventGoods(const GameEventData& event) {
  // The event's type leads to a schedule row, and that row's shop type to the goods to check. An
  // event type without a schedule row has nothing to buy.
  const auto* schedule = Tables().Event_Schedule_DataTable.EventScheduleData.Find(
      &cEventScheduleData::EventSystemType, static_cast<eEventSystemType>(event.EventType));
  return schedule && any_of(Tables().Shop_DataTable.ShopGoods.FindAll(&cShopGoods::ShopType, schedule->ShopType),
                            [](const cShopGoods* goods) { return ShopDataModel::EventGoodsWaits(*goods); });
}

bool IsAttendanceOpen(eAttendanceType type) {
  return any_of(Tables().Attendance_DataTable.AttendanceData,
                [type](const cAttendanceData& row) { return row.AttendanceType == type && row.AttendanceActivation; });
}

}  // namespace

// A badge says that something waits behind its entry, so one whose screen this game does not have yet stays off,
// and lights by its rule once the screen's family answers.
bool VovDotManager::EntryOpens(Mark mark) {
  // Keeps the addresses of the hooks and not their state, so a screen bound later counts from the
  // next call. A mark that isn't listed, such as a lock or the menu's own badge, passes without a
  // check.
  static const std::pair<Mark, const HookBase*> kScreens[] = {
      {&VovDotManager::shopVovDot, &openers::Shop.Shop},
      {&VovDotManager::gamePassVovDot, &openers::Shop.Pass},
      {&VovDotManager::eventVovDot, &openers::Shop.Events},
      {&VovDotManager::eventShopVovDot, &openers::Shop.EventShop},
      {&VovDotManager::petVovDotImage, &openers::Collection.Pets},
      {&VovDotManager::skillVovDotImage, &openers::Collection.Skills},
      {&VovDotManager::summonVovDotImage, &openers::Collection.Summon},
      {&VovDotManager::dungeonVovDotImage, &openers::Dungeons.Dungeons},
      {&VovDotManager::arenaVovDot, &openers::Dungeons.Arena},
      {&VovDotManager::guildVovDot, &openers::Guild.Guild},
      {&VovDotManager::rankVovDotImage, &openers::Social.Ranking},
      {&VovDotManager::mailVovDotImage, &openers::Quests.Mailbox},
      {&VovDotManager::bagVovDotImage, &openers::Social.Bag},
      {&VovDotManager::attendanceVovDotImage, &openers::Social.Attendance},
      {&VovDotManager::newAttendanceVovDotImage, &openers::Social.NewUserAttendance},
  };
  const auto* entry = std::ranges::find(kScreens, mark, &std::pair<Mark, const HookBase*>::first);
  return entry == std::end(kScreens) || entry->second->bound();
}

// A badge held back by EntryOpens is switched off, and the request isn't remembered: once the hook
// is bound, the badge needs another Show to light.
void VovDotManager::Show(Mark mark, bool shown) {
  if (Instance()) SetAllActive(Instance()->*mark, shown && EntryOpens(mark));
}

// The first node speaks for the whole list, as Show switches all nodes of a mark alike; the list
// must not be empty. This gives what is really lit, so a badge that EntryOpens held back reads as
// off.
bool VovDotManager::IsShown(Mark mark) { return Instance() && (Instance()->*mark).front()->active(); }

int VovDotManager::skillLevel() {
  // The table's first row decides when the skills open. An empty table gives 0, which leaves
  // SkillLock nothing to lock.
  const cAcquireSkills* first = Tables().SkillLevelUp_DataTable.AcquireSkills.First();
  return first ? first->SkillAcquisitionLevel : 0;
}

int VovDotManager::dungeonOpen() {
  const auto& dungeons = Tables().Dungeon_DataTable.Dungeon;
  return dungeons.FindOrDefault(&cDungeon::KlvModeType, eKlvModeType::KMT_AndroidDungeon).StageOpenNumber;
}

void VovDotManager::Initialalize() {
  if (!Instance()) return;
  // Goes before PetVovDot, so that pets owned at this point count as seen and light the badge only
  // if they can be raised or a set reward waits.
  InitPetGet();
  // The locks are set ahead of the badges because DungeonVovDot and PetVovDot read the lock nodes.
  DungeonLock();
  PetLock();
  SkillLock();
  SummonLock();
  ShopLock();
  DungeonDataModel::instance().ClearAndroid();
  DungeonVovDot();
  SkillVovDot();
  PetVovDot();
  SummonVovDot();
  MainMenuVovDot();
  BagVovDot();
  ArenaLock(BestMainStage() < GameConst::ARENA_MODE_OPEN_STAGE_NUMBER || Models().isArenaInseption);
  ArenaVovDot();
  GuildMain(SaveData_Script::Save_Data().Show_Guild_Main);
  GuildLock(BestMainStage() < GameConst::GUILD_CREATE_STAGE_NUMBER);
  GuildDataModel::instance().VovDot();
}

void VovDotManager::StageStart(eKlvModeType mode) {
  DungeonVovDot();
  // Entering the main mode doesn't light the badge again here; that takes a call to SkillVovDot.
  if (mode != eKlvModeType::KMT_MainMode) Show(&VovDotManager::skillVovDotImage, false);
}

// Refreshes what depends on the best main stage. The skill lock depends on the character level
// instead and isn't touched.
void VovDotManager::StageClear() {
  if (!Instance()) return;
  DungeonLock();
  PetLock();
  SummonLock();
  ShopLock();
  DungeonVovDot();
  MainMenuVovDot();
  BagVovDot();
  PopupUIManager::UpdateUpgradeUI();
  // Runs only while the best stage is exactly the opening one: with an opening stage of 100, a
  // best stage of 101 leaves the lock as it is. The guild's lock below follows the same rule.
  if (BestMainStage() == GameConst::ARENA_MODE_OPEN_STAGE_NUMBER) ArenaLock(Models().isArenaInseption);
  if (BestMainStage() == GameConst::GUILD_CREATE_STAGE_NUMBER) GuildLock(GuildDataModel::instance().isInseption);
  if (Mode() == eKlvModeType::KMT_PetDungeon) PetVovDot();
}

// The comparison is strict, so reaching the opening stage is enough: with an opening stage of 50,
// a best stage of 49 is locked and 50 is open. The other locks compare in the same way.
void VovDotManager::DungeonLock() { Show(&VovDotManager::dungeonLockImage, BestMainStage() < dungeonOpen()); }

void VovDotManager::PetLock() {
  Show(&VovDotManager::petLockImage, BestMainStage() < GameConst::PET_SYSTEM_OPEN_STAGE);
}

void VovDotManager::SkillLock() { Show(&VovDotManager::skillLockImage, Level() < skillLevel()); }

void VovDotManager::ShopLock() { Show(&VovDotManager::shopLockImage, BestMainStage() < GameConst::SHOP_OPEN_STAGE); }

void VovDotManager::SummonLock() {
  Show(&VovDotManager::summonLockImage, BestMainStage() < GameConst::SUMMON_CONTENT_OPEN_STAGE);
}

// Locking puts the badge out too, but unlocking doesn't work it out again; ArenaVovDot has to be
// called for that. GuildLock behaves alike.
void VovDotManager::ArenaLock(bool locked) {
  Show(&VovDotManager::arenaLock, locked);
  if (locked) ArenaVovDot(false);
}

void VovDotManager::GuildLock(bool locked) {
  Show(&VovDotManager::guildLock, locked);
  if (locked) GuildVovDot(false);
}

void VovDotManager::DungeonVovDot() {
  // Behind a shown lock the badge is left as it is, not switched off.
  if (!Instance() || IsShown(&VovDotManager::dungeonLockImage)) return;
  const auto android = Store().FindDungeon(eKlvModeType::KMT_AndroidDungeon);
  const bool daily_reward =
      android && android->MaxClearId != 0 && UpdateInfo::ServerTime() > android->AndroidDailyRewardTime;
  Show(&VovDotManager::dungeonVovDotImage, DungeonDataModel::instance().isVovDot || daily_reward);
}

void VovDotManager::SkillVovDot() {
  // Outside the main mode this switches the badge off without searching the tables, in keeping
  // with StageStart.
  Show(&VovDotManager::skillVovDotImage,
       InMainMode() && (any_of(Tables().SkillLevelUp_DataTable.AcquireSkills, CanAcquire) ||
                        any_of(Store().sSkillData, CanRaiseSkill)));
}

void VovDotManager::PetVovDot() {
  // The lambda below reads petAlready through Instance(), so this test has to come before it is
  // used.
  if (!Instance()) return;
  const auto wants_a_look = [](const std::shared_ptr<EquipItemData>& pet) {
    return pet->Amount != 0 && (!Instance()->petAlready.contains(pet->ItemType) || CanRaisePet(*pet));
  };
  // Unlike the dungeon's badge, this one is switched off while its lock is shown.
  Show(&VovDotManager::petVovDotImage,
       !IsShown(&VovDotManager::petLockImage) &&
           (any_of(Store().sPetData, wants_a_look) || DataModelManager::CanPetReward(PetSetGroups())));
}

void VovDotManager::RemovePetGet(eItemType pet) {
  // Only records the pet. The badge keeps its state until PetVovDot runs again.
  if (Instance()) Instance()->petAlready.insert(pet);
}

bool VovDotManager::PetSeen(eItemType pet) { return !Instance() || Instance()->petAlready.contains(pet); }

void VovDotManager::InitPetGet() {
  for (const auto& pet : Store().sPetData) {
    if (pet->Amount != 0) RemovePetGet(pet->ItemType);
  }
}

void VovDotManager::SummonVovDot() {
  // One summon type whose rewards lag behind is enough: level 5 with rewards taken up to 3 lights
  // the badge.
  Show(&VovDotManager::summonVovDotImage,
       any_of(Store().sSummonData, [](const auto& summon) { return summon->LevelRewarded < summon->Level; }));
}

void VovDotManager::RankVovDot() {
  // Both ends belong to a band: one from 101 to 200 still holds a best stage of 200. Without a
  // band, or with a reward index of 0, the badge is off.
  const auto* band =
      Tables().StageReward_DataTable.StageReward.FindIf([best = BestMainStage()](const cStageReward& row) {
        return row.STAGE_Number_Min <= best && best <= row.STAGE_Number_Max;
      });
  Show(&VovDotManager::rankVovDotImage, band && band->RewardIDX != 0 && !Store().MainStageData->IsReceivedDailyReward);
}

void VovDotManager::MainMenuVovDot() {
  // Has to come before the check below, which reads the nodes. The other four badges count as they
  // were last switched.
  RankVovDot();
  const Mark inside[] = {&VovDotManager::rankVovDotImage, &VovDotManager::mailVovDotImage,
                         &VovDotManager::attendanceVovDotImage, &VovDotManager::newAttendanceVovDotImage,
                         &VovDotManager::guildVovDot};
  Show(&VovDotManager::menuVovDotImage, any_of(inside, IsShown));
}

void VovDotManager::BagVovDot() { BagVovDot(any_of(Store().sCounsumeItemData, CanUse)); }

void VovDotManager::ArenaVovDot() {
  const DataModelManager& models = Models();
  // The null test has to stay ahead of the dereference in this chain.
  ArenaVovDot(!models.isArenaInseption && Server_Data_Info_Script::instance().arenaInfo &&
              ArenaRewardWaits(*Server_Data_Info_Script::instance().arenaInfo));
}

void VovDotManager::EventVovDot() {
  const auto& events = Store().eventData;
  // Only the first event in the list is checked, and an empty list switches the badge off.
  EventVovDot(!events.empty() && CanBuyEventGoods(*events.front()));
}

void VovDotManager::ShopVovDot(bool on) {
  // The lock is read at this moment only; ShopLock doesn't revisit the badge when it changes the
  // lock later.
  Show(&VovDotManager::shopVovDot, on && !IsShown(&VovDotManager::shopLockImage));
}

void VovDotManager::GuildVovDot(bool on) {
  Show(&VovDotManager::guildVovDot, on);
  // The guild's badge is one of those that light the menu's, so the sum is worked out again after
  // each change. Mail and attendance do the same.
  MainMenuVovDot();
}

void VovDotManager::MailVovDot(bool on) {
  Show(&VovDotManager::mailVovDotImage, on);
  MainMenuVovDot();
}

void VovDotManager::AttendanceVovDot(eAttendanceType type, bool on) {
  if (type == eAttendanceType::ADT_14Attendance) Show(&VovDotManager::attendanceVovDotImage, on);
  if (type == eAttendanceType::ADT_NewUserAttendance) Show(&VovDotManager::newAttendanceVovDotImage, on);
  MainMenuVovDot();
}

// Shows one of the two entries and hides the other. It reads the language only when called, so a
// change of language needs another call.
void VovDotManager::SNSEnable() {
  const bool korean = SaveData_Script::Save_Data().Language_Index == DeviceLanguage::Korean;
  Show(&VovDotManager::naverLoungeUI, korean);
  Show(&VovDotManager::discordUI, !korean);
}

void VovDotManager::UIEnableInit() {
  // An entry is shown when at least one row of its type is activated in the table; the player's
  // own attendance plays no part.
  Show(&VovDotManager::attendanceUI, IsAttendanceOpen(eAttendanceType::ADT_14Attendance));
  Show(&VovDotManager::newAttendanceUI, IsAttendanceOpen(eAttendanceType::ADT_NewUserAttendance));
}
