/*
 * Runs the cutscene before a dungeon and plays its sounds by a separate clock. Configure reads the
 * sounds, Dress fills in the title and the hero's look, and Dungeon_Intro_Init starts the
 * playback. From then on OnUpdate moves the sounds through their states while the cutscene plays,
 * until its stop signal leads to the callback.
 */
#include "battle/hub/dungeon_intro.h"

#include "base/strings.h"
#include "battle/field.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"

REGISTER_COMPONENT(DUNGEON_INTRO_Script);
REGISTER_ACTIONS(&DUNGEON_INTRO_Script::Skip_Event);

namespace {

// A skip goes just past the next of these. A cutscene that is shorter ends.
constexpr float kSkipMarks[] = {26, 41};

}  // namespace

void DUNGEON_INTRO_Script::Configure(const Attributes& attributes) {
  for (const std::string_view word : attributes.GetWords("sounds")) {
    const auto fields = Split(word, ':');
    // Fields left out count as 0, so "Sound_Intro_Roar:2.4" starts at 2.4 seconds and has no
    // period, which makes it play once.
    const auto number = [&](size_t index) { return index < fields.size() ? std::stof(std::string(fields[index])) : 0; };
    Sound_Play_Set.push_back({std::string(fields[0]), number(1), number(2)});
  }
}

void DUNGEON_INTRO_Script::Dress(const std::string& title, eItemType body, eItemType weapon) const {
  Title_Text->SetText(title);
  // An item without a skin of its own leaves the figure as it is.
  if (Figure::HasSkin(EnumName(body))) Intro_Hero->SetSkin(EnumName(body));
  if (Figure::HasSkin(EnumName(weapon))) Intro_Hero->SetWeapon(EnumName(weapon));
}

void DUNGEON_INTRO_Script::Dungeon_Intro_Init(Delegate_Bool callback) {
  PlayableDirectorStop_Del = std::move(callback);
  Intro_Cutscene->stopped.Add(this, [this] { Dungeon_Intro_CallBack(); });
  Intro_Cutscene->Play();
  Sound_Time_Now = 0;
}

void DUNGEON_INTRO_Script::Skip_Event() const {
  for (const float mark : kSkipMarks) {
    // At 10 seconds this goes to 26.1 and at 30 to 41.1; from 41 on a skip does nothing.
    if (Intro_Cutscene->time() < mark) return Intro_Cutscene->Seek(mark + 0.1f);
  }
}

void DUNGEON_INTRO_Script::OnUpdate() {
  if (Intro_Cutscene->playing()) Sound_Play_Opertaion();
}

void DUNGEON_INTRO_Script::Sound_Play_Opertaion() {
  using enum DUNGEON_SOUND_PLAY_STATE;
  Sound_Time_Now += Clock::Delta();
  for (SOUND_PLAY_SET& sound : Sound_Play_Set) {
    switch (sound.Sound_Play_State) {
      case IDLE:
        sound.Sound_Play_State = SOUND_PLAY_WAIT;
        break;
      case SOUND_PLAY_WAIT:
        // On a repeat the start time has already passed, so this wait then lasts a single update.
        if (sound.Start_Time > Sound_Time_Now) break;
        BattleField::Sound_SE_Play(sound.Sound_Name);
        sound.Repeat_Time = 0;
        sound.Sound_Play_State = SOUND_PLAY;
        break;
      case SOUND_PLAY:
        if (sound.Repeat_Time_MAX == 0) {
          sound.Sound_Play_State = SOUND_END;
        } else if ((sound.Repeat_Time += Clock::Delta()) >= sound.Repeat_Time_MAX) {
          sound.Sound_Play_State = SOUND_PLAY_WAIT;
        }
        break;
      case SOUND_END:
        break;
    }
  }
}

void DUNGEON_INTRO_Script::Dungeon_Intro_CallBack() {
  Intro_Cutscene->stopped.Remove(this);
  node()->Destroy();
  PlayableDirectorStop_Del(true);
}
