// Where the gear screen leads the tutorials of wearing, enchanting and merging weapons.
#include "screens/equipment/equipment_popup.h"
#include "screens/hooks.h"

namespace {

namespace tutorial = screens::hooks::tutorial;

// Wearing a weapon: the weapons' grid, then the equip button of one that is owned.
constexpr int kWearTutorial = 5;
// Enchanting a weapon: the level-up button of its first right-hand tab.
constexpr int kEnchantTutorial = 11;
// Merging all spare weapons at once.
constexpr int kMergeTutorial = 14;

void MoveOrPause(bool here, int step) { here ? tutorial::Move_Tutorial(step) : tutorial::Pause_Tutorial(); }

}  // namespace

bool EQUIPMENT_POPUP_Script::OnWeapons() const {
  return selected_.tab == ITEM_INFOMATION::EQUIP && selected_.group == eItemGroupType::IGT_Weapon;
}

void EQUIPMENT_POPUP_Script::Tutorial_Check() const {
  const int running = tutorial::Running();
  if (running == kWearTutorial || running == kMergeTutorial) MoveOrPause(OnWeapons(), 2);
}

void EQUIPMENT_POPUP_Script::TutorialAfterGroup() const {
  if (tutorial::Running() == kEnchantTutorial && !OnWeapons()) tutorial::Pause_Tutorial();
}

void EQUIPMENT_POPUP_Script::TutorialOnUpdate() const {
  const int running = tutorial::Running();
  if (running == kEnchantTutorial && OnWeapons() && currentRightTap != 0) tutorial::Pause_Tutorial();
  if (running == kMergeTutorial) MoveOrPause(OnWeapons(), 2);
}

void EQUIPMENT_POPUP_Script::TutorialOnItem() const {
  if (selected_.tab != ITEM_INFOMATION::EQUIP) return;
  const int running = tutorial::Running();
  if (running == kWearTutorial) {
    if (OnWeapons()) tutorial::Move_Tutorial(selected_.owned ? 3 : 2);
    tutorial::End_Tutorial_Check();
  } else if (running == kEnchantTutorial) {
    if (!selected_.owned) {
      tutorial::Pause_Tutorial();
    } else if (OnWeapons()) {
      tutorial::Move_Tutorial(2);
    }
  }
}

void EQUIPMENT_POPUP_Script::TutorialOnRightTab() const {
  if (tutorial::Running() == kEnchantTutorial) MoveOrPause(OnWeapons() && currentRightTap == 0, 2);
}

void EQUIPMENT_POPUP_Script::TutorialAfterLevels() {
  if (tutorial::Running() == kEnchantTutorial) tutorial::End_Tutorial_Check();
}

void EQUIPMENT_POPUP_Script::TutorialAfterMergeAll() {
  if (tutorial::Running() == kMergeTutorial) tutorial::End_Tutorial_Check();
}
