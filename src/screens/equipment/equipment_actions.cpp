// What the gear screen does once its pages or its own buttons have changed the account: putting gear on, by hand and
// by combat power, merging a whole group, re-rolling options, and drawing the panel again after each.
#include "openers/equipment.h"
#include "screens/equipment/equipment_popup.h"
#include "screens/equipment/gear_requests.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/widgets/cost_text.h"
#include "stats/rebuilds.h"

using namespace equipment;
using enum ITEM_INFOMATION;
using rules::GearKind;

namespace {

constexpr std::string_view kEquipSound = "Sound_Equip";
constexpr std::string_view kMergeSound = "Sound_Equipment_Merge";

using screens::Hud;

}  // namespace

// Gives the pages the popup's selection and connects their callbacks. The pages report what has
// changed, and the handlers below decide which parts of the screen to redraw.
void EQUIPMENT_POPUP_Script::OnCreate() {
  for (GearPage* page : std::initializer_list<GearPage*>{Gear_Grid.get(), Gear_Header.get(), Equip_Level_Page.get(),
                                                         Ring_Level_Page.get(), Merge_Page.get(), Option_Page.get(),
                                                         Costume_Detail_OJ.get()}) {
    page->Follow(selected_);
  }
  Gear_Grid->picked = {this, [this](eItemType item) { OnClick_Equipment(item); }};
  for (GearLevelPage* page : std::initializer_list<GearLevelPage*>{Equip_Level_Page.get(), Ring_Level_Page.get()}) {
    page->press_began = {this, [this] { Effect_Off(); }};
    page->stepped = {this, [this](int level) { AfterStep(level); }};
    page->raised = {this, [this] { AfterRaise(); }};
  }
  Ring_Level_Page->ShareHoldTime(*Equip_Level_Page);
  Equip_Level_Page->levels_sent = {this, [this](eItemType item) {
                                     // The tutorial goes first and without conditions, because
                                     // AfterLevels returns early when the player has moved to
                                     // another item.
                                     TutorialAfterLevels();
                                     AfterLevels(GearKind::Equipment, item);
                                   }};
  Ring_Level_Page->levels_sent = {this, [this](eItemType item) { AfterLevels(GearKind::Ring, item); }};
  Merge_Page->merged = {this, [this](GearKind kind, eItemType item) { AfterMerge(kind, item); }};
}

// Changes only the numbers on show and replays the effect. The information and the grid as a whole
// are left for AfterLevels, once the levels have been sent.
void EQUIPMENT_POPUP_Script::AfterStep(int level) {
  screens::Replay(upgrade_Effect.get());
  Gear_Header->ShowLevel(level);
  Gear_Grid->ShowMarkedLevel(level);
}

void EQUIPMENT_POPUP_Script::AfterLevels(GearKind kind, eItemType item) {
  // The report may concern an item that the player has since left. Drawing it would put its
  // information under another selection, so both kind and item must match.
  if (kind != selected_.kind() || item != selected_.item) return;
  screens::Replay(upgrade_Effect.get());
  Gear_Grid->RefreshItem(item);
  Init_Equipment_Info(item);
}

// The selected piece or ring has changed at once.
void EQUIPMENT_POPUP_Script::AfterRaise() {
  screens::Replay(upgrade_Effect.get());
  Init_Equipment_Info(selected_.item);
  Gear_Grid->Refresh();
  Dot_Init();
  Dot_Operation();
}

// A merge can touch items other than the selected one, so dots and grid are redrawn in any case,
// and the information only when it shows the merged item.
void EQUIPMENT_POPUP_Script::AfterMerge(GearKind kind, eItemType item) {
  Dot_Init();
  Dot_Operation();
  Gear_Grid->Refresh();
  if (kind == selected_.kind() && item == selected_.item) Init_Equipment_Info(item);
}

// Blocks the interface until the matter is settled: Mount_Success lifts the block when the answer
// arrives, and the last line lifts it when the request is refused at once.
void EQUIPMENT_POPUP_Script::OnClick_Mount_Slot() {
  FlushLevels();
  Popups().Block_UI_ON();
  PlaySound(kEquipSound);
  // Item and group are copied, so the answer is applied to the gear that was asked for even if the
  // selection has changed by then.
  const eItemType item = selected_.item;
  const eItemGroupType group = selected_.group;
  const auto settled = [this, ref = Ref(this), item, group](ErrorCode verdict, const rules::Paid&) {
    // The popup may have been closed while the request was on its way.
    if (ref) Mount_Success(item, group, verdict == ErrorCode::Success);
  };
  if (AskMount(selected_.kind(), item, settled) != ErrorCode::Success) Popups().Block_UI_OFF();
}

