#pragma once

#include <string_view>

#include "foundation/tables/enums.h"

// The battle's fixed lookups.
class MAPPING_INIT_Script {
 public:
  // An empty name is no sound.
  struct CompanionSounds {
    std::string_view Atk_1_Sound_Name;
    std::string_view Atk_2_Sound_Name;
    std::string_view Skill_1_Sound_Name;
    std::string_view Skill_2_Sound_Name;
  };

  // These two give -1 for an empty slot.
  static int Skill_Dect_Index(eSkillNumberIDX skill) { return static_cast<int>(skill) - 1; }
  static int Friend_Deck_Index(eCompanionType type) {
    return type == eCompanionType::CT_None ? -1 : 100 + static_cast<int>(type);
  }

  // The colour of a number over the hero or over a monster; empty for none.
  static std::string_view Font_Color_Code_Player(eDamageFontType type);
  static std::string_view Font_Color_Code_Enemy(eDamageFontType type);

  // The length of one piece of a map along the lane; 0 for an unknown name.
  static int Map_OJ_Size(std::string_view map);

  static const CompanionSounds& Sounds(eCompanionType type);
};
