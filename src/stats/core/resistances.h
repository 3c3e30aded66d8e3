#pragma once

#include <array>

#include "foundation/tables/game_const.h"

namespace stats {

// The caps of the specific resistances, in the order of their effect types from ET_StunResistance.
inline constexpr std::array kResistanceCaps = {
    GameConst::STUN_RESISTANCE_MAX_PER,      GameConst::SILENCE_RESISTANCE_MAX_PER,
    GameConst::CRITICAL_RESISTANCE_MAX_PER,  GameConst::BURN_RESISTANCE_MAX_PER,
    GameConst::BLEED_RESISTANCE_MAX_PER,     GameConst::POISON_RESISTANCE_MAX_PER,
    GameConst::VENOM_RESISTANCE_MAX_PER,     GameConst::PETRIFICATION_RESISTANCE_MAX_PER,
    GameConst::FREEZING_RESISTANCE_MAX_PER,  GameConst::ELECTRICSHOCK_RESISTANCE_MAX_PER,
    GameConst::EXPLOSION_RESISTANCE_MAX_PER, GameConst::FRAGILITY_RESISTANCE_MAX_PER,
    GameConst::VALOR_RESISTANCE_MAX_PER,     GameConst::SWIFT_RESISTANCE_MAX_PER};

// The resistance columns of a base-state or opponent row, in the order of their types from ET_AllStatesResistance.
template <class Row>
std::array<float, kResistanceCaps.size() + 1> ResistancesOf(const Row& row) {
  return {row.BST_AllStatesResistance, row.BST_StunResistance,          row.BST_SilenceResistance,
          row.BST_CriticalResistance,  row.BST_BurnResistance,          row.BST_BleedResistance,
          row.BST_PoisonResistance,    row.BST_VenomResistance,         row.BST_PetrificationResistance,
          row.BST_FreezingResistance,  row.BST_ElectricShockResistance, row.BST_ExplosionResistance,
          row.BST_FragilityResistance, row.BST_ValorResistance,         row.BST_SwiftResistance};
}

}  // namespace stats
