/*
 * Builds a fighter's skill list from the data tables and keeps the cooldowns that decide when a
 * slot may be used. Skill_Deck holds indices into Skill_Info_Data, so a skill keeps its level and
 * cooldown while it is out of the deck. Skill_Deck_Init must run before slots or levels are
 * touched. Skill_Use_Check tells whether a slot is ready, Skill_Use_Start restarts its cooldown,
 * and OnUpdate counts down for heroes and monsters.
 */
#include "battle/fighters/core/skill_deck.h"

#include "foundation/tables/game_const.h"
#include "stats/hero.h"

namespace {

void CountDown(float& seconds) { seconds = std::max(seconds - Clock::Delta(), 0.f); }

const cDebuff* DebuffRow(int index) {
  return DataTables::instance().Debuff_DataTable.Debuff.Find(&cDebuff::DebuffIDX, index);
}

// A level that the table lacks leaves the skill as it was.
void SetHeroLevel(SKILL_INFO_DATA& skill, int level) {
  const cRozuVuvSkill_Active* row = DataTables::instance().Skill_DataTable.RozuVuvSkill_Active.Find(
      &cRozuVuvSkill_Active::SkillNumberIDX, skill.SkillNumberIDX, &cRozuVuvSkill_Active::SkillLevel, level);
  if (!row) return;
  skill.Player_Skill_Data = row;
  // Just the maximum changes. A cooldown already running goes on from its present value, and the
  // new length counts from the next use.
  skill.CoolTime_MAX = row->CoolTime;
}

void SetCompanionLevel(SKILL_INFO_DATA& skill, int level) {
  const cCompanionSkill* row = DataTables::instance().Skill_DataTable.CompanionSkill.Find(
      &cCompanionSkill::SkillNumberIDX, skill.SkillNumberIDX, &cCompanionSkill::SkillLevel, level);
  if (!row) return;
  skill.Friend_Skill_Data = row;
  skill.CoolTime_MAX = row->CoolTime;
  // A companion's debuff belongs to the level's row, so it is looked up again with each level
  // found.
  skill.Debuff_Data = DebuffRow(row->DebuffIDX);
}

eSkillNumberIDX SkillOf(eCompanionType companion) {
  const cCompanionBaseStat* row =
      DataTables::instance().Companion_DataTable.CompanionBaseStat.Find(&cCompanionBaseStat::CompanionType, companion);
  return row ? row->SkillNumberIDX : eSkillNumberIDX::SN_None;
}

// Starts with the full cooldown still to wait. A debuff index of 0 means none and is not looked
// up.
SKILL_INFO_DATA MonsterSkill(eSkillNumberIDX number, float cooldown, int debuff) {
  const auto& rows = DataTables::instance().Skill_DataTable.MonsterSkill;
  return {.SkillNumberIDX = number,
          .Enemy_Skill_Data = rows.Find(&cMonsterSkill::SkillNumberIDX, number),
          .Debuff_Data = debuff != 0 ? DebuffRow(debuff) : nullptr,
          .CoolTime_NOW = cooldown,
          .CoolTime_MAX = cooldown};
}

}  // namespace

REGISTER_COMPONENT(SKILL_DECK_Script);

void SKILL_DECK_Script::Skill_Deck_Init(const SKILL_DECK_INIT_DATA& data) {
  Char_Type = data.Char_Type;
  Skill_Info_Data.clear();
  Skill_Deck.clear();
  Player_Global_Skill_CoolTime = 0;
  // Monsters are sorted out first: IsHero is false for them as well, so the last branch would
  // otherwise build them as companions.
  if (Char_Type == SKILL_CHAR_TYPE::ENEMY) {
    Enemy_Skill_Info_Init(data.MonsterIDX);
  } else if (IsHero(Char_Type)) {
    Player_Skill_Info_Init();
  } else {
    Friend_Skill_Info_Init(data.Friend_Type);
  }
}

void SKILL_DECK_Script::Player_Skill_Info_Init() {
  for (const ANI_TYPE animation : Player_Skill_Ani_Type) {
    // The number follows from the place in Player_Skill_Ani_Type: the first animation gets index 0
    // and number 1. Reordering that list would pair animations with other skills.
    const auto number = static_cast<eSkillNumberIDX>(Skill_Info_Data.size() + 1);
    Skill_Info_Data.push_back({.Ani_Type = animation, .SkillNumberIDX = number});
    SetHeroLevel(Skill_Info_Data.back(), 0);
  }
}

void SKILL_DECK_Script::Friend_Skill_Info_Init(eCompanionType Friend_Type) {
  Skill_Info_Data.push_back({.SkillNumberIDX = SkillOf(Friend_Type)});
  SetCompanionLevel(Skill_Info_Data.back(), 0);
  Skill_Deck = {0};
}

void SKILL_DECK_Script::Enemy_Skill_Info_Init(int MonsterIDX) {
  Enemy_Skill_Order = 0;
  Enemy_Skill_CoolTime_Check = false;
  const cMonsterSkillType* row =
      DataTables::instance().MonsterSkill_DataTable.MonsterSkillType.Find(&cMonsterSkillType::MonsterIDX, MonsterIDX);
  // Without a row the list and the deck stay empty, so Skill_Use_Check refuses any slot and
  // OnUpdate has nothing to count.
  if (!row) return;
  Skill_Info_Data = {MonsterSkill(row->FirstSkillType, row->FirstSkillCoolTime, row->DebuffIDX_1),
                     MonsterSkill(row->SecondSkillType, row->SecondSkillCoolTime, row->DebuffIDX_2)};
  Skill_Deck = {0, 1};
}

