#pragma once

#include "rules/account.h"

// Heroes who are already under way, built from the tables so that they follow the balance.
namespace server {

// A hero who has cleared `stage`, with the level, upgrades, gear, skills and companions that go with it.
rules::Account GrownPlayer(const DataTables& tables, int stage);

// Buys gold upgrades until the hero has the power that the stages just ahead recommend.
void TrainForNextStages(const DataTables& tables, rules::Account& player);

// Currencies, tickets and boxes to try every screen with.
void FillBag(const DataTables& tables, rules::Account& player);

// Moves the main quest on to the first one that asks for a stage not yet cleared.
void SkipPassedMainQuests(const DataTables& tables, rules::Account& player);

}  // namespace server