// Runs for both verdicts. A refusal skips the stats and the events but still redraws, clears the
// automatic mark and lifts the block.
void EQUIPMENT_POPUP_Script::Mount_Success(eItemType item, eItemGroupType group, bool accepted) {
  const rules::GearSlot& slot = *rules::GearSlotOf(group);
  if (accepted) {
    switch (slot.kind) {
      case GearKind::Equipment:
        // Only the stats of the slot that changed are rebuilt. A weapon also raises the event for
        // the hero's weapon look, the same one that a weapon costume raises below.
        stats::AfterEquipment(Hero(), slot.slot);
        if (group == eItemGroupType::IGT_Weapon) Events().OnChange_ChangeWeaponCostume();
        break;
      case GearKind::Ring:
        stats::AfterRing(Hero(), slot.slot);
        break;
      case GearKind::Costume:
        stats::AfterCostumes(Hero());
        if (group == eItemGroupType::IGT_Costume) Events().OnChange_ChangeBodyCostume();
        if (group == eItemGroupType::IGT_WeaponCostume) Events().OnChange_ChangeWeaponCostume();
        break;
    }
  }
  Gear_Grid->Refresh();
  if (group == selected_.group) {
    if (auto_equip_) {
      // Automatic equipping changed the selection without a click in the grid, so the item is now
      // opened as if clicked. An item put on by hand is selected already and needs only its
      // information redrawn.
      OnClick_Equipment(item);
    } else {
      Init_Equipment_Info(item);
    }
  }
  auto_equip_ = false;
  Dot_Init();
  Dot_Operation();
  if (Hud()) Hud()->Init_Character_Info();
  Popups().Block_UI_OFF();
}

void EQUIPMENT_POPUP_Script::OnClick_AutoEquip() {
  if (selected_.kind() == GearKind::Costume) return;
  const eItemType best = Hero().Auto_Equip(selected_.group);
  // IT_None means that there is nothing to put on, so no request is sent.
  if (best == eItemType::IT_None) return;
  // OnClick_Mount_Slot takes its item from the selection, so the best one must be placed there
  // first.
  selected_.item = best;
  auto_equip_ = true;
  OnClick_Mount_Slot();
}

// The block works as in OnClick_Mount_Slot: Merge_All_Result lifts it after the answer, or the
// last line after an immediate refusal.
void EQUIPMENT_POPUP_Script::OnClick_Merge_All() {
  FlushLevels();
  const eItemGroupType group = selected_.group;
  Popups().Block_UI_ON();
  const ErrorCode asked = AskMergeAll(group, [this, ref = Ref(this), group](ErrorCode verdict, const rules::Paid&) {
    if (ref) Merge_All_Result(group, verdict == ErrorCode::Success);
  });
  if (asked != ErrorCode::Success) Popups().Block_UI_OFF();
}

void EQUIPMENT_POPUP_Script::Merge_All_Result(eItemGroupType group, bool accepted) {
  if (accepted) {
    PlaySound(kMergeSound);
    // Each merge-all shows its effect afresh, for the same hold after the last of them.
    merge_all_hide_.Stop();
    screens::Replay(MergeAll_effect.get());
    merge_all_hide_ = After(GameConst::MERGE_ALL_INTRODUCE_HOLDING_TIME, [this] { MergeAll_effectOff(); });
    if (group == eItemGroupType::IGT_Weapon) TutorialAfterMergeAll();
  }
  Popups().Block_UI_OFF();
  Dot_Init();
  Dot_Operation();
  Gear_Grid->Refresh();
  // A group can be open with no item selected, and then there is no information to redraw.
  if (group == selected_.group && selected_.item != eItemType::IT_None) Init_Equipment_Info(selected_.item);
  stats::AfterEquipmentMerge(Hero());
}

void EQUIPMENT_POPUP_Script::MergeAll_effectOff() const { MergeAll_effect->SetActive(false); }

void EQUIPMENT_POPUP_Script::OnClick_Ring_Merge_All() {
  FlushLevels();
  openers::Equipment.Ring_Merge_Popup_Init({this, [this] { On_Update(); }});
}

void EQUIPMENT_POPUP_Script::OnClick_ConversionPopup() {
  FlushLevels();
  // Tells the popup which item to re-roll, so both fields must be set before it opens.
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::EQUIPMENT;
  Hub().Selected_Itemtype = selected_.item;
  openers::Equipment.Conversion_Popup_Init({this, [this] {
                                              Gear_Grid->Refresh();
                                              // The selection holds its own reference to the owned
                                              // item. It is fetched again before drawing, because
                                              // the detail pages read the options through it.
                                              selected_.owned = selected_.Owned(selected_.item);
                                              // A costume shows its options in its own panel, so
                                              // the option page and the tab dots are left alone.
                                              if (selected_.tab == COSTUME) return Costume_Detail_OJ->ShowDetails();
                                              Option_Page->Show();
                                              ShowTabDots();
                                            }});
}
