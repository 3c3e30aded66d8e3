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
  struct SOUND_PLAY_SET {
    std::string Sound_Name;
    // When it is next due.
    float Start_Time = 0;
    // 0 for a sound that plays once.
    float Repeat_Time_MAX = 0;
  };

  void OnUpdate() override;
  void Dungeon_Intro_CallBack();

  WIDGET(Cutscene, Intro_Cutscene);
  WIDGET(Figure, Intro_Hero);
  WIDGET(Text, Title_Text);
  std::vector<SOUND_PLAY_SET> Sound_Play_Set;
  Delegate_Bool PlayableDirectorStop_Del;
  float Sound_Time_Now = 0;
};
