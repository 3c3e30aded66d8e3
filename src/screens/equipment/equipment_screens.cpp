// Opens the gear family's screens for the rest of the game, for as long as the game scene holds them.
#include "openers/equipment.h"
#include "screens/equipment/equipment_popup.h"
#include "screens/equipment/reroll_screen.h"
#include "screens/hud/badges.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/shorthand.h"
#include "ui/hooks.h"

namespace {

using enum POPUP_ENUM;

using hud::Popups;

class EquipmentScreens : public Component {
 private:
  void OnCreate() override {
    openers::EquipmentOpeners& equipment = openers::Equipment;
    equipment.Equipment_Popup_Init.Bind(this, [this](Delegate_Void close, bool sound) {
      Popups().On_POPUP(PE_EQUIPMENT, {.close = close ? close : RefreshBadges(), .sound = sound});
    });
    equipment.Ring_Merge_Popup_Init.Bind(this,
                                         [](Delegate_Void close) { Popups().On_POPUP(PE_MERGEALL, {.close = close}); });
    equipment.My_Info_Panel_Init.Bind(this,
                                      [](Delegate_Void close) { Popups().On_POPUP(PE_MYINFO, {.close = close}); });
    // The re-roll screen opens over whichever screen asked for it, scene popup or popup alike, so it stands on the
    // canvas that holds them both rather than here.
    reroll_ = Ref(node()->GetBelow<ENCHANT_POPUP_UI_Panel>());
    equipment.Conversion_Popup_Init.Bind(this, [this](Delegate_Void close) {
      if (!reroll_) return;
      Node* layer = node()->parent();
      reroll_->node()->SetParent(layer->parent() ? layer->parent() : layer);
      reroll_->UI_Init(std::move(close));
    });
    equipment.Conversion_Close.Bind(this, [this] {
      if (reroll_) reroll_->Force_Exit();
    });
    equipment.OnNavigation.Bind(this, [this](eNaviPositionType target) {
      Popups().On_POPUP(PE_EQUIPMENT, {.close = RefreshBadges()});
      auto* screen = dynamic_cast<EQUIPMENT_POPUP_Script*>(Popups().Find(PE_EQUIPMENT));
      if (!screen) return;
      if (target == eNaviPositionType::QGT_AccessoryMenu) return screen->ShowPlace(1, 5);
      screen->ShowPlace(0, target == eNaviPositionType::QGT_ArmorMenu ? 1 : 0);
    });
  }

  // What closing the gear screen does unless its opener says otherwise: light the badges that the changes made
  // there may have left out of date, the skills' among them.
  Delegate_Void RefreshBadges() {
    return {this, [] {
              ui::hooks::hud::New_Dot_Check();
              VovDotManager::SkillVovDot();
            }};
  }

  Ref<ENCHANT_POPUP_UI_Panel> reroll_;
};

}  // namespace

REGISTER_COMPONENT(EquipmentScreens);
