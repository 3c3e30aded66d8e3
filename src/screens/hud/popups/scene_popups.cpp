/*
 * Keeps the game scene's popups on a stack and shows the results of a run outside it. OnCreate
 * indexes the popups by kind and binds the hooks through which other code reaches them. On_POPUP
 * pushes a kind; Off_Popup and Off_ForcePopup both take the newest off through RemoveTop, but only
 * Off_Popup can refuse, and only it runs the close callback. PopupRecord never shrinks, so popups
 * that were opened once and are now hidden can still be told of changes.
 */
#include "screens/hud/popups/scene_popups.h"

#include "base/log.h"

#include "account/hooks.h"
#include "foundation/save_data.h"
#include "openers/equipment.h"
#include "openers/hud.h"
#include "screens/hud/hooks.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/popups/online_rewards.h"
#include "screens/hud/shorthand.h"
#include "ui/back_key.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(UI_POPUPMANAGER_Script);

using enum POPUP_ENUM;
using Hub = UI_Manager_Script;

namespace {

void ShowCurrencyBar(bool shown) {
  if (screens::Hud()) screens::Hud()->Top_UI_Script->SetActive(shown);
}

}  // namespace

UI_POPUPMANAGER_Script& hud::Popups() { return *UI_POPUPMANAGER_Script::Instance(); }

void UI_POPUPMANAGER_Script::OnCreate() {
  // A manager that cannot claim the instance binds nothing, so it does not take the hooks from the
  // one that holds it.
  if (!ClaimInstance(this)) return;
  for (ScenePopup* popup : node()->GetAllBelow<ScenePopup>()) {
    // If two popups carry the same kind, the one found later takes the entry.
    UI_POPUPS[popup->kind] = popup;
    BackKey::Listen(popup, [popup] { popup->OnClick_Exit(); });
  }
  BindResults();
  Hub::Return_PopupCount.Bind(this, &UI_POPUPMANAGER_Script::Return_PopupCount);
  hud::hooks::panels::Block_UI_ON.Bind(this, &UI_POPUPMANAGER_Script::Block_UI_ON);
  hud::hooks::panels::Off_Popup.Bind(this, &UI_POPUPMANAGER_Script::Off_Popup);
  hud::hooks::panels::Online_Rewards_Changed.Bind(this, [this] {
    auto* online = dynamic_cast<ONLINE_REWARD_UI_Script*>(Find(POPUP_ENUM::PE_ONLINEREWARD));
    // A hidden list needs no redraw, because Open fills it afresh at the next opening.
    if (online && online->running()) online->Reward_List_Operation();
  });
  ui::hooks::scene_popups::Block_UI_OFF.Bind(this, &UI_POPUPMANAGER_Script::Block_UI_OFF);
  ui::hooks::scene_popups::Result_Shown.Bind(this, [this] {
    return Stage_Fail_Script->running() || Dungeon_Clear_Script->running() || Android_Result_Script->running() ||
           Guild_Result_Script->running();
  });
  ui::hooks::scene_popups::Init_Langauge.Bind(this, &UI_POPUPMANAGER_Script::Init_Langauge);
  account::hooks::scene_popups::Update_by_Stage.Bind(this, &UI_POPUPMANAGER_Script::Update_by_Stage);
  account::hooks::scene_popups::Change_Portrait.Bind(this, &UI_POPUPMANAGER_Script::Change_Portrait);
}

void UI_POPUPMANAGER_Script::BindResults() {
  hud::hooks::panels::Off_Fail.Bind(this, &UI_POPUPMANAGER_Script::Off_Fail);
  hud::hooks::panels::ShowStageReward.Bind(this, [this](const RewardData& reward, Vec2 from, Vec2 to, bool first) {
    RewardUI->SetActive(true);
    RewardUI->UI_Init(reward, from, to, first);
  });
  hud::hooks::panels::HideStageReward.Bind(this, [this] { RewardUI->OnClick_Exit(); });
  account::hooks::scene_popups::CloseAllWithResults.Bind(this, [this] {
    // The results go first: Off_Popup refuses while a dungeon's or android result is running, and
    // All_Close would then leave the stack standing.
    HideResults();
    All_Close();
    screens::RestoreEffectsIfUncovered();
  });
}

