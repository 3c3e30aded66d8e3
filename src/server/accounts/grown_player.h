#pragma once

#include <set>

#include "base/random.h"
#include "rules/account.h"

// Heroes who are already under way, built from the tables so that they follow the balance.
namespace server {

// A hero who has cleared `stage`, with the level, upgrades, gear, skills and companions that go with it.
rules::Account GrownPlayer(const DataTables& tables, int stage);

// Puts on a costume, a weapon costume and a profile picture of those that the hero's stage has earned, drawn by
// `random`, each in place of the one it wears and, while there are others to draw from, none of `taken`, to which it
// adds them. What it puts on becomes its own.
void PutOnALookOfItsOwn(const DataTables& tables, rules::Account& player, Random& random, std::set<eItemType>& taken);

// Buys gold upgrades until the hero has the power that the stages just ahead recommend.
void TrainForNextStages(const DataTables& tables, rules::Account& player);

// Currencies, tickets and boxes to try every screen with.
void FillBag(const DataTables& tables, rules::Account& player);

// Opens the last branches of the gear, the relics and the pets: the antiquity relics, an Antiquity weapon with its
// first option slot ready to open, an Ancient weapon with its last one ready, and a pet one grade short of its last
// option slot.
void OpenTopBranches(const DataTables& tables, rules::Account& player);

// Moves the main quest on to the first one that asks for a stage not yet cleared.
void SkipPassedMainQuests(const DataTables& tables, rules::Account& player);

}  // namespace server
