#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "foundation/step_order.h"
#include "protocol/messages/ids.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_base.h"
#include "ui/popups/popup_enum.h"
#include "ui/popups/toast.h"

class LoadingUI;

// Opens popups by the name of their template, stacks them on two layers and keeps them for reuse. It also reads the
// back key and starts power saving. One lives for the whole run; the template "Persistent_UI" holds it.
class PopupUIManager : public Component {
 public:
  // Made on first use where the first scene has not brought it.
  static PopupUIManager& Instance();

  // Null when the popup cannot be loaded, and when it is no T (it is open all the same).
  template <class T>
  static T* OpenUI(std::string_view name) {
    return dynamic_cast<T*>(Instance().Open(std::string(name)));
  }
  template <class T>
  static T* OpenUI(PopupEnum popup) {
    return OpenUI<T>(EnumName(popup));
  }
  template <class T>
  static T* OpenUI(std::string_view name, Delegate_Void on_close) {
    return dynamic_cast<T*>(OpenPopupAction(name, std::move(on_close)));
  }
  // Also lifts the input blocker of the scene's popups.
  static PopupUIBase* OpenPopup(std::string_view name);
  static PopupUIBase* OpenPopup(PopupEnum popup) { return OpenUI<PopupUIBase>(popup); }
  static PopupUIBase* OpenPopupAction(std::string_view name, Delegate_Void on_close);

  // Loads a popup hidden, for a later `OpenUI` or `OpenBackUI`.
  template <class T = PopupUIBase>
  static T* ReadyUI(std::string_view name) {
    return dynamic_cast<T*>(Instance().Preload(std::string(name)));
  }
  template <class T = PopupUIBase>
  static T* ReadyUI(PopupEnum popup) {
    return ReadyUI<T>(EnumName(popup));
  }
  // Shows a pre-loaded popup and lists it on the system layer. Null if it is not pre-loaded.
  template <class T>
  static T* OpenBackUI(std::string_view key, T* popup) {
    return Instance().OpenPreloaded(std::string(key), popup) ? popup : nullptr;
  }

  // These run neither the close callback nor the sound; `PopupUIBase::CloseUI` does.
  static void ClosePopup(PopupUIBase* popup);
  static void ClosePopup(std::string_view name);
  static void ClosePopup(PopupEnum popup) { ClosePopup(EnumName(popup)); }
  // The popup layer only.
  static void CloseAllPopup();
  // Both layers.
  static void CloseForcePopup();
  // What the back key does to the top popup.
  void CloseLast();

  // The open popup of that name, or null.
  static PopupUIBase* FindOpen(std::string_view name);
  static bool Contains(std::string_view name) { return FindOpen(name) != nullptr; }
  static bool Contains(std::initializer_list<std::string_view> names);
  // Of the popup layer.
  static int GetPopupCount();
  // Whether an open popup of either layer asks toasts to show lower down.
  static bool ToastsGoLow();

  void RefreshAllPopupDepth();
  static void UpdateAllPopup();
  // After the game has been entered.
  static void EnterInit();
  // After a change of language: the popups of both managers and the main screen follow it.
  static void Language();
  // Calls that duty on every open popup of both layers, and on every kept one with `kept_too`, once each.
  static void Tell(ScreenDuty duty, bool kept_too = true);
  static void UpdateUpgradeUI();
  static void UpdateRelicUI();

  // Opens "Notice_Popup_UI" for the caller to fill.
  static NoticePopup& OpenNotice();
  static void ErrorNotice(ErrorCode code);
  static void ErrorNotice(NotiType type, const std::string& message);
  // The toast, for the caller to give a text.
  static NoticeVC& Notice();
  // Asks whether to leave the dungeon or boss fight on show; the HUD's leave button and the back key ask alike.
  static void AskToLeaveMode(Lifetime owner);
  // Opens the server-notice ticker, which stands in no list.
  template <class T = PopupUIBase>
  T* GameNotice() {
    return dynamic_cast<T*>(OpenTicker());
  }

  // The loading screen's bar and tips.
  void LoadingEnable(bool shown);
  void LoadingPercent(float percent);
  void LoadingText();

  static void SavingOn();
  void SavingOff() { isSavingMode = false; }
  static void ShutDown();

  // Panels of the game scene, which register themselves.
  Ref<BasicUIBase> upgradeItemUI;
  Ref<BasicUIBase> relicUI;
  bool isCloseStop = false;                   // the back key is ignored
  bool isShopOn = false;                      // a shop screen is open
  bool serverDelay = false;                   // a busy flag that several screens share
  bool UI_View_Camera_Setting_Check = false;  // a development switch of the battle camera

 private:
  using PopupList = std::vector<Ref<PopupUIBase>>;
  using PopupMap = OrderedMap<std::string, Ref<PopupUIBase>>;

  void OnCreate() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kPopups); }
  void OnUpdate() override;
  void BindHooks();
  void OnSceneLoaded(const std::string& scene);

  PopupUIBase* LoadPrefab(const std::string& name);
  PopupUIBase* Open(const std::string& name);
  PopupUIBase* Preload(const std::string& name);
  bool OpenPreloaded(const std::string& key, PopupUIBase* popup);
  PopupUIBase* OpenTicker();
  PopupUIBase* Kept(const std::string& name) const;
  void Keep(const std::string& name, PopupUIBase& popup);
  void Present(PopupUIBase& popup, PopupList& list);
  void HideMainScreenEffects() const;
  PopupList& ListOf(const PopupUIBase& popup);
  void ForgetDestroyed();
  LoadingUI& LoadingScreen();

  void OnBackKey();
  void OnBackKeyWithNothingOpen();
  void CountIdleTime();

  WIDGET(Node, systemCanvas);
  // Inactive, so that a new popup is not created before it is on its canvas.
  WIDGET(Node, Staging);

  // The open popups, oldest first.
  PopupList popupList;
  PopupList systemList;
  PopupMap stayPopupDictionary;
  PopupMap systemStayDic;
  PopupMap backPopupDic;
  Ref<NoticeVC> noticeUI;
  Ref<PopupUIBase> gameNotice;

  float time = 0;  // idle seconds
  bool isMainScene = false;
  bool isSavingMode = false;
};
