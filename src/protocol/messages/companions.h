// Companions, skills and pets, with their decks.
#pragma once

#include "protocol/messages/message.h"

// Carries the client's changes to companions, skills and pets, and the server's answers. Decks
// work in two steps: a set request sends the presets themselves, while a switch request sends just
// the index of one. Upgrades name their target by type or index, and the reply adds a payload
// where the outcome is not settled by the request: a promotion flag, rerolled options or rewards.
// Replies without a payload give the result alone, so the new state cannot be read from them.
inline namespace ServerCore {

struct RspGetCompanion : RspError {};

struct ReqGetCompanion {
  GAME_REQUEST(GetCompanion)
  eCompanionType CompanionType{};
  FIELDS(CompanionType)
};

struct RspSetCompanionDeck : RspError {};

// Carries all presets of the mode, changed or not.
struct ReqSetCompanionDeck {
  GAME_REQUEST(SetCompanionDeck)
  eKlvModeType ModeType{};
  // To change one preset out of three, still send three: copy the current ones and alter the one
  // that differs.
  std::vector<CompanionDeck> Deck{};
  FIELDS(ModeType, Deck)
};

struct RspSwitchCompanionDeck : RspError {};

// Names no mode, unlike `ReqSetCompanionDeck`, so the index is the whole of what this message says
// about the preset.
struct ReqSwitchCompanionDeck {
  GAME_REQUEST(SwitchCompanionDeck)
  int DeckIdx{};
  FIELDS(DeckIdx)
};

struct RspCompanionLvUp : RspError {};

struct ReqCompanionLvUp {
  GAME_REQUEST(CompanionLvUp)
  eCompanionType CompanionType{};
  int Count{};
  FIELDS(CompanionType, Count)
};

struct RspCompanionGradeUp : RspError {
  // Separate from the error code: a reply can be a success with this false, so check both. False
  // is also the starting value and says nothing if the request failed.
  bool IsPromoted{};
  FIELDS_AFTER(RspError, IsPromoted)
};

struct ReqCompanionGradeUp {
  GAME_REQUEST(CompanionGradeUp)
  eCompanionType CompanionType{};
  FIELDS(CompanionType)
};

struct RspCompanionSkillLvUp : RspError {
  bool IsPromoted{};
  FIELDS_AFTER(RspError, IsPromoted)
};

struct ReqCompanionSkillLvUp {
  GAME_REQUEST(CompanionSkillLvUp)
  eCompanionType CompanionType{};
  FIELDS(CompanionType)
};

struct RspCompanionOptionChange : RspError {
  // The request names just the companion, so this is where the caller learns what the reroll gave.
  RerolledOptions OptionEffect{};
  FIELDS_AFTER(RspError, OptionEffect)
};

struct ReqCompanionOptionChange {
  GAME_REQUEST(CompanionOptionChange)
  eCompanionType CompanionType{};
  FIELDS(CompanionType)
};

struct RspCompanionOptionLock : RspError {};

// Has no field for the wanted state, so the message alone does not tell locking from unlocking.
struct ReqCompanionOptionLock {
  GAME_REQUEST(CompanionOptionLock)
  eCompanionType CompanionType{};
  int OptionSlotIdx{};
  FIELDS(CompanionType, OptionSlotIdx)
};

struct RspGetCompanionProfileReward : RspError {};

struct ReqGetCompanionProfileReward {
  GAME_REQUEST(GetCompanionProfileReward)
  eCompanionType CompanionType{};
  FIELDS(CompanionType)
};

struct RspGetSkill : RspError {};

// Sends the skill's type as well as its index, whereas `ReqSkillGradeUp` sends the index alone.
struct ReqGetSkill {
  GAME_REQUEST(GetSkill)
  eSkillType SkillType{};
  eSkillNumberIDX SkillIdx{};
  FIELDS(SkillType, SkillIdx)
};

struct RspSetSkillDeck : RspError {};

// Carries all presets of the mode, changed or not.
struct ReqSetSkillDeck {
  GAME_REQUEST(SetSkillDeck)
  eKlvModeType ModeType{};
  std::vector<SkillDeck> Deck{};
  FIELDS(ModeType, Deck)
};

struct RspSwitchSkillDeck : RspError {};

struct ReqSwitchSkillDeck {
  GAME_REQUEST(SwitchSkillDeck)
  int DeckIdx{};
  FIELDS(DeckIdx)
};

struct RspSkillGradeUp : RspError {};

struct ReqSkillGradeUp {
  GAME_REQUEST(SkillGradeUp)
  eSkillNumberIDX SkillIdx{};
  FIELDS(SkillIdx)
};

struct RspSetPetDeck : RspError {};

// Carries all presets, changed or not.
struct ReqSetPetDeck {
  GAME_REQUEST(SetPetDeck)
  std::vector<PetDeck> Deck{};
  // No mode is listed, unlike the companion and skill deck requests, so one set of pet presets is
  // sent without saying where it applies.
  FIELDS(Deck)
};

struct RspSwitchPetDeck : RspError {};

struct ReqSwitchPetDeck {
  GAME_REQUEST(SwitchPetDeck)
  int DeckIdx{};
  FIELDS(DeckIdx)
};

struct RspPetGradeUp : RspError {};

struct ReqPetGradeUp {
  GAME_REQUEST(PetGradeUp)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspPetOptionChange : RspError {
  RerolledOptions OptionEffect{};
  FIELDS_AFTER(RspError, OptionEffect)
};

struct ReqPetOptionChange {
  GAME_REQUEST(PetOptionChange)
  eItemType ItemType{};
  FIELDS(ItemType)
};

struct RspPetOptionLock : RspError {};

struct ReqPetOptionLock {
  GAME_REQUEST(PetOptionLock)
  eItemType ItemType{};
  int OptionSlotIdx{};
  FIELDS(ItemType, OptionSlotIdx)
};

struct RspPetPieceMerge : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

struct ReqPetPieceMerge {
  GAME_REQUEST(PetPieceMerge)
  eItemType ItemType{};  // the piece, not the pet
  int Count{};
  FIELDS(ItemType, Count)
};

struct RspPetPieceMergeAll : RspError {
  RewardData Rewards{};
  FIELDS_AFTER(RspError, Rewards)
};

// Selects by rarity instead of by piece, and carries no count. The list starts empty and then
// names no rarity, so fill it before sending; `Rewards` in the reply tells what came of it.
struct ReqPetPieceMergeAll {
  GAME_REQUEST(PetPieceMergeAll)
  std::vector<eEquipmentRarity> MergeRarity{};
  FIELDS(MergeRarity)
};

struct RspGetPetReward : RspError {};

// Takes a list, so several rewards, such as indices 1, 2 and 4, fit into one request.
struct ReqGetPetReward {
  GAME_REQUEST(GetPetReward)
  std::vector<int> PetRewardIdx{};
  FIELDS(PetRewardIdx)
};

}  // namespace ServerCore
