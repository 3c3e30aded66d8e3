/*
 * Runs the arena's lobby, with its season header and countdown, ranking, tier items and rewards,
 * and a two-page help popup. OnCreate builds the lists once from the tables; OpenUI and the update
 * handlers then redraw them from the shared `arenaInfo` and the store. `arenaInfo` may be null, so
 * it is tested before it is read. Slots keep the state they last worked out, and both the item
 * panel and the badges read it from them, so slots have to be updated first. A claim of a point or
 * tier reward raises `serverDelay`, which turns other presses away until the answer comes.
 */
#include "screens/dungeons/arena_lobby.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/shorthand.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "base/format.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/debug.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "openers/hud.h"
#include "protocol/messages/arena.h"
#include "rules/arena.h"
#include "rules/record_search.h"
#include "rules/request.h"
#include "screens/dungeons/arena_battle.h"
#include "screens/dungeons/arena_result.h"
#include "stats/hero.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(ArenaRankingSlot);
REGISTER_COMPONENT(ArenaTierSlot);
REGISTER_COMPONENT(ArenaBattleRewardSlot);
REGISTER_COMPONENT(ArenaTierRewardSlot);
REGISTER_COMPONENT(ArenaScroll);
REGISTER_COMPONENT(ArenaTierScroll);
REGISTER_COMPONENT(ArenaController);
REGISTER_COMPONENT(ArenaHelpUI);
REGISTER_ACTIONS(&ArenaController::OnClickTab, &ArenaController::OnClickRewardTab, &ArenaController::OpenDeck,
                 &ArenaController::OpenAllDeck, &ArenaController::OpenFinance, &ArenaController::OnClickHelp,
                 &ArenaController::OnClickItemReward, &ArenaController::OnClickEnter, &ArenaController::OnClickInfo,
                 &ArenaController::OnClickTierReward, &ArenaHelpUI::OnClickTab);

using enum eQuestStatusType;

namespace {

// The last rank written as a number; rank 5000 and above, and rank 0, appear as `kBeyondRanks` in
// the header.
constexpr int kMostRankShown = 4999;
constexpr int kMedalRanks = 3;
constexpr int kSlotsPerRow = 5;
constexpr float kRowHeight = 122;
constexpr float kRowGap = 8;
constexpr const char* kBeyondRanks = "+5000";

std::string UiText(int key, const auto&... args) { return Localize::Format("UI", key, args...); }

const cTier* TierRow(eArenaTierType tier) { return Tables().Arena_DataTable.Tier.Find(&cTier::ArenaTierType, tier); }

using arena::ShowTier;
using arena::TierName;

// A quest without a stored record counts as still running, so its item shows as locked and not as
// claimable.
eQuestStatusType QuestState(int quest) {
  const auto held = Server_Data_Info_Script::instance().GetQuestData(quest);
  return held ? held->State : QST_ActiveQuest;
}

// Nothing waits for a player who ended the previous season with 0 points, even though the received
// flag is still false.
bool PrevRewardWaits(const MVCData::ArenaInfo& arena) {
  return !arena.bPrevTierRewardReceived && arena.PrevBattlePoint != 0;
}

std::string Grouped(int value) { return Format("{0:N0}", value); }

}  // namespace

void ArenaRankingSlot::InitUI() {
  portrait->Show(data.ProfileImageType, data.ProfileFrameType);
  nameText->SetText(UserDataModel::ConvertName(data.NickName));
  // Ranks 1 to 3 show a picture and the others a text. Rank 0 fails the lower bound, so it falls
  // to the text, which reads "+5000".
  const bool medal = data.Rank >= 1 && data.Rank <= kMedalRanks;
  rankingImage->node()->SetActive(medal);
  rankingText->node()->SetActive(!medal);
  if (medal) rankingImage->SetSprite(UILoader::LoadArenaRankImage(data.Rank));
  rankingText->SetText(data.Rank == 0 ? kBeyondRanks : std::to_string(data.Rank));
  battleText->SetText(Grouped(data.PrimePoint));
  // The tier is worked out from the row's points. The null leaves out the tier's name, as a row
  // has room for the picture only.
  ShowTier(rules::ArenaTierOf(Tables(), data.PrimePoint), *tierImage, nullptr);
  levelText->SetText(UiText(ui_text::kLevelText, data.CharacterLevel));
  const bool in_guild = !data.GuildName.empty();
  // The row is hidden for a player without a guild, and the return then skips the name and the
  // mark.
  guildRow->SetActive(in_guild);
  if (!in_guild) return;
  guildText->SetText(UserDataModel::ConvertName(data.GuildName));
  guildImage->SetSprite(GuildDataModel::GuildMark(data.GuildMark));
}

