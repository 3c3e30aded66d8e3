#pragma once

#include <string>
#include <vector>

#include "base/delegates.h"
#include "battle/step_order.h"
#include "engine/animation/cutscene.h"
#include "engine/animation/figure.h"
#include "engine/widgets/text.h"
#include "foundation/tables/enums.h"

// The short cutscene before a dungeon. Its template lists its sounds, each with the second at which it starts and,
// if it repeats, its period: sounds="Sound_Intro_Alarm:0:1.2 Sound_Intro_Roar:2.4".
class DUNGEON_INTRO_Script : public Component {
 public:
  int StepOrder() const override { return battle::StepOrder(battle::Step::kIntro); }

  void Configure(const Attributes& attributes) override;

  // Names the dungeon, and shows the hero as the player has him.
  void Dress(const std::string& title, eItemType body, eItemType weapon) const;
  // Plays. When the cutscene stops, calls back with true and removes itself.
  void Dungeon_Intro_Init(Delegate_Bool callback);
  void Skip_Event() const;

 private:
  enum class DUNGEON_SOUND_PLAY_STATE { IDLE, SOUND_PLAY_WAIT, SOUND_PLAY, SOUND_END };
  struct SOUND_PLAY_SET {
    std::string Sound_Name;
    float Start_Time = 0;
    // 0 for a sound that plays once.
    float Repeat_Time_MAX = 0;
    DUNGEON_SOUND_PLAY_STATE Sound_Play_State = DUNGEON_SOUND_PLAY_STATE::IDLE;
    // Since it last played.
    float Repeat_Time = 0;
  };

  void OnUpdate() override;
  // One move of each sound a frame, so that a sound is first heard on the second frame, and a repeat one frame late.
  void Sound_Play_Opertaion();
  void Dungeon_Intro_CallBack();

  WIDGET(Cutscene, Intro_Cutscene);
  WIDGET(Figure, Intro_Hero);
  WIDGET(Text, Title_Text);
  std::vector<SOUND_PLAY_SET> Sound_Play_Set;
  Delegate_Bool PlayableDirectorStop_Del;
  float Sound_Time_Now = 0;
};
