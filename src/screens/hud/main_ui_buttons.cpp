// The main screen's own buttons, and its deck presets.
#include "account/ask.h"
#include "account/battle_events.h"
#include "account/dungeon_model.h"
#include "foundation/debug.h"
#include "openers/companions.h"
#include "openers/equipment.h"
#include "openers/hud.h"
#include "openers/quests.h"
#include "rules/decks.h"
#include "rules/stage_progress.h"
#include "screens/hud/hooks.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/screen_links.h"
#include "screens/hud/shorthand.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"

using namespace hud;

// Answers the main screen's buttons and redraws its decks when a preset changes. A press is first
// held against its conditions, such as an open popup, the hero's level or a cooldown, and then
// opens a popup through an opener, changes a local setting or sends a request. Replies to preset
// requests raise battle events instead of drawing, and the deck methods here answer the slots for
// deck changes by refreshing the deck bar in view, the hero's stats and the combat power. The
// battle's mode decides which deck bar that is.
REGISTER_ACTIONS(&MAIN_R_UI_Script::Open_Upgrade, &MAIN_R_UI_Script::Close_Upgrade,
                 &MAIN_R_UI_Script::OnClick_Hide_Upgrade, &MAIN_R_UI_Script::OnClick_ShiftCamera,
                 &MAIN_R_UI_Script::OnClick_Dungeon, &MAIN_R_UI_Script::OnClick_Exit_Dungeon,
                 &MAIN_R_UI_Script::OnClick_AutoCheck, &MAIN_R_UI_Script::OnClick_MyInfo,
                 &MAIN_R_UI_Script::OnClick_Equipment_Popup, &MAIN_R_UI_Script::OnClick_Companion_Popup,
                 &MAIN_R_UI_Script::OnClick_Mainstage_UI, &MAIN_R_UI_Script::OnClick_Quest,
                 &MAIN_R_UI_Script::OnClick_GuideQuest, &MAIN_R_UI_Script::OnClick_Roulette,
                 &MAIN_R_UI_Script::OnClick_Online_Reward, &MAIN_R_UI_Script::OnClick_PowersaveMode,
                 &MAIN_R_UI_Script::OnClick_Breakthrough_Repeat, &MAIN_R_UI_Script::OnClick_Skill_Deck_Change,
                 &MAIN_R_UI_Script::OnClick_Companion_Deck_Change, &MAIN_R_UI_Script::OnClick_Active_Skill,
                 &MAIN_R_UI_Script::OnClick_Companion_Icon, &MAIN_R_UI_Script::OnClick_Auto);

namespace {

constexpr int kPresetCount = 3;

// A reply handler that opens the error notice for a refusal.
template <class Reply>
Network_Example_Script::Handler<Reply> OnSuccess(Component* owner, std::function<void()> action) {
  return {owner, [action = std::move(action)](const Reply& reply) {
            // A refusal returns before the action, so a refused request raises no event and starts
            // no cooldown.
            if (reply.Error != ErrorCode::Success) return PopupUIManager::ErrorNotice(reply.Error);
            action();
          }};
}

}  // namespace

void MAIN_R_UI_Script::OnClick_Dungeon() {
  // Clearing the flag, and not just the node, keeps the badge away: closing the menu or the growth
  // panel shows it again for as long as the flag is set.
  Dungeon_Open = false;
  Dungeon_New_OJ->SetActive(false);
}

void MAIN_R_UI_Script::OnClick_Exit_Dungeon() { PopupUIManager::AskToLeaveMode(this); }

void MAIN_R_UI_Script::OnClick_AutoCheck() const {
  auto& dungeons = DungeonDataModel::instance();
  // The setting is kept per mode, and UI_Modechange reads it back when the mode is next entered.
  const bool on = !dungeons.GetDungeonAuto(Mode());
  dungeons.SetDungeonAuto(Mode(), on);
  AutoCondition->SetActive(on);
}

void MAIN_R_UI_Script::OnClick_MyInfo() const {
  if (NoPopupOpen()) openers::Equipment.My_Info_Panel_Init({});
}

