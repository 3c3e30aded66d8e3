// The hub's wiring, and the switching between modes.
#include "battle/hub/gameplay.h"

#include "account/battle_events.h"
#include "account/dungeon_model.h"
#include "account/hooks.h"
#include "base/log.h"
#include "battle/fighters/companion/companion.h"
#include "battle/fighters/hero/hero.h"
#include "battle/hooks.h"
#include "battle/hub/dungeon_intro.h"
#include "battle/hub/mode_table.h"
#include "battle/hub/run_results.h"
#include "battle/modes/mode_controller.h"
#include "engine/templates/templates.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"
#include "foundation/save_data.h"

REGISTER_COMPONENT(GAMEPLAY_Script);

GAMEPLAY_Script::GAMEPLAY_Script() : events_(DelegateManager_Script::instance()) {}

using battle::ModeInfo;
using battle::ModeInfoOf;

void GAMEPLAY_Script::OnCreate() {
  // The same object is registered under its own type and under its base, so code that knows only
  // BattleField reaches the hub too.
  InstanceOf<GAMEPLAY_Script>() = this;
  InstanceOf<BattleField>() = this;
  controllers_ = node()->GetAllBelow<ModeController>();
  account::hooks::battle::OnResultCheck.Bind(this, &battle::OnResultCheck);
}

void GAMEPLAY_Script::OnUpdate() {
  // With this setting on, passives, companion buffs and cooldowns all stand still.
  if (ClientBuildSetting::Instance().isGameFT) return;
  const float seconds = Clock::Delta();
  Player_Passive_Operation(seconds);
  Friend_Buff_Operation(seconds);
  Friend_Global_Skill_CoolTime_Operation(seconds);
  Friend_Skill_CoolTime_Operation(seconds);
}

// Sets up the helpers and then binds the hub to the event manager. Until this has run, events for
// modes, decks and the hero do not reach the hub.
void GAMEPLAY_Script::DelegateManager_Init() {
  Debug::Log("델리게이트 함수 등록");
  Optimize_Play_Script->Optimize_Init(this);
  Camera_Move_Script->Move_Target_Init(this);
  for (const auto& bubble : Speech_Bubble_Script) bubble->Speech_Bubble_Text_Init(Camera_Move_Script->GamePlay_Camera);
  KlvModeType = eKlvModeType::KMT_MainMode;
  BindModeSlots();
  BindDeckSlots();
  BindHeroSlots();
}

void GAMEPLAY_Script::BindModeSlots() {
  using enum eKlvModeType;
  // The default for `stage` lets one lambda fit events that pass only the decks; they start with
  // stage 0. `mode` is captured by value because it is a parameter of this helper and gone by the
  // time the event fires.
  const auto bind = [this](auto& slot, eKlvModeType mode) {
    slot.Bind(this,
              [this, mode](const SkillSet& skills, const CompanionSet& companions, const PetDeck& pets, int stage = 0) {
                Start_Mode(ModeInfoOf(mode), {skills, companions, pets}, stage);
              });
  };
  bind(events_.Mode_MainStage_GamePlay, KMT_MainMode);
  bind(events_.Mode_Android_GamePlay, KMT_AndroidDungeon);
  bind(events_.Mode_VovMine_GamePlay, KMT_VovMineDungeon);
  bind(events_.Mode_Machine_GamePlay, KMT_MachineDungeon);
  bind(events_.Mode_Pet_GamePlay, KMT_PetDungeon);
  bind(events_.Mode_ResearchCenter_GamePlay, KMT_ResearchCenterDungeon);
  bind(events_.Mode_UnjuHeavyIndustry_GamePlay, KMT_UnjuHeavyIndustryDungeon);
  bind(events_.Mode_Upgrade_GamePlay, KMT_UpgradeDungeon);
  bind(events_.Mode_PVP_GamePlay, KMT_Arena);
  bind(events_.Mode_BossRaid_GamePlay, KMT_GuildBossDungeon);

  events_.Exit_Dungeon_Gameplay.Bind(this, [this] {
    // Leaving applies only to a dungeon; in the main mode, or with no controller set, the event is
    // ignored.
    if (controller_ && controller_->mode() != KMT_MainMode) controller_->Exit_Dungeon();
  });
  events_.FailPopup_Reaction_Gameplay.Bind(this, [this] {
    if (controller_) controller_->GameOver_Ani_Time_Skip();
  });
  events_.CameraChange_Gameplay.Bind(this, [this](int type) { CameraChange_Type = type; });
}

