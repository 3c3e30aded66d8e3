// Opens the deck editors for the lower layers, for as long as the game scene lives.
#include "openers/companions.h"
#include "screens/companions/deck_all.h"
#include "screens/companions/deck_editor.h"
#include "ui/popups/popup_manager.h"

namespace {

// The main stage's editor on a kind, with `item` waiting for its slot unless it is none.
template <class Item>
void OpenMainDeck(decks::DeckType type, Item item) {
  const eKlvModeType main = eKlvModeType::KMT_MainMode;
  auto* editor = PopupUIManager::OpenUI<decks::DeckController>(PopupEnum::DeckMain_PopupUI);
  if (!editor) return;
  if (item == Item{}) return editor->OpenDeck(main, type);
  editor->OpenDeck(main, type, item);
}

class DeckScreens : public Component {
 private:
  void OnCreate() override {
    using decks::DeckController;
    using decks::DeckType;
    openers::CompanionOpeners& companions = openers::Companions;
    companions.OpenSkillDeck.Bind(this, [](eKlvModeType mode) { DeckController::Open(mode, DeckType::Skill); });
    companions.OpenCompanionDeck.Bind(this, [](eKlvModeType mode) { DeckController::Open(mode, DeckType::Companion); });
    companions.OpenMainSkillDeck.Bind(this, [](eSkillNumberIDX skill) { OpenMainDeck(DeckType::Skill, skill); });
    companions.OpenMainPetDeck.Bind(this, [](eItemType pet) { OpenMainDeck(DeckType::Pet, pet); });
    companions.OpenAllDecks.Bind(
        this, [](eKlvModeType mode, const Delegate_Void& close) { decks::DeckManager::Open(mode, close); });
  }
};

}  // namespace

REGISTER_COMPONENT(DeckScreens);