// InitTierItems calls this ahead of Initialize, so that the quest is in place when the slot is
// first drawn.
void ArenaTierSlot::SetQuest(int quest, int purpose) {
  questIdx = quest;
  point = purpose;
}

void ArenaTierSlot::InitUI() {
  // `iconImage` and `iconName` are optional in a slot's layout and are tested before use, while
  // `lockImage` must be there. An unknown item keeps its old pictures, but the state below is
  // still brought up to date.
  if (const cItem* row = ItemDataModel::ItemTable(data)) {
    if (iconImage) iconImage->SetSprite(row->ItemImg);
    lockImage->SetSprite(row->ItemImg);
    if (iconName) iconName->SetLocalize("ITEM", row->ItemName);
  }
  UpdateUI();
}

void ArenaTierSlot::UpdateUI() {
  // A negative quest number means that the slot has no quest, and it is then drawn as locked.
  state = questIdx < 0 ? QST_ActiveQuest : QuestState(questIdx);
  // Three looks follow from the state: locked while the quest runs, a dot once it is achieved, and
  // the done mark without the name once the reward is taken. The result stays in `state`, where
  // ShowItemInfo and UpdateVovDot read it.
  lockImage->node()->SetActive(state != QST_ActiveQuestAchieve && state != QST_Questcomplete);
  SetVovDot(state == QST_ActiveQuestAchieve);
  achiveObj->SetActive(state == QST_Questcomplete);
  if (iconName) iconName->node()->SetActive(state != QST_Questcomplete);
}

void ArenaBattleRewardSlot::InitUI() {
  const cBattlePointReward* row = Tables().Arena_DataTable.BattlePointReward.Find(&cBattlePointReward::IDX, data);
  node()->SetActive(row != nullptr);
  if (!row) return;
  // Has to be set before UpdateUI at the end, which compares the season's points with it.
  targetPoint = row->BattlePoint;
  pointText->SetText(std::to_string(targetPoint));
  const cFixReward* reward = Tables().Reward_DataTable.FixReward.Find(&cFixReward::RewardIDX, row->FixRewardIDX);
  // The first item of the reward stands for the whole of it. If the reward or its item is not
  // found, the count reads 0.
  const cItem* item = reward ? ItemDataModel::ItemTable(reward->RewardItem[0].Item) : nullptr;
  if (item) rewardImage->SetSprite(item->ItemImg);
  rewardText->SetText(std::to_string(item ? reward->RewardItem[0].Count : 0));
  UpdateUI();
}

void ArenaBattleRewardSlot::UpdateUI() {
  const auto& arena = Server_Data_Info_Script::instance().arenaInfo;
  if (!arena) return;
  // A reward without an entry in the list counts as not yet claimed.
  const auto entry = rules::FindBy(arena->BattlePointReward, &ArenaBattlePointRewardData::Idx, data);
  const bool claimed = entry && entry->IsReceived;
  // The target itself is enough: with a target of 500, 500 points make the reward due and 499 do
  // not. A claimed reward is not due again, however many points there are.
  const bool due = !claimed && arena->BattlePoint >= targetPoint;
  claimedObj->SetActive(claimed);
  // UpdateVovDot reads this dot back to decide the badges of the tab and the lobby.
  SetVovDot(due);
  for (Button* button : normalButton()) button->SetInteractable(due);
}

void ArenaTierRewardSlot::InitUI() {
  const cTier* tier = TierRow(data);
  const cTierReward* reward = Tables().Arena_DataTable.TierReward.Find(&cTierReward::ArenaTierType, data);
  // The slot is shown only if the tier has both its own row and a reward row, since both are read
  // below.
  node()->SetActive(tier && reward);
  if (!tier || !reward) return;
  const auto& arena = Server_Data_Info_Script::instance().arenaInfo;
  // Marks the tier reached in the previous season, which is the one whose reward can be claimed.
  SetActive(arena && arena->prevArenaTier == data);
  iconImage->SetSprite(tier->TierIcon);
  iconName->SetText(TierName(*tier));
  sort->SlotDisEnable();
  sort->Sort(RewardType::Fix, reward->FixRewardIDX);
}

