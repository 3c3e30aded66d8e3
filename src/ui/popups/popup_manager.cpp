/*
 * Keeps two lists of open popups, one for each layer with the newest at the back, and works out
 * from them what is visible. `Open` takes a preloaded instance, else a kept one, else builds one
 * from the template; `Present` then lists it, shows it and calls its `OpenUI`. `ClosePopup` takes
 * it off again and hides or destroys it. Changes to the lists are followed by
 * `RefreshAllPopupDepth`. A destroyed popup reads as null in the lists until `ForgetDestroyed`
 * removes it.
 */
#include "ui/popups/popup_manager.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/scene/engine.h"
#include "engine/templates/templates.h"
#include "ui/hooks.h"
#include "ui/hub/ui_manager.h"
#include "ui/loading/loading_ui.h"
#include "ui/sound_manager.h"
#include "ui/widgets/hold_button.h"

REGISTER_COMPONENT(PopupUIManager);

namespace {

constexpr std::string_view kGameScene = "1_GamePlay_Scene";

void SetShown(PopupUIBase& popup, bool shown) {
  if (popup.popupType != PopupType::CanvasGroup) return popup.SetActive(shown);
  // The node may have been deactivated, and `Enable` does not activate it. Hiding goes through
  // `Enable` alone, so such a popup stays active.
  if (shown) popup.SetActive(true);
  popup.Enable(shown);
}

PopupUIBase* FindIn(const std::vector<Ref<PopupUIBase>>& list, std::string_view name) {
  const auto found = std::ranges::find_if(list, [name](PopupUIBase* popup) { return popup && popup->Compare(name); });
  return found == list.end() ? nullptr : found->get();
}

bool IsListed(const std::vector<Ref<PopupUIBase>>& list, const PopupUIBase* popup) {
  return std::find(list.begin(), list.end(), popup) != list.end();
}

// Bypasses `CloseUI`, so there is no sound, no close callback and no regard for `serverDelay`.
// Each pass takes the front entry off, even a null one, as `ClosePopup` purges those first.
void CloseEach(std::vector<Ref<PopupUIBase>>& list) {
  while (!list.empty()) PopupUIManager::ClosePopup(list.front());
}

}  // namespace

PopupUIManager& PopupUIManager::Instance() {
  // Building the template runs `OnCreate`, which claims the instance that the next line returns.
  if (!InstanceOf<PopupUIManager>()) Instantiate("Persistent_UI", Node::PersistentRoot());
  return *InstanceOf<PopupUIManager>();
}

