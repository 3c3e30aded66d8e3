#pragma once

#include <array>

#include "battle/fighters/core/registry.h"
#include "protocol/messages/records/items.h"

class FRIEND_Script;
class PET_Script;
class PLAYER_Script;

// A hero with companions and pets, both keyed by deck slot: the player's, or the opponent's in a duel.
struct Party {
  Ref<PLAYER_Script> Player_Script;
  Registry<FRIEND_Script> Friend_Script;
  Registry<PET_Script> Pet_Script;

  // Seconds left of each companion's skill cooldown, and its full length, which the companion writes when it is made.
  std::array<float, kDeckSlotCount> Friend_Slot_Skill_Time{};
  std::array<float, kDeckSlotCount> Friend_Slot_Skill_Time_MAX{};
  // Seconds left of the pause that follows any companion's skill.
  float Friend_Global_Skill_Time = 0;
};
