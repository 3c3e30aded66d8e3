/*
 * Shows the local settings record, the account and the language on a popup of three panels, and
 * writes a changed setting back at once. Opening reads the record into marks and sliders; after
 * that a tap or a slider move changes the mark and the field together and then saves. Some
 * switches take their next state from the mark itself, so LoadGameSetting has to run before the
 * first tap. Linking an account is the step that waits: a flag and a timer, watched in OnUpdate,
 * end it with an answer or a timeout. Logging out also rewrites the save before the title comes
 * back.
 */
#include "screens/social/settings_popup.h"

#include <algorithm>

#include "account/chat/chat_server.h"
#include "account/shorthand.h"
#include "base/numbers.h"
#include "boot/boot_support.h"
#include "boot/services/firebase_login.h"
#include "boot/services/firebase_sdk.h"
#include "engine/input/text_entry.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/build_settings.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/error.h"
#include "foundation/text_keys/ui.h"
#include "screens/hud/badges.h"
#include "screens/social/language_popup.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(SettingUIManager);
REGISTER_ACTIONS(&SettingUIManager::ChangePanel, &SettingUIManager::OnChangeBFMVolume,
                 &SettingUIManager::OnClickBGMVolume, &SettingUIManager::OnChangeVFXVolume,
                 &SettingUIManager::OnClickVFXVolume, &SettingUIManager::OnClickEffect,
                 &SettingUIManager::OnClickDamage, &SettingUIManager::OnClickVibration, &SettingUIManager::OnClickPush,
                 &SettingUIManager::OnClickNightPush, &SettingUIManager::OnClickPowerTime,
                 &SettingUIManager::OnClickTaklBubble, &SettingUIManager::OnClickDungeonIntro,
                 &SettingUIManager::OnClickCamera, &SettingUIManager::OnClickResolution,
                 &SettingUIManager::OnClickGuild, &SettingUIManager::OpenLanguageSetting,
                 &SettingUIManager::OpenDeleteAccount, &SettingUIManager::OnClickLink, &SettingUIManager::OnClickLogout,
                 &SettingUIManager::OnClickCopyAccId, &SettingUIManager::OpenDiscode, &SettingUIManager::OpenTwitter,
                 &SettingUIManager::OpenFacebook, &SettingUIManager::OpenMedium, &SettingUIManager::OpenSupport,
                 &SettingUIManager::OpenUserAgreement, &SettingUIManager::OpenPrivacyPolicy);

namespace {

// Counted in Clock::Delta time by OnUpdate; at exactly 15 the wait still goes on.
constexpr double kLinkSeconds = 15;
// In seconds, and in the order of the marks in powerSavingImage. PowerIndex, ShowPowerLabels and
// OnClickPowerTime all count on this order, with 0 in front of the four timed entries.
constexpr std::array kSleepTimes = {0, GameConst::SLEEP_MODE_5_MIN, GameConst::SLEEP_MODE_10_MIN,
                                    GameConst::SLEEP_MODE_15_MIN, GameConst::SLEEP_MODE_20_MIN};

// Gives the record itself, so an assignment through it changes the settings in memory; Keep must
// follow to store them.
SAVE_DATA& Settings() { return SaveData_Script::Save_Data(); }
void Keep() { SaveData_Script::Save(true); }

// The mark of a power-saving time; the ten minutes stand for any time that is not offered.
int PowerIndex(int seconds) {
  // The 2 is the place of SLEEP_MODE_10_MIN in kSleepTimes and has to change if the list is
  // reordered. A stored 0 gives mark 0.
  const auto found = std::ranges::find(kSleepTimes, seconds);
  return found == kSleepTimes.end() ? 2 : static_cast<int>(found - kSleepTimes.begin());
}

}  // namespace

SettingUIManager* SettingUIManager::Open() {
  return PopupUIManager::OpenUI<SettingUIManager>(PopupEnum::SETTING_UI_Panel);
}

void SettingUIManager::OnCreate() {
  const auto& rows = DataTables::instance().GameOption_DataTable.SettingInfoList;
  // Row 0 gives the music volume and row 1 the effects volume. With fewer than two rows both keep
  // the defaults from the header.
  if (rows.size() >= 2) {
    bgmBasicVolume = rows[0].VolumeValue;
    vfxBasicVolume = rows[1].VolumeValue;
  }
}

