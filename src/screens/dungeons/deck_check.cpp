#include "screens/dungeons/deck_check.h"

#include <algorithm>

#include "openers/companions.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

namespace screens {
namespace {

constexpr int kDeckTitleText = 10;
constexpr int kDeckBodyText = 513;
constexpr int kDeckConfirmText = 512;

template <class Deck>
bool HoldsSomething(const std::vector<Deck>& decks) {
  return !decks.empty() && std::ranges::any_of(decks.front().Slot, [](auto slot) { return ToInt(slot) != 0; });
}

}  // namespace

bool DecksReady(Component* owner, eKlvModeType mode, const std::vector<CompanionDeck>& companions,
                const std::vector<SkillDeck>& skills) {
  const bool companions_ready = HoldsSomething(companions);
  if (companions_ready && HoldsSomething(skills)) return true;
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(kDeckTitleText, kDeckBodyText);
  notice.InitButton(kDeckConfirmText);
  notice.ButtonMode(false);
  notice.InitAction({owner, [mode, companions_ready] {
                       if (companions_ready) return openers::Companions.OpenSkillDeck(mode);
                       openers::Companions.OpenCompanionDeck(mode);
                     }});
  return false;
}

}  // namespace screens
