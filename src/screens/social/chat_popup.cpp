#include "screens/social/chat_popup.h"

#include <algorithm>

#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/user/user_model.h"
#include "base/numbers.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "protocol/chat_network.h"
#include "screens/social/chat_text.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(ChatSlotUI);
REGISTER_COMPONENT(ChatScroll);
REGISTER_COMPONENT(ChatingController);
REGISTER_COMPONENT(ChatUserVC);
REGISTER_ACTIONS(&ChatSlotUI::OpenUserInfo);
REGISTER_ACTIONS(&ChatingController::OnClickChatKind, &ChatingController::OpenChatingBlock,
                 &ChatingController::OnClickLineChating, &ChatingController::OnClickMoveUIPosition,
                 &ChatingController::OnClickSendChat);
REGISTER_ACTIONS(&ChatUserVC::OpenUserInfo, &ChatUserVC::OnClickBlockUser, &ChatUserVC::OnClickChatReport,
                 &ChatUserVC::OnClickUserReport);

namespace {

constexpr int kRankText = 417;
constexpr int kJustNow = 427;
constexpr int kHours = 104;
constexpr int kMinutes = 57;
constexpr int kBlockLimit = 420;
constexpr int kInputLimit = 300;
constexpr float kDefaultHeight = 102.6667f;
constexpr float kLineChrome = 78;
constexpr float kPanelMargin = 20;

bool HasMark(const std::string& sprite) { return !sprite.empty() && sprite != "none" && sprite != "GuildImage"; }

// A sprite that the sender named, or the basic one; names come from other clients and may be anything.
Sprite SenderSprite(const std::string& name, eItemType basic) {
  const cItem* row = ItemDataModel::ItemTable(basic);
  const std::string fallback = row ? row->ItemImg : "";
  return UILoader::LoadImage(name.empty() || name == "none" ? fallback : name, fallback);
}

void ShowMedal(const std::vector<Ref<Node>>& medals, int ranking) {
  for (int i = 0; i < CountOf(medals); ++i) medals[i]->SetActive(ranking == i + 1);
}

}  // namespace

void ChatSlotUI::InitUI() {
  const ChatPlayerData& line = data.Message;
  if (line.message.empty() || line.nickName.empty()) return node()->SetActive(false);
  node()->SetActive(true);
  profileImage->SetSprite(SenderSprite(line.profileIdx, eItemType::IT_ProfileItemBase));
  frameImage->SetSprite(SenderSprite(line.frameIdx, eItemType::IT_ProfileFrame_Bronze));
  guildText->node()->SetActive(line.guildName != "none");
  guildText->SetLiteral(true);
  guildText->SetText(social::PlainChatText(line.guildName));
  guildImage->node()->SetActive(HasMark(line.guildIdx));
  if (HasMark(line.guildIdx)) guildImage->SetSprite(UILoader::LoadImage(line.guildIdx));
  rank = social::RankText(line.mainRanking);
  rankText->SetColor(social::StageRankColor(line.mainRanking));
  ShowMedal(mainRankArray, line.mainRanking);
  ShowMedal(pvpRakingArray, line.pvpRanking);
  nickNameText->SetLiteral(true);
  nickNameText->SetText(social::PlainChatText(line.nickName));
  nickNameText->SetColor(social::ArenaRankColor(line.pvpRanking));
  messageText->SetLiteral(true);
  messageText->SetText(social::PlainChatText(line.message));
  infoButton->SetInteractable(data.accID != Server_Data_Info_Script::instance().AccId);
  UpdateUI();
}

void ChatSlotUI::UpdateUI() {
  if (data.Message.message.empty()) return;
  rankText->SetText(Localize::Format("UI", kRankText, rank));
  titleText->SetText(data.Message.title ? Localize::Format("ITEM", data.Message.title) : "");
  const int64_t seconds =
      std::max<int64_t>(0, (account::ServerNow() - data.chatTime).ticks / TimeSpan::kTicksPerSecond);
  if (seconds < 60) return timeText->SetText(Localize::Format("UI", kJustNow));
  if (seconds >= 3600) return timeText->SetText(Localize::Format("UI", kHours, seconds / 3600));
  timeText->SetText(Localize::Format("UI", kMinutes, seconds / 60));
}

void ChatSlotUI::OpenUserInfo() {
  if (auto* popup = PopupUIManager::OpenUI<ChatUserVC>(PopupEnum::Chating_UserChoose_Popup_UI)) {
    popup->Initialize(data.accID, data.Message.nickName, data.Message.mainRanking, data.chatID);
  }
}

void ChatScroll::AddData(ChatData line) {
  datas.push_back(std::move(line));
  if (datas.size() > kMostLines) datas.erase(datas.begin(), datas.end() - kMostLines);
  InitView();
}

void ChatScroll::RemoveData(uint64_t accId) {
  std::erase_if(datas, [accId](const ChatData& line) { return line.accID == accId; });
  InitView();
}

bool ChatScroll::Contains(uint64_t chat_id) const {
  return std::ranges::any_of(datas, [chat_id](const ChatData& line) { return line.chatID == chat_id; });
}

float ChatScroll::OnHeight(int idx) {
  if (!testText || idx < 0 || idx >= CountOf(datas)) return kDefaultHeight;
  testText->SetLiteral(true);
  testText->SetText(social::PlainChatText(datas[idx].Message.message));
  return testText->preferred_height() + kLineChrome;
}