void GAMEPLAY_Script::BindDeckSlots() {
  events_.SkillDeckChange_Gameplay.Bind(this, [this](const SkillSet& skills) { Player_SkillDeck_Change(skills); });
  events_.Skill_Info_Change_Gameplay.Bind(this, [this](const auto& skill) { Player_Skill_Level_Update(*skill); });
  events_.CompanionChange_Gameplay.Bind(this, [this](const CompanionSet& deck) { Friend_Deck_Change(deck); });
  events_.Companion_Info_Change_Gameplay.Bind(this, [this](const auto& data) { Friend_Skill_Level_Update(*data); });
  events_.PetChange_Gameplay.Bind(this, [this](const PetDeck& deck) { Pet_Deck_Change(deck); });
}

void GAMEPLAY_Script::BindHeroSlots() {
  events_.Skill_Active_Gameplay.Bind(this, [this](int slot) {
    // The event can come while there is no hero, so the pointer is tested at the time of the call
    // and not when binding.
    if (Player_Script) Player_Script->Skill_Button_Check(slot);
  });
  events_.Level_Up_Event.Bind(this, [this] {
    if (Player_Script) Player_Script->LevelUp_Effect_Make();
  });
  events_.Body_Costume_Change_Gameplay.Bind(this, [this](eItemType item) { Costume_Change(Body_Skin_Index, item); });
  events_.Weapon_Costume_Change_Gameplay.Bind(this,
                                              [this](eItemType item) { Costume_Change(Weapon_Skin_Index, item); });
  events_.SpeechBubble_Event.Bind(this, std::bind_front(&GAMEPLAY_Script::SpeechBubble_Event, this));
}

// Enters a mode at once or by way of its intro; both ways end in Mode_Init. On the way through an
// intro the old mode is torn down here already, so that it does not run on behind the cutscene.
// Mode_Init then repeats the teardown with no controller left.
void GAMEPLAY_Script::Start_Mode(const ModeInfo& mode, const Decks& decks, int stage) {
  Debug::Log(mode.log_line);
  Sound_ALL_Stop();
  // An intro that is still playing would start its dungeon over this mode, and has the HUD hidden.
  if (Dungeon_Intro_OJ) {
    Drop_Intro();
    events_.On_Main_UI();
  }
  if (mode.intro.empty()) return Mode_Init(mode, decks, stage);

  GamePlay_State = mode.intro_state;
  Mode_Change_Common_Init();
  Playable_Director_Init(mode, decks, stage);
}

void GAMEPLAY_Script::Playable_Director_Init(const ModeInfo& mode, const Decks& decks, int stage) {
  Speech_Bubble_Script_Reset();
  // The intro needs the player's setting to be on and GetDungeonIntro to be false for this mode.
  // If it is not wanted, or cannot be instantiated, the mode starts directly.
  const bool wanted =
      SaveData_Script::Save_Data().Show_Dungeon_Intro && !DungeonDataModel::instance().GetDungeonIntro(mode.type);
  auto* intro =
      wanted ? Instantiate<DUNGEON_INTRO_Script>("2_GamePlay_Prefab/" + std::string(mode.intro), node()) : nullptr;
  if (!intro) return Playable_Director(mode, decks, stage);

  Dungeon_Intro_OJ = intro->node();
  intro->Dress(DungeonDataModel::DungeonName(mode.type), Body_Skin_Index, Weapon_Skin_Index);
  // The callback runs long after this call. It holds `mode` by reference, so the ModeInfo must
  // outlive the cutscene, and it reads the decks from Dungeon_Decks, since `decks` refers to a
  // temporary of the event handler.
  intro->Dungeon_Intro_Init({this, [this, &mode, stage](bool) { Playable_Director(mode, Dungeon_Decks, stage); }});
  Dungeon_Decks = decks;
  Sound_BG_Play(mode.intro_music);
  Dungeon_FadeOut_Start(0);
  events_.Off_Main_UI();
}

// Where the intro path ends, called by the cutscene's callback or directly when there is no intro.
// It stops the intro's music, brings the main UI back and removes the intro before the mode itself
// begins.
void GAMEPLAY_Script::Playable_Director(const ModeInfo& mode, const Decks& decks, int stage) {
  Sound_ALL_Stop();
  events_.On_Main_UI();
  DungeonDataModel::instance().UpdateDungeonIntroTime(mode.type);
  Drop_Intro();
  Mode_Init(mode, decks, stage);
}

void GAMEPLAY_Script::Drop_Intro() {
  Discard(Dungeon_Intro_OJ);
  // Start_Mode takes a set Dungeon_Intro_OJ for an intro that is still playing, so it has to be
  // cleared along with the node.
  Dungeon_Intro_OJ = nullptr;
}

