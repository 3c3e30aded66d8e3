/*
 * Carries news between the battle, the HUD and the screens, so that none of them has to know the
 * others. A sender calls a method, which raises one or more slots, and whoever has bound a slot is
 * called with the values. Most methods only pass their arguments on; those that start a mode or
 * announce a changed deck or costume read the store or the stats themselves. The hub queues
 * nothing, so news raised before a slot is bound is lost to a later subscriber. Raising is const,
 * and only the two plain fields are changed by methods here.
 */
#pragma once

#include "account/battle_event_types.h"
#include "base/big_integer.h"

// Where the battle, the HUD and the screens meet. Each slot has one subscriber, `slot.Bind(this, ...)`, for as long as
// it lives: binding a slot while it is still held is a fault. Raising a slot that has none does nothing.
class DelegateManager_Script {
 public:
  static DelegateManager_Script& instance();

  // Resets the gauge permission only; the bound slots and the last guild damage total stay.
  void Init() { Vuravuri_Available = false; }

  // Starts or restarts the main stage, leaving any other mode.
  void On_Change_Mode_MainStage() const;
  // The same on main stage `stage`, which the run's start then notes as the stage played last.
  void On_Move_MainStage(int stage) const;
  // Starts the mode and stage that the store holds.
  void OnChangeGameMode() const;
  // Reports the end of a run.
  void OnResultCheck(bool result, int killcount, int killStreak) const;

  // Takes no value, like the weapon, skill deck and pet deck calls below: the current one is read
  // during the call, so make the change before announcing it.
  void OnChange_ChangeBodyCostume() const;
  void OnChange_ChangeWeaponCostume() const;
  // Tells the battle of the whole deck, then of each slot's skill, blank ones included, and last
  // the UI.
  void OnChange_SkillDeck() const;
  // Does nothing unless `mode` is being played.
  void OnChange_CompanionDeck(eKlvModeType mode) const;
  // Passes on the record it is given without reading the store, and has the combat power shown
  // anew as well, which `OnChange_SkillData` does not do.
  void OnChange_CompanionData(const std::shared_ptr<CompanionData>& companion) const;
  void OnChange_PetDeck() const;
  // Not const, unlike its neighbours, because it also keeps the total.
  void GuildDungeon_Total_DMG(const BigInteger& num);

