// Answers every opener of the main screen (openers/hud.h): the popups that the hub makes once and reuses, power
// saving, the scene's popups and results of the HUD, and navigation.
#include "engine/input/input.h"
#include "engine/scene/routine.h"
#include "openers/equipment.h"
#include "openers/hud.h"
#include "platform/services.h"
#include "screens/hooks.h"
#include "screens/hud/main_screen_calls.h"
#include "screens/hud/popups/announcements.h"
#include "screens/hud/popups/item_popups.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/popups/offer_popups.h"
#include "screens/hud/popups/power_save.h"
#include "screens/hud/popups/scene_popups.h"
#include "ui/popups/popup_manager.h"

namespace {

using Hub = UI_Manager_Script;
using screens::Hud;
using screens::hooks::game_pass::EffectEnable;

// False outside the game scene and during power saving, which deactivates the HUD's node. The
// banners and the power toast ask this first, and a request made meanwhile is dropped, not queued.
bool HudIsShowing() { return Hud() && Hud()->node()->active(); }

// Shows a popup that hides the main screen's effects. They go first, because the popup may close again at once.
template <class T>
T* Cover(ReusedPopup<T>& reused) {
  // The caller runs UI_Init only after this returns, and for an item without sources that closes
  // the popup there and then. Hiding the effects after UI_Init would leave them off with nothing
  // covering the screen.
  T* popup = reused.Show();
  if (popup) Hub::DisturbEffect_OFF();
  return popup;
}

// Owns the reused popups and binds the openers to them, so other screens can ask for a popup
// without knowing its class. TellHubPopups looks for it on the node of the scene's popup manager,
// so it has to sit there.
class HubPopupHost : public Component {
 private:
  void OnCreate() override {
    BindItemPopups();
    BindOffers();
    BindAnnouncements();
    BindScenePopups();
    openers::Hud.Navigation_Move.Bind(this, &screens::Navigation_Move);
    openers::Hud.PowerSave_Popup_Init.Bind(this, &HubPopupHost::PowerSave_Popup_Init);
    openers::Hud.Close_PowerSave_Popup.Bind(this, &HubPopupHost::Close_PowerSave_Popup);
    Hub::Reconnect_Popups.Bind(this, &HubPopupHost::Reconnect);
  }

  void BindItemPopups();
  void BindOffers();
  void BindAnnouncements();
  void BindScenePopups();
  void PowerSave_Popup_Init(Delegate_Void close);
  void Close_PowerSave_Popup();
  void Reconnect() const;
  void CloseItemPopups() const;
  bool ReviewMayShow() const;
  // Waits until ReviewMayShow holds, then shows the prompt. Started only by the review opener,
  // which keeps the handle in review_waits.
  Routine ShowReviewOnceFree();

 public:
  void Tell(ScreenDuty duty, bool kept_too) const;

