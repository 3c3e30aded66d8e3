// Opens the deck editors for the lower layers, for as long as the game scene lives.
#include "openers/companions.h"
#include "screens/companions/deck_all.h"
#include "screens/companions/deck_editor.h"

namespace {

class DeckScreens : public Component {
 private:
  void OnCreate() override {
    openers::CompanionOpeners& companions = openers::Companions;
    companions.OpenSkillDeck.Bind(this,
                                  [](eKlvModeType mode) { decks::DeckController::Open(mode, decks::DeckType::Skill); });
    companions.OpenCompanionDeck.Bind(
        this, [](eKlvModeType mode) { decks::DeckController::Open(mode, decks::DeckType::Companion); });
    companions.OpenAllDecks.Bind(this, [](eKlvModeType mode) { decks::DeckManager::Open(mode); });
  }
};

}  // namespace

REGISTER_COMPONENT(DeckScreens);