void SettingUIManager::OpenUI() {
  ChangePanel(0);
  LoadGameSetting();
  CheckAccount();
  PopupUIBase::OpenUI();
  const bool develop = ClientBuildSetting::Instance().buildType == BuildType::Develop;
  // Only a develop build shows the login id; elsewhere the label is emptied.
  loginIDText->SetText(develop ? Store().LoginId : "");
  ShowPowerLabels();
  UpdateUI();
}

void SettingUIManager::ShowPowerLabels() {
  for (int i = 0; i < CountOf(powerText); ++i) {
    // Label i belongs to entry i + 1, because the leading 0 has no label. The division turns
    // seconds into minutes: an entry of 300 would read as 5. A fifth label would reach past the
    // end of kSleepTimes.
    powerText[i]->SetText(Localize::Format("UI", ui_text::kMinutesLongText, kSleepTimes[i + 1] / 60.0));
  }
}

void SettingUIManager::UpdateUI() {
  accIdText->SetText(std::to_string(Store().AccId));
  nickNameText->SetText(Store().NickName);
  const auto& languages = DataTables::instance().GameOption_DataTable.UsableLanguageList;
  // Without a row for the current language the line is still written, with an empty name in it.
  const cUsableLanguageList* row = languages.Find(&cUsableLanguageList::UsableLanguage, Localize::curLanguage());
  curLanguage->SetText(
      Localize::Format("UI", ui_text::kLanguageText, row ? Localize::Format("NAME", row->LanguageName) : ""));
}

void SettingUIManager::OnLanguage() {
  // Needed here because the server name that CheckAccount writes is a localized text too.
  CheckAccount();
  ShowPowerLabels();
  UpdateUI();
}

void SettingUIManager::ChangePanel(int index) {
  // Any other index would hide all three panels, so it is ignored and the present panel stays.
  if (index < 0 || index > 2) return;
  settingPanel->SetActive(index == 0);
  accountPanel->SetActive(index == 1);
  infoPanel->SetActive(index == 2);
  ShowOnly(panelOnImage, index);
}

// The first mark is the picture for on and the second the one for off. A list with fewer than two
// marks is left untouched.
void SettingUIManager::ShowPair(const std::vector<Ref<Node>>& marks, bool on) {
  if (marks.size() < 2) return;
  marks[0]->SetActive(on);
  marks[1]->SetActive(!on);
}

// An index outside the list matches no mark, so all of them are hidden.
void SettingUIManager::ShowOnly(const std::vector<Ref<Node>>& marks, int index) {
  for (int j = 0; j < CountOf(marks); ++j) marks[j]->SetActive(j == index);
}

void SettingUIManager::LoadGameSetting() {
  const SAVE_DATA& saved = Settings();
  // This mark is the reverse of its field: it is lit while Effect_Display is false. OnClickEffect
  // keeps the same reversal.
  settingOnImage[0]->SetActive(!saved.Effect_Display);
  settingOnImage[1]->SetActive(saved.Damage_Display);
  settingOnImage[2]->SetActive(saved.Vibration);
  settingOnImage[3]->SetActive(saved.Push_Popup);
  // Night push counts only under push, so a stored true is still shown as off while Push_Popup is
  // false.
  settingOnImage[4]->SetActive(saved.Push_Popup && saved.Night_Push_Popup);
  ShowPair(bgmSoundImage, saved.Sound_BG_Volume != 0);
  ShowPair(vfxSoundImage, saved.Sound_SE_Volume != 0);
  bgmSlider->SetValueSilently(saved.Sound_BG_Volume);
  vfxSlider->SetValueSilently(saved.Sound_SE_Volume);
  ShowOnly(powerSavingImage, PowerIndex(saved.Power_Saving_Time));
  ShowPair(talkBubbleImage, saved.speechBubble);
  ShowPair(dungeonIntroImage, saved.Show_Dungeon_Intro);
  ShowPair(cameraShowImage, saved.Show_Cammera_Basic);
  ShowPair(guildImage, saved.Show_Guild_Main);
  ShowOnly(resolutionObj, saved.Screen_Resolution);
}

