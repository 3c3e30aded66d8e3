// Opens the skill and pet popups for the lower layers, for as long as the game scene lives.
#include "openers/collection.h"
#include "screens/collection/pet_screen.h"
#include "screens/collection/skill_popup.h"

namespace {

class SkillPetScreens : public Component {
 private:
  void OnCreate() override {
    openers::Collection.Skills.Bind(this, [](int panel) { SkillUIManager::Open(panel); });
    openers::Collection.Pets.Bind(this, [] { PetUIManager::Open(); });
  }
};

}  // namespace

REGISTER_COMPONENT(SkillPetScreens);
