/*
 * Fills a popup with another player's snapshot: rank, name, power, guild, and the decks of
 * equipment, skills, companions, pets, rings and relics. Initialize drives it all. Decks with a
 * fixed number of slots go through FillDeck, which turns each record into an EquipmentSlotData,
 * and the slot then looks up its pictures by the type in it. Relics take another path: their
 * entries are built once from the tables, and each snapshot only writes new levels into them
 * before the scroll gets the list. InitRelics therefore has to come before the relic decks.
 */
#include "screens/social/user_info.h"

#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "account/user/user_model.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(EquipmentSlot);
REGISTER_COMPONENT(EquipmentScrollSlot);
REGISTER_COMPONENT(EquipmentHorizonScroll);
REGISTER_COMPONENT(UserInfoVC);

using enum eEquipmentSlotType;

namespace {

// Ranks past this are shown as "+5000".
constexpr int kMostRankShown = 4999;
// The first red star comes one grade above this: 7 gives none, 8 gives one.
constexpr int kRedStarsFrom = 7;

std::string LevelText(int level) { return Localize::Format("UI", ui_text::kLevelText, level); }

// Gives slot i the i-th record, and the rest an empty one.
template <class Record>
void FillDeck(const std::vector<Ref<EquipmentSlot>>& slots, const std::vector<std::shared_ptr<Record>>& records,
              EquipmentSlotData (*make)(const Record&)) {
  // Goes over the slots, not the records: every slot is written, so nothing of an earlier player
  // stays, and records beyond the last slot are not shown. A missing record is passed through make
  // as well, which keeps the slot's type right.
  for (size_t i = 0; i < slots.size(); ++i) {
    const EquipmentSlotData data = i < records.size() && records[i] ? make(*records[i]) : make(Record{});
    slots[i]->Initialize(data, static_cast<int>(i));
  }
}

// Serves equipment, pets and rings alike, since all three come as EquipItemData.
EquipmentSlotData ItemEntry(const EquipItemData& item) {
  return {.type = EquipmentType::Item, .item = item.ItemType, .grade = item.Grade, .level = item.Level};
}

// The first item record of each item equipped in the slot types, in the order of the snapshot's list. An entry
// without a record stays an empty slot.
std::vector<std::shared_ptr<EquipItemData>> EquippedItems(const PlayerInfoData& data, eEquipmentSlotType first,
                                                          eEquipmentSlotType last) {
  std::vector<std::shared_ptr<EquipItemData>> items;
  for (const auto& slot : data.EquipSlotData) {
    // The bounds are included and compared by the enum's numeric order, so the types between first
    // and last must stay together in it. Entries skipped here take up no place in the result.
    if (!slot || slot->SlotType < first || slot->SlotType > last) continue;
    std::shared_ptr<EquipItemData> found;
    for (const auto& item : data.EquipItem) {
      if (item && item->ItemType == slot->ItemType) {
        found = item;
        break;
      }
    }
    // Pushed even when null: if the second of three items has no record, the third still lands in
    // the third slot.
    items.push_back(found);
  }
  return items;
}

std::vector<EquipmentHorizonScrollData> RelicEntries(const Table<cRelicDisplay>& rows) {
  std::vector<EquipmentHorizonScrollData> entries;
  for (const cRelicDisplay& row : rows) {
    const cItem* item = ItemDataModel::ItemTable(row.ItemType);
    // A relic whose item has no table row is left out of the list. The level starts at 0 until
    // SetLevels writes it.
    if (item) entries.push_back({row.EffectType, item->ItemImg, item->ItemBackGroundColorCode, 0});
  }
  return entries;
}

void SetLevels(std::vector<EquipmentHorizonScrollData>& entries, const OrderedMap<eEffectType, int>& levels,
               EquipmentHorizonScroll& scroll) {
  // Every entry is written, with 0 for a relic that the snapshot lacks. The lists outlive one
  // snapshot, so a skipped entry would keep the level of the player shown before.
  for (auto& entry : entries) {
    const int* level = levels.Find(entry.relic);
    entry.level = level ? *level : 0;
  }
  scroll.InitData(entries, false);
}

}  // namespace

// Lights the first marks of each row, up to the count given. A count of 0 or less lights none, so
// callers may pass a negative number of red stars.
void EquipmentSlot::ShowStars(int stars, int red_stars) const {
  for (size_t i = 0; i < star.size(); ++i) star[i]->SetActive(static_cast<int>(i) < stars);
  for (size_t i = 0; i < Redstar.size(); ++i) Redstar[i]->SetActive(static_cast<int>(i) < red_stars);
}