void PopupUIManager::OnCreate() {
  // A manager that fails to claim the place must not add the scene listener or bind the hooks a
  // second time.
  if (!ClaimInstance(this)) return;
  node()->KeepAcrossScenes();
  Engine::Current().scene_loaded.Add(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
  isMainScene = Engine::Current().scene_name() == kGameScene;
  BindHooks();
  // These two answer the lower layers from the start as well.
  SoundManager::i();
  UI_Manager_Script::instance();
}

void PopupUIManager::OnSceneLoaded(const std::string& scene) {
  isMainScene = scene == kGameScene;
  ForgetDestroyed();
  for (const Node* placed : Engine::Current().scene_root()->Subtree()) {
    PopupUIBase* popup = placed->tag() == "Popup" ? placed->Get<PopupUIBase>() : nullptr;
    if (!popup) continue;
    // A popup placed in the scene becomes the kept instance of its name, so `Open` shows it
    // instead of building one from the template.
    Keep(placed->name(), *popup);
    SetShown(*popup, false);
  }
}

void PopupUIManager::ForgetDestroyed() {
  std::erase(popupList, nullptr);
  std::erase(systemList, nullptr);
}

PopupUIBase* PopupUIManager::LoadPrefab(const std::string& name) {
  // The canvas depends on the popup's layer, which is known only from the instance, so it is built
  // under `Staging` first and moved afterwards.
  Node* instance = Instantiate(name, Staging);
  if (!instance) return nullptr;
  PopupUIBase* popup = instance->Get<PopupUIBase>();
  Node* canvas = nullptr;
  if (popup) {
    canvas = popup->popupLayer == PopupLayer::System ? systemCanvas.get() : UI_Manager_Script::Camera_Type_Transform();
  }
  // Reached by a template without a popup component too; the instance is destroyed so that none is
  // left behind in `Staging`.
  if (!canvas) {
    instance->Destroy();
    return nullptr;
  }
  instance->SetParent(canvas);
  return popup;
}

PopupUIManager::PopupList& PopupUIManager::ListOf(const PopupUIBase& popup) {
  return popup.popupLayer == PopupLayer::System ? systemList : popupList;
}

PopupUIBase* PopupUIManager::Kept(const std::string& name) const {
  PopupUIBase* kept = stayPopupDictionary.ValueOr(name);
  return kept ? kept : systemStayDic.ValueOr(name).get();
}

void PopupUIManager::Keep(const std::string& name, PopupUIBase& popup) {
  // The first live instance under a name stays. Type `Destory` is left out, since closing destroys
  // the node.
  if (popup.popupType == PopupType::Destory || Kept(name)) return;
  (popup.popupLayer == PopupLayer::System ? systemStayDic : stayPopupDictionary)[name] = &popup;
}

void PopupUIManager::HideMainScreenEffects() const {
  // With both lists filled, the opening that filled the second one has already made this call.
  if (popupList.empty() || systemList.empty()) UI_Manager_Script::DisturbEffect_OFF();
}

PopupUIBase* PopupUIManager::Open(const std::string& name) {
  PopupUIBase* popup = backPopupDic.ValueOr(name);
  // Once opened it no longer counts as preloaded; from here on `Keep` makes it findable by name.
  backPopupDic.erase(name);
  if (!popup) popup = Kept(name);
  if (!popup) {
    // A popup of type `Destory` is never kept, so one that is still open under this name is closed
    // before another is built.
    ClosePopup(name);
    popup = LoadPrefab(name);
  }
  if (!popup) return nullptr;
  HideMainScreenEffects();
  Keep(name, *popup);
  Present(*popup, ListOf(*popup));
  return popup;
}

void PopupUIManager::Present(PopupUIBase& popup, PopupList& list) {
  // Opening a popup that is already open runs its `OpenUI` again but leaves its place in the list
  // and on the canvas. One notice replaces another this way.
  const bool already_open = IsListed(popupList, &popup) || IsListed(systemList, &popup);
  if (!already_open) {
    list.emplace_back(&popup);
    popup.node()->MoveToLast();
  }
  // Shown first, so that `OpenUI` works on an active node.
  SetShown(popup, true);
  popup.OpenUI();
  if (!already_open) RefreshAllPopupDepth();
}

PopupUIBase* PopupUIManager::OpenPopup(std::string_view name) {
  ui::hooks::scene_popups::Block_UI_OFF();
  return OpenUI<PopupUIBase>(name);
}

PopupUIBase* PopupUIManager::OpenPopupAction(std::string_view name, Delegate_Void on_close) {
  PopupUIBase* popup = OpenUI<PopupUIBase>(name);
  if (popup) popup->SetCloseAction(std::move(on_close));
  return popup;
}

PopupUIBase* PopupUIManager::Preload(const std::string& name) {
  // Asking again before it is opened returns the same instance. It waits hidden, and its `OpenUI`
  // has not run.
  if (PopupUIBase* waiting = backPopupDic.ValueOr(name)) return waiting;
  PopupUIBase* popup = LoadPrefab(name);
  if (!popup) return nullptr;
  SetShown(*popup, false);
  backPopupDic[name] = popup;
  return popup;
}

bool PopupUIManager::OpenPreloaded(const std::string& key, PopupUIBase* popup) {
  // Null is ruled out first, because an unknown key yields null as well and would compare equal. A
  // popup that has been opened since it was preloaded fails the second test.
  if (!popup || backPopupDic.ValueOr(key) != popup) return false;
  backPopupDic.erase(key);
  HideMainScreenEffects();
  // Goes on the system list whatever its own layer says, so closing has to look in both lists.
  Present(*popup, systemList);
  return true;
}

PopupUIBase* PopupUIManager::OpenTicker() {
  // Built once and reused. It is not put on either list, so `CloseLast`, `Contains` and the depth
  // refresh do not see it.
  if (!gameNotice) gameNotice = LoadPrefab(EnumName(PopupEnum::INSPECTION_NOTICE_UI_Panel));
  if (gameNotice) gameNotice->OpenUI();
  return gameNotice;
}

void PopupUIManager::ClosePopup(PopupUIBase* popup) {
  PopupUIManager& manager = Instance();
  manager.ForgetDestroyed();
  // The purge comes before this test, so a call with null still removes dead entries, which
  // `CloseEach` needs.
  if (!popup) return;
  std::erase(manager.popupList, popup);
  std::erase(manager.systemList, popup);
  SetShown(*popup, false);
  if (popup->popupType == PopupType::Destory) popup->node()->Destroy();
  // The effects return only in the game scene, and only once no system popup is open and nothing
  // else covers the main screen.
  if (manager.isMainScene && manager.systemList.empty() && UI_Manager_Script::NothingCoversMainScreen()) {
    UI_Manager_Script::DisturbEffect_ON();
  }
  manager.RefreshAllPopupDepth();
}

void PopupUIManager::ClosePopup(std::string_view name) {
  if (PopupUIBase* popup = FindOpen(name)) ClosePopup(popup);
}

void PopupUIManager::CloseAllPopup() { CloseEach(Instance().popupList); }

void PopupUIManager::CloseForcePopup() {
  CloseEach(Instance().systemList);
  CloseAllPopup();
}

void PopupUIManager::CloseLast() {
  ForgetDestroyed();
  const PopupList& list = systemList.empty() ? popupList : systemList;
  // System popups go first. A locked one at the back stops the call; the popup beneath is not
  // closed in its place. This goes through `CloseUI`, so `serverDelay` and the close callback
  // count here.
  if (!list.empty() && !list.back()->isLock) list.back()->CloseUI();
}

PopupUIBase* PopupUIManager::FindOpen(std::string_view name) {
  PopupUIBase* found = FindIn(Instance().systemList, name);
  return found ? found : FindIn(Instance().popupList, name);
}

bool PopupUIManager::Contains(std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [](std::string_view name) { return Contains(name); });
}

