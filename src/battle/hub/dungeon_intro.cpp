#include "battle/hub/dungeon_intro.h"

#include <limits>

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
    const auto number = [&](size_t index) { return index < fields.size() ? std::stof(std::string(fields[index])) : 0; };
    Sound_Play_Set.push_back({std::string(fields[0]), number(1), number(2)});
  }
}

void DUNGEON_INTRO_Script::Dress(const std::string& title, eItemType body, eItemType weapon) const {
  Title_Text->SetText(title);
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
    if (Intro_Cutscene->time() < mark) return Intro_Cutscene->Seek(mark + 0.1f);
  }
}

void DUNGEON_INTRO_Script::OnUpdate() {
  if (!Intro_Cutscene->playing()) return;
  Sound_Time_Now += Clock::Delta();
  for (SOUND_PLAY_SET& sound : Sound_Play_Set) {
    if (sound.Start_Time > Sound_Time_Now) continue;
    BattleField::Sound_SE_Play(sound.Sound_Name);
    sound.Start_Time =
        sound.Repeat_Time_MAX > 0 ? Sound_Time_Now + sound.Repeat_Time_MAX : std::numeric_limits<float>::infinity();
  }
}

void DUNGEON_INTRO_Script::Dungeon_Intro_CallBack() {
  Intro_Cutscene->stopped.Remove(this);
  node()->Destroy();
  PlayableDirectorStop_Del(true);
}
