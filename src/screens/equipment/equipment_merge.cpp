// Merging copies of the selected piece or ring into the next one, and every piece of a group at once.
#include "openers/equipment.h"
#include "screens/equipment/equipment_popup.h"
#include "screens/equipment/shorthand.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/item_display.h"
#include "stats/rebuilds.h"

using namespace equipment;
using enum ITEM_INFOMATION;
using rules::GearKind;

namespace {

constexpr int kPerMergeText = 291;
constexpr int kOwnedCopiesText = 292;
constexpr int kNextCopiesText = 293;
constexpr int kRandomRingsText = 327;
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

UI_POPUPMANAGER_Script& Popups() { return *UI_POPUPMANAGER_Script::Instance(); }

}  // namespace

void EQUIPMENT_POPUP_Script::Init_Equipment_Merge_Tap() {
  Merge_Needs = 0;
  Merge_Max = 0;
  has_next_ = false;
  if (!Current_Inhand || Kind() == GearKind::Costume) return;
  DrawCell(*Merge_Now_Cell, Selected_Itemtype);
  const bool ring = Kind() == GearKind::Ring;
  Merge_Random_OJ->SetActive(ring);
  if (ring) {
    has_next_ = true;
  } else if (const cEquipmentBaseData* row = rules::EquipmentRow(Tables(), Selected_Itemtype)) {
    const cEquipmentBaseData* next = rules::NextPiece(Tables(), Selected_Itemtype);
    has_next_ = next != nullptr;
    if (next) DrawCell(*Merge_Next_Cell, next->ItemType);
    Merge_Needs = row->CostNum;
  }
  Update_Merge_Tap();
  Merge_amount = Merge_Max;
  ShowMergeCounts();
}

// The copies held now; the chosen count is kept, but never above what they allow.
void EQUIPMENT_POPUP_Script::Update_Merge_Tap() {
  if (!Current_Inhand || !has_next_) return;
  const bool ring = Kind() == GearKind::Ring;
  if (ring) Merge_Needs = GameConst::RING_MERGE_COST;
  if (Merge_Needs < 1) return;
  Item_amount_Now = Current_Inhand->Amount;
  Item_amount_Next = 0;
  if (!ring) {
    const auto next = Owned(rules::NextPiece(Tables(), Selected_Itemtype)->ItemType);
    Item_amount_Next = next ? next->Amount : 0;
  }
  const cRingBase* row = rules::RingRow(Tables(), Selected_Itemtype);
  const bool mergeable = !ring || (row && rules::IsRingRarityMergeable(Tables(), row->EquipmentRarity));
  Merge_Max = mergeable ? Item_amount_Now / Merge_Needs : 0;
  Merge_amount = std::min(Merge_amount, Merge_Max);
  ShowMergeCounts();
}

void EQUIPMENT_POPUP_Script::ShowMergeCounts() const {
  const bool ring = Kind() == GearKind::Ring;
  Merge_Now_Text->SetText(UiText(kOwnedCopiesText, Item_amount_Now, Merge_Needs * Merge_amount));
  Merge_Next_Text->SetText(ring ? UiText(kRandomRingsText, Merge_amount)
                                : UiText(kNextCopiesText, Item_amount_Next, Merge_amount));
  Merge_Count_Text->SetText(UiText(kNumberText, Merge_amount));
  Merge_Need_Text->SetText(UiText(kPerMergeText, Merge_Needs));
  const bool can = Merge_Max > 0;
  Merge_Button->SetInteractable(can);
  Merge_Dot->SetActive(can);
  const auto& dots = ring ? Tab_List_Dot_Accessory : Tab_List_Dot_Equip;
  if (dots.size() > 1) dots[1]->SetActive(can);
}

void EQUIPMENT_POPUP_Script::OnClick_Increase_Merge_Value() {
  Merge_amount = std::min(Merge_amount + 1, Merge_Max);
  ShowMergeCounts();
}

void EQUIPMENT_POPUP_Script::OnClick_Decrease_Merge_Value() {
  Merge_amount = std::max(Merge_amount - 1, 0);
  ShowMergeCounts();
}

void EQUIPMENT_POPUP_Script::OnClick_Merge() {
  if (Merge_amount <= 0 || !Current_Inhand) return;
  const eItemType item = Selected_Itemtype;
  const GearKind kind = Kind();
  const auto settled = [this, ref = Ref(this), kind, item](ErrorCode verdict, const rules::Paid& paid) {
    if (ref) Merge_Success(kind, item, verdict == ErrorCode::Success, paid);
  };
  Popups().Block_UI_ON();
  if (AskMerge(kind, item, Merge_amount, settled) != ErrorCode::Success) Popups().Block_UI_OFF();
}

ErrorCode EQUIPMENT_POPUP_Script::AskMerge(GearKind kind, eItemType item, int count, account::Settled settled) {
  if (kind == GearKind::Ring) return account::AskThenApply(ReqRingMerge{item, count}, std::move(settled));
  return account::AskThenApply(ReqEquipmentMerge{item, count}, std::move(settled));
}

ErrorCode EQUIPMENT_POPUP_Script::AskMergeAll(eItemGroupType group, account::Settled settled) {
  return account::AskThenApply(ReqEquipmentMergeAll{group}, std::move(settled));
}

void EQUIPMENT_POPUP_Script::Merge_Success(GearKind kind, eItemType item, bool accepted, const rules::Paid& paid) {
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
  Dot_Init();
  Dot_Operation();
  EquipmentList_Reset();
  if (kind == Kind() && item == Selected_Itemtype) Init_Equipment_Info(item);
  Popups().Block_UI_OFF();
}

void EQUIPMENT_POPUP_Script::OnClick_Merge_All() {
  FlushLevels();
  const eItemGroupType group = Selected_ItemGroup;
  Popups().Block_UI_ON();
  const ErrorCode asked = AskMergeAll(group, [this, ref = Ref(this), group](ErrorCode verdict, const rules::Paid&) {
    if (ref) Merge_All_Result(group, verdict == ErrorCode::Success);
  });
  if (asked != ErrorCode::Success) Popups().Block_UI_OFF();
}

void EQUIPMENT_POPUP_Script::Merge_All_Result(eItemGroupType group, bool accepted) {
  if (accepted) {
    PlaySound(kMergeSound);
    screens::Replay(upgrade_Effect.get());
    if (group == eItemGroupType::IGT_Weapon) TutorialAfterMergeAll();
  }
  Popups().Block_UI_OFF();
  Dot_Init();
  Dot_Operation();
  EquipmentList_Reset();
  if (group == Selected_ItemGroup && Selected_Itemtype != eItemType::IT_None) Init_Equipment_Info(Selected_Itemtype);
  stats::AfterEquipmentMerge(Hero());
}

void EQUIPMENT_POPUP_Script::OnClick_Ring_Merge_All() {
  FlushLevels();
  openers::Equipment.Ring_Merge_Popup_Init({this, [this] { On_Update(); }});
}