bool PopupUIManager::ToastsGoLow() {
  const auto low = [](PopupUIBase* popup) { return popup && popup->isToastLow; };
  return std::ranges::any_of(Instance().systemList, low) || std::ranges::any_of(Instance().popupList, low);
}

int PopupUIManager::GetPopupCount() {
  Instance().ForgetDestroyed();
  return CountOf(Instance().popupList);
}

void PopupUIManager::RefreshAllPopupDepth() {
  // Walks a copy, as `UpdateUI` may open or close popups; the second test skips those closed
  // meanwhile.
  for (PopupUIBase* popup : PopupList(popupList)) {
    if (popup && IsListed(popupList, popup)) popup->UpdateUI();
  }
  // Needed again after the updates, because the next line uses the entries without a null test.
  ForgetDestroyed();
  isShopOn = std::ranges::any_of(popupList, [](PopupUIBase* popup) { return popup->isShopUI; });

  // Tells whether the newest popup may show over the static ones. Take Bag, Static, Shop, opened
  // in that order and none a duplicate: Bag is hidden, Static is shown and moved to the front, and
  // Shop is hidden although it is the newest. If Static is a duplicate, Shop shows as well; if
  // Shop is one, Bag shows.
  bool top_visible = true;
  for (PopupUIBase* popup : PopupList(popupList)) {
    if (!popup || !IsListed(popupList, popup)) continue;
    // Read anew in each pass, since showing a popup can change the list. It is not empty here, as
    // `popup` was just found in it.
    const PopupUIBase* top = popupList.back();
    SetShown(*popup, popup->isStatic || (popup == top ? top_visible : top->isDuplicate));
    if (!popup->isStatic) continue;
    popup->node()->MoveToLast();
    top_visible = top_visible && popup->isDuplicate;
  }
  // A notice that ends the game must not be buried under a spinner.
  for (PopupUIBase* popup : systemList) {
    if (popup && popup->isStatic) popup->node()->MoveToLast();
  }
}

