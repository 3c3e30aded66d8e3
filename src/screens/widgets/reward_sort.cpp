/*
 * Fills a list of reward slots from several sources: reward table rows, a received reward, a
 * dungeon's daily reward and research materials. Each source is first turned into a list of item
 * and amount pairs, which then go into the slots in order. curSlot is the next free slot and is
 * shared by all the entry points: `init` rewinds it to the start, and without it new entries
 * follow those already there. After filling, the slots from curSlot on are hidden.
 */
#include "screens/widgets/reward_sort.h"

#include "account/ask.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "foundation/number_text.h"
#include "openers/hud.h"
#include "rules/lookup.h"
#include "rules/rewards.h"
#include "ui/hub/ui_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(RewardSlotUI);
REGISTER_COMPONENT(RewardSort);
REGISTER_ACTIONS(&RewardSlotUI::OnClickInfo);

using enum eItemType;

namespace {

// A pet piece is drawn with the row of the pet it belongs to, found by the item that the pet
// consumes. A piece that no pet uses gives null.
const cItem* RowToDraw(eItemType item) {
  if (!screens::IsPetPiece(item)) return ItemDataModel::ItemTable(item);
  const cPetBase* pet = DataTables::instance().Pet_DataTable.PetBase.Find(&cPetBase::ConsumItemType, item);
  return pet ? ItemDataModel::ItemTable(pet->ItemType) : nullptr;
}

// The columns of each row up to its first without a count. Nothing if a row is missing.
template <class Row>
std::optional<std::vector<FinanceData>> ColumnsOf(const Table<Row>& table, const std::vector<int>& keys) {
  std::vector<FinanceData> entries;
  for (const int key : keys) {
    const Row* row = table.Find(&Row::RewardIDX, key);
    // One missing key discards the columns of the other keys too. Callers can tell this from an
    // empty list and then leave the slots alone.
    if (!row) return std::nullopt;
    for (const auto& column : row->RewardItem) {
      // Counts of 5, 3, 0 and 7 give two entries; the 7 after the gap is not read.
      if (column.Count == 0) break;
      entries.push_back({column.Item, column.Count});
    }
  }
  return entries;
}

}  // namespace

void RewardSlotUI::Initialize(eItemType item, int64_t num) {
  data = item;
  amount = num;
  const cItem* row = RowToDraw(data);
  if (!row) return;
  screens::DrawItem(*row, *iconImage, *backImage);
  petPiece->SetActive(screens::IsPetPiece(data));
  gradeText->SetText(screens::IsPetPiece(data) ? "" : screens::GradeText(*row));
  countText->SetText(ItemDataModel::GetItemAmountStr(data, amount));
  const auto& sources = DataTables::instance().Item_DataTable.Finance_Display;
  // The button works when the list allows it and the item has a Finance_Display row.
  butotn->SetEnabled(isInfoEnable && sources.Find(&cFinance_Display::ItemType, data));
}

// A medal is drawn without an item: `data` is not set here, so the info button, which reads it, is
// turned off.
void RewardSlotUI::InitMedal(int medals) {
  iconImage->SetSprite(GuildDataModel::GUILD_MEDAL_IMAGE);
  backImage->SetSprite(UILoader::LoadRarityImage(eEquipmentRarity::ER_Normal));
  petPiece->SetActive(false);
  gradeText->SetText("");
  countText->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, medals));
  butotn->SetEnabled(false);
}

void RewardSlotUI::OnClickInfo() const { openers::Hud.ItemExplanation_Popup_Init(data); }

void RewardSort::SortReward(int idx, RewardType type, bool init) {
  if (init) curSlot = 0;
  if (type == RewardType::Fix) ShowFix(idx);
}