void MAIN_R_UI_Script::OnClick_Equipment_Popup() const {
  if (NoPopupOpen()) openers::Equipment.Equipment_Popup_Init({}, true);
}

void MAIN_R_UI_Script::OnClick_Companion_Popup() const {
  if (!NoPopupOpen()) return;
  // This takes the first row in table order that asks for a level, which need not be the lowest.
  // Without such a row there is no level to wait for.
  const auto* first = Tables().Companion_DataTable.CompanionAcquisitionConditions.FindIf(
      [](const cCompanionAcquisitionConditions& row) { return row.CharacterLv > 0; });
  if (first && Level() < first->CharacterLv) return ShowLevelLock(first->CharacterLv);
  // Outside the main mode the button leads to the deck of the mode being played instead of the
  // companion list.
  if (!InMainMode()) return openers::Companions.OpenCompanionDeck(Mode());
  openers::Companions.Companion_Select_Popup_Init({}, true);
}

void MAIN_R_UI_Script::OnClick_Mainstage_UI() const {
  if (NoPopupOpen()) openers::Hud.Stage_UI_Panel_Init();
}

void MAIN_R_UI_Script::OnClick_Quest() const {
  if (NoPopupOpen()) openers::Quests.Quest_Popup_Init();
}

void MAIN_R_UI_Script::OnClick_GuideQuest() const {
  if (NoPopupOpen()) openers::Quests.GuideQuest_Popup_Init();
}

void MAIN_R_UI_Script::OnClick_Roulette() {
  const cRoulettePublicData* roulette = rules::RouletteRow(Tables(), 1);
  if (!roulette) return;
  // The same stage test as for the badge in New_Dot_Check, but here a player who has not come far
  // enough is told which stage opens it.
  if (BestMainStage() < roulette->OpenStageIDX)
    return PopupUIManager::Notice().Text(StageLockText(roulette->OpenStageIDX));
  // The popup is handed a way to have the badges redrawn.
  openers::Quests.Roulette_Popup_Init({this, [this] { New_Dot_Check(); }});
}

void MAIN_R_UI_Script::OnClick_Online_Reward() const {
  if (NoPopupOpen()) openers::Hud.Online_Reward_Popup_Init({});
}

void MAIN_R_UI_Script::OnClick_PowersaveMode() const {
  if (!NoPopupOpen()) return;
  PopupUIManager* popups = &PopupUIManager::Instance();
  // The callback belongs to the popup manager, the object it calls, and not to this screen.
  openers::Hud.PowerSave_Popup_Init({popups, [popups] { popups->SavingOff(); }});
}

// Asks for the opposite of what the account holds. The button's look waits for the verdict.
void MAIN_R_UI_Script::OnClick_Breakthrough_Repeat() { AskBreakThrough(!Store().MainStageData->IsBreakThrough, this); }

ErrorCode MAIN_R_UI_Script::AskBreakThrough(bool wanted, Ref<MAIN_R_UI_Script> hud) {
  return account::AskThenApply(ReqSetBreakThrough{wanted}, [hud, wanted](ErrorCode verdict, const rules::Paid&) {
    // The verdict may come after the screen has gone, so the reference is tested before it is
    // used.
    if (hud && verdict == ErrorCode::Success) hud->Support_UI->Break_Repeat(wanted);
  });
}

// The arena has a deck bar of its own; every other mode uses the main one.
DeckBar& MAIN_R_UI_Script::DecksInView() const { return InArena() ? *Arena_UI->Decks : *Main_Decks; }

void MAIN_R_UI_Script::UI_SkillDeck_Change(const SkillSet& skills) const {
  Debug::Log("UISkilldeckUP");
  DecksInView().SkillSwitchInit(skills);
  Skill_Tap_Initialize(Store().MainStageData->SkillDeckIdx);
  // The hero's data is set before Init_Character_Info, which prints the combat power found there.
  // The other way round the old power would stay on the screen.
  New_Attribute_Script::instance().SetCombatData();
  Init_Character_Info();
}