void PopupUIManager::UpdateAllPopup() {
  Instance().RefreshAllPopupDepth();
  UpdateUpgradeUI();
}

void PopupUIManager::EnterInit() {
  HoldButton::DropPress();
  PopupUIManager& manager = Instance();
  if (manager.relicUI) manager.relicUI->InitUI();
  if (manager.upgradeItemUI) manager.upgradeItemUI->InitUI();
  Tell(&ScreenContract::InitUI);
  UpdateAllPopup();
}

void PopupUIManager::Language() {
  for (const PopupUIBase* popup : Instance().stayPopupDictionary.Values()) {
    // This type stays active while closed, so it is switched off and on to run what depends on
    // activation.
    if (!popup || popup->popupType != PopupType::CanvasGroup) continue;
    popup->SetActive(false);
    popup->SetActive(true);
  }
  Tell(&ScreenContract::OnLanguage);
  ui::hooks::scene_popups::Init_Langauge();
  ui::hooks::hud::Language_Init();
}

void PopupUIManager::Tell(ScreenDuty duty, bool kept_too) {
  PopupUIManager& manager = Instance();
  manager.ForgetDestroyed();
  std::vector<PopupUIBase*> told;
  const auto tell = [&](PopupUIBase* popup) {
    // A kept popup can be open as well, and this makes sure that it is told once. The lists are
    // copied below because a duty may change them.
    if (!popup || std::ranges::find(told, popup) != told.end()) return;
    told.push_back(popup);
    (popup->*duty)();
  };
  for (PopupUIBase* popup : PopupList(manager.systemList)) tell(popup);
  for (PopupUIBase* popup : PopupList(manager.popupList)) tell(popup);
  if (!kept_too) return;
  for (PopupUIBase* popup : manager.stayPopupDictionary.Values()) tell(popup);
}

void PopupUIManager::UpdateUpgradeUI() {
  if (BasicUIBase* panel = Instance().upgradeItemUI) panel->UpdateUI(false);
}

void PopupUIManager::UpdateRelicUI() {
  if (BasicUIBase* panel = Instance().relicUI) panel->UpdateUI(false);
}

NoticeVC& PopupUIManager::Notice() {
  Ref<NoticeVC>& toast = Instance().noticeUI;
  if (!toast) toast = dynamic_cast<NoticeVC*>(Instance().LoadPrefab(EnumName(PopupEnum::NOTICE_MESSAGE_UI_Panel)));
  // While `serverDelay` is set, the toast is returned as it stands, without another `OpenUI`.
  if (!toast->serverDelay) {
    toast->SetActive(true);
    toast->OpenUI();
  }
  return *toast;
}

LoadingUI& PopupUIManager::LoadingScreen() {
  const std::string name = EnumName(PopupEnum::Loading_UI);
  PopupUIBase* screen = Kept(name);
  // Before the first opening this preloads the screen, and `Open` later presents that same
  // instance. Its `OpenUI` then hides the bar and stops the tips again, so those are set after
  // opening.
  return *Ref(dynamic_cast<LoadingUI*>(screen ? screen : Preload(name)));
}

void PopupUIManager::LoadingEnable(bool shown) { LoadingScreen().LoadingEnable(shown); }

// The scale is 0 to 100: 50 fills half of the bar. The cast guards the range of `int`, not that
// scale.
void PopupUIManager::LoadingPercent(float percent) { LoadingScreen().LoadingPercent(SaturateCast<int>(percent)); }

void PopupUIManager::LoadingText() { LoadingScreen().TextOn(); }

void PopupUIManager::ShutDown() { Engine::Current().Quit(); }