ArenaController* ArenaController::Open() {
  return PopupUIManager::OpenUI<ArenaController>(PopupEnum::ARENA_POPUP_UI_Panel);
}

void ArenaController::OnCreate() {
  PopupUIBase::OnCreate();
  rankScroll->SetAction([this](ArenaRankingData data, int idx) { OpenUserInfo(data, idx); });
  // The position in `questData` is the link to the tier items: quest i belongs to row i of the
  // TierItem table and to slot i, so the order of this list matters.
  for (const cQuestBase* row : Store().Return_QuestData(eQuestGroupType::QGT_ArenaBattlePointQuest)) {
    questData.push_back({row->QuestIDX, row->PurposeCount});
  }
  static const std::array kFinance{eItemType::IT_Gold, eItemType::IT_Dia, eItemType::IT_EnchantStone,
                                   eItemType::IT_ArenaEntryTicket};
  // Stops at the shorter of the two lists, so a layout with fewer widgets shows the first
  // currencies, and surplus widgets are left alone.
  for (size_t i = 0; i < finance.size() && i < kFinance.size(); ++i) {
    finance[i]->Initialize(kFinance[i], static_cast<int>(i));
  }
  std::vector<eArenaTierType> tiers;
  std::vector<const cTierReward*> rewards;
  // Sorting pointers leaves the table itself in its order. The sort is stable, so rows with the
  // same `OderID` stay as the table has them.
  for (const cTierReward& row : Tables().Arena_DataTable.TierReward) rewards.push_back(&row);
  std::ranges::stable_sort(rewards, {}, &cTierReward::OderID);
  for (const cTierReward* row : rewards) tiers.push_back(row->ArenaTierType);
  tierScroll->InitData(std::move(tiers));
  // Needs `questData` filled above, as does InitTierItems after it.
  CalcQuestPosition();
  InitTierItems();
  InitBattleRewards();
  InitRanking();
  // Models() is given addresses that belong to this screen, so OnDestroy has to withdraw both
  // registrations or they would outlive it.
  Models().AddUpdateReward(&rewardUpdates);
  Models().AddArenaUI(this);
  // The opponents screen is made now, hidden, so that its offers are asked for while the lobby is looked at.
  PopupUIManager::ReadyUI<ArenaMatchVC>(PopupEnum::ARENA_OPPONENT_SELECTION_UI_Panel);
}

void ArenaController::OnDestroy() {
  Models().RemoveArenaUI();
  Models().RemoveUpdateReawrd(&rewardUpdates);
}

void ArenaController::OpenUI() {
  // While this flag is set the lobby does not open: ArenaLock is called and the popup closes
  // before any season data is read.
  if (Models().isArenaInseption) {
    Models().ArenaLock(true);
    return PopupUIBase::CloseUI();
  }
  // The season's figures never came, or could not be read: the arena is not being settled, and they are asked for
  // again.
  if (!Server_Data_Info_Script::instance().arenaInfo) {
    PopupUIManager::OpenNotice().Text("ERROR", error_text::kNotReadText, false);
    Models().UpdateArenaInfo();
    return PopupUIBase::CloseUI();
  }
  PopupUIBase::OpenUI();
  InitHeader();
  Models().UpdateArenaRank(200);
  ShowPage(0);
  RefreshFinance();
  UpdateVovDot();
  // CalcQuestPosition points one past the last finished quest. With ten items and every quest
  // finished it gives 10, which is cut to 9, the last slot.
  curBaseTierItem = std::min(curBaseTierItem, std::max(itemList.size() - 1, 0));
  SelectItem(itemList[curBaseTierItem].data, curBaseTierItem);
}

void ArenaController::OnLanguage() {
  if (!Server_Data_Info_Script::instance().arenaInfo) return;
  InitHeader();
  InitRanking();
  UpdateTierItems();
  ShowItemInfo(itemList[tierIdx].data, tierIdx);
}