void RewardSort::ShowFix(int idx) {
  auto entries = ColumnsOf(DataTables::instance().Reward_DataTable.FixReward, {idx});
  if (!entries) return;
  // Cuts the list at its first `IT_None`. When there is none, find returns the end and nothing is
  // erased.
  entries->erase(std::ranges::find(*entries, IT_None, &FinanceData::ItemType), entries->end());
  Append(*entries);
}

void RewardSort::SortReward(const std::vector<int>& idx, RewardType type, bool init) {
  if (init) curSlot = 0;
  if (idx.empty() || (type != RewardType::Fix && type != RewardType::FixRandom)) return;
  const cReward_DataTable& tables = DataTables::instance().Reward_DataTable;
  const auto entries =
      type == RewardType::Fix ? ColumnsOf(tables.FixReward, idx) : ColumnsOf(tables.RandomFixReward, idx);
  if (entries) Append(*entries);
}

void RewardSort::SortReward(const RewardData& reward, bool init) {
  const std::vector<FinanceData> entries = screens::EntriesOf(reward);
  if (entries.empty()) return;
  if (init) curSlot = 0;
  // The effect is for the first MAX_EFFECT slots, leaving out `IT_Exp`. curSlot is read here
  // before Fill advances it.
  for (const auto& [item, amount] : entries) Fill(item, amount, item != IT_Exp && curSlot < MAX_EFFECT);
  slotList.HideFrom(curSlot);
}

void RewardSort::SortAndroid(const cMainStage& main, const cAndroidDungeon& android, bool init) {
  if (init) curSlot = 0;
  const rules::Asking asking = account::Asking();
  const RewardData daily = rules::AndroidDailyReward(main, android, asking.HeroTotal(eEffectType::ET_GoldDropIncrease),
                                                     asking.HeroTotal(eEffectType::ET_ExpDropIncrease));
  // The gold comes first, then the growth stones when there are any.
  std::vector<FinanceData> entries = daily.FinanceRewards;
  // The experience goes in second, right after the gold; the min puts it first when the list is
  // empty, instead of past the end.
  entries.insert(entries.begin() + std::min<ptrdiff_t>(1, CountOf(entries)), {IT_Exp, daily.ExpReward});
  // Zero amounts go after the insertion, not before: with a gold entry of 0 removed earlier, the
  // experience would land behind the first growth stone.
  std::erase_if(entries, [](const FinanceData& entry) { return entry.Amount == 0; });
  Append(entries);
}

void RewardSort::SortResearchSweap(const std::vector<int>& amounts, bool init) {
  constexpr eItemType kMaterials[] = {IT_GreenMaterial, IT_BlueMaterial, IT_PurpleMaterial, IT_VovCrystalMaterial};
  if (init) curSlot = 0;
  std::vector<FinanceData> entries;
  // Amounts match the materials by position, and any beyond the fourth are ignored. {0, 12, 0, 3}
  // shows 12 of `IT_BlueMaterial` and 3 of `IT_VovCrystalMaterial`.
  for (int i = 0; i < std::min(CountOf(amounts), CountOf(kMaterials)); ++i) {
    if (amounts[i] != 0) entries.push_back({kMaterials[i], amounts[i]});
  }
  Append(entries);
}

// Takes the next free slot, so it belongs after the call that fills the items; a later one with
// `init` starts over from the first slot.
void RewardSort::AddMedal(int amount) { slotList.Show(curSlot++).InitMedal(amount); }

void RewardSort::Append(const std::vector<FinanceData>& entries) {
  for (const auto& [item, amount] : entries) AddItem(item, amount);
  // Keeps a shorter list from showing slots of the longer one before it.
  slotList.HideFrom(curSlot);
}

void RewardSort::Fill(eItemType item, int64_t amount, bool effect) {
  RewardSlotUI& slot = slotList[curSlot++];
  // The flag must be set before Initialize, which reads it to decide on the info button.
  slot.isInfoEnable = isInfoEnable;
  slot.isShowEffect = effect;
  slot.Initialize(item, amount);
  slot.SetActive(true);
}