void SettingUIManager::CheckAccount() {
  switch (Store().LoginType) {
    case LoginType::None:
    case LoginType::Guest: {
      // A guest is offered one sign-in only: Google on Android, Game Center on any other system.
      const bool android = Define_Script::Instance().OS == DEFINE_OS::Android;
      loginGoogle->SetActive(android);
      loginGameCenter->SetActive(!android);
      googleAccount->SetActive(false);
      gameCenterAccount->SetActive(false);
      guestAccount->SetActive(true);
      linkButton->SetActive(true);
      logoutButton->SetActive(false);
      break;
    }
    case LoginType::Google:
    case LoginType::Apple:
      loginGoogle->SetActive(false);
      loginGameCenter->SetActive(false);
      googleAccount->SetActive(Store().LoginType == LoginType::Google);
      gameCenterAccount->SetActive(Store().LoginType == LoginType::Apple);
      guestAccount->SetActive(false);
      linkButton->SetActive(false);
      logoutButton->SetActive(true);
      break;
  }
  const auto* channel =
      DataTables::instance().GameChanne_DataTable.GameChanne.Find(&cGameChanne::GameChannelidx, Store().gameChannel);
  // GameChannelName is read as the number of a GAMECHANNEL text, so "12" shows text 12. A missing
  // row or a name that is not a number leaves the label empty.
  const std::optional<int> key = channel ? ParseNumber<int>(channel->GameChannelName) : std::nullopt;
  serverName->SetText(key ? Localize::Format("GAMECHANNEL", *key) : "");
}

void SettingUIManager::OnChangeBFMVolume(float volume) {
  ShowPair(bgmSoundImage, volume != 0);
  // The field is set before Keep, which stores the record as it stands at that moment.
  Settings().Sound_BG_Volume = volume;
  Keep();
  SoundManager::i().Sound_BG_Volume_Init(volume);
}

// Moves the slider only; picture, record and sound are handled in OnChangeBFMVolume. Turning the
// music on gives the basic volume, not the one it had before it was turned off.
void SettingUIManager::OnClickBGMVolume(bool on) { bgmSlider->SetValue(on ? bgmBasicVolume : 0); }

void SettingUIManager::OnChangeVFXVolume(float volume) {
  ShowPair(vfxSoundImage, volume != 0);
  Settings().Sound_SE_Volume = volume;
  Keep();
  SoundManager::i().Sound_SE_Volume_Init(volume);
}

void SettingUIManager::OnClickVFXVolume(bool on) { vfxSlider->SetValue(on ? vfxBasicVolume : 0); }

void SettingUIManager::OnClickEffect() {
  Settings().Effect_Display = !Settings().Effect_Display;
  settingOnImage[0]->SetActive(!Settings().Effect_Display);
  Keep();
}

void SettingUIManager::OnClickDamage() {
  // The mark is flipped first and the field copies it, so both agree after the tap.
  // OnClickVibration works the same way.
  settingOnImage[1]->SetActive(!settingOnImage[1]->active());
  Settings().Damage_Display = settingOnImage[1]->active();
  Keep();
}

void SettingUIManager::OnClickVibration() {
  settingOnImage[2]->SetActive(!settingOnImage[2]->active());
  Settings().Vibration = settingOnImage[2]->active();
  Keep();
}

void SettingUIManager::OnClickPush() {
  // Both push settings follow this one switch: turning push on also turns night push on, even if
  // the player had switched it off before.
  const bool on = !settingOnImage[3]->active();
  settingOnImage[3]->SetActive(on);
  settingOnImage[4]->SetActive(on);
  Settings().Push_Popup = on;
  Settings().Night_Push_Popup = on;
  Keep();
  FIREBASE_SDK_Script::FCMEnable(on);
}

void SettingUIManager::OnClickNightPush() {
  // Keeps night push from being turned on while push itself is off.
  if (!Settings().Push_Popup) return;
  settingOnImage[4]->SetActive(!settingOnImage[4]->active());
  Settings().Night_Push_Popup = settingOnImage[4]->active();
  Keep();
}