void EquipmentSlot::InitUI() {
  // Used where an id is empty or has no table row: the panel goes dark and the old pictures behind
  // it do not matter.
  const auto hide = [this] { panel->SetActive(false); };
  switch (data.type) {
    case EquipmentType::Item: {
      const cItem* row = data.item == eItemType::IT_None ? nullptr : ItemDataModel::ItemTable(data.item);
      if (!row) return hide();
      iconImage->SetSprite(row->ItemImg);
      rarityImage->SetSprite(row->ItemBackGroundColorCode);
      // Grade 9 asks for nine stars and two red ones; a row with fewer marks simply lights them
      // all.
      ShowStars(data.grade, data.grade - kRedStarsFrom);
      basicGrade->SetText(row->ItemGrade != 0 ? Localize::Format("ETC", row->ItemGrade) : "");
      compGrade->SetText("");
      levelText->SetText("");
      break;
    }
    case EquipmentType::Skill: {
      const cActiveSkillDisplay* row =
          data.skill == eSkillNumberIDX{}
              ? nullptr
              : Tables().Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX, data.skill);
      if (!row) return hide();
      iconImage->SetSprite(row->SkillIcon);
      rarityImage->SetSprite(UILoader::LoadRarityImage(row->SkillRarity));
      ShowStars(data.grade, data.grade - kRedStarsFrom);
      basicGrade->SetText("");
      compGrade->SetText("");
      levelText->SetText("");
      break;
    }
    case EquipmentType::Companion: {
      const cCompanionDisplay* row =
          data.companion == eCompanionType::CT_None
              ? nullptr
              : Tables().Companion_DataTable.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, data.companion);
      if (!row) return hide();
      iconImage->SetSprite(row->CompanionImage);
      rarityImage->SetSprite(UILoader::LoadRarityImage(row->CompanionRarity));
      // Companions count their stars from one grade later: grade 1 shows none, and grade 9 shows
      // eight with one red.
      ShowStars(data.grade - 1, data.grade - 1 - kRedStarsFrom);
      levelText->SetText(LevelText(data.level));
      basicGrade->SetText("");
      compGrade->SetText("");
      break;
    }
    case EquipmentType::Relic: {
      const cRelicDisplay* row = Tables().Relic_DataTable.RelicDisplay.Find(&cRelicDisplay::EffectType, data.relic);
      const cItem* item = row ? ItemDataModel::ItemTable(row->ItemType) : nullptr;
      if (!item) return hide();
      iconImage->SetSprite(item->ItemImg);
      rarityImage->SetSprite(item->ItemBackGroundColorCode);
      basicGrade->SetText("");
      compGrade->SetText("");
      levelText->SetText(LevelText(data.level));
      break;
    }
  }
  // Turns the panel on again for a slot that an earlier, empty record had hidden.
  panel->SetActive(true);
}

void EquipmentScrollSlot::InitUI() {
  iconImage->SetSprite(data.icon);
  lockImage->SetSprite(data.icon);
  rarityImage->SetSprite(data.rarity);
  // Level 0 leaves the label blank, and that is also what a relic missing from the snapshot has.
  level->SetText(data.level == 0 ? "" : LevelText(data.level));
  SetActive(data.level == 0);
}

UserInfoVC* UserInfoVC::Open(const PlayerInfoData& data, int rank, bool arena) {
  auto* popup = PopupUIManager::OpenUI<UserInfoVC>(PopupEnum::USER_INFO_UI_Panel);
  if (popup) popup->Initialize(data, rank, arena);
  return popup;
}

void UserInfoVC::InitRelics() {
  // The exchange sets the flag and returns its old value, so the tables are read on the first call
  // only.
  if (std::exchange(isInit, true)) return;
  relics = RelicEntries(Tables().Relic_DataTable.RelicDisplay);
  antiquities = RelicEntries(Tables().Relic_DataTable.AntiquityRelicDisplay);
}

void UserInfoVC::ShowRank(int rank, bool arena) {
  // Places 1 to 3 get a picture and no number. Of the others, 4 reads "4", 4999 reads "4999", both
  // 0 and 5000 read "+5000", and a negative rank leaves the text empty.
  const bool medal = rank >= 1 && rank <= 3;
  rankImage->node()->SetActive(medal);
  if (medal) rankImage->SetSprite(arena ? UILoader::LoadArenaRankImage(rank) : UILoader::LoadRankImage(rank));
  if (rank < 0 || medal) return rankingText->SetText("");
  rankingText->SetText(rank == 0 || rank > kMostRankShown ? "+5000" : std::to_string(rank));
}

