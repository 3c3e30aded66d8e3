// The screens of the companions family: the allies and the deck editor.
#pragma once

#include "foundation/tables/enums.h"
#include "openers/opener.h"

namespace openers {

struct CompanionOpeners {
  // The HUD's Allies button, navigation and the failed stage's advice, in the main mode.
  Opener<void(Callback<void()> close, bool sound)> Companion_Select_Popup_Init{
      "companions.Companion_Select_Popup_Init"};
  // The account, when a stage clear or a level-up unlocks a companion, and the tutorial that held it back.
  Opener<void(eCompanionType)> Companion_Open_Popup_Init{"companions.Companion_Open_Popup_Init"};
  // A change of mode: hides that announcement.
  Hook<void()> Companion_Open_Popup_Close{"companions.Companion_Open_Popup_Close"};
  // The HUD's skill button outside the main mode, and an empty skill slot: the skill deck of that mode.
  Opener<void(eKlvModeType)> OpenSkillDeck{"companions.OpenSkillDeck"};
  // The HUD's Allies button outside the main mode, and an empty companion slot: the companion deck of that mode.
  Opener<void(eKlvModeType)> OpenCompanionDeck{"companions.OpenCompanionDeck"};
  // The skill screen's equip button: the main stage's skill deck, with that skill waiting for its slot.
  Opener<void(eSkillNumberIDX)> OpenMainSkillDeck{"companions.OpenMainSkillDeck"};
  // The pet screen and its detail: the pet deck of the main stage, with that pet (if any) waiting for its slot.
  Opener<void(eItemType)> OpenMainPetDeck{"companions.OpenMainPetDeck"};
  // The allies' screens and the skill screen on the first dungeon, the dungeon lobby on its own: every dungeon's decks.
  // `close` runs once when the player closes them, to bring the screen that asked back.
  Opener<void(eKlvModeType, Callback<void()> close)> OpenAllDecks{"companions.OpenAllDecks"};
};

inline CompanionOpeners Companions;

}  // namespace openers