void ChatScroll::ScrollSort() {
  if (Overflows()) return ScrollBottom();
  ScrollTop();
}

ChatingController* ChatingController::Open() {
  return PopupUIManager::OpenUI<ChatingController>(PopupEnum::Chating_Popup_UI);
}

void ChatingController::OnCreate() {
  ChatServer& chat = ChatServer::Instance();
  oneLineChatObj->SetActive(SaveData_Script::Save_Data().Line_Chating);
  inputField->character_limit = kInputLimit;
  chat.AddIChating(this);
  chat.SetChatUI(this);
  DataModelManager::Instance().AddChatBlock(this);
  OnMessage(chat.GetChatData());
}

void ChatingController::OpenUI() {
  SetPanelPosition(SaveData_Script::Save_Data().ChatingUI_Left);
  ServerTab(ChatServer::Instance().curServer != eChatServerType::CST_Guild);
  PopupUIBase::OpenUI();
  if (isInit) InitScroll();
  isInit = true;
  ShowVoid();
  if (!NEW_CHAT_NETWORK_Script::Instance().IsConnect()) NEW_CHAT_NETWORK_Script::Instance().Server_Connect();
}

void ChatingController::OnLanguage() { scroll->InitView(); }

void ChatingController::ServerTab(bool isAll) {
  chatAllEnable->SetActive(isAll);
  guildzEnable->SetActive(!isAll);
  guildPanel->SetActive(GuildDataModel::instance().isGuild);
}

// The panel stands at the left edge, or across at the right.
void ChatingController::SetPanelPosition(bool left) {
  UiRect& rect = UiRect::Of(*panel);
  const float across = UiRect::Of(*node()).width() - rect.width() - 2 * kPanelMargin;
  rect.SetAnchoredPosition({left ? kPanelMargin : kPanelMargin + across, 0});
}

void ChatingController::InitScroll() {
  if (node()->active_in_hierarchy()) StartRoutine(SortSoon());
}

Routine ChatingController::SortSoon() {
  co_await Seconds(0.02);
  scroll->ScrollSort();
}

void ChatingController::OnMessage(const std::vector<ChatData>& data) {
  scroll->InitData(data);
  InitScroll();
  ShowVoid();
}

void ChatingController::OnMessage(const ChatData& data) {
  if (scroll->Contains(data.chatID)) return;
  scroll->AddData(data);
  if (data.accID == Server_Data_Info_Script::instance().AccId) InitScroll();
  ShowVoid();
}

void ChatingController::OnReset() {
  scroll->InitData({});
  ShowVoid();
}

void ChatingController::OnEvent() { ServerTab(ChatServer::Instance().curServer != eChatServerType::CST_Guild); }

void ChatingController::OnChannel(int) {
  scroll->InitData({});
  ShowVoid();
}

void ChatingController::OnEnabled(bool val) { inputField->interactable = val; }

void ChatingController::OnBlock(const BlockData& data) {
  scroll->RemoveData(data.accID);
  ShowVoid();
}

void ChatingController::ShowVoid() const {
  if (voidObj) voidObj->SetActive(scroll->datas.empty());
}

void ChatingController::OnClickChatKind(bool isAll) { ChatServer::Instance().ChangeServerTab(!isAll); }

void ChatingController::OpenChatingBlock() { PopupUIManager::OpenPopup(PopupEnum::Chating_Blocklist_Popup_UI); }

void ChatingController::OnClickLineChating() {
  SAVE_DATA& saved = SaveData_Script::Save_Data();
  saved.Line_Chating = !saved.Line_Chating;
  ChatServer::Instance().SetLineChating(saved.Line_Chating);
  oneLineChatObj->SetActive(saved.Line_Chating);
  SaveData_Script::Save(true);
}

void ChatingController::OnClickMoveUIPosition() {
  SAVE_DATA& saved = SaveData_Script::Save_Data();
  saved.ChatingUI_Left = !saved.ChatingUI_Left;
  SetPanelPosition(saved.ChatingUI_Left);
  SaveData_Script::Save(true);
}

void ChatingController::OnClickSendChat() {
  const std::string& typed = inputField->text();
  const size_t start = typed.find_first_not_of(' ');
  if (start == std::string::npos) return;
  if (ChatServer::Instance().SendChating(typed.substr(start))) inputField->SetText("");
}

void ChatUserVC::Initialize(uint64_t acc_id, const std::string& nick_name, int ranking, uint64_t chat_id) {
  accID = acc_id;
  rank = ranking;
  chatID = chat_id;
  nickNameText->SetLiteral(true);
  nickNameText->SetText(social::PlainChatText(nick_name));
}

void ChatUserVC::OpenUserInfo() { UserDataModel::instance().GetUserInfo(accID, rank); }

void ChatUserVC::OnClickBlockUser() {
  if (SaveData_Script::Send_Data().Chating_Block.size() >= kMostBlocked) {
    return PopupUIManager::Notice().Text("UI", kBlockLimit, kMostBlocked);
  }
  DataModelManager::Instance().AddChatBlock(BlockData{accID, nickNameText->text()});
  CloseUI();
}

void ChatUserVC::OnClickChatReport() { ChatServer::Instance().ReportChating(chatID); }

void ChatUserVC::OnClickUserReport() { UserDataModel::instance().ReportCheatUser(accID); }
