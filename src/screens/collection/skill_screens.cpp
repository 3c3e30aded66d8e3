// Opens the skill popup for the lower layers, for as long as the game scene lives.
#include "openers/collection.h"
#include "screens/collection/skill_popup.h"

namespace {

class SkillScreens : public Component {
 private:
  void OnCreate() override {
    openers::Collection.Skills.Bind(this, [](int panel) { SkillUIManager::Open(panel); });
  }
};

}  // namespace

REGISTER_COMPONENT(SkillScreens);
