/*
 * Fills the popup that shows one summon kind at one level: the chance of each rarity, the level's
 * reward and the items with their chances. OnCreate turns the item tables into lists keyed by kind
 * and level. Open hands the choice to Initialize, which settles the level and its cap before
 * InfoInit draws from them. The level buttons change curLevel alone and run InfoInit again. Relic
 * kinds branch off in several places: their item lists stand under level 1, and their rarities
 * come from a display table of their own.
 */
#include "screens/collection/summon_rates.h"

#include <algorithm>

#include <fmt/format.h>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/etc.h"
#include "foundation/text_keys/ui.h"
#include "rules/lookup.h"
#include "rules/summons.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(SummonRateSlot);
REGISTER_COMPONENT(SummonDetailScroll);
REGISTER_COMPONENT(RateSlot);
REGISTER_COMPONENT(SummonRate_Popup_UI);
REGISTER_ACTIONS(&SummonRate_Popup_UI::OnClickTab, &SummonRate_Popup_UI::OnClickLevel);

namespace {

using enum eSummonSystemType;

// A stored chance of 10,000,000 is 100 %.
constexpr float kStoredPerPercent = 100000;
// The same scale as a factor: a stored 2,500,000 * 0.00001 is 25 %.
constexpr double kPercentOfStored = 0.00001;

const cSummon_DataTable& Summons() { return DataTables::instance().Summon_DataTable; }

// Both relic kinds share one title, and a kind without a case gets key 0.
int TitleKey(eSummonSystemType kind) {
  switch (kind) {
    case SST_Weapon:
      return 400;
    case SST_Armor:
      return 401;
    case SST_Relic:
    case SST_AntiquityRelic:
      return 402;
    case SST_Ring:
      return 403;
    case SST_Stone:
      return 639;
    default:
      return 0;
  }
}

// Empty when the item table has no row for the item; OnCreate then leaves that item out of its
// list.
std::optional<SummonRateEntry> EntryOf(const cSummonItemGet& row) {
  const cItem* item = ItemDataModel::ItemTable(row.ItemType);
  if (!item) return std::nullopt;
  // The number is padded to five characters: a stored 250,000 / 100,000 = 2.5 reads "02.50%",
  // while 10,000,000 reads "100.00%".
  return SummonRateEntry{item->ItemImg, item->ItemBackGroundColorCode,
                         fmt::format("{:05.2f}%", static_cast<float>(row.GetRatio) / kStoredPerPercent)};
}

}  // namespace

void SummonRateSlot::InitUI() {
  icon->SetSprite(data.icon);
  rarity->SetSprite(data.rarity);
  rate->SetText(data.rate);
}

void RateSlot::Initialize(eSummonRarityType rarity, float rate) {
  const int value = static_cast<int>(rarity);
  // The antiquity rarity has a text key of its own; the others use their enum value less one, so
  // value 3 takes ETC text 2.
  rarityText->SetText(
      Localize::Format("ETC", rarity == eSummonRarityType::SRT_Antiquity ? etc_text::kAntiquityRarityText : value - 1));
  // Four decimals, padded to seven characters: a stored 50,000 becomes 0.5 and reads "00.5000".
  rateText->SetText(Localize::Format("UI", ui_text::kRateText,
                                     fmt::format("{:07.4f}", static_cast<double>(rate) * kPercentOfStored)));
}

void SummonRate_Popup_UI::Open(eSummonSystemType kind, int level) {
  if (auto* popup = PopupUIManager::OpenUI<SummonRate_Popup_UI>(PopupEnum::SummonRate_Popup_UI)) {
    popup->Initialize(kind, level);
  }
}

// The item lists by kind and level, built once.
void SummonRate_Popup_UI::OnCreate() {
  PopupUIBase::OnCreate();
  for (const eSummonSystemType kind : EnumValues<eSummonSystemType>()) {
    if (kind == SST_None) continue;
    if (rules::IsRelicSummon(kind)) {
      // Relic items name their kind directly, without a group between, and go under level 1, the
      // level that InfoInit looks up for them.
      auto& list = rateDic[{kind, 1}];
      for (const cSummonItemGet* row : Summons().SummonItemGet.FindAll(&cSummonItemGet::SummonSystemType, kind)) {
        if (auto entry = EntryOf(*row)) list.push_back(*entry);
      }
      continue;
    }
    // The other kinds reach their items through groups. Each rarity row names one, and the rows of
    // the same kind and level add their groups' items to one list, in the order of the rarity
    // rows.
    for (const cSummonRarityRate& rarity : Summons().SummonRarityRate) {
      if (rarity.SummonSystemType != kind) continue;
      auto& list = rateDic[{kind, rarity.SummonLevel}];
      for (const cSummonItemGet* row :
           Summons().SummonItemGet.FindAll(&cSummonItemGet::SummonGroupIDX, rarity.SummonGroupIDX)) {
        if (auto entry = EntryOf(*row)) list.push_back(*entry);
      }
    }
  }
}

