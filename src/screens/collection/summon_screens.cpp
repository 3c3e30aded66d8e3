// Opens the summon screens for the other families, for as long as the game scene lives.
#include "openers/collection.h"
#include "screens/collection/summon_popup.h"

namespace {

class SummonScreens : public Component {
 private:
  void OnCreate() override {
    openers::Collection.Summon.Bind(this, [](eSummonSystemType kind) { SummonWeaponUIManager::Open(kind); });
  }
};

}  // namespace

REGISTER_COMPONENT(SummonScreens);
