// The settings: the game's own settings, the account, and what the game is.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/save_data.h"
#include "ui/popups/popup_base.h"

// "SETTING_UI_Panel". Every setting is a field of the local settings record, saved as soon as it changes.
class SettingUIManager : public PopupUIBase {
 public:
  static SettingUIManager* Open();

  void OpenUI() override;
  void UpdateUI() override;
  void OnLanguage() override;

  void ChangePanel(int index);
  // Takes the slider's value; 0 counts as muted and switches the pair of sound pictures.
  void OnChangeBFMVolume(float volume);
  void OnClickBGMVolume(bool on);
  void OnChangeVFXVolume(float volume);
  void OnClickVFXVolume(bool on);
  void OnClickEffect();
  void OnClickDamage();
  void OnClickVibration();
  void OnClickPush();
  void OnClickNightPush();
  // The index is a place in the list of power-saving times, not a number of minutes.
  void OnClickPowerTime(int index);
  void OnClickTaklBubble(bool value);
  void OnClickDungeonIntro(bool value);
  void OnClickCamera(bool value);
  void OnClickResolution(int index);
  void OnClickGuild(bool value);
  void OpenLanguageSetting();
  void OpenDeleteAccount();
  void OnClickLink();
  void OnClickLogout();
  void OnClickCopyAccId();
  // The information panel's links lead nowhere yet.
  void OpenDiscode() {}
  void OpenTwitter() {}
  void OpenFacebook() {}
  void OpenMedium() {}
  void OpenSupport() {}
  void OpenUserAgreement() {}
  void OpenPrivacyPolicy() {}

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void LoadGameSetting();
  void CheckAccount();
  // Ends the wait that OnClickLink began and shows the account again.
  void ResultLink();
  static void LogOut();
  void ShowPowerLabels();
  static void ShowPair(const std::vector<Ref<Node>>& marks, bool on);
  static void ShowOnly(const std::vector<Ref<Node>>& marks, int index);
  // A setting of two choices, with its marks.
  static void Choose(const std::vector<Ref<Node>>& marks, bool SAVE_DATA::*field, bool value);

  WIDGET(Node, settingPanel);
  WIDGET(Node, accountPanel);
  WIDGET(Node, infoPanel);
  // One mark for each panel, in the order settings, account, information.
  WIDGET_LIST(Node, panelOnImage);
  // Needs five marks, in this order: effects, damage, vibration, push, night push. The code
  // reaches them by number, without a check of the size.
  WIDGET_LIST(Node, settingOnImage);
  WIDGET(Text, curLanguage);
  WIDGET_LIST(Node, bgmSoundImage);
  WIDGET_LIST(Node, vfxSoundImage);
  WIDGET(Slider, bgmSlider);
  WIDGET(Slider, vfxSlider);
  WIDGET(Text, accIdText);
  WIDGET(Text, nickNameText);
  WIDGET(Node, googleAccount);
  WIDGET(Node, gameCenterAccount);
  WIDGET(Node, guestAccount);
  WIDGET(Node, loginGoogle);
  WIDGET(Node, loginGameCenter);
  // Shown for a Google or Apple login, while linkButton is shown for a guest; the two are never
  // switched on together.
  WIDGET(Node, logoutButton);
  WIDGET(Node, linkButton);
  WIDGET(Text, serverName);
  WIDGET(Text, loginIDText);
  WIDGET_LIST(Node, powerSavingImage);
  // At most four labels, one for each time above 0.
  WIDGET_LIST(Text, powerText);
  // The place of a mark here is the very number saved as Screen_Resolution.
  WIDGET_LIST(Node, resolutionObj);
  WIDGET_LIST(Node, talkBubbleImage);
  WIDGET_LIST(Node, dungeonIntroImage);
  WIDGET_LIST(Node, cameraShowImage);
  WIDGET_LIST(Node, guildImage);

  // What the music button sets when it turns the sound on. OnCreate replaces it if the option
  // table has its rows.
  float bgmBasicVolume = 0.5f;
  float vfxBasicVolume = 0.5f;
  // True from the tap on the link button until an answer or the timeout; further taps do nothing
  // meanwhile.
  bool linkDelay = false;
  // Seconds waited so far. It has a meaning only while linkDelay is true, and each new link starts
  // it from 0.
  double linkTime = 0;
};