void SettingUIManager::OnClickPowerTime(int index) {
  ShowOnly(powerSavingImage, index);
  // An index outside the list stores the ten minutes, the same fallback that PowerIndex uses for
  // the mark.
  Settings().Power_Saving_Time =
      index >= 0 && index < CountOf(kSleepTimes) ? kSleepTimes[index] : GameConst::SLEEP_MODE_10_MIN;
  Keep();
}

// The member pointer names the field to write, so one body serves every pair of this kind. With
// value false, marks[1] is shown and false is saved.
void SettingUIManager::Choose(const std::vector<Ref<Node>>& marks, bool SAVE_DATA::*field, bool value) {
  ShowPair(marks, value);
  Settings().*field = value;
  Keep();
}

void SettingUIManager::OnClickTaklBubble(bool value) { Choose(talkBubbleImage, &SAVE_DATA::speechBubble, value); }

void SettingUIManager::OnClickDungeonIntro(bool value) {
  Choose(dungeonIntroImage, &SAVE_DATA::Show_Dungeon_Intro, value);
}

void SettingUIManager::OnClickCamera(bool value) { Choose(cameraShowImage, &SAVE_DATA::Show_Cammera_Basic, value); }

void SettingUIManager::OnClickResolution(int index) {
  ShowOnly(resolutionObj, index);
  Settings().Screen_Resolution = index;
  Keep();
  // Screen_Resolution_Resize takes no argument, so the manager is given the index before the call.
  UI_Manager_Script::instance().Screen_Resolution = index;
  UI_Manager_Script::instance().Screen_Resolution_Resize();
}

void SettingUIManager::OnClickGuild(bool value) {
  Choose(guildImage, &SAVE_DATA::Show_Guild_Main, value);
  VovDotManager::GuildMain(value);
}

void SettingUIManager::OpenLanguageSetting() { LanguageUIManager::Open(); }

void SettingUIManager::OpenDeleteAccount() { DeleteAccountUIManager::Open(); }

void SettingUIManager::OnClickLink() {
  if (linkDelay) return;
  // The flag and the timer are set before the request, so an answer that comes during the call
  // finds them ready and can clear the flag.
  linkDelay = true;
  linkTime = 0;
  PopupUIManager::OpenPopup(PopupEnum::Delay_UI);
  // The bool of the answer is not used: ResultLink shows whatever login type the account store
  // holds by then.
  FireBaseLogin::Instance().LinkGoogle({this, [this](bool) { ResultLink(); }});
}

// A link that the sign-in service never answers is given up after a while.
void SettingUIManager::OnUpdate() {
  if (!linkDelay) return;
  linkTime += Clock::Delta();
  if (linkTime <= kLinkSeconds) return;
  // Cleared first so that the next frame does not give up the same link again. It also lets the
  // player try once more.
  linkDelay = false;
  PopupUIManager::Notice().Text("ERROR", error_text::kSignInFailedText);
  FireBaseLogin::Instance().LogOut(false);
  PopupUIManager::ClosePopup("Delay_UI");
}

void SettingUIManager::ResultLink() {
  // Reached on success and on failure alike, so the button works again and the waiting popup goes
  // in both cases.
  linkDelay = false;
  CheckAccount();
  PopupUIManager::ClosePopup("Delay_UI");
}

void SettingUIManager::OnClickLogout() {
  // A guild boss fight that is left records nothing, so the player is asked first, as on leaving the fight itself.
  if (Store().NowDungeonModeType == eKlvModeType::KMT_GuildBossDungeon) {
    NoticePopup& notice = PopupUIManager::OpenNotice();
    notice.InitContent(NoticePopup::kTitleText, ui_text::kLogOutOfGuildBossText);
    notice.ButtonMode(true);
    // The first action is empty, so only the second one logs out.
    notice.InitAction({}, {this, [] { LogOut(); }});
    return;
  }
  LogOut();
}

void SettingUIManager::LogOut() {
  // The save is reset and written before the return to the title, and the chat's connection flag
  // is dropped before the game is left.
  SaveData_Script::Data_First_Init();
  SaveData_Script::Save(true);
  ChatServer::Instance().isTryConnect = false;
  boot::LogOutToTitle();
}

// Copies the label's text, which is the account id as UpdateUI last wrote it.
void SettingUIManager::OnClickCopyAccId() { engine::SetClipboardText(accIdText->text()); }
