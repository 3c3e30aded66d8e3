/*
 * Gates the entry to a mode on its decks: it picks the first deck that is missing or empty, offers
 * the matching editor in a notice, and tells the caller not to go on. The short form reads the
 * decks from the dungeon model and hands them to the long one.
 */
#include "screens/dungeons/deck_check.h"

#include <algorithm>

#include "account/dungeon_model.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

namespace dungeons {
namespace {

template <class Deck>
bool HoldsAny(const std::vector<Deck>& presets) {
  // Reads the front preset unchecked, so the list must not be empty; the caller tests that first.
  // A slot of 0 counts as vacant.
  return std::ranges::any_of(presets.front().Slot, [](auto slot) { return static_cast<int>(slot) != 0; });
}

}  // namespace

bool DecksReady(Component* owner, eKlvModeType mode) {
  const auto data = DungeonDataModel::GetDungeonData(mode);
  return DecksReady(owner, mode, data->CompanionDeck, data->SkillDeck);
}

bool DecksReady(Component* owner, eKlvModeType mode, const std::vector<CompanionDeck>& companion_decks,
                const std::vector<SkillDeck>& skill_decks) {
  // A missing list is offered before an empty deck, the companions first each time.
  bool companions = false;
  if (companion_decks.empty()) {
    companions = true;
  } else if (skill_decks.empty()) {
    companions = false;
  } else if (!HoldsAny(companion_decks)) {
    companions = true;
  } else if (!HoldsAny(skill_decks)) {
    companions = false;
  } else {
    return true;
  }
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(ui_text::kNoticeTitleText, ui_text::kDeckBodyText);
  notice.InitButton(ui_text::kDeckConfirmText);
  notice.ButtonMode(false);
  // The mode and choice are copied because the button is pressed after this function has returned.
  notice.InitAction({owner, [mode, companions] {
                       if (companions) return openers::Companions.OpenCompanionDeck(mode);
                       openers::Companions.OpenSkillDeck(mode);
                     }});
  return false;
}

}  // namespace dungeons