void ArenaController::RefreshFinance() {
  // A hidden lobby skips the work; OpenUI refreshes the amounts after the base class has opened
  // the popup.
  if (!node()->active_in_hierarchy()) return;
  for (const auto& widget : finance) widget->UpdateUI();
}

// The last finished quest decides, even if an earlier one is unfinished: done, running, done gives
// 3. With none finished the first item is the base.
void ArenaController::CalcQuestPosition() {
  curBaseTierItem = 0;
  for (size_t i = 0; i < questData.size(); ++i) {
    if (QuestState(questData[i].questIdx) == QST_Questcomplete) curBaseTierItem = static_cast<int>(i) + 1;
  }
}

void ArenaController::InitHeader() {
  // Read without a test, so callers must make sure that the season data is there, as OpenUI,
  // OnLanguage, OnRankUpdate and OnPointUpdate do.
  const auto& arena = *Server_Data_Info_Script::instance().arenaInfo;
  const int rank = Store().playerArenaRankData->Rank;
  const auto& colours = Tables().Color_DataTable.ChatArenaRankColor;
  const cChatArenaRankColor* colour =
      colours.FindInRangeOrLast(&cChatArenaRankColor::ArenaRankMax, &cChatArenaRankColor::ArenaRankMin, rank);
  if (colour) rankingText->SetColor(Color::Parse(colour->ColorCode).value_or(Color{}));
  seasonText->SetText(UiText(ui_text::kSeasonText, arena.SeasonNum));
  endTime = arena.EndTime;
  rankingText->SetText(rank >= 1 && rank <= kMostRankShown ? std::to_string(rank) : kBeyondRanks);
  ShowTier(arena.curArenaTier, *tierImage, &*tierText);
  battleText->SetText(std::to_string(arena.AccumulateBattlePoint));
  // Any value above the one second that OnUpdate waits for will do: the countdown is then drawn on
  // the next frame and not a second later.
  updateTime = 50;
  // Starts the clock again after ShowCountdown has stopped it at a season's end.
  isUpdate = true;
}

void ArenaController::OnUpdate() {
  if (!isUpdate) return;
  updateTime += Clock::RealDelta();
  // Redraws the text about once a second instead of on every frame.
  if (updateTime <= 1) return;
  updateTime = 0;
  ShowCountdown();
}

void ArenaController::ShowCountdown() {
  // Measured against the server's time, so that a wrong clock on the device does not shift the end
  // of the season.
  const TimeSpan left = endTime - account::ServerNow();
  if (left.ticks <= 0) {
    // Once the time is up the countdown stops at zeros, and it stays so until InitHeader sets a
    // new end.
    isUpdate = false;
    return remainText->SetText(UiText(ui_text::kRemainText, 0, "00", "00", "00"));
  }
  // Hours, minutes and seconds are padded, so 7 reads as 07; the days are not.
  const auto two = [](int value) { return Format("{0:D2}", value); };
  remainText->SetText(
      UiText(ui_text::kRemainText, left.Days(), two(left.Hours()), two(left.Minutes()), two(left.Seconds())));
}

void ArenaController::InitRanking() {
  std::vector<ArenaRankingData> rows;
  // The records are copied, so the scroll keeps its own rows when the store's ranking is replaced.
  // OnRankUpdate must therefore come here again to show a new ranking.
  for (const auto& row : Store().arenaRankingData) rows.push_back(*row);
  rankScroll->InitData(std::move(rows));
  rankVoidObj->SetActive(Store().arenaRankingData.empty());
}

void ArenaController::InitTierItems() {
  const auto& rows = Tables().Arena_DataTable.TierItem;
  for (int i = 0; i < std::ssize(rows); ++i) {
    ArenaTierSlot& slot = itemList.Show(i);
    // Items and quests are paired by position. An item beyond the last quest is logged and still
    // shown, without a quest of its own being set.
    if (i < std::ssize(questData)) {
      slot.SetQuest(questData[i].questIdx, questData[i].targetPoint);
    } else {
      Debug::LogError("[ 아레나 티어 ] QuestTable Error");
    }
    // The action goes through SelectItem, so a press obeys the lock and moves the highlight as
    // well as the panel.
    slot.SetAction([this](eItemType item, int idx) { SelectItem(item, idx); });
    slot.Initialize(rows[i].ArenaTierItemType, i);
  }
  itemList.HideFrom(static_cast<int>(rows.size()));
}