void SKILL_DECK_Script::Skill_Deck_Change(std::vector<int> Change_Skill_Deck) {
  // Must come before the move below, which overwrites the old deck that the comparison needs.
  if (Char_Type == SKILL_CHAR_TYPE::PLAYER) CarryCooldownsOver(Change_Skill_Deck);
  Skill_Deck = std::move(Change_Skill_Deck);
}

// Keeps a swap from skipping a wait. Going from {0, 1, 2} to {0, 3, 2} with 4 seconds left on
// skill 1, skill 3 enters and takes over the 4 seconds. Skills are paired in slot order, and a
// skill that merely changes its slot keeps its own cooldown.
void SKILL_DECK_Script::CarryCooldownsOver(const std::vector<int>& new_deck) {
  const auto only_in = [](std::vector<int> deck, const std::vector<int>& other) {
    std::erase_if(deck, [&](int key) { return key == kEmptySlot || std::ranges::count(other, key) > 0; });
    return deck;
  };
  const std::vector<int> entering = only_in(new_deck, Skill_Deck);
  const std::vector<int> leaving = only_in(Skill_Deck, new_deck);
  // Skills that enter beyond the number leaving, as when an empty slot is filled, keep the
  // cooldown they had.
  for (size_t i = 0; i < std::min(entering.size(), leaving.size()); ++i) {
    Skill_Info_Data.at(entering[i]).CoolTime_NOW = Skill_Info_Data.at(leaving[i]).CoolTime_NOW;
  }
}

void SKILL_DECK_Script::Skill_Level_Update(const SkillData& Skill_Data) {
  const auto skill = std::ranges::find(Skill_Info_Data, Skill_Data.SkillIdx, &SKILL_INFO_DATA::SkillNumberIDX);
  if (skill != Skill_Info_Data.end()) SetHeroLevel(*skill, Skill_Data.Grade);
}

void SKILL_DECK_Script::Skill_Level_Update(const CompanionData& Skill_Data) {
  const auto skill = std::ranges::find(Skill_Info_Data, SkillOf(Skill_Data.Type), &SKILL_INFO_DATA::SkillNumberIDX);
  if (skill != Skill_Info_Data.end()) SetCompanionLevel(*skill, Skill_Data.SkillLv);
}

bool SKILL_DECK_Script::Skill_Use_Check(int Dect_Index) const {
  // Filled has to be asked first, because Skill looks the slot up with at(), which throws for an
  // empty or missing one.
  if (!Filled(Dect_Index) || Player_Global_Skill_CoolTime > 0) return false;
  const SKILL_INFO_DATA& skill = Skill(Dect_Index);
  return skill.CoolTime_NOW <= 0 && (skill.Player_Skill_Data || skill.Friend_Skill_Data || skill.Enemy_Skill_Data);
}

void SKILL_DECK_Script::Skill_Use_Start(int Dect_Index) {
  if (Char_Type != SKILL_CHAR_TYPE::ENEMY) return CoolTime_Full(Dect_Index);
  // A monster uses its first skill once, and its second from then on.
  CoolTime_Full(std::exchange(Enemy_Skill_Order, 1));
}

void SKILL_DECK_Script::CoolTime_Full(int Dect_Index) {
  SKILL_INFO_DATA& skill = At(Dect_Index);
  skill.CoolTime_NOW = skill.CoolTime_MAX;
  if (!IsHero(Char_Type)) return;
  // The player's reduction serves the opposing heroes too.
  skill.CoolTime_NOW = New_Attribute_Script::instance().Return_Skill_Cooldown(skill.CoolTime_MAX);
  // Blocks the whole deck and not just the slot used: Skill_Use_Check refuses while this is above
  // 0.
  Player_Global_Skill_CoolTime = GameConst::LEADER_GLOBAL_COOLTIME;
}

// Reaches the skills that sit in a slot. The cooldown shared by a hero's slots is separate and
// runs on.
void SKILL_DECK_Script::CoolTime_Zero() {
  for (int slot = 0; slot < slot_count(); ++slot) {
    if (Filled(slot)) At(slot).CoolTime_NOW = 0;
  }
}

void SKILL_DECK_Script::OnUpdate() {
  if (IsHero(Char_Type)) {
    CountDown(Player_Global_Skill_CoolTime);
    for (int slot = 0; slot < slot_count(); ++slot) {
      // A hero's skill outside the deck is not counted down; its cooldown stands still until it is
      // back in a slot.
      if (Filled(slot)) CountDown(At(slot).CoolTime_NOW);
    }
  } else if (Enemy_Skill_CoolTime_Check && !Skill_Deck.empty()) {
    // One monster skill counts at a time, so the second one's wait begins after the first has been
    // used.
    CountDown(At(Enemy_Skill_Order).CoolTime_NOW);
  }
}