void GAMEPLAY_Script::Mode_Init(const ModeInfo& mode, const Decks& decks, int stage) {
  // The state, the mode type and the camera's pet stage are set before the teardown, so that
  // whatever the teardown calls already sees the new mode.
  GamePlay_State = mode.state;
  KlvModeType = mode.type;
  if (mode.type == eKlvModeType::KMT_PetDungeon) Camera_Move_Script->Pet_StageNumber = stage;
  Mode_Change_Common_Init();

  // Controllers are matched by the mode they report. Without a match, controller_ stays null from
  // the teardown, and the decks and the music are left out as well.
  const auto found = std::ranges::find(controllers_, mode.type, &ModeController::mode);
  if (found == controllers_.end())
    return ReportFault(Format("the scene has no controller for {0}", EnumName(mode.type)));
  controller_ = *found;
  controller_->SetActive(true);
  controller_->Mode_Init(this, stage);

  Mode_Change_Skill_Friend_Common_Init(decks);
  Speech_Bubble_Script_Reset();
  Sound_BG_Play(mode.music);
}

void GAMEPLAY_Script::Mode_Change_Common_Init() {
  // Has to be asked before the controller is let go, as its mode and state are out of reach
  // afterwards. Since controller_ is null on a second pass, a fight that is cut short by a mode
  // with an intro is reported once.
  if (controller_ && controller_->mode() == eKlvModeType::KMT_GuildBossDungeon &&
      controller_->state() == RUN_STATE::GAME_PLAY) {
    battle::hooks::hud::GuildBoss_Cut_Short();
  }
  if (controller_) controller_->SetActive(false);
  controller_ = nullptr;
  Player_Script_Clear();
  Enemy_Script_Clear();
  Friend_Skill_CoolTime_Zero();
  Friend_Global_Skill_Time_Reset();
  All_Bullet_Clear();
  Loose_Effect_Clear();
  Player_Passive_Reset();
  Friend_Buff_Reset();
  First_Speech_Damage_Check = false;
  events_.VurAvuri_Init();
  Camera_Move_Script->Camera_Composition_Init();
}

// Uses the same methods as the deck events: first the whole deck, then the level of each skill and
// companion in it. The loops dereference the entries, so neither deck may hold a null.
void GAMEPLAY_Script::Mode_Change_Skill_Friend_Common_Init(const Decks& decks) {
  Player_SkillDeck_Change(decks.skills);
  for (const auto& skill : decks.skills) Player_Skill_Level_Update(*skill);
  Friend_Deck_Change(decks.companions);
  for (const auto& companion : decks.companions) Friend_Skill_Level_Update(*companion);
  Pet_Deck_Change(decks.pets);
}

// The result is a point on the screen and holds only for the camera's present view.
Vec2 GAMEPLAY_Script::Boss_Monster_Pos() const {
  return Camera_Move_Script->GamePlay_Camera->ToScreen(Boss_Pos_OJ->position());
}

// `shown` is the hub's own body or weapon field, passed by reference. It is stored even when there
// is no hero, and the next intro is dressed from it.
void GAMEPLAY_Script::Costume_Change(eItemType& shown, eItemType item) const {
  shown = item;
  if (Player_Script) Player_Script->Costume_Skin_Init();
}

void GAMEPLAY_Script::SpeechBubble_Event(int slot, int text_key, float life_time, SPEECH_BUBBLE_TEXT_TYPE type) const {
  if (!SaveData_Script::Save_Data().speechBubble) return;
  const PartyFighter* speaker = Player_Script;
  // Slot 0 is the hero and the slots after it are companions, so slot 2 asks for companion 1 but
  // uses bubble 2. An empty slot says nothing.
  if (slot != 0) speaker = Friend_Script_Return(slot - 1);
  if (!speaker) return;
  Speech_Bubble_Script.at(slot)->Speech_Bubble_Text_View(speaker->SPEECHBUBBLE_Pos_OJ, text_key, life_time, type);
}

void GAMEPLAY_Script::Speech_Bubble_Script_Reset() const {
  for (const auto& bubble : Speech_Bubble_Script) bubble->Speech_Bubble_Text_OJ_Reset();
}

void GAMEPLAY_Script::Dungeon_FadeOut_Start(float Wait_Time) {
  // A new request replaces one that is still waiting, so only the latest wait leads to a fade.
  fade_out_.Stop();
  fade_out_ = After(Wait_Time, [this] { events_.Dungeon_FadeOut(); });
}

void GAMEPLAY_Script::Dungeon_FadeIn_Start() {
  // A fade-out that is still waiting would otherwise fire after this fade-in and darken the screen
  // again.
  fade_out_.Stop();
  events_.Dungeon_FadeIn();
}
