// What the hub keeps for a whole side: the hero's companion passives, the companions' buffs and their cooldowns.
#include "account/battle_events.h"
#include "base/random.h"
#include "battle/fighters/companion/companion.h"
#include "battle/fighters/hero/hero.h"
#include "battle/hub/gameplay.h"
#include "engine/templates/templates.h"
#include "foundation/tables/game_const.h"
#include "stats/hero.h"
#include "stats/opponent.h"

namespace {

// The cooldown given to a companion whose turn it is not.
constexpr float kNotYet = 100;
constexpr float kPassive902EffectSeconds = 1;

constexpr bool IsCompanion(SKILL_CHAR_TYPE type) { return type == CompanionOf(SideOf(type)); }

stats::FighterStats& StatsOf(SKILL_CHAR_TYPE type) {
  if (SideOf(type) == Side::Player) return New_Attribute_Script::instance();
  return AI_Attribute_Script::instance();
}

// The null test comes first, so a hero without the passive never makes a roll.
bool Fires(const cRozuVuvSkill_Passive* passive) {
  return passive && GameRandom().NextFloat() <= passive->InvocationProbability;
}

// True in the frame in which a running timer reaches 0.
bool CountDown(float& time, float seconds) {
  // A timer already at 0 reports nothing, so the end of a run is told once and not again in later
  // frames.
  if (time <= 0) return false;
  // The clamp makes the comparison with 0 below exact. With 0.01 left and a frame of 0.02 the time
  // becomes 0, not -0.01, and the call returns true.
  time = std::max(time - seconds, 0.f);
  return time == 0;
}

}  // namespace

// Friend_Buff_Start and Friend_Buff_Operation both work from this table, so a kind without a row
// here is ignored. Friend_Buff_Reset names the three buffs itself and has to be kept in step.
const std::array<GAMEPLAY_Script::BuffKind, 3> GAMEPLAY_Script::kBuffKinds{{
    {eDebuffType::DT_Swift, &Boosts::swift, &DelegateManager_Script::Swift_On, &DelegateManager_Script::Swift_Off},
    {eDebuffType::DT_Valor, &Boosts::valor, &DelegateManager_Script::Valor_On, &DelegateManager_Script::Valor_Off},
    {eDebuffType::DT_Critical, &Boosts::critical, &DelegateManager_Script::Critical_On,
     &DelegateManager_Script::Critical_Off},
}};

// Keeps pointers to the table rows that match the skill and its grade. A skill without a row
// leaves null, which Fires takes as no passive. Rows from an earlier call stay until
// Player_Passive_Reset.
void GAMEPLAY_Script::Player_Passive_Init(SKILL_CHAR_TYPE type) {
  if (!IsHero(type)) return;
  for (const auto& skill : StatsOf(type).ReturnPassiveSkills()) {
    const auto* row = DataTables::instance().PassiveSkill_DataTable.RozuVuvSkill_Passive.Find(
        &cRozuVuvSkill_Passive::SkillNumberIDX, skill->SkillIdx, &cRozuVuvSkill_Passive::SkillLevel, skill->Grade);
    if (skill->SkillIdx == eSkillNumberIDX::SN_Compain_AC_PE_Up) boosts(type).Friend_Passive_901_Data = row;
    if (skill->SkillIdx == eSkillNumberIDX::SN_Compain_CoolDown) boosts(type).Friend_Passive_902_Data = row;
  }
}

void GAMEPLAY_Script::Player_Passive_901_Check(SKILL_CHAR_TYPE type) {
  Boosts& side = boosts(type);
  // While the timer runs there is no roll, so the boost neither stacks nor grows longer. Fires
  // also rules out a null row before the next line reads it.
  if (!IsHero(type) || side.Friend_Passive_901_Time > 0 || !Fires(side.Friend_Passive_901_Data)) return;
  side.Friend_Passive_901_Time = side.Friend_Passive_901_Data->DurationTime;
  Passive_Effect_Make(SideOf(type), "8_Effect_Prefab/Effect_Rozuvuv_Passive_Skill_901", side.Friend_Passive_901_Time);
}