void UserInfoVC::Initialize(const PlayerInfoData& data, int rank, bool arena) {
  InitRelics();
  scrollRect->SetNormalizedPosition({0, 1});
  // CombatPower comes as text; one that cannot be parsed counts as a default BigInteger.
  const BigInteger power = BigInteger::Parse(data.CombatPower).value_or(BigInteger());

  ShowRank(rank, arena);
  portrait->Show(data.EquipSlotData);
  const cItem* title = ItemDataModel::ItemTable(screens::EquippedIn(data.EquipSlotData, EST_TitleItem));
  // A player with no title item, or one missing from the table, gets the basic title.
  titleText->SetText(Localize::Format("ITEM", title ? title->ItemName : UserDataModel::GetBasicTitle()));
  nickNameText->SetText(UserDataModel::ConvertName(data.NickName));
  powerText->SetText(Localize::Format("UI", ui_text::kPowerText, BigInteger_Script::BigInteger_Text_1(power)));
  stageText->SetText(screens::StageLabel(data.MaxClearId));
  levelText->SetText(LevelText(data.CharacterLevel));
  // An empty guild name means no guild, and then both the name and the mark are hidden.
  const bool in_guild = !data.GuildName.empty();
  guildText->node()->SetActive(in_guild);
  guildImage->node()->SetActive(in_guild);
  if (in_guild) {
    guildText->SetText(UserDataModel::ConvertName(data.GuildName));
    guildImage->SetSprite(GuildDataModel::GuildMark(data.GuildMark));
  }

  EquipmentDeck(EquippedItems(data, EST_Weapon, EST_Goggles));
  SkillDeck(data.SkillDeck);
  CompanionDeck(data.CompanionDeck);
  PetDeck(data.PetDeck);
  RelicDeck(data.Relic);
  AntiquityRelicDeck(data.AntiquityRelic);
  // Goes by the game's own MainStageData and not by the snapshot's MaxClearId. The comparison is
  // strict: clearing exactly RING_SYSTEM_OPEN_STAGE does not show the rings yet.
  const bool rings = Server_Data_Info_Script::instance().MainStageData->MaxClearId > GameConst::RING_SYSTEM_OPEN_STAGE;
  ringPanel->SetActive(rings);
  if (rings) RingDeck(EquippedItems(data, EST_VovRing, EST_BrownRing));
}

void UserInfoVC::EquipmentDeck(std::vector<std::shared_ptr<EquipItemData>> items) {
  FillDeck<EquipItemData>(equipList, items, ItemEntry);
}

void UserInfoVC::SkillDeck(std::vector<std::shared_ptr<SkillData>> skills) {
  // The record type is written out because it cannot be deduced from a lambda; once it is given,
  // the lambda converts to the function pointer. It can do so only while it captures nothing.
  FillDeck<SkillData>(skillList, skills, [](const SkillData& skill) {
    return EquipmentSlotData{.type = EquipmentType::Skill, .skill = skill.SkillIdx, .grade = skill.Grade};
  });
}

void UserInfoVC::CompanionDeck(std::vector<std::shared_ptr<CompanionData>> companions) {
  FillDeck<CompanionData>(compList, companions, [](const CompanionData& companion) {
    return EquipmentSlotData{.type = EquipmentType::Companion,
                             .companion = companion.Type,
                             .grade = companion.Grade,
                             .level = companion.Level};
  });
}

void UserInfoVC::PetDeck(std::vector<std::shared_ptr<EquipItemData>> pets) {
  FillDeck<EquipItemData>(petList, pets, ItemEntry);
}

void UserInfoVC::RingDeck(std::vector<std::shared_ptr<EquipItemData>> rings) {
  FillDeck<EquipItemData>(ringList, rings, ItemEntry);
}

// Writes into the entries that InitRelics made; before that call the list is empty and the scroll
// would get nothing.
void UserInfoVC::RelicDeck(const OrderedMap<eEffectType, int>& levels) { SetLevels(relics, levels, *relicScroll); }

void UserInfoVC::AntiquityRelicDeck(const OrderedMap<eEffectType, int>& levels) {
  SetLevels(antiquities, levels, *Antiquity_relicScroll);
}
