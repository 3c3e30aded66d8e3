/*
 * Lists the rings owned by rarity, lets the player pick rarities and merges all the rings of those
 * picked in one request. UI_Init rebuilds everything from the store: Classify_Rings counts, then
 * ShowRows draws those counts. Picks change only RarityList, the row's mark and the apply button,
 * and an accepted merge runs UI_Init again, so no pick outlives it.
 */
#include "screens/equipment/ring_merge_popup.h"

#include "account/ask.h"
#include "engine/widgets/actions.h"
#include "foundation/text_keys/ui.h"
#include "rules/equipment.h"
#include "screens/equipment/shorthand.h"
#include "screens/hud/popups/scene_popups.h"
#include "stats/rebuilds.h"

REGISTER_COMPONENT(Rarity_Selection);
REGISTER_COMPONENT(RING_MERGE_POPUP_Script);
REGISTER_ACTIONS(&RING_MERGE_POPUP_Script::OnClick_Apply);

using namespace equipment;

namespace {

// Row i stands for rarity i + 1, from Normal to Ancient.
eEquipmentRarity RarityOfRow(size_t row) { return static_cast<eEquipmentRarity>(row + 1); }

}  // namespace

void RING_MERGE_POPUP_Script::OnCreate() {
  for (size_t row = 0; row < Selection_List.size(); ++row) {
    Selection_List[row]->Button_Self->clicked.Add(this, [this, row] { OnClick_RaritySelection(RarityOfRow(row)); });
  }
}

void RING_MERGE_POPUP_Script::UI_Init() {
  ApplyButton->SetInteractable(false);
  // Classify_Rings must come first, as ShowRows draws the maps that it fills. It also empties the
  // picks, which is why the apply button starts disabled and ShowRows clears each On_Image.
  Classify_Rings();
  ShowRows();
}

void RING_MERGE_POPUP_Script::Classify_Rings() {
  RarityList.clear();
  Rarities = rules::RingsByRarity(Tables(), Store());
  MergeAmount.clear();
  Obtain = 0;
  for (const auto& [rarity, owned] : Rarities) {
    // Integer division drops the leftover rings. Were the cost 5, 13 rings would give 2 merges,
    // and the row would show 13, 10 and 2. Obtain adds up every mergeable rarity, picked or not;
    // MergeAmount keeps only those with at least one merge, so ShowRows reads a missing entry as
    // 0.
    const int64_t merges = rules::IsRingRarityMergeable(Tables(), rarity) ? owned / GameConst::RING_MERGE_COST : 0;
    Obtain += merges;
    if (merges > 0) MergeAmount[rarity] = merges;
  }
  ObtainText->SetText(UiText(ui_text::kObtainText, Obtain));
}

void RING_MERGE_POPUP_Script::ShowRows() const {
  for (size_t row = 0; row < Selection_List.size(); ++row) {
    Rarity_Selection& line = *Selection_List[row];
    const eEquipmentRarity rarity = RarityOfRow(row);
    const auto owned = Rarities.find(rarity);
    const auto merges = MergeAmount.find(rarity);
    const int64_t made = merges == MergeAmount.end() ? 0 : merges->second;
    line.On_Image->SetActive(false);
    line.Rarity_Text->SetText(Localize::Format("ETC", static_cast<int>(row)));
    line.InHand_Text->SetText(UiText(ui_text::kCountsText, owned == Rarities.end() ? 0 : owned->second,
                                     made * GameConst::RING_MERGE_COST, made));
    line.Button_Self->SetInteractable(made > 0);
    line.On_Off_OJ->SetActive(made > 0);
  }
}

void RING_MERGE_POPUP_Script::OnClick_RaritySelection(eEquipmentRarity rarity) {
  Rarity_Selection& line = *Selection_List.at(static_cast<size_t>(rarity) - 1);
  // std::erase returns how many entries it removed, so a second click on a rarity unpicks it and
  // the list holds no duplicates.
  if (std::erase(RarityList, rarity) > 0) {
    line.On_Image->SetActive(false);
  } else {
    RarityList.push_back(rarity);
    line.On_Image->SetActive(true);
  }
  ApplyButton->SetInteractable(!RarityList.empty());
}

void RING_MERGE_POPUP_Script::OnClick_Apply() {
  if (!ApplyButton->interactable()) return;
  Popups().Block_UI_ON();
  const ErrorCode asked = AskMergeAll(RarityList, [this, ref = Ref(this)](ErrorCode verdict, const rules::Paid& paid) {
    if (!ref) return;
    if (verdict == ErrorCode::Success) Store().Show_Paid(paid, true);
    MergeAll_Result(verdict == ErrorCode::Success);
  });
  // A request that fails at once lifts the block here; one that went out leaves it up for the
  // reply.
  if (asked != ErrorCode::Success) Popups().Block_UI_OFF();
}

ErrorCode RING_MERGE_POPUP_Script::AskMergeAll(std::vector<eEquipmentRarity> rarities, account::Settled settled) {
  return account::AskThenApply(ReqRingMergeAll{std::move(rarities)}, std::move(settled));
}

void RING_MERGE_POPUP_Script::MergeAll_Result(bool accepted) {
  Popups().Block_UI_OFF();
  if (!accepted) return;
  // Rings of a type not owned before bring their possession effect at once, as after any other reward.
  stats::AfterRingMerge(Hero());
  UI_Init();
}
