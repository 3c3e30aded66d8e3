// Choosing the game's language, and deleting the account.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "platform/device_language.h"
#include "protocol/messages/ids.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/priv_slot_ui.h"

// One language, named in its own words.
class LanguageSlotUI : public PrivSlotUI<DeviceLanguage> {
 public:
  void Initialize(DeviceLanguage value, int num) override;
  void SetActive(bool value) { activeObj->SetActive(value); }
  void SetText(const std::string& text);

 private:
  WIDGET(Node, activeObj);
  WIDGET_LIST(Text, languageText);
};

// "LANGUAGE_SETTING_UI_Panel". A pick is kept only once it is confirmed; then every open screen switches to it.
class LanguageUIManager : public PopupUIBase {
 public:
  static LanguageUIManager* Open();

  void OpenUI() override;
  void UpdateUI() override;
  void ChangeLanguage(DeviceLanguage lan, int index);
  void OpenChangePopup();
  void CloseChangePopup();
  void ChangeLanguage();

  DeviceLanguage picked() const { return language; }

 private:
  void OnCreate() override;
  void Active();

  WIDGET(Text, curLanguageText);
  WIDGET(Node, content);
  WIDGET(Node, popup);
  std::vector<Ref<LanguageSlotUI>> slot;
  DeviceLanguage language{};
  bool isSetting = false;
};

// "DELETE_ACCOUNT_UI_Panel". The player types the phrase shown to confirm; the account then goes, and the game
// returns to its first scene.
class DeleteAccountUIManager : public PopupUIBase {
 public:
  static DeleteAccountUIManager* Open();

  void OpenUI() override;
  void CheckInputField(const std::string& text);
  void OnClick();

 private:
  WIDGET(Text, targetText);
  WIDGET(TextInput, inputText);
  WIDGET(Node, changeButton);
};