void ArenaController::UpdateTierItems() {
  for (int i = 0; i < std::ssize(Tables().Arena_DataTable.TierItem); ++i) itemList[i].UpdateUI();
}

void ArenaController::SelectItem(eItemType item, int idx) {
  if (serverDelay || idx >= itemList.size()) return;
  // The old slot is switched off before the new one is switched on, so choosing the same item
  // again leaves it lit. `tierIdx` must still hold the old index here.
  itemList[tierIdx].SetActive(false);
  itemList[idx].SetActive(true);
  tierIdx = idx;
  ShowItemInfo(item, idx);
}

void ArenaController::ShowItemInfo(eItemType item, int idx) {
  const cTierItem* row = Tables().Arena_DataTable.TierItem.Find(&cTierItem::ArenaTierItemType, item);
  const cItem* shown = ItemDataModel::ItemTable(item);
  // An item missing from either table leaves the panel showing what it did before.
  if (!row || !shown) return;
  itemImage->SetSprite(shown->ItemImg);
  itemTierText->SetText(Localize::Format("ITEM", shown->ItemName));
  // Bounded by both the texts in the layout and the abilities in the row. An empty ability clears
  // its text, so that nothing stays from the item shown before.
  for (size_t i = 0; i < itemEffectText.size() && i < row->Owned_BasicAbility.size(); ++i) {
    const EffectValue& effect = row->Owned_BasicAbility[i];
    itemEffectText[i]->SetText(effect.Type == eEffectType::ET_None
                                   ? std::string()
                                   : UiText(ui_text::kEffectText,
                                            Localize::Format("ET", UI_Manager_Script::ET_EffectNum(effect.Type)),
                                            effect.Value * 100.0f));
  }
  // The state is the slot's own and is not worked out again here, so the slot has to be updated
  // before this call, as OnEvent and OnPointUpdate do.
  const ArenaTierSlot& slot = itemList[idx];
  itemVovDot->SetActive(slot.state == QST_ActiveQuestAchieve);
  itemAchiveObj->SetActive(slot.state == QST_Questcomplete);
  // The button also stays in view for a reward already taken, but can be pressed only while one is
  // due. Before that, the points needed stand in its place.
  const bool offered = slot.state == QST_ActiveQuestAchieve || slot.state == QST_Questcomplete;
  itemButton->node()->SetActive(offered);
  itemButton->SetInteractable(slot.state == QST_ActiveQuestAchieve);
  battlePointPanel->SetActive(!offered);
  battlePointText->SetText(Grouped(slot.point));
}

void ArenaController::ScrollToItem(int idx) {
  // The first row needs no scrolling. Index 7 is in row 1 and gives 1 * 122 + 8 = 130; index 12 is
  // in row 2 and gives 2 * 122 + 8 = 252. The gap is added once, whatever the row.
  const float offset = idx < kSlotsPerRow ? 0 : static_cast<float>(idx / kSlotsPerRow) * kRowHeight + kRowGap;
  itemScroll->SetOffset({0, offset});
}

void ArenaController::InitBattleRewards() {
  const auto& rows = Tables().Arena_DataTable.BattlePointReward;
  battleMax = static_cast<int>(rows.size());
  for (int i = 0; i < battleMax; ++i) {
    ArenaBattleRewardSlot& slot = battleRewardList.Show(i);
    // The slot's data is read at the moment of the press, through its index, because Initialize
    // sets it only on the next line.
    slot.SetAction(std::vector<std::function<void()>>{[this, i] { GetBattleReward(battleRewardList[i].data, i); }});
    slot.Initialize(rows[i].IDX, i);
  }
  battleRewardList.HideFrom(battleMax);
}

void ArenaController::UpdateBattleRewards() {
  for (int i = 0; i < battleMax; ++i) battleRewardList[i].UpdateUI();
}