void MAIN_R_UI_Script::UI_CompanionDeck_Change(const CompanionSet& companions) const {
  Debug::Log("UICompanionUP");
  DecksInView().CompanionSwitchInit(companions);
  // Presets count from 0 in the account and from 1 on the screen.
  Friend_Deck_Text->SetText(std::to_string(Store().MainStageData->CompanionDeckIdx + 1));
  auto& hero = New_Attribute_Script::instance();
  // As with the skills, the hero's companion data and stats are brought up to date before the
  // combat power is printed.
  hero.GetCompanionData();
  hero.GetCompanionSetting();
  hero.SetPLSData();
  Init_Character_Info();
}

void MAIN_R_UI_Script::Skill_Tap_Initialize(int idx) const {
  // An index outside the list leaves no tab marked.
  for (int i = 0; i < std::ssize(Skill_Tap_Select_Img_OJ); ++i) Skill_Tap_Select_Img_OJ[i]->SetActive(i == idx);
}

// A refused switch is not taken back here: closing the error notice enters the game again.
void MAIN_R_UI_Script::OnClick_Skill_Deck_Change(int idx) {
  // Pressing the tab already in use sends nothing. Otherwise the mark moves as soon as the request
  // has been taken, ahead of the reply; UI_SkillDeck_Change later sets it from the account.
  if (idx != Store().MainStageData->SkillDeckIdx && AskSkillDeck(idx, this) == ErrorCode::Success) {
    Skill_Tap_Initialize(idx);
  }
}

ErrorCode MAIN_R_UI_Script::AskSkillDeck(int idx, Ref<MAIN_R_UI_Script> hud) {
  const auto switched = OnSuccess<RspSwitchSkillDeck>(hud, [] { Events().OnChange_SkillDeck(); });
  // The code returned here tells how the asking went. The server's reply goes to the handler.
  return account::Ask(ReqSwitchSkillDeck{.DeckIdx = idx}, switched);
}

void MAIN_R_UI_Script::OnClick_Companion_Deck_Change() {
  if (Friend_Global_Cooldown > 0) return;
  // One button steps through the presets and wraps round: index 0 leads to 1, 1 to 2, and 2 to (2
  // + 1) % 3 = 0.
  const int preset = (Store().MainStageData->CompanionDeckIdx + 1) % kPresetCount;
  const auto Companion_Deck_Change_React = [this] {
    Events().OnChange_CompanionDeck(eKlvModeType::KMT_MainMode);
    // The cooldown starts with a successful reply, so a refused switch does not cost the player
    // the wait.
    Friend_Global_Cooldown = GameConst::COMPANION_GLOBAL_COOLTIME;
  };
  account::Ask(ReqSwitchCompanionDeck{.DeckIdx = preset},
               OnSuccess<RspSwitchCompanionDeck>(this, Companion_Deck_Change_React));
}

void MAIN_R_UI_Script::OnClick_Active_Skill(int idx) const {
  if (Main_Decks->Skill_Global_Cooldown > 0) return;
  // An empty slot has no skill to use, so pressing it opens the skill deck for the current mode.
  if (!Main_Decks->Skill_Slot.at(idx)->filled()) return openers::Companions.OpenSkillDeck(Mode());
  Events().Skill_Active_Gameplay(idx);
}

void MAIN_R_UI_Script::OnClick_Companion_Icon(int idx) const {
  // Only an empty slot leads on to the deck; an icon with a companion in it does nothing when
  // pressed.
  if (Main_Decks->Friend_Slot.at(idx)->filled() || !NoPopupOpen()) return;
  if (Level() < kCompanionLevel) return ShowLevelLock(kCompanionLevel);
  openers::Companions.OpenCompanionDeck(Mode());
}

void MAIN_R_UI_Script::OnClick_Auto() const { SetAutoSkills(!Hub().Auto_Operation); }

void MAIN_R_UI_Script::SetAutoSkills(bool on) const {
  // The running setting and the saved one are written together so that they cannot drift apart.
  // The first equipped skill comes through here too, not just the button.
  Hub().Auto_Operation = SaveData_Script::Save_Data().Auto_Check = on;
  Skill_Auto_Select_Img_OJ->SetActive(on);
  SaveData_Script::Save(true);
}
