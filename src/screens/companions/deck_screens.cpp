// Opens the deck editors for the lower layers, for as long as the game scene lives.
#include "openers/companions.h"
#include "screens/companions/deck_all.h"
#include "screens/companions/deck_editor.h"
#include "ui/popups/popup_manager.h"

namespace {

class DeckScreens : public Component {
 private:
  void OnCreate() override {
    openers::CompanionOpeners& companions = openers::Companions;
    companions.OpenSkillDeck.Bind(this,
                                  [](eKlvModeType mode) { decks::DeckController::Open(mode, decks::DeckType::Skill); });
    companions.OpenCompanionDeck.Bind(
        this, [](eKlvModeType mode) { decks::DeckController::Open(mode, decks::DeckType::Companion); });
    companions.OpenMainSkillDeck.Bind(this, [](eSkillNumberIDX skill) {
      const eKlvModeType main = eKlvModeType::KMT_MainMode;
      auto* editor = PopupUIManager::OpenUI<decks::DeckController>(PopupEnum::DeckMain_PopupUI);
      if (editor) editor->OpenDeck(main, decks::DeckType::Skill, skill);
    });
    companions.OpenMainPetDeck.Bind(this, [](eItemType pet) {
      const eKlvModeType main = eKlvModeType::KMT_MainMode;
      auto* editor = PopupUIManager::OpenUI<decks::DeckController>(PopupEnum::DeckMain_PopupUI);
      if (!editor) return;
      if (pet == eItemType::IT_None) return editor->OpenDeck(main, decks::DeckType::Pet);
      editor->OpenDeck(main, decks::DeckType::Pet, pet);
    });
    companions.OpenAllDecks.Bind(this, [](eKlvModeType mode) { decks::DeckManager::Open(mode); });
  }
};

}  // namespace

REGISTER_COMPONENT(DeckScreens);
