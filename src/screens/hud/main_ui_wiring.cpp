// How the battle's events and the lower layers' calls reach the parts of the main screen.
#include <functional>

#include "account/battle_events.h"
#include "account/hooks.h"
#include "battle/hooks.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/shorthand.h"
#include "ui/hooks.h"

using namespace hud;

namespace {

// Lets a method answer a slot for as long as its object lives.
template <class Slot, class Owner, class Method>
void Connect(Slot& slot, Owner* owner, Method method) {
  // The owner is passed twice: once as the object whose life bounds the binding, and once as the
  // object the method is called on. The slot's own arguments follow it unchanged, so the method's
  // parameters must fit the slot.
  slot.Bind(owner, std::bind_front(method, owner));
}

}  // namespace

void MAIN_R_UI_Script::BindHooks() {
  namespace for_account = account::hooks::hud;
  // A hook that one part answers alone is bound to that part, so the binding lasts as long as the
  // part does and not as long as this screen.
  for_account::Quest_Update.Bind(Quest_Bar.get(), &QuestBar::Quest_Update);
  for_account::Reconnect_Init.Bind(this, &MAIN_R_UI_Script::Reconnect_Init);
  for_account::Buff_Update.Bind(Buffs.get(), &BuffBar::Buff_Update);
  for_account::HotTimeCheck.Bind(Buffs.get(), &BuffBar::HotTimeCheck);
  // The speech director is a plain member and not a widget, so its calls are bound to the life of
  // the screen that holds it.
  for_account::Init_SpeechCount.Bind(this, [this] { Speech.Init_SpeechCount(); });
  for_account::Bubble_Active.Bind(this, [this](elinesConditions lc) { Speech.Bubble_Active(lc); });
  for_account::Android_Achieve.Bind(Support_UI.get(), &Main_Support_UI_Script::Android_Achieve);

  namespace for_ui = ui::hooks::hud;
  // This is a field and not a method, so a lambda reads it at each call and the caller gets the
  // present state. It turns true as soon as the panel starts to open.
  for_ui::Upgrade_UI_Open_Check.Bind(this, [this] { return Upgrade_UI_Open_Check; });
  // Callers get the flag and the buttons changed at once, but the panel itself still slides out
  // over the following frames.
  for_ui::Close_Upgrade.Bind(this, &MAIN_R_UI_Script::Close_Upgrade);
  for_ui::New_Dot_Check.Bind(this, &MAIN_R_UI_Script::New_Dot_Check);
  for_ui::Return_MenuStatus.Bind(MenuManager.get(), &MainMenuManager::Return_MenuStatus);
  for_ui::CloseMenu.Bind(MenuManager.get(), &MainMenuManager::CloseMenu);
  for_ui::Language_Init.Bind(this, &MAIN_R_UI_Script::Language_Init);

  namespace for_battle = battle::hooks::hud;
  for_battle::Main_Fail.Bind(this, &MAIN_R_UI_Script::Main_Fail);
  for_battle::Show_Buff_Tutorial.Bind(this, [this] { Buffs->ShowBuffHint(); });
  // The win is only noted here. ReturnFromDungeon shows it once the main stage is back, and clears
  // the flag as it reads it, so that one win is celebrated once.
  for_battle::Promotion_Success.Bind(this, [this] { Promotion_Success = true; });
  // Noted for later in the same way: the notice waits for the return to the main stage, because
  // the mode change closes the popups first.
  for_battle::GuildBoss_Cut_Short.Bind(this, [this] { GuildBoss_Cut_Short = true; });
}

void MAIN_R_UI_Script::DelegateManagerInit() {
  auto& events = Events();
  Connect(events.ModeCinematic_UI, this, &MAIN_R_UI_Script::CinematicOn_Off);
  // The slot that lays the whole screen out afresh. It closes popups, the menu and the growth
  // panel before anything of the new mode is shown.
  Connect(events.GameModeChange_UI, this, &MAIN_R_UI_Script::UI_Modechange);
  Connect(events.MainStage_Fail_UI_Delegate, this, &MAIN_R_UI_Script::Show_Stage_Fail);
  // The UI hub outlives the HUD, which binds the slot for it again in every game scene.
  events.Powersave_Time_Receive_UI.Bind(this, [](float seconds) { Hub().Receive_Cleartime(seconds); });
  // Kills are only counted here; nothing is drawn for them.
  events.Powersave_Kill_Receive_UI.Bind(this, [this] { ++Mainstage_Kill_Count; });
  // The picture lies over the screen, so fading the scene in means taking its alpha from 1 to 0,
  // and fading out the reverse. Fade stops a running fade first, so the later event wins.
  events.Dungeon_Fade_In_Delegate_UI.Bind(this, [this] { Fade(1, 0); });
  events.Dungeon_Fade_Out_Delegate_UI.Bind(this, [this] { Fade(0, 1); });
  BindRunSlots();
  BindHeroSlots();
  BindDeckSlots();
}