ScenePopup* UI_POPUPMANAGER_Script::Find(POPUP_ENUM kind) const {
  const auto found = UI_POPUPS.find(kind);
  return found == UI_POPUPS.end() ? nullptr : found->second.get();
}

void UI_POPUPMANAGER_Script::On_POPUP(POPUP_ENUM kind, const PopupRequest& request) {
  ScenePopup* popup = Find(kind);
  if (!popup) return ReportFault("The scene has no popup of the kind " + EnumName(kind));
  if (request.sound) SoundManager::i().Sound_SE_Play(ui::kOpenSound);
  if (!popup->currency_bar) ShowCurrencyBar(false);

  // The callback is kept by kind and not by stack entry, so opening a kind again replaces the one
  // it had.
  Close_Event[kind] = request.close;
  PopupList.push_back(kind);
  popup->SetActive(true);
  // A family keeps its popups in a box of its own, which comes to the front with the popup.
  for (Node* front = popup->node(); front != node(); front = front->parent()) front->MoveToLast();
  // The blocker is kept last among its siblings even while hidden, so that the popup just raised
  // does not end up above it.
  UI_Block->MoveToLast();
  Hub::DisturbEffect_OFF();
  // The insertion succeeds only for a kind not yet recorded, so `first` is true at its first
  // opening and false at the second. Open runs once the popup is active and on the stack, so a
  // popup that it opens in turn lands above it.
  popup->Open(request, PopupRecord.insert(kind).second);
}

void UI_POPUPMANAGER_Script::Fail_POPUP() const {
  if (Hub::instance().Powersavemode) return;
  Stage_Fail_Script->SetActive(true);
  Stage_Fail_Script->UI_Init();
}

void UI_POPUPMANAGER_Script::Dungeon_Clear_POPUP(const RewardData& reward) {
  PresentResult(*Dungeon_Clear_Script);
  Dungeon_Clear_Script->UI_Init(reward);
}

void UI_POPUPMANAGER_Script::Android_Clear_POPUP(int step, int kill, int tempKill) {
  PresentResult(*Android_Result_Script);
  Android_Result_Script->UI_Init(step, kill, tempKill);
}

void UI_POPUPMANAGER_Script::Guild_Clear_POPUP(const BigInteger& before, const BigInteger& after) {
  PresentResult(*Guild_Result_Script);
  Guild_Result_Script->UI_Init(before, after);
}

void UI_POPUPMANAGER_Script::PresentResult(const Component& result) {
  // This must precede showing the result, since a running dungeon or android result makes
  // Off_Popup refuse and the stack would stay open behind it.
  All_Close();
  result.SetActive(true);
  result.node()->MoveToLast();
  Hub::DisturbEffect_OFF();
}

bool UI_POPUPMANAGER_Script::Off_Popup(bool sound) {
  const Hub& hub = Hub::instance();
  // Only these two results hold the stack. The failed stage and the guild's result do not stop a
  // popup from closing.
  const bool result_showing = Dungeon_Clear_Script->running() || Android_Result_Script->running();
  if (PopupList.empty() || UI_Block->active() || result_showing || hub.Enchant_Progress || hub.Resource_On) {
    return false;
  }
  if (sound) SoundManager::i().Sound_SE_Play(ui::kCloseSound);
  // The callback may open the next popup, so the closed one leaves the stack first.
  const Delegate_Void on_close = Close_Event[PopupList.back()];
  // `on_close` is a copy, so a callback that opens the same kind again may replace its Close_Event
  // entry while it runs.
  RemoveTop();
  on_close();
  ui::hooks::hud::New_Dot_Check();
  screens::RestoreEffectsIfUncovered();
  return true;
}

void UI_POPUPMANAGER_Script::Off_ForcePopup() {
  if (PopupList.empty()) return;
  RemoveTop();
  screens::RestoreEffectsIfUncovered();
}

