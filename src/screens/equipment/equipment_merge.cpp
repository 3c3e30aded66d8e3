/*
 * Lets the player choose how many merges to make from the copies held of the selected item, and
 * sends them as one request. `Show` starts the page for a newly selected item and finds what it
 * merges into. `Update` works out how many merges the copies allow, and the plus and minus buttons
 * move the choice within that. The interface is blocked while a request runs; its answer reaches
 * `Merge_Success`, which brings the stats up to date before it calls `merged`.
 */
#include "screens/equipment/equipment_merge.h"

#include "engine/widgets/actions.h"
#include "foundation/text_keys/ui.h"
#include "screens/equipment/gear_requests.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/widgets/item_display.h"
#include "stats/rebuilds.h"

REGISTER_COMPONENT(GearMergePage);
REGISTER_ACTIONS(&GearMergePage::OnClick_Merge, &GearMergePage::OnClick_Increase_Merge_Value,
                 &GearMergePage::OnClick_Decrease_Merge_Value);

using namespace equipment;
using rules::GearKind;

namespace {

constexpr std::string_view kMergeSound = "Sound_Equipment_Merge";

void DrawCell(EQUIPMENT_LIST_Script& cell, eItemType item) {
  const cItem* row = rules::ItemRow(Tables(), item);
  if (!row) return;
  screens::DrawItem(*row, *cell.Equip_Icon, *cell.Icon_Background);
  cell.Weapon_LB_Grade->SetText(screens::GradeText(*row));
  for (const auto* texts : {&cell.Weapon_LT_Grade, &cell.Weapon_Level, &cell.Weapon_Amount}) (*texts)->SetText({});
  cell.Block_Img_OJ->SetActive(false);
  cell.Equiped_Img_OJ->SetActive(false);
  cell.Dot_OJ->SetActive(false);
}

}  // namespace

void GearMergePage::Show() {
  // Cleared before the early return, so that for a costume or an item not owned `Badge` and
  // `HasNext` are both false.
  Merge_amount = 0;
  Merge_Needs = 0;
  Merge_Max = 0;
  has_next_ = false;
  const GearSelection& selected = Selected();
  if (!selected.owned || selected.kind() == GearKind::Costume) return;
  DrawCell(*Merge_Now_Cell, selected.item);
  const bool ring = selected.kind() == GearKind::Ring;
  Merge_Random_OJ->SetActive(ring);
  if (ring) {
    // No next ring is looked up or drawn: what a ring merge gave is learnt from `paid` in the
    // answer. `Update` sets its cost.
    has_next_ = true;
  } else if (const cEquipmentBaseData* row = rules::EquipmentRow(Tables(), selected.item)) {
    const cEquipmentBaseData* next = rules::NextPiece(Tables(), selected.item);
    has_next_ = next != nullptr;
    if (next) DrawCell(*Merge_Next_Cell, next->ItemType);
    Merge_Needs = row->CostNum;
  }
  Update();
  // `Update` can only lower the choice, which is still 0 there, so the maximum is chosen after it
  // and the counts are drawn again.
  Merge_amount = Merge_Max;
  ShowCounts();
}

void GearMergePage::Update() {
  const GearSelection& selected = Selected();
  if (!selected.owned || !has_next_) return;
  const bool ring = selected.kind() == GearKind::Ring;
  if (ring) Merge_Needs = GameConst::RING_MERGE_COST;
  // Also keeps the division below from dividing by zero.
  if (Merge_Needs < 1) return;
  Item_amount_Now = selected.owned->Amount;
  Item_amount_Next = 0;
  if (!ring) {
    // `has_next_` stands for the item that `Show` last saw, so `NextPiece` is not null here as
    // long as `Show` runs whenever the selection moves.
    const auto next = selected.Owned(rules::NextPiece(Tables(), selected.item)->ItemType);
    Item_amount_Next = next ? next->Amount : 0;
  }
  const cRingBase* row = rules::RingRow(Tables(), selected.item);
  const bool mergeable = !ring || (row && rules::IsRingRarityMergeable(Tables(), row->EquipmentRarity));
  // Whole merges only: 23 copies at a cost of 5 allow 4, and an earlier choice of 6 drops to 4.
  Merge_Max = mergeable ? Item_amount_Now / Merge_Needs : 0;
  Merge_amount = std::min(Merge_amount, Merge_Max);
  ShowCounts();
}

void GearMergePage::ShowCounts() const {
  const bool ring = Selected().kind() == GearKind::Ring;
  Merge_Now_Text->SetText(UiText(ui_text::kMergeOwnText, Item_amount_Now, Merge_Needs * Merge_amount));
  Merge_Next_Text->SetText(ring ? UiText(ui_text::kMergeGetText, Merge_amount)
                                : UiText(ui_text::kNextCopiesText, Item_amount_Next, Merge_amount));
  Merge_Count_Text->SetText(UiText(kNumberText, Merge_amount));
  Merge_Need_Text->SetText(UiText(ui_text::kPerMergeText, Merge_Needs));
  Merge_Button->SetInteractable(Badge());
  Merge_Dot->SetActive(Badge());
}

void GearMergePage::OnClick_Increase_Merge_Value() {
  Merge_amount = std::min(Merge_amount + 1, Merge_Max);
  ShowCounts();
}

void GearMergePage::OnClick_Decrease_Merge_Value() {
  Merge_amount = std::max(Merge_amount - 1, 0);
  ShowCounts();
}

void GearMergePage::OnClick_Merge() {
  // The button follows `Merge_Max` and not the choice, so it can still be pressed with 0 chosen.
  if (Merge_amount <= 0 || !Selected().owned) return;
  // Taken now because the selection may have moved on by the time the answer comes.
  const eItemType item = Selected().item;
  const GearKind kind = Selected().kind();
  const auto settled = [this, ref = Ref(this), kind, item](ErrorCode verdict, const rules::Paid& paid) {
    if (ref) Merge_Success(kind, item, verdict == ErrorCode::Success, paid);
  };
  Popups().Block_UI_ON();
  if (AskMerge(kind, item, Merge_amount, settled) != ErrorCode::Success) Popups().Block_UI_OFF();
}

void GearMergePage::Merge_Success(GearKind kind, eItemType item, bool accepted, const rules::Paid& paid) {
  // A refused ring merge leaves the page as the player set it, behind the notice that has opened.
  if (!accepted && kind == GearKind::Ring) return Popups().Block_UI_OFF();
  if (accepted) {
    PlaySound(kMergeSound);
    // Rings of a type not owned before bring their possession effect at once.
    if (kind == GearKind::Ring) {
      stats::AfterRingMerge(Hero());
      Store().Show_Paid(paid, true);
    } else {
      stats::AfterEquipmentMerge(Hero());
    }
  }
  // A refused piece merge gets here too, with no sound and no stats rebuilt, so the listener must
  // not take the call for a success.
  merged(kind, item);
  Popups().Block_UI_OFF();
}