// Leaves the test of the lock and the range to OnClickTab, so OpenUI can set its first page
// directly. `panel` and `tab` are parallel and must have the same length.
void ArenaController::ShowPage(int idx) {
  prevTab = idx;
  for (size_t i = 0; i < panel.size(); ++i) {
    panel[i]->SetActive(static_cast<int>(i) == idx);
    tab[i]->SetActive(static_cast<int>(i) == idx);
  }
  if (idx == 0) rankScroll->ScrollTop();
  // Brings the selected item into view, as it may lie in a lower row.
  if (idx == 1) ScrollToItem(tierIdx);
  if (idx == 2) OnClickRewardTab(0);
}

void ArenaController::OnClickTab(int idx) {
  if (serverDelay || idx < 0 || idx >= std::ssize(panel)) return;
  ShowPage(idx);
}

void ArenaController::OnClickRewardTab(int idx) {
  // There are two reward pages, 0 for the season's points and 1 for the previous tier. The season
  // data is tested because it is dereferenced below.
  if (serverDelay || idx < 0 || idx > 1 || !Server_Data_Info_Script::instance().arenaInfo) return;
  for (int i = 0; i < 2; ++i) {
    rewardPanel[i]->SetActive(i == idx);
    rewardTab[i]->SetActive(i == idx);
  }
  const auto& arena = *Server_Data_Info_Script::instance().arenaInfo;
  if (idx == 0) {
    batterScroll->SetNormalizedPosition({0, 1});
    seasonPointText->SetText(UiText(ui_text::kSeasonPointText, arena.BattlePoint));
    return UpdateBattleRewards();
  }
  ShowTierRewards();
}

void ArenaController::ShowTierRewards() {
  if (!Server_Data_Info_Script::instance().arenaInfo) return;
  const auto& arena = *Server_Data_Info_Script::instance().arenaInfo;
  // The list runs in the rewards' own order, which need not be that of the tiers.
  const auto& tiers = tierScroll->datas;
  // A tier that is not in the list leaves the scroll where it is.
  if (const auto found = std::ranges::find(tiers, arena.prevArenaTier); found != tiers.end()) {
    tierScroll->ScrollIndex(static_cast<int>(found - tiers.begin()));
  }
  tierScroll->UpdateSlot();
  ShowTier(arena.prevArenaTier, *curTierImage, &*curTierText);
  // The button and its dot follow the same test that OnClickTierReward makes again before it sends
  // anything.
  const bool waits = PrevRewardWaits(arena);
  rewardButton->SetInteractable(waits);
  rewardVovDot->SetActive(waits);
}

void ArenaController::OpenUserInfo(const ArenaRankingData& data, int /*idx*/) {
  if (serverDelay || !Models().CanUseArena()) return;
  Models().ArenaUserInfo(data.AccId, data.Rank);
}

void ArenaController::GetBattleReward(int rewardIdx, int /*idx*/) {
  // The button's state may be out of date by the time it is pressed, so the claim is tested again
  // before the lock goes up.
  if (serverDelay || !Models().CanUseArena() || !Models().CanBattlePointReward(rewardIdx)) return;
  serverDelay = true;
  Models().GetArenaBattlePointReward(rewardIdx, [view = Ref(this)](ErrorCode) {
    // The answer may come after the screen has gone, so the reference is tested before anything is
    // touched.
    if (!view) return;
    view->serverDelay = false;
    // The slots have to be updated first, because UpdateVovDot gathers the dots they hold. The
    // lock is lowered and both run whatever the error was.
    view->UpdateBattleRewards();
    view->UpdateVovDot();
  });
}

void ArenaController::OnClickTierReward() {
  if (serverDelay || !Models().CanUseArena() || !Server_Data_Info_Script::instance().arenaInfo ||
      !PrevRewardWaits(*Server_Data_Info_Script::instance().arenaInfo))
    return;
  serverDelay = true;
  Models().GetPrevArenaTierReward([view = Ref(this)](ErrorCode) {
    if (!view) return;
    view->serverDelay = false;
    // The season data was there when the request was sent but may be gone by the time of the
    // answer, so it is tested again.
    if (!Server_Data_Info_Script::instance().arenaInfo) return;
    view->ShowTierRewards();
    view->UpdateVovDot();
  });
}

void ArenaController::OnClickItemReward() {
  // The selected item's index doubles as the quest's, so an item beyond the last quest has nothing
  // to claim.
  if (serverDelay || !Models().CanUseArena() || tierIdx >= std::ssize(questData)) return;
  Models().SendQuestReward(questData[tierIdx].questIdx, this);
}

