#pragma once

#include <string>
#include <vector>

#include "battle/fighters/core/fighter_types.h"
#include "battle/projectiles/bullet_data.h"

// The timelines of content/timelines say when an attack hits, shows effects, shoots, sounds and ends. Times are
// seconds at attack speed 1, and places are relative to the fighter, which looks along +z.
//
//   <timelines id="Hero">
//     <attack type="ATK_NORMAL_1 ATK_NORMAL_5" length="0.5" clip="0.5">
//       <hit at="0.25"/>
//       <effect at="0.1" name="Slash_1" position="0 0 1" angles="0 0 0" scale="1" detached="false"/>
//       <bullet at="0.2 0.3" effect="X_Bullet" explosion="X_ex" position="0 1 1" flight="0.3" curve="0:0 0.3:1"/>
//       <sound at="0" name="Sound_Swing_1" every="0.3"/>
//     </attack>
//   </timelines>
//
// A file holds one set, or several inside any root element. `id`, `type` and `at` may list several values. The
// animation is stretched to `clip` seconds, or else to `length`.

struct HIT_INFO {
  float Play_Time = 0;
};

struct PARTICLE_INFO {
  float Play_Time = 0;
  std::string effect;
  Vec3 position;
  Quat Offset_Rotation;
  Vec3 Init_LocalScale;
  // Stays where it started and plays out, instead of following the fighter until the attack ends.
  bool Make_Check = false;
};

struct BULLET_INFO {
  float Play_Time = 0;
  BulletLook look;
  Vec3 position;
  ProgressProfile MinMax_Curve;
};

struct SOUND_INFO {
  float Play_Time = 0;
  float Repeat_Time = 0;  // 0 plays once
  std::string Sound_Name;
};

// The timeline of one attack. Each list is in order of time.
struct ATK_ANI_INFO {
  ANI_TYPE Ani_Type{};
  float Ani_Total_Time = 0;
  float clip_time = 0;
  std::vector<HIT_INFO> Hit_Info;
  std::vector<PARTICLE_INFO> Particle_Info;
  std::vector<BULLET_INFO> Bullet_Info;
  std::vector<SOUND_INFO> Sound_Info;
};

// The timelines of one kind of fighter. They last for the run.
struct TimelineSet {
  // An unknown name is a fault and gives null.
  static const TimelineSet* Named(std::string_view name);
  const ATK_ANI_INFO* Find(ANI_TYPE type) const;

  std::vector<ATK_ANI_INFO> Atk_Ani_Info;
};