void MAIN_R_UI_Script::BindRunSlots() {
  using Support = Main_Support_UI_Script;
  auto& events = Events();
  // Connect works out the owner's type from a plain pointer, which the widget handle is not, so
  // the handle is turned into one here.
  Support* support = Support_UI;
  Connect(events.MainStage_Wave_Delegate_UI, support, &Support::MainMode_Wave_Maximum_Check);
  Connect(events.Progress_Delegete_UI, support, &Support::MainMode_ProgressBar);
  Connect(events.Boss_Progressbar_UI, support, &Support::Boss_ProgressBar);
  Connect(events.Golem_Progressbar_UI, support, &Support::Golem_ProgressBar);
  Connect(events.Dungeon_Wave_Delegate_UI, support, &Support::Dungeon_Wave_Maximum_Check);
  Connect(events.Dungeon_Progress_Delegate_UI, support, &Support::Dungeon_ProgressBar);
  Connect(events.Android_Gauge_UI, support, &Support::Android_ProgressBar);
  Connect(events.Android_Kill_Receive_UI, support, &Support::AndroidKill_Count_Increase);
  Connect(events.Android_Step_Receive_UI, support, &Support::Android_Step_Change);
  Connect(events.GuildDungeon_Total_Dmg_UI, support, &Support::GuildDungeon_TotalDamage);
  Connect(events.GuildDungeon_DPS_UI, support, &Support::GuildDungeon_DPS);
  Connect(events.RepeatSetting_UI, support, &Support::Init_BreakRepeat);
  // The timer is chosen at each call, not when binding, so the one slot serves both layouts and a
  // mode change needs no new binding.
  events.Clear_Time_UI.Bind(
      this, [this](float seconds) { (InArena() ? Arena_UI->Timer : Support_UI->Timer)->Time_flow(seconds); });
}

void MAIN_R_UI_Script::BindHeroSlots() {
  auto& events = Events();
  Connect(events.Main_UI_Combatpower_Delegate, this, &MAIN_R_UI_Script::Init_Character_Info);
  // The opponent has a card in the arena alone, so this slot goes straight to it. The hero has a
  // card in both layouts, and the next slot has to choose.
  Connect(events.PVP_Opponent_HP_UI_Delegate, Arena_UI->Opponent_Card.get(), &FighterCard::HP_Deduction);
  events.Player_HP_UI_Delegate.Bind(
      this, [this](float hp) { (InArena() ? Arena_UI->Player_Card : Support_UI->Player_Card)->HP_Deduction(hp); });

  Connect(events.VurAvuri_Init_UI_Delegate, Support_UI.get(), &Main_Support_UI_Script::VurAvuri_Init);
  events.VurAvuri_Gauge_UI_Delegate.Bind(this, [this](float amount, float maximum, bool filling) {
    // The arena shows the gauge on its own node; elsewhere the support part takes the same three
    // values.
    if (InArena()) return Arena_UI->Devil_OJ_Root->Show(amount, maximum, filling);
    Support_UI->VurAvuri_Gauge_Amount(amount, maximum, filling);
  });

  events.SkillSpeech_UI_Delegate.Bind(this, [this](eSkillNumberIDX skill) { Speech.SkillBubble_Active(skill); });
  events.StatusLackSpeech_UI_Delegate.Bind(this, [this](bool atk) { Speech.LackBubbleClassify(atk); });

  // The slots come in pairs, one to show a companion's buff and one to hide it. Their types are
  // left open, so the two of a pair may differ. The inner lambdas copy `buff`, since they are
  // called long after this helper has returned.
  const auto bind_buff = [this](BuffBar::CompanionBuff buff, auto& on, auto& off) {
    on.Bind(this, [this, buff] { Buffs->ShowCompanionBuff(buff, true); });
    off.Bind(this, [this, buff] { Buffs->ShowCompanionBuff(buff, false); });
  };
  bind_buff(BuffBar::kValor, events.Debuff_On_Valor_UI_Delegate, events.Debuff_Off_Valor_UI_Delegate);
  bind_buff(BuffBar::kCritical, events.Debuff_On_Critical_UI_Delegate, events.Debuff_Off_Critical_UI_Delegate);
  bind_buff(BuffBar::kSwift, events.Debuff_On_Swift_UI_Delegate, events.Debuff_Off_Swift_UI_Delegate);
  // Takes the buffs down together, through the same call that UI_Modechange makes on entering a
  // mode.
  Connect(events.Debuff_Off_All_UI_Delegate, Buffs.get(), &BuffBar::Buff_Off);
}

void MAIN_R_UI_Script::BindDeckSlots() {
  auto& events = Events();
  Connect(events.SkillDeckChange_UI, this, &MAIN_R_UI_Script::UI_SkillDeck_Change);
  Connect(events.CompanionChange_UI, this, &MAIN_R_UI_Script::UI_CompanionDeck_Change);
  // The first skill equipped turns automatic use on, and SetAutoSkills also saves it, so the
  // choice outlasts this screen.
  events.First_Skill_Equip_UI_Delegate.Bind(this, [this] { SetAutoSkills(true); });

  const auto forward = [this](auto& slot, auto method) {
    // The deck bar is looked up at each call, so an event that comes during a duel reaches the
    // arena's bar and a later one the main bar. The method pointer is copied into the lambda, and
    // the open argument list lets slots with different parameters share this helper.
    slot.Bind(this, [this, method](auto... arguments) { (DecksInView().*method)(arguments...); });
  };
  forward(events.Skill_Active_UI_React, &DeckBar::Skill_Active_Delegate);
  forward(events.Skill_Global_UI_React, &DeckBar::Skill_GlobalCooldown_UI_React);
  forward(events.Companion_Skill_Active_UI_React, &DeckBar::Companion_Skill_Active_Delegate);
  forward(events.Companion_Skill_Global_UI_React, &DeckBar::Companion_Skill_GlobalCooldown_UI_React);
}