void GAMEPLAY_Script::Player_Passive_902_Check(SKILL_CHAR_TYPE type) {
  const cRozuVuvSkill_Passive* passive = boosts(type).Friend_Passive_902_Data;
  if (!IsHero(type) || !Fires(passive)) return;
  // The cut is a share of what is left, not of the full cooldown: with a value of 0.2, 10 seconds
  // become 8 and 5 become 4. A slot at 0 stays there.
  for (float& time : party(SideOf(type)).Friend_Slot_Skill_Time) time -= time * passive->Effect[0].Value;
  Passive_Effect_Make(SideOf(type), "8_Effect_Prefab/Effect_Rozuvuv_Passive_Skill_902", kPassive902EffectSeconds);
}

// Gives 0 when there is no boost. A running timer implies a row, because the timer is started from
// one and Player_Passive_Reset clears both together.
float GAMEPLAY_Script::Player_Passive_901_AniSpeed(SKILL_CHAR_TYPE type) const {
  return Player_Passive_901_AttackPower(type) ? boosts(type).Friend_Passive_901_Data->Effect[0].Value : 0;
}

bool GAMEPLAY_Script::Player_Passive_901_AttackPower(SKILL_CHAR_TYPE type) const {
  return IsCompanion(type) && boosts(type).Friend_Passive_901_Time > 0;
}

void GAMEPLAY_Script::Passive_Effect_Make(Side side, std::string_view effect, float seconds) const {
  for (const FRIEND_Script* companion : party(side).Friend_Script) {
    if (Node* made = Instantiate(effect, companion->node())) made->Destroy(seconds);
  }
}

void GAMEPLAY_Script::Player_Passive_Operation(float seconds) {
  // The result is dropped because the end of this boost raises no event; readers simply find the
  // timer at 0.
  for (Boosts& side : boosts_) CountDown(side.Friend_Passive_901_Time, seconds);
}

void GAMEPLAY_Script::Player_Passive_Reset() {
  for (Boosts& side : boosts_) {
    side.Friend_Passive_901_Data = side.Friend_Passive_902_Data = nullptr;
    side.Friend_Passive_901_Time = 0;
  }
}

void GAMEPLAY_Script::Friend_Buff_Start(SKILL_CHAR_TYPE type, const cDebuff& row) {
  using enum eDebuffType;
  const auto kind = std::ranges::find(kBuffKinds, row.DebuffType, &BuffKind::type);
  if (kind == kBuffKinds.end()) return;
  Buff& buff = boosts(type).*kind->buff;
  // A second buff of the same kind is dropped whole while the first runs: no new figures, no event
  // and no effect.
  if (buff.DurationTime > 0) return;

  buff = {row.Duration, row.Figures, row.Figures2};
  // The figure stays in the stats after the buff ends. What follows the timer is CriticalBuff,
  // which Friend_Buff_Critical_Check sets.
  if (row.DebuffType == DT_Critical) StatsOf(type).Edward_Critical_Buff = row.Figures;
  if (SideOf(type) == Side::Player) (events_.*kind->on)();

  const auto give = [&row](PartyFighter& fighter) {
    if (row.DebuffType != DT_Valor) fighter.Debuff_End_Start();
    fighter.Friend_Buff_Effect_Make(row.DebuffType, row.Duration);
  };
  const Party& receivers = party(SideOf(type));
  if (receivers.Player_Script) give(*receivers.Player_Script);
  for (FRIEND_Script* companion : receivers.Friend_Script) give(*companion);
}

// The single = is meant: the comparison is stored in the side's stats and returned, so asking also
// brings the flag up to date.
bool GAMEPLAY_Script::Friend_Buff_Critical_Check(SKILL_CHAR_TYPE type) const {
  return StatsOf(type).CriticalBuff = boosts(type).critical.DurationTime > 0;
}

void GAMEPLAY_Script::Friend_Buff_Operation(float seconds) {
  for (const BuffKind& kind : kBuffKinds) {
    // Only this side's end raises an event, to match Friend_Buff_Start, which announces the
    // player's buffs alone. The other side's timers run out silently.
    if (CountDown((boosts_[0].*kind.buff).DurationTime, seconds)) (events_.*kind.off)();
    CountDown((boosts_[1].*kind.buff).DurationTime, seconds);
  }
}