 private:
  ReusedPopup<RESOURCE_CHECK_Popup_Script> Resource_Popup{"10_Panel_Prefab/RESOURCE_POPUP_UI_Panel"};
  ReusedPopup<ItemExplanation_Popup_UI_Script> ItemExplanation_Popup{"10_Panel_Prefab/ItemExplanation_Popup_UI"};
  ReusedPopup<HOTTIME_UI_Script> Hottime_Popup{"10_Panel_Prefab/HOTTIME_UI_Panel"};
  ReusedPopup<FREE_AD_REMOVAL_POPUP_UI_Panel_Script> Free_Trial_Popup{"10_Panel_Prefab/FREE_AD_REMOVAL_POPUP_UI_Panel"};
  ReusedPopup<Review_Popup_UI_Script> Review_Popup{"10_Panel_Prefab/GAME_REVIEW_UI_Panel"};
  // The banners stand over the main screen, and every popup over them.
  ReusedPopup<DUNGEON_OPEN_UI_Panel_Script> Dungeon_Open{"10_Panel_Prefab/DUNGEON_OPEN_UI_Panel", "Hud_Canvas"};
  ReusedPopup<CHAPTER_OPEN_UI_Panel_Script> Chapter_Open{"10_Panel_Prefab/CHAPTER_OPEN_UI_Panel", "Hud_Canvas"};
  ReusedPopup<POWER_CHANGE_UI_Panel_Script> Combat{"10_Panel_Prefab/POWER_CHANGE_UI_Panel"};
  ReusedPopup<POWERSAVE_MODE_POPUP_Script> PowerSave_Popup{"10_Panel_Prefab/POWERSAVE_MODE_POPUP_Panel"};
  RoutineHandle review_waits;
};

// Not while a press is down, as the prompt would take the release and lose the tap, nor over the open menu that
// such a tap may have opened.
bool HubPopupHost::ReviewMayShow() const { return !Input::PointerHeld() && !hud::MainScreen().Return_MenuStatus(); }

Routine HubPopupHost::ShowReviewOnceFree() {
  co_await Until([this] { return ReviewMayShow(); });
  Cover(Review_Popup);
}

void HubPopupHost::BindItemPopups() {
  openers::Hud.Resource_Popup_Init.Bind(this, [this](const Delegate_Void&) {
    if (auto* popup = Cover(Resource_Popup)) popup->UI_Init();
  });
  openers::Hud.Resource_Close.Bind(this, [this] { Resource_Popup.Close(); });
  openers::Hud.ItemExplanation_Popup_Init.Bind(this, [this](eItemType item) {
    if (auto* popup = Cover(ItemExplanation_Popup)) popup->UI_Init(item);
  });
  openers::Hud.Currency_Close.Bind(this, [this] { ItemExplanation_Popup.Close(); });
}

void HubPopupHost::BindOffers() {
  openers::Hud.Hottime_Popup_Init.Bind(this, [this](const Delegate_Void&) {
    // Shown without Cover, so opening this one leaves the main screen's effects as they are.
    if (auto* popup = Hottime_Popup.Show()) popup->UI_Init();
  });
  openers::Hud.Hottime_Close.Bind(this, [this] { Hottime_Popup.Close(); });

  openers::Hud.Free_Trial_Popup_Init.Bind(this, [this](Delegate_Void close) {
    // A caller that passes no callback gets one that refreshes the buffs on the main screen.
    // Outside the game scene there is nothing to refresh, and the callback stays empty.
    if (!close && Hud()) close = {Hud(), [] { Hud()->Buffs->Buff_Update(); }};
    if (auto* popup = Cover(Free_Trial_Popup)) popup->UI_Init(close);
  });
  openers::Hud.Free_Trial_Popup_Close.Bind(this, [this] {
    // The mark is cleared before Close, so that the popup no longer counts as waiting for a reply
    // when it is told to go.
    if (auto* popup = Free_Trial_Popup.showing()) popup->progress = false;
    Free_Trial_Popup.Close();
  });

  openers::Hud.Review_Popup_Init.Bind(this, [this] {
    // In power saving, or over a summon result, the request is dropped rather than kept for later.
    if (Hub::instance().Powersavemode || PopupUIManager::Contains("SummonResult_Popup_UI")) return;
    // Asked again while it shows, it only comes to the front: unlike the hub's other dialogs it does not pop in anew.
    if (const auto* shown = Review_Popup.showing()) return OBJECT_SIBLING_Script::OJ_View(shown->node(), true);
    // It comes over whatever dialog is open, but lets a tap in progress land first.
    if (ReviewMayShow()) {
      Cover(Review_Popup);
    } else if (!review_waits.running()) {
      review_waits = StartRoutine(ShowReviewOnceFree());
    }
  });
  openers::Hud.Review_Popup_Close.Bind(this, [this] { Review_Popup.Close(); });
}

void HubPopupHost::BindAnnouncements() {
  openers::Hud.Dungeon_Open_Popup_Init.Bind(this, [this](eKlvModeType mode) {
    if (auto* banner = HudIsShowing() ? Dungeon_Open.Show() : nullptr) banner->UI_Init(mode);
  });
  openers::Hud.Dungeon_Open_Popup_Close.Bind(this, [this] { Dungeon_Open.Close(); });
  openers::Hud.Chapter_Open_Popup_Init.Bind(this, [this](int chapter) {
    if (auto* banner = HudIsShowing() ? Chapter_Open.Show() : nullptr) banner->UI_Init(chapter);
  });
  openers::Hud.Chapter_Open_Popup_Close.Bind(this, [this] { Chapter_Open.Close(); });

  openers::Hud.CombatPower_Popup_Init.Bind(this, [this](const BigInteger& previous, const BigInteger& next) {
    // The character's figures are refreshed even while the HUD is hidden, so they are right when
    // it returns. Only the toast depends on the HUD being visible.
    if (Hud()) Hud()->Init_Character_Info();
    if (auto* toast = HudIsShowing() ? Combat.Show() : nullptr) toast->UI_Init(previous, next);
  });
  openers::Hud.CombatPower_Off.Bind(this, [this] { Combat.Close(); });
  openers::Hud.BOSS_Reward_Open_Popup_Init.Bind(this, [](const RewardData& reward) {
    if (Hud()) Hud()->Stage_Reward_Effect(reward);
  });
}

void HubPopupHost::BindScenePopups() {
  using enum POPUP_ENUM;
  using Close = const Delegate_Void&;
  // The manager is looked up on each call, not when binding, so no opener holds on to a pointer
  // from an earlier moment. The lambdas below copy this small function, which captures nothing
  // itself.
  const auto scene = [] { return UI_POPUPMANAGER_Script::Instance(); };
  openers::HudOpeners& hud = openers::Hud;
  hud.Stage_UI_Panel_Init.Bind(this, [=] { scene()->On_POPUP(PE_STAGE); });
  hud.Stage_Info_Popup_Init.Bind(
      this, [=](int stage) { scene()->On_POPUP(PE_STAGEINFO, {.sound = false, .number = stage}); });
  hud.Online_Reward_Popup_Init.Bind(this, [=](Close close) { scene()->On_POPUP(PE_ONLINEREWARD, {close}); });
  hud.MainStage_Fail_Panel_Init.Bind(this, [=] { scene()->Fail_POPUP(); });
  hud.Dungeon_Reward_Popup_Init.Bind(this, [=](const RewardData& reward) { scene()->Dungeon_Clear_POPUP(reward); });
  hud.Android_Kill_Popup_Init.Bind(
      this, [=](int step, int kill, int tempKill) { scene()->Android_Clear_POPUP(step, kill, tempKill); });
  hud.GuildDungeon_Popup_Init.Bind(
      this, [=](const BigInteger& before, const BigInteger& after) { scene()->Guild_Clear_POPUP(before, after); });
}

void HubPopupHost::PowerSave_Popup_Init(Delegate_Void close) {
  // Without a main screen, or if the popup can't be shown, nothing below has run yet and no state
  // needs undoing.
  auto* screen = Hud() ? PowerSave_Popup.Show() : nullptr;
  if (!screen) return;
  // Set before the popups are closed, because DisturbEffect_ON does nothing while this flag is up.
  // A popup that tries to restore the effects as it closes therefore can't light them behind the
  // power saving screen.
  Hub::instance().Powersavemode = true;
  PopupUIManager::SavingOn();
  CloseItemPopups();
  // Paused here and set up again at the end of Close_PowerSave_Popup. Both look at
  // Tutorial_Progress, so a player who is in no tutorial skips both.
  if (Hub::instance().Tutorial_Progress) screens::hooks::tutorial::Pause_Tutorial();
  Hud()->Powersave_ON();
  Hud()->SetActive(false);
  UI_POPUPMANAGER_Script::Instance()->Close_All_Force();
  screen->UI_Init(platform::Services::Current().device.LocalNow(), std::move(close));
  EffectEnable(false);
}

// Undoes PowerSave_Popup_Init. When the screen isn't showing it returns at once, so calling it a
// second time changes nothing.
void HubPopupHost::Close_PowerSave_Popup() {
  POWERSAVE_MODE_POPUP_Script* screen = PowerSave_Popup.showing();
  if (!screen) return;
  // Cleared before RestoreEffectsIfUncovered below, as DisturbEffect_ON would otherwise return
  // early and the effects would stay hidden.
  Hub::instance().Powersavemode = false;
  screen->Leave();
  Hud()->Powersave_Off();
  Hud()->SetActive(true);
  Hud()->Stage_Reward_Effect_Off();
  Hud()->New_Dot_Check();
  UI_POPUPMANAGER_Script::Instance()->Update_by_Stage();
  // Both the scene's popups and those of the layer above hear that saving is over. With false, the
  // duty is meant for the ones that are showing.
  UI_POPUPMANAGER_Script::Instance()->Tell(&ScreenContract::OnPowerSaveEnd, false);
  PopupUIManager::Tell(&ScreenContract::OnPowerSaveEnd, false);
  screens::RestoreEffectsIfUncovered();
  EffectEnable(true);
  // Comes last, when the HUD is active again and the effects have been restored, so the tutorial
  // is set up over the screen as the player will see it.
  if (Hub::instance().Tutorial_Progress) screens::hooks::tutorial::Set_Tutorial();
}

void HubPopupHost::Reconnect() const {
  CloseItemPopups();
  // The reply that the trial may be waiting for has gone with the connection.
  if (auto* trial = Free_Trial_Popup.showing()) trial->progress = false;
  UI_POPUPMANAGER_Script::Instance()->Reconnect();
}

// Runs a duty on the hub's five dialogs. With kept_too a popup that was opened once and has since
// closed is called as well, since its object is kept for reuse; without it, just those on screen.
// The banners, the power toast and the power saving screen are not told.
void HubPopupHost::Tell(ScreenDuty duty, bool kept_too) const {
  const auto tell = [&](auto& reused) {
    if (ScreenContract* popup = kept_too ? reused.made() : reused.showing()) (popup->*duty)();
  };
  tell(Resource_Popup);
  tell(ItemExplanation_Popup);
  tell(Hottime_Popup);
  tell(Free_Trial_Popup);
  tell(Review_Popup);
}

// Shared by power saving and reconnecting. The conversion popup belongs to the equipment openers,
// so it is closed through them and not through a member here.
void HubPopupHost::CloseItemPopups() const {
  openers::Equipment.Conversion_Close();
  Resource_Popup.Close();
  ItemExplanation_Popup.Close();
}

}  // namespace

REGISTER_COMPONENT(HubPopupHost);

void screens::TellHubPopups(ScreenDuty duty, bool kept_too) {
  const UI_POPUPMANAGER_Script* scene = UI_POPUPMANAGER_Script::Instance();
  // Does nothing when there is no scene popup manager, or when its node has no host.
  if (const HubPopupHost* host = scene ? scene->node()->Get<HubPopupHost>() : nullptr) host->Tell(duty, kept_too);
}