  // Shares one slot with `On_Main_UI`; the flag tells the two apart.
  void Off_Main_UI() const { ModeCinematic_UI(false); }
  void On_Main_UI() const { ModeCinematic_UI(true); }
  void OnExit_Dungeon() const { Exit_Dungeon_Gameplay(); }
  void OFF_Death_Popup() const { FailPopup_Reaction_Gameplay(); }
  // Reaches the battle only. A change that the UI's deck must show as well goes through
  // `OnChange_SkillDeck`.
  void OnChange_SkillData(const std::shared_ptr<SkillData>& skill) const { Skill_Info_Change_Gameplay(skill); }
  void Change_Combatpower() const { Main_UI_Combatpower_Delegate(); }
  void On_Use_Skill(int idx, float cooldown, float maximum) const { Skill_Active_UI_React(idx, cooldown, maximum); }
  void Skill_Global_Cooldown(float cooldown) const { Skill_Global_UI_React(cooldown); }
  void On_Use_CompanionSkill(int idx, float cooldown, float maximum) const {
    Companion_Skill_Active_UI_React(idx, cooldown, maximum);
  }
  void Companion_Global_Cooldown(float cooldown) const { Companion_Skill_Global_UI_React(cooldown); }
  // Does not save the angle, so the next `OnChangeGameMode` replaces it with the number from the
  // settings.
  void OnChange_CameraAngle(int angle) const { CameraChange_Gameplay(angle); }
  void Clear_Time_Set(float time) const { Clear_Time_UI(time); }
  void Android_Gauge(int now, int max) const { Android_Gauge_UI(now, max); }
  void Android_Kill(int count) const { Android_Kill_Receive_UI(count); }
  void Android_Step_Change(int step) const { Android_Step_Receive_UI(step); }
  void Powersave_Kill() const { Powersave_Kill_Receive_UI(); }
  void Powersave_Time(float time) const { Powersave_Time_Receive_UI(time); }
  void MainStage_Progress(int index, const BigInteger& now, const BigInteger& max) const {
    Progress_Delegete_UI(index, now, max);
  }
  void MainStage_Maximum_Wave(int index) const { MainStage_Wave_Delegate_UI(index); }
  void Boss_HP(const BigInteger& now, const BigInteger& max) const { Boss_Progressbar_UI(now, max); }
  void Golem_ProgressBar(int idx, const BigInteger& now, const BigInteger& max) const {
    Golem_Progressbar_UI(idx, now, max);
  }
  // Passed on only; unlike the total, the figure is not kept here.
  void GuildDungeon_DPS(const BigInteger& num) const { GuildDungeon_DPS_UI(num); }
  void Dungeon_Maximum_Wave(int idx) const { Dungeon_Wave_Delegate_UI(idx); }
  void Dungeon_Progress(int number, const BigInteger& now, const BigInteger& max) const {
    Dungeon_Progress_Delegate_UI(number, now, max);
  }
  void Dungeon_FadeIn() const { Dungeon_Fade_In_Delegate_UI(); }
  void Dungeon_FadeOut() const { Dungeon_Fade_Out_Delegate_UI(); }
  void Repeat_Set() const { RepeatSetting_UI(); }
  void HP_Value(float hp) const { Player_HP_UI_Delegate(hp); }
  void Opponent_HP_Value(float hp) const { PVP_Opponent_HP_UI_Delegate(hp); }
  void VurAvuri_Gauge(float amount, float maximum, bool condition) const {
    VurAvuri_Gauge_UI_Delegate(amount, maximum, condition);
  }
  void VovMode_On() const { Vuravuri_Gameplay(); }
  void VurAvuri_Init() const { VurAvuri_Init_UI_Delegate(); }
  void OnEquip_First_Skill() const { First_Skill_Equip_UI_Delegate(); }
  void Skill_Active_Bubble(eSkillNumberIDX skill) const { SkillSpeech_UI_Delegate(skill); }
  void StatusLack_Active_Bubble(bool attack) const { StatusLackSpeech_UI_Delegate(attack); }
  // The hub does not record which of these effects are on, so each On needs its own Off, or
  // `Buff_Off_All`, from the sender.
  void Valor_On() const { Debuff_On_Valor_UI_Delegate(); }
  void Swift_On() const { Debuff_On_Swift_UI_Delegate(); }
  void Critical_On() const { Debuff_On_Critical_UI_Delegate(); }
  void Valor_Off() const { Debuff_Off_Valor_UI_Delegate(); }
  void Swift_Off() const { Debuff_Off_Swift_UI_Delegate(); }
  void Critical_Off() const { Debuff_Off_Critical_UI_Delegate(); }
  // Raises a slot of its own and not the three Off slots, so a subscriber to those alone does not
  // hear of it.
  void Buff_Off_All() const { Debuff_Off_All_UI_Delegate(); }

  // The methods here do not look at this flag: `VurAvuri_Gauge` passes its amounts on whatever it
  // says, so the check is up to the caller.
  bool Vuravuri_Available = false;         // the hero may fill the VurAvuri gauge
  BigInteger Temp_GuildDungeon_Total_Dmg;  // of the guild-boss run, as last reported

  // Slots that the battle answers.
  Slot<MainMode_Change_Delegate> Mode_MainStage_GamePlay;
  // The slots from here to `Mode_Upgrade_GamePlay` share one type because `DungeonSlot` returns a
  // pointer to whichever fits the mode. A new dungeon of this kind needs a slot here and a case
  // there, or `OnChangeGameMode` changes the UI without starting a battle.
  Slot<Mode_Change_Delegate> Mode_Android_GamePlay;
  Slot<Mode_Change_Delegate> Mode_VovMine_GamePlay;
  Slot<Mode_Change_Delegate> Mode_Machine_GamePlay;
  Slot<Mode_Change_Delegate> Mode_Pet_GamePlay;
  Slot<Mode_Change_Delegate> Mode_ResearchCenter_GamePlay;
  Slot<Mode_Change_Delegate> Mode_UnjuHeavyIndustry_GamePlay;
  Slot<Mode_Change_Delegate> Mode_Upgrade_GamePlay;
  // The arena and the guild boss are started without a stage number, in the same shape as the main
  // stage.
  Slot<Pending_Mode_Delegate> Mode_PVP_GamePlay;
  Slot<Pending_Mode_Delegate> Mode_BossRaid_GamePlay;
  Slot<Delegate_Void> Exit_Dungeon_Gameplay;
  Slot<Delegate_Void> FailPopup_Reaction_Gameplay;
  // May carry an ordinary weapon's type, not only a costume's, when the base costume is worn.
  Slot<Costume_Delegate> Weapon_Costume_Change_Gameplay;
  Slot<Costume_Delegate> Body_Costume_Change_Gameplay;
  Slot<Skill_Deck_Delegate> SkillDeckChange_Gameplay;
  Slot<Skill_Info_Delegate> Skill_Info_Change_Gameplay;
  Slot<Delegate_Int> Skill_Active_Gameplay;
  Slot<Companion_Deck_Delegate> CompanionChange_Gameplay;
  Slot<Companion_Info_Delegate> Companion_Info_Change_Gameplay;
  // On a main stage start this follows `Mode_MainStage_GamePlay`, which has already brought the
  // pets; the other modes bring them with the start alone.
  Slot<Pet_Deck_Delegate> PetChange_Gameplay;
  Slot<Delegate_Int> CameraChange_Gameplay;
  Slot<Delegate_Void> Vuravuri_Gameplay;
  Slot<Delegate_Void> Level_Up_Event;
  Slot<Delegate_SpeechBubble> SpeechBubble_Event;

