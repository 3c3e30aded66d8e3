// The screens of the quests family: quests, the guide, the roulette and the mailbox.
#pragma once

#include "openers/opener.h"

namespace openers {

struct QuestOpeners {
  // The HUD's Quests button and navigation.
  Opener<void()> Quest_Popup_Init{"quests.Quest_Popup_Init"};
  // The HUD's Guide button.
  Opener<void()> GuideQuest_Popup_Init{"quests.GuideQuest_Popup_Init"};
  // The HUD's Roulette button, once its stage is cleared.
  Opener<void(Callback<void()> close)> Roulette_Popup_Init{"quests.Roulette_Popup_Init"};
  // The menu's Mail button.
  Opener<void()> Mailbox{"quests.Mailbox"};
};

inline QuestOpeners Quests;

}  // namespace openers
