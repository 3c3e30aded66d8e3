/*
 * Plays the story cutscene while the game scene loads in the background, held back from
 * activation. The end of the cutscene releases that scene, and a skip merely moves the cutscene
 * forward, so both ways of finishing go through `End`. The load is started in `OnStart` and must
 * exist before `End` uses it.
 */
#include "boot/title/intro_manager.h"

#include "boot/boot_support.h"
#include "engine/templates/attributes.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(IntroManager);
REGISTER_ACTIONS(&IntroManager::OnClickSkip);

void IntroManager::Configure(const Attributes& attributes) { skipTime = attributes.GetFloat("skip-time", skipTime); }

void IntroManager::OnStart() {
  boot::CloseLoading();
  PopupUIManager::ClosePopup(PopupEnum::Delay_UI);
  SoundManager::i().Sound_BG_Stop(SOUND_BGM_INDEX::INDEX_1);
  director->stopped.Add(this, [this] { End(); });
  for (size_t i = 0; i < text.size(); ++i) text[i]->SetText(Localize::Format("TUTORIAL", static_cast<int>(i)));

  // Marked at the start of the story, not at its end. The boot's `Intro` state reads this mark and
  // passes straight on once it is set.
  SaveData_Script::Send_Data().Show_Title_Intro = true;
  SaveData_Script::Save(false);

  operation = Engine::Current().LoadSceneInBackground(boot::kGameScene);
  operation->allow_activation = false;
}

void IntroManager::OnClickSkip() {
  // Seeks forward only. With a skip time of 30, a click at 10 jumps to 30 and a click at 40 does
  // nothing. The default of 0 makes every click do nothing.
  if (director->time() < skipTime) director->Seek(skipTime);
}

void IntroManager::End() {
  skipObj->SetActive(false);
  operation->allow_activation = true;
}