  // Slots that the HUD and the UI hub answer.
  Slot<VurAvuri_Gauge_Delegate> VurAvuri_Gauge_UI_Delegate;
  Slot<Delegate_Void> VurAvuri_Init_UI_Delegate;
  Slot<Delegate_Bool> ModeCinematic_UI;
  // A main stage start raises this after the two deck slots below, while `OnChangeGameMode` raises
  // it before them, so a subscriber must not count on either order.
  Slot<DungeonType_Delegate> GameModeChange_UI;
  Slot<Delegate_Void> RepeatSetting_UI;
  Slot<Skill_Deck_Delegate> SkillDeckChange_UI;
  Slot<Companion_Deck_Delegate> CompanionChange_UI;
  Slot<Skill_Active_Delegate> Skill_Active_UI_React;
  Slot<Delegate_Float> Skill_Global_UI_React;
  Slot<Skill_Active_Delegate> Companion_Skill_Active_UI_React;
  Slot<Delegate_Float> Companion_Skill_Global_UI_React;
  Slot<Delegate_Float> Clear_Time_UI;
  Slot<Progressbar_Delegate> Android_Gauge_UI;
  Slot<Delegate_Int> Android_Kill_Receive_UI;
  Slot<Delegate_Int> Android_Step_Receive_UI;
  Slot<Delegate_Void> Powersave_Kill_Receive_UI;
  Slot<Delegate_Float> Powersave_Time_Receive_UI;
  Slot<Mode_Progressbar_Delegate> Progress_Delegete_UI;
  Slot<Delegate_Int> MainStage_Wave_Delegate_UI;
  Slot<Boss_Progressbar_Delegate> Boss_Progressbar_UI;
  Slot<Golem_ProgressBar_Delegate> Golem_Progressbar_UI;
  Slot<Mode_Progressbar_Delegate> Dungeon_Progress_Delegate_UI;
  Slot<Delegate_Int> Dungeon_Wave_Delegate_UI;
  Slot<Delegate_Void> Dungeon_Fade_In_Delegate_UI;
  Slot<Delegate_Void> Dungeon_Fade_Out_Delegate_UI;
  // Carries no figure, so the subscriber has to fetch the combat power itself.
  Slot<Delegate_Void> Main_UI_Combatpower_Delegate;
  Slot<Delegate_Void> MainStage_Fail_UI_Delegate;
  Slot<Delegate_Float> Player_HP_UI_Delegate;
  Slot<Delegate_Void> First_Skill_Equip_UI_Delegate;
  Slot<Delegate_Void> Debuff_On_Swift_UI_Delegate;
  Slot<Delegate_Void> Debuff_On_Critical_UI_Delegate;
  Slot<Delegate_Void> Debuff_On_Valor_UI_Delegate;
  Slot<Delegate_Void> Debuff_Off_Swift_UI_Delegate;
  Slot<Delegate_Void> Debuff_Off_Critical_UI_Delegate;
  Slot<Delegate_Void> Debuff_Off_Valor_UI_Delegate;
  Slot<Delegate_Void> Debuff_Off_All_UI_Delegate;
  Slot<Delegate_Float> PVP_Opponent_HP_UI_Delegate;
  Slot<Delegate_SkillSpeech> SkillSpeech_UI_Delegate;
  Slot<Delegate_StatusLackSpeech> StatusLackSpeech_UI_Delegate;
  // Use the value handed over here, as `Temp_GuildDungeon_Total_Dmg` still holds the previous
  // total during the call.
  Slot<Delegate_Biginteger> GuildDungeon_Total_Dmg_UI;
  Slot<Delegate_Biginteger> GuildDungeon_DPS_UI;
};