void GAMEPLAY_Script::Friend_Buff_Reset() {
  // Emptying the buffs puts their timers at 0 without CountDown, which will then never report an
  // end. Buff_Off_All tells the listeners instead.
  for (Boosts& side : boosts_) side.swift = side.valor = side.critical = {};
  events_.Buff_Off_All();
}

// Lets the lowest ready slot go first. With slots 0 and 2 both at 0, slot 0 gets 0 and slot 2 gets
// kNotYet; with slot 0 at 3 seconds, slot 2 gets its own 0. An empty lower slot holds nobody back,
// even though its time is 0.
float GAMEPLAY_Script::Friend_Skill_CoolTime(SKILL_CHAR_TYPE type, int slot) const {
  if (!IsCompanion(type)) return kNotYet;
  const Party& side = party(SideOf(type));
  for (int lower = 0; lower < slot; ++lower) {
    if (side.Friend_Slot_Skill_Time[lower] <= 0 && side.Friend_Script.Find(lower)) return kNotYet;
  }
  return side.Friend_Slot_Skill_Time.at(slot);
}

void GAMEPLAY_Script::Friend_Skill_Use(SKILL_CHAR_TYPE type, int slot) {
  if (!IsCompanion(type)) return;
  Party& side = party(SideOf(type));
  // A slot out of range throws here, before the unchecked index below is reached.
  const float full = side.Friend_Slot_Skill_Time_MAX.at(slot);
  side.Friend_Slot_Skill_Time[slot] =
      SideOf(type) == Side::Player ? StatsOf(type).Return_Companion_SkillCooldown(full) : full;
}

// One timer serves all companions of a side, so a skill by one holds back the others. Other
// fighters get false, not a free pass.
bool GAMEPLAY_Script::Friend_Global_Skill_Time_Check(SKILL_CHAR_TYPE type) const {
  return IsCompanion(type) && party(SideOf(type)).Friend_Global_Skill_Time <= 0;
}

// Unlike its neighbours this does not test for a companion, so a hero's type also gets the answer
// for his side.
bool GAMEPLAY_Script::Friend_Skill_Pending(SKILL_CHAR_TYPE type) const {
  for (const FRIEND_Script* companion : party(SideOf(type)).Friend_Script) {
    if (companion->Skill_Pending()) return true;
  }
  return false;
}

void GAMEPLAY_Script::Friend_Global_Skill_Time_Start(SKILL_CHAR_TYPE type) {
  if (IsCompanion(type)) party(SideOf(type)).Friend_Global_Skill_Time = GameConst::COMPANION_GLOBAL_COOLTIME;
}

void GAMEPLAY_Script::Friend_Global_Skill_Time_Reset() {
  for (Party& side : parties_) side.Friend_Global_Skill_Time = 0;
}

void GAMEPLAY_Script::Friend_Skill_CoolTime_Zero() {
  for (Party& side : parties_) side.Friend_Slot_Skill_Time = {};
}

void GAMEPLAY_Script::Friend_Global_Skill_CoolTime_Operation(float seconds) {
  // A reference, so the event below carries the time after the countdown. The flag on the next
  // line is taken before it, so the frame that reaches 0 still sends that 0, and later frames send
  // nothing.
  const float& shown = party(Side::Player).Friend_Global_Skill_Time;
  const bool running = shown > 0;
  for (Party& side : parties_) CountDown(side.Friend_Global_Skill_Time, seconds);
  if (running) events_.Companion_Global_Cooldown(shown);
}

void GAMEPLAY_Script::Friend_Skill_CoolTime_Operation(float seconds) {
  const Party& shown = party(Side::Player);
  for (int slot = 0; slot < static_cast<int>(kDeckSlotCount); ++slot) {
    for (Party& side : parties_) CountDown(side.Friend_Slot_Skill_Time[slot], seconds);
    // Sent for each slot in each call, also for those that are empty or already at 0.
    events_.On_Use_CompanionSkill(slot, shown.Friend_Slot_Skill_Time[slot], shown.Friend_Slot_Skill_Time_MAX[slot]);
  }
}