void SummonRate_Popup_UI::Initialize(eSummonSystemType kind, int level) {
  curType = kind;
  curLevel = level;
  // The relic kinds have one level, and keep the page that was last shown.
  if (rules::IsRelicSummon(kind)) {
    maxLevel = 1;
  } else {
    const auto rows = Summons().SummonRarityRate.FindAll(&cSummonRarityRate::SummonSystemType, kind);
    // The last row found sets the cap, so a kind's rows have to stand in rising level order. A
    // kind without rows gets 1, which also keeps the bounds of the clamp below in order.
    maxLevel = rows.empty() ? 1 : rows.back()->SummonLevel;
    curLevel = std::clamp(curLevel, 1, maxLevel);
    Detail_tab->SetActive(true);
    OnClickTab(true);
  }
  InfoInit();
}

// Page 0 belongs to the left tab and the rest to the right one. The loop ends with the shorter
// list, so lists of unequal length are not read past their end.
void SummonRate_Popup_UI::OnClickTab(bool left) {
  for (size_t i = 0; i < tab.size() && i < ratePanel.size(); ++i) {
    const bool shown = (i == 0) == left;
    tab[i]->SetActive(shown);
    ratePanel[i]->SetActive(shown);
  }
}

void SummonRate_Popup_UI::OnClickLevel(bool left) {
  // The level stops at either end instead of wrapping round: left at 1 stays at 1, right at
  // maxLevel stays there.
  curLevel = left ? std::max(curLevel - 1, 1) : std::min(curLevel + 1, maxLevel);
  InfoInit();
}

void SummonRate_Popup_UI::CheckButton() {
  leftButton->SetActive(curLevel != 1);
  rightButton->SetActive(curLevel != maxLevel);
}

void SummonRate_Popup_UI::InfoInit() {
  const int shown_level = rules::IsRelicSummon(curType) ? 1 : curLevel;
  const cSummonLevel* level_row =
      Summons().SummonLevel.Find(&cSummonLevel::SummonSystemType, curType, &cSummonLevel::SummonLevel, shown_level);
  if (!level_row) return;
  const cFixReward* reward = rules::FixRewardRow(DataTables::instance(), level_row->FixRewardIDX);
  const auto record = DataModelManager::GetSummonData(curType);
  if (rules::IsRelicSummon(curType)) {
    summonTypeText->SetText(Localize::Format("UI", TitleKey(curType),
                                             curLevel == maxLevel ? std::string("MAX") : std::to_string(curLevel)));
  } else {
    summonTypeText->SetText(Localize::Format("UI", TitleKey(curType), curLevel));
  }

  // The rarities.
  std::vector<std::pair<eSummonRarityType, int>> rarities;
  if (rules::IsRelicSummon(curType)) {
    for (const cRelicSummonDisplay* row :
         Summons().RelicSummonDisplay.FindAll(&cRelicSummonDisplay::SummonSystemType, curType)) {
      rarities.emplace_back(row->SummonRarityType, row->SummonRarityRate);
    }
  } else {
    for (const cSummonRarityRate* row : Summons().SummonRarityRate.FindAll(
             &cSummonRarityRate::SummonSystemType, curType, &cSummonRarityRate::SummonLevel, curLevel)) {
      rarities.emplace_back(row->SummonRarityType, row->SummonRarityRate);
    }
  }
  // With four rarities and six slots, the last two slots are hidden; rarities beyond the last slot
  // are not shown.
  for (size_t i = 0; i < slotList.size(); ++i) {
    slotList[i]->node()->SetActive(i < rarities.size());
    if (i < rarities.size()) slotList[i]->Initialize(rarities[i].first, static_cast<float>(rarities[i].second));
  }

  // The level's reward and bonus.
  rewardText->SetText(Localize::Format("UI", ui_text::kRewardText, curLevel));
  // The reward row is read only under this condition, because the lookup may have found none.
  const bool with_reward = curLevel != 1 && reward;
  rewardPanel->SetActive(with_reward);
  if (with_reward) {
    const auto& first = reward->RewardItem[0];
    if (const cItem* item = ItemDataModel::ItemTable(first.Item)) {
      iconImage->SetSprite(item->ItemImg);
      backImage->SetSprite(item->ItemBackGroundColorCode);
    }
    countText->SetText(std::to_string(first.Count));
    const auto now = rules::SummonOptions(DataTables::instance(), curType, shown_level);
    const auto base = rules::SummonOptions(DataTables::instance(), curType, 1);
    // How much larger the second summon option is than at level 1: 35 against 30 gives 5. If
    // either level has fewer than two options, the bonus is 0.
    const int bonus = now.size() > 1 && base.size() > 1 ? now[1]->SummonAmount - base[1]->SummonAmount : 0;
    descriptionText->SetText(Localize::Format("EXPLAIN", level_row->AddonDescription, bonus));
  }
  // With LevelRewarded at 3, levels 2 and 3 show the mark and level 4 does not; level 1 never
  // shows it.
  acquireObj->SetActive(curLevel != 1 && record->LevelRewarded >= curLevel);

  // The items, from the first.
  const auto found = rateDic.find({curType, shown_level});
  scroll->InitData(found == rateDic.end() ? std::vector<SummonRateEntry>{} : found->second, 0);
  CheckButton();
}