void ArenaController::OnEvent() {
  CalcQuestPosition();
  // The slot comes before the panel and the badges, as both read its `state`. Updating the
  // selected slot alone is enough for a claim, which concerns that item's quest.
  itemList[tierIdx].UpdateUI();
  ShowItemInfo(itemList[tierIdx].data, tierIdx);
  UpdateVovDot();
  New_Attribute_Script::instance().Get_ArenaData();
  New_Attribute_Script::instance().SetPLSData();
}

void ArenaController::OnRankUpdate() {
  // The ranking comes from the store and can be drawn without season data; the header cannot.
  InitRanking();
  if (Server_Data_Info_Script::instance().arenaInfo) InitHeader();
}

void ArenaController::OnPointUpdate() {
  if (!Server_Data_Info_Script::instance().arenaInfo) return;
  CalcQuestPosition();
  // New points may finish several quests at once, so here all the item slots are updated, and
  // again before the panel and the badges that read them.
  UpdateTierItems();
  ShowItemInfo(itemList[tierIdx].data, tierIdx);
  InitHeader();
  UpdateBattleRewards();
  UpdateVovDot();
}

void ArenaController::UpdateVovDot() {
  const auto& arena = Server_Data_Info_Script::instance().arenaInfo;
  // Without season data the badges keep their last state.
  if (!arena) return;
  bool items = false;
  for (int i = 0; i < std::ssize(Tables().Arena_DataTable.TierItem); ++i) {
    items = items || itemList[i].state == QST_ActiveQuestAchieve;
  }
  const bool prev = PrevRewardWaits(*arena);
  bool points = false;
  // Takes the dots from the slots, so UpdateBattleRewards has to run first when points or claims
  // have changed.
  for (int i = 0; i < battleMax; ++i) points = points || battleRewardList[i].GetVovDot();
  tabVovDot[1]->SetActive(items);
  rewardVovDots[1]->SetActive(prev);
  rewardVovDot->SetActive(prev);
  rewardButton->SetInteractable(prev);
  rewardVovDots[0]->SetActive(points);
  // The rewards tab answers for both of its pages, with points on page 0 and the previous tier on
  // page 1. The badge set below adds the tier items to these.
  tabVovDot[2]->SetActive(prev || points);
  account::hooks::badges::ArenaVovDot(items || prev || points);
}

void ArenaController::OpenDeck(bool companion) {
  if (serverDelay || !Models().CanUseArena()) return;
  if (companion) {
    openers::Companions.OpenCompanionDeck(eKlvModeType::KMT_Arena);
  } else {
    openers::Companions.OpenSkillDeck(eKlvModeType::KMT_Arena);
  }
}

void ArenaController::OpenAllDeck() {
  if (!serverDelay) openers::Companions.OpenAllDecks(eKlvModeType::KMT_Arena, {});
}

void ArenaController::OpenFinance() {
  if (!serverDelay) openers::Hud.Resource_Popup_Init({});
}

void ArenaController::OnClickHelp() {
  if (!serverDelay) PopupUIManager::OpenUI<ArenaHelpUI>(PopupEnum::ARENA_HELP_UI_Panel);
}

void ArenaController::OnClickEnter() {
  if (serverDelay) return;
  // The ticket is looked for but not taken. The opponents screen looks again when a battle is
  // chosen, since the last ticket may have been used by then.
  if (!ItemDataModel::CompareItemAmount(eItemType::IT_ArenaEntryTicket, 1)) {
    return PopupUIManager::Notice().Text("ERROR", error_text::kNoTicketText);
  }
  if (Models().CanUseArena()) ArenaMatchVC::Open();
}

void ArenaController::OnClickInfo() {
  if (!serverDelay) PopupUIManager::OpenUI<ArenaStatsVC>(PopupEnum::PVP_STATS_UI_Panel);
}

void ArenaHelpUI::OpenUI() {
  PopupUIBase::OpenUI();
  // The popup opens on the play page, whichever page was left showing the last time.
  OnClickTab(true);
}

void ArenaHelpUI::OnClickTab(bool play) {
  // The two groups are switched oppositely, so that one of them is in view at a time.
  for (const auto& page : playTab) page->SetActive(play);
  for (const auto& page : statTab) page->SetActive(!play);
}