void UI_POPUPMANAGER_Script::RemoveTop() {
  // Every kind opened so far is told, including the one about to close, which is still active
  // here. Find is not null for them, because On_POPUP records a kind only after finding it.
  for (const POPUP_ENUM kind : PopupRecord) Find(kind)->OnExit_Check();
  Find(PopupList.back())->SetActive(false);
  PopupList.pop_back();
  ShowCurrencyBar(true);
}

void UI_POPUPMANAGER_Script::Close_All_Popup() {
  // The loop ends at the first false, which means an empty stack or a refusal, so popups may
  // remain. If a close callback opens another popup, the loop goes on to that one too.
  for (bool closed = true; closed;) closed = Off_Popup(true);
}

// Each pass removes one entry, and no close callback runs that could push another.
void UI_POPUPMANAGER_Script::Close_All_Force() {
  while (!PopupList.empty()) Off_ForcePopup();
}

void UI_POPUPMANAGER_Script::All_Close() {
  openers::Equipment.Conversion_Close();
  openers::Hud.Resource_Close();
  openers::Hud.Currency_Close();
  openers::Hud.Hottime_Close();
  openers::Hud.Review_Popup_Close();
  openers::Hud.Free_Trial_Popup_Close();
  PopupUIManager::CloseAllPopup();
  Close_All_Popup();
}

void UI_POPUPMANAGER_Script::Reconnect() {
  // The guild boss's result stays, and its countdown still leads back to the main stage.
  Off_Dungeon_Clear();
  Android_Result_Script->SetActive(false);
  // The two results and the blocker are taken down before the popups, because Off_Popup refuses
  // while any of them is up.
  Block_UI_OFF();
  Close_All_Popup();
  // Popups that were opened before and are now hidden are set up anew too, as they keep their
  // content between openings.
  Tell(&ScreenContract::InitUI, true);
}

void UI_POPUPMANAGER_Script::Off_Fail() const { Stage_Fail_Script->SetActive(false); }

void UI_POPUPMANAGER_Script::Off_Dungeon_Clear() const { Dungeon_Clear_Script->SetActive(false); }

void UI_POPUPMANAGER_Script::HideResults() const {
  Off_Dungeon_Clear();
  Android_Result_Script->SetActive(false);
  Guild_Result_Script->SetActive(false);
}

void UI_POPUPMANAGER_Script::Block_UI_ON() const {
  UI_Block->SetActive(true);
  UI_Block->MoveToLast();
}

void UI_POPUPMANAGER_Script::Block_UI(bool on) {
  if (UI_POPUPMANAGER_Script* popups = Instance()) on ? popups->Block_UI_ON() : popups->Block_UI_OFF();
}

std::vector<ScenePopup*> UI_POPUPMANAGER_Script::ShowingPopups() const {
  std::vector<ScenePopup*> showing;
  for (const auto& [kind, popup] : UI_POPUPS) {
    if (popup->node()->active()) showing.push_back(popup);
  }
  return showing;
}

void UI_POPUPMANAGER_Script::Tell(ScreenDuty duty, bool kept_too) const {
  for (const auto& [kind, popup] : UI_POPUPS) {
    // A showing popup is always called. A hidden one is called only if `kept_too` is set and it
    // has been opened before; one never opened is left alone.
    if (popup && (popup->node()->active() || (kept_too && PopupRecord.contains(kind)))) (popup.get()->*duty)();
  }
  screens::TellHubPopups(duty, kept_too);
}

void UI_POPUPMANAGER_Script::Update_by_Stage() const {
  Tell(&ScreenContract::On_Update, false);
  PopupUIManager::Tell(&ScreenContract::On_Update, false);
  // An advert's claim that could not go out when it was paid goes now.
  Hub::instance().AD_Result_Check();
}

void UI_POPUPMANAGER_Script::Change_Portrait() const {
  for (ScenePopup* popup : ShowingPopups()) popup->Init_ProfileImg();
}

void UI_POPUPMANAGER_Script::Init_Langauge() const {
  Tell(&ScreenContract::OnLanguage, true);
  Block_UI_OFF();
}
