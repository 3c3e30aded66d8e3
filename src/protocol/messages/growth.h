// Hero growth, relics, crystals and research.
#pragma once

#include "protocol/messages/message.h"

// Carries the upgrades that are not tied to a single item or companion: hero level and stats,
// relics, crystals and research. Stats and relics are both named by `eEffectType`, so the message,
// not the value, decides which of them is raised. Relic, crystal and antiquity relic replies add a
// promotion flag, while the other level-ups return the result alone. Research options sit one
// level deeper, in decks within a research system.
inline namespace ServerCore {

struct RspCharLvUp : RspError {};

struct ReqCharLvUp {
  GAME_REQUEST(CharLvUp)
  int Count{};
  FIELDS(Count)
};

struct RspCharStatusUp : RspError {};

struct ReqCharStatusUp {
  GAME_REQUEST(CharStatusUp)
  eEffectType EffectType{};
  int UsePoint{};
  FIELDS(EffectType, UsePoint)
};

struct RspCharStatusReset : RspError {};

// Sends no number of points, unlike `ReqCharStatusUp`; the stat is the whole request.
struct ReqCharStatusReset {
  GAME_REQUEST(CharStatusReset)
  eEffectType EffectType{};
  FIELDS(EffectType)
};

struct RspGrowthStatusUp : RspError {};

struct ReqGrowthStatusUp {
  GAME_REQUEST(GrowthStatusUp)
  eEffectType EffectType{};
  int Count{};
  FIELDS(EffectType, Count)
};

struct RspRelicLvUp : RspError {
  // Can be false in a successful reply, so success alone must not be shown as a promotion.
  bool IsPromoted{};
  FIELDS_AFTER(RspError, IsPromoted)
};

struct ReqRelicLvUp {
  GAME_REQUEST(RelicLvUp)
  eEffectType EffectType{};
  FIELDS(EffectType)
};

struct RspVurAvuriCrystalLvUp : RspError {
  bool IsPromoted{};
  FIELDS_AFTER(RspError, IsPromoted)
};

struct ReqVurAvuriCrystalLvUp {
  GAME_REQUEST(VurAvuriCrystalLvUp)
  eCrystalType CrystalType{};
  FIELDS(CrystalType)
};

struct RspGetResearch : RspError {};

// Opens a research system for the account.
struct ReqGetResearch {
  GAME_REQUEST(GetResearch)
  eResearchSystemType ResearchSystemType{};
  FIELDS(ResearchSystemType)
};

struct RspResearchLvUp : RspError {};

struct ReqResearchLvUp {
  // The same enumeration is called `ResearchSystemType` in `ReqGetResearch`; the value means the
  // same system in both.
  GAME_REQUEST(ResearchLvUp)
  eResearchSystemType ResearchType{};
  FIELDS(ResearchType)
};

struct RspSwitchResearchOptionDeck : RspError {};

struct ReqSwitchResearchOptionDeck {
  GAME_REQUEST(SwitchResearchOptionDeck)
  eResearchSystemType ResearchType{};
  int DeckIdx{};
  FIELDS(ResearchType, DeckIdx)
};

struct RspResearchOptionChange : RspError {
  RerolledOptions OptionEffect{};
  FIELDS_AFTER(RspError, OptionEffect)
};

struct ReqResearchOptionChange {
  GAME_REQUEST(ResearchOptionChange)
  eResearchSystemType ResearchType{};
  // The deck is named outright, so a reroll need not rely on which deck was last switched to.
  int DeckIdx{};
  FIELDS(ResearchType, DeckIdx)
};

struct RspResearchOptionLock : RspError {};

struct ReqResearchOptionLock {
  GAME_REQUEST(ResearchOptionLock)
  eResearchSystemType ResearchType{};
  int DeckIdx{};
  int OptionSlotIdx{};
  // System, deck and slot together locate one option: deck 1, slot 2 is not deck 2, slot 1. Both
  // indices are ints, so the compiler will not notice a swap.
  FIELDS(ResearchType, DeckIdx, OptionSlotIdx)
};

struct RspTechResearchLvUp : RspError {};

struct ReqTechResearchLvUp {
  GAME_REQUEST(TechResearchLvUp)
  int Idx{};
  FIELDS(Idx)
};

struct RspAntiquityRelicLvUp : RspError {
  bool IsPromoted{};
  FIELDS_AFTER(RspError, IsPromoted)
};

struct ReqAntiquityRelicLvUp {
  GAME_REQUEST(AntiquityRelicLvUp)
  eEffectType EffectType{};
  FIELDS(EffectType)
};

}  // namespace ServerCore
