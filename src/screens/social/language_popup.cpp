/*
 * Keeps a language pick apart from the saved language until the player confirms it, and sends the
 * request that deletes the account. The slots are built once from the language table; a tap on one
 * changes `language` and the marks, and opening the confirm popup raises isSetting. Accepting
 * writes the pick to the save data before the screens are told to switch. The delete popup shows
 * its button while the typed text equals the phrase, and the reply handler does the local reset
 * and the logout.
 */
#include "screens/social/language_popup.h"

#include "account/ask.h"
#include "account/chat/chat_server.h"
#include "base/log.h"
#include "boot/boot_support.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "protocol/messages/account.h"
#include "screens/hud/badges.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"

REGISTER_COMPONENT(LanguageSlotUI);
REGISTER_COMPONENT(LanguageUIManager);
REGISTER_COMPONENT(DeleteAccountUIManager);
// The accepting overload, by a name that the templates can call.
namespace accept {
// The pointer's type selects the overload without arguments; the bare name would be ambiguous
// inside REGISTER_ACTIONS.
constexpr void (LanguageUIManager::*ChangeLanguage)() = &LanguageUIManager::ChangeLanguage;
}
REGISTER_ACTIONS(&LanguageUIManager::OpenChangePopup, &LanguageUIManager::CloseChangePopup, accept::ChangeLanguage);
REGISTER_ACTIONS(&DeleteAccountUIManager::CheckInputField, &DeleteAccountUIManager::OnClick);

namespace {

const Table<cUsableLanguageList>& Languages() { return DataTables::instance().GameOption_DataTable.UsableLanguageList; }

// Gives an empty name when the table has no row for the language.
std::string NameOf(DeviceLanguage language) {
  const cUsableLanguageList* row = Languages().Find(&cUsableLanguageList::UsableLanguage, language);
  return row ? Localize::Format("NAME", row->LanguageName) : "";
}

}  // namespace

void LanguageSlotUI::Initialize(DeviceLanguage value, int num) {
  PrivSlotUI::Initialize(value, num);
  SetActive(false);
}

void LanguageSlotUI::SetText(const std::string& text) {
  for (const auto& label : languageText) label->SetText(text);
}

LanguageUIManager* LanguageUIManager::Open() {
  return PopupUIManager::OpenUI<LanguageUIManager>(PopupEnum::LANGUAGE_SETTING_UI_Panel);
}

void LanguageUIManager::OnCreate() {
  int i = 0;
  for (const cUsableLanguageList& row : Languages()) {
    Node* made = Instantiate("LanguageSlot", content.get());
    auto* made_slot = made->Get<LanguageSlotUI>();
    if (!made_slot) {
      made->SetActive(false);
      continue;
    }
    made->SetName("Language_" + EnumName(row.UsableLanguage));
    // The number is taken after the component check, so it equals the position in `slot` that
    // ChangeLanguage compares with. If the second of three rows were skipped, the third would get
    // 1 and sit at slot[1].
    made_slot->Initialize(row.UsableLanguage, i++);
    made_slot->SetAction([this](DeviceLanguage lan, int index) { ChangeLanguage(lan, index); });
    made_slot->SetText(Localize::Format("NAME", row.LanguageName));
    slot.emplace_back(made_slot);
  }
}

void LanguageUIManager::OpenUI() {
  language = Localize::curLanguage();
  popup->SetActive(false);
  // A pick cancelled before the popup last closed does not keep its mark.
  isSetting = false;
  PopupUIBase::OpenUI();
  UpdateUI();
}

void LanguageUIManager::UpdateUI() {
  // While a pick waits for its confirmation, a refresh must not name it as the current language.
  if (isSetting) return;
  curLanguageText->SetText(Localize::Format("UI", ui_text::kLanguageText, NameOf(language)));
  Active();
}

void LanguageUIManager::Active() {
  for (const auto& each : slot) each->SetActive(each->data == language);
}

// Moves the mark and remembers the pick; nothing is saved, and the current language's line is left
// alone.
void LanguageUIManager::ChangeLanguage(DeviceLanguage lan, int index) {
  language = lan;
  for (int j = 0; j < static_cast<int>(slot.size()); ++j) slot[j]->SetActive(j == index);
}

void LanguageUIManager::OpenChangePopup() {
  // Picking the saved language again needs no question, and isSetting stays false so that
  // refreshes go on working.
  if (language == SaveData_Script::Save_Data().Language_Index) return;
  isSetting = true;
  popup->SetActive(true);
}

// The pick stays pending: until it is accepted, or the popup opens again, the current language's line keeps its word.
void LanguageUIManager::CloseChangePopup() { popup->SetActive(false); }

void LanguageUIManager::ChangeLanguage() {
  SaveData_Script::Language_Init(language);
  SaveData_Script::Save(true);
  PopupUIManager::Language();
  // Must be cleared before UpdateUI, which otherwise returns at once and leaves the old language's
  // name standing.
  isSetting = false;
  popup->SetActive(false);
  UpdateUI();
  VovDotManager::SNSEnable();
  LogInfo(Format("언어 변경 : {0}", language));
}

DeleteAccountUIManager* DeleteAccountUIManager::Open() {
  return PopupUIManager::OpenUI<DeleteAccountUIManager>(PopupEnum::DELETE_ACCOUNT_UI_Panel);
}

void DeleteAccountUIManager::OpenUI() {
  PopupUIBase::OpenUI();
  // The field keeps what was typed while the popup was away, and the button follows it.
  CheckInputField(inputText->text());
}

void DeleteAccountUIManager::CheckInputField(const std::string& text) {
  // The match is exact, so a difference in case or a trailing space keeps the button hidden.
  changeButton->SetActive(text == targetText->text());
}

void DeleteAccountUIManager::OnClick() {
  // Stays up until the reply; both branches of the handler close it.
  PopupUIManager::OpenPopup(PopupEnum::Delay_UI);
  // The reply is heard after this popup has closed.
  account::AskOnly(ReqAccountUnlink{}, {Lifetime::Forever(), [](const RspAccountUnlink& reply) {
                                          LogInfo(Format("AccountUnlink : {0}", reply.Error));
                                          if (reply.Error != ErrorCode::Success) {
                                            PopupUIManager::Notice().Text("Server Error");
                                            PopupUIManager::ClosePopup("Delay_UI");
                                            return;
                                          }
                                          ChatServer::Instance().isTryConnect = false;
                                          // Local data is reset only after the server reports
                                          // success, and saved after the reset so that the cleared
                                          // state is what is stored. A failed request leaves it
                                          // untouched.
                                          SaveData_Script::Data_First_Init();
                                          SaveData_Script::Save(true);
                                          PopupUIManager::ClosePopup("Delay_UI");
                                          boot::LogOutToTitle();
                                        }});
  CloseUI();
}
