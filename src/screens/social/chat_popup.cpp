/*
 * Runs the chat popup, from the lines and their slots to sending, channels and the choices for
 * another player. ChatServer and DataModelManager call ChatingController, which passes what they
 * report to ChatingView; the view owns the widgets and the ChatScroll that holds the lines. Clicks
 * go the other way, from the controller to ChatServer or the saved settings. OnStart must set up
 * the scroll before the first lines are put in. A tap on a line's sender opens ChatUserVC, which
 * is given the ids that its buttons work with.
 */
#include "screens/social/chat_popup.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/guild/guild_model.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "account/user/user_model.h"
#include "base/numbers.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "protocol/chat_network.h"
#include "screens/social/chat_text.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(ChatSlotUI);
REGISTER_COMPONENT(ChatScroll);
REGISTER_COMPONENT(ChatingView);
REGISTER_COMPONENT(ChatingController);
REGISTER_COMPONENT(ChatUserVC);
REGISTER_ACTIONS(&ChatSlotUI::OpenUserInfo);
REGISTER_ACTIONS(&ChatingController::OnClickChatKind, &ChatingController::OpenChatingBlock,
                 &ChatingController::OnClickLineChating, &ChatingController::OnClickMoveUIPosition,
                 &ChatingController::OnClickChannelList, &ChatingController::OnClickChannel,
                 &ChatingController::OnClickSendChat);
REGISTER_ACTIONS(&ChatUserVC::OpenUserInfo, &ChatUserVC::OnClickBlockUser, &ChatUserVC::OnClickChatReport,
                 &ChatUserVC::OnClickUserReport);

namespace {

constexpr int kInputLimit = 300;
constexpr float kDefaultHeight = 102.6667f;
constexpr float kLineChrome = 78;
constexpr double kSortDelay = 0.02;

// Three values stand for no guild mark: an empty name, "none" and "GuildImage".
bool HasMark(const std::string& sprite) { return !sprite.empty() && sprite != "none" && sprite != "GuildImage"; }

// A sprite that the sender named, or the basic one; names come from other clients and may be anything.
Sprite SenderSprite(const std::string& name, const std::string& basic) {
  return UILoader::LoadImage(name.empty() || name == "none" ? basic : name, basic);
}

void ShowMedal(const std::vector<Ref<Node>>& medals, int ranking) {
  // Rankings count from 1 and medals from 0, so ranking 2 lights medals[1] alone. A ranking of 0
  // or past the end of the list lights none.
  for (int i = 0; i < CountOf(medals); ++i) medals[i]->SetActive(ranking == i + 1);
}

}  // namespace

void ChatSlotUI::InitUI() {
  const ChatPlayerData& line = data.Message;
  // A line without a sender's name is no line; one with an empty message still shows who spoke.
  if (line.nickName.empty()) return node()->SetActive(false);
  // The slot may have been hidden for an earlier line, or by ChatScroll::SetSlot(false) on a
  // channel change, so it is switched on again here.
  node()->SetActive(true);
  const UserDataModel& user = UserDataModel::instance();
  profileImage->SetSprite(SenderSprite(line.profileIdx, user.BASIC_PROFILE));
  profileRarity->SetSprite(SenderSprite(line.profileRarity, UILoader::RarityString(eEquipmentRarity::ER_Normal)));
  frameImage->SetSprite(SenderSprite(line.frameIdx, user.BASIC_FRAME));
  guildText->node()->SetActive(line.guildName != "none");
  guildText->SetLiteral(true);
  guildText->SetText(social::PlainChatText(line.guildName));
  guildImage->node()->SetActive(HasMark(line.guildIdx));
  if (HasMark(line.guildIdx)) guildImage->SetSprite(UILoader::LoadImage(line.guildIdx));
  // Kept in a field because UpdateUI formats it again without going through the ranking; it must
  // be set before UpdateUI is called below.
  rank = social::RankText(line.mainRanking);
  rankText->SetColor(social::StageRankColor(line.mainRanking));
  ShowMedal(mainRankArray, line.mainRanking);
  ShowMedal(pvpRakingArray, line.pvpRanking);
  nickNameText->SetLiteral(true);
  nickNameText->SetText(social::PlainChatText(line.nickName));
  nickNameText->SetColor(social::ArenaRankColor(line.pvpRanking));
  messageText->SetLiteral(true);
  messageText->SetText(social::PlainChatText(line.message));
  // The player cannot open the user popup on his own line, and so cannot block or report himself
  // from it.
  infoButton->SetInteractable(data.accID != Server_Data_Info_Script::instance().AccId);
  UpdateUI();
}

// Sets the texts that depend on the language or on the time, apart from the rest of the slot, so
// they can be refreshed alone. A line without a name has a hidden slot and is skipped.
void ChatSlotUI::UpdateUI() {
  if (data.Message.nickName.empty()) return;
  rankText->SetText(Localize::Format("UI", ui_text::kRankText, rank));
  titleText->SetText(data.Message.title ? Localize::Format("ITEM", data.Message.title) : "");
  const TimeSpan age = account::ServerNow() - data.chatTime;
  const TimeSpan minute = TimeSpan::FromSeconds(60);
  // An age below zero, when the line's time is ahead of ServerNow, counts as 0 and reads as just
  // now. An age of 150 seconds gives 150 / 60 = 2 minutes, and 7300 seconds gives 7300 / 3600 = 2
  // hours.
  const int64_t seconds = std::max<int64_t>(0, age.ticks / TimeSpan::kTicksPerSecond);
  // From a whole minute on, the age is told in minutes, then in hours.
  if (age < minute) return timeText->SetText(Localize::Format("UI", ui_text::kJustNowText));
  if (seconds >= 3600) return timeText->SetText(Localize::Format("UI", ui_text::kHoursText, seconds / 3600));
  timeText->SetText(Localize::Format("UI", ui_text::kMinutesText, seconds / 60 % 60));
}

void ChatSlotUI::OpenUserInfo() {
  if (auto* popup = PopupUIManager::OpenUI<ChatUserVC>(PopupEnum::Chating_UserChoose_Popup_UI)) {
    popup->Initialize(data.accID, data.Message.nickName, data.Message.mainRanking, data.chatID);
  }
}

void ChatScroll::AddData(ChatData line) {
  datas.push_back(std::move(line));
  // Drops the oldest lines from the front, so a 41st line pushes out the first. The size test
  // keeps end() - kMostLines inside the vector.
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

// Measures the message in the unseen testText, which must get the same literal, plain text as the
// slot's messageText or the height would not fit what is drawn. A text 50 high makes a line of 50
// + 78 = 128. Without testText, or for an index outside the list, the default height is used.
float ChatScroll::OnHeight(int idx) {
  if (!testText || idx < 0 || idx >= CountOf(datas)) return kDefaultHeight;
  testText->SetLiteral(true);
  testText->SetText(social::PlainChatText(datas[idx].Message.message));
  return testText->preferred_height() + kLineChrome;
}

void ChatScroll::ScrollSort() {
  // A list taller than its view goes to the newest line at the bottom; a short one stays at the
  // top.
  if (Overflows()) return ScrollBottom();
  ScrollTop();
}

void ChatScroll::SetSlot(bool value) {
  for (const Ref<ScrollSlot<ChatData>>& slot : slots) {
    if (slot) slot->node()->SetActive(value);
  }
}

void ChatingView::Channel(bool shown) { channelObj->SetActive(shown); }

void ChatingView::SetInputFieldSize(bool small) {
  // The small width leaves room for the channel selector, which ChannelSetUp shows together with
  // it.
  UiRect::Of(*inputField->node()).SetSize({small ? SMALL_INPUTFIELD : LARGE_INPUTFIELD, INPUTFIELD_HEIGHT});
}

void ChatingView::ChannelCount(int max) {
  for (int i = 0; i < CountOf(channelArray); ++i) {
    channelArray[i]->node()->SetActive(i < max);
    // The label counts from 1 while the buttons count from 0. It is a formatted text, so
    // OnLanguage calls this method again to renew it.
    if (Text* name = channelArray[i]->node()->GetBelow<Text>())
      name->SetText(Localize::Format("UI", ui_text::kChannelText, i + 1));
  }
  ChannelPanel(false);
}

void ChatingView::ChannelEnable(int channel) {
  for (int i = 0; i < CountOf(channelEnableArray); ++i) channelEnableArray[i]->SetActive(i == channel);
}

void ChatingView::ScrollInit() { scroll->Init(); }

void ChatingView::SetLineChating(bool value) { oneLineChatObj->SetActive(value); }

void ChatingView::SetInputLimit(int len) { inputField->character_limit = len; }

// The panel's offset when it stands in the middle of the room that it has.
void ChatingView::InitPanelPosition() {
  // The first child is taken as the room. If it has no rectangle, width keeps its former value, 0
  // at first. A room 1280 wide and a panel 680 wide give an offset of 300.
  Node* room = node()->children().empty() ? nullptr : node()->children().front();
  if (!room || !room->rect()) return;
  width = (room->rect()->width() - UiRect::Of(*panel).width()) * 0.5f;
}

void ChatingView::SetPanelPosition(bool left) {
  // The middle position uses the width worked out by InitPanelPosition, which therefore has to run
  // first.
  UiRect::Of(*panel).SetAnchoredPosition(left ? Vec2{0, 0} : Vec2{width, 0});
  leftPanel->SetActive(left);
  middlePanel->SetActive(!left);
  layoutObj->SetActive(!left);
}

void ChatingView::ServerTab(bool isAll) {
  chatAllEnable->SetActive(isAll);
  guildzEnable->SetActive(!isAll);
  // Membership is read again each time the tabs are drawn, so the guild panel follows a player who
  // joins or leaves a guild.
  EnableGuildChat(Server_Data_Info_Script::instance().isGuild);
}

void ChatingView::ChannelPanel(bool shown) { channelPanel->SetActive(shown); }

void ChatingView::ToggleChannelList() { ChannelPanel(!channelPanel->active()); }

void ChatingView::InitScroll() {
  // The wait starts over with each call. A routine still waiting reads the same field, so it waits
  // the full delay again as well.
  time = 0;
  if (node()->active_in_hierarchy()) StartRoutine(SortSoon());
}

Routine ChatingView::SortSoon() {
  // The list is scrolled a little after it was filled, at least one frame later. At 60 frames a
  // second the first frame brings time to about 0.017, still under 0.02, so the scroll follows the
  // second.
  while (time < kSortDelay) {
    co_await NextFrame();
    time += Clock::Delta();
  }
  scroll->ScrollSort();
}

bool ChatingView::ContainData(uint64_t id) const { return scroll->Contains(id); }

void ChatingView::InputChating(const ChatData& line) {
  scroll->AddData(line);
  ShowVoid();
}

void ChatingView::InputChating(const std::vector<ChatData>& lines) {
  scroll->InitData(lines);
  ShowVoid();
}

// Naming the vector type picks the overload that replaces the whole list, not the one that adds a
// line.
void ChatingView::InitData() { InputChating(std::vector<ChatData>{}); }

void ChatingView::SetChatList(bool shown) { scroll->SetSlot(shown); }

void ChatingView::InputEnable(bool value) { inputField->interactable = value; }

void ChatingView::EraseChating(uint64_t accID) {
  scroll->RemoveData(accID);
  ShowVoid();
}

std::string ChatingView::GetInputText() const { return inputField->text(); }

void ChatingView::EraseInputText() { inputField->SetText(""); }

void ChatingView::EnableGuildChat(bool value) { guildPanel->SetActive(value); }

void ChatingView::ShowVoid() const {
  if (voidObj) voidObj->SetActive(scroll->datas.empty());
}

ChatingController* ChatingController::Open() {
  return PopupUIManager::OpenUI<ChatingController>(PopupEnum::Chating_Popup_UI);
}

void ChatingController::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  // Without the attribute the present value stays. When it is set, OpenUI leaves the panel where
  // the layout put it.
  safeArea = attributes.GetBool("safe-area", safeArea);
}

void ChatingController::OnCreate() { ui = node()->Get<ChatingView>(); }

void ChatingController::OnStart() {
  ChatServer& chat = ChatServer::Instance();
  ChannelSetUp(GameConst::CHAT_CHANNEL_USE);
  // The scroll is set up before OnMessage below fills it.
  ui->ScrollInit();
  ui->SetLineChating(SaveData_Script::Save_Data().Line_Chating);
  OnMessage(chat.GetChatData());
  ui->SetInputLimit(kInputLimit);
  chat.AddIChating(this);
  chat.SetChatUI(this);
  DataModelManager::Instance().AddChatBlock(this);
}

void ChatingController::ChannelSetUp(int channel_use) {
  const bool one_channel = channel_use == 1;
  offersChannels = !one_channel;
  ui->Channel(!one_channel);
  ui->SetInputFieldSize(!one_channel);
  if (one_channel) return;
  ui->ChannelCount(GameConst::CHAT_CHANNEL_COUNT);
  // Channels count from 1 on the server's side and buttons from 0; a channel of 0 gives -1, which
  // marks no button.
  ui->ChannelEnable(ChatServer::Instance().curChannel - 1);
}

void ChatingController::OpenUI() {
  if (!safeArea) {
    ui->InitPanelPosition();
    ui->SetPanelPosition(SaveData_Script::Save_Data().ChatingUI_Left);
  }
  ui->ServerTab(ChatServer::Instance().curServer != eChatServerType::CST_Guild);
  ui->ChannelPanel(false);
  PopupUIBase::OpenUI();
  // The first opening skips this, since OnStart fills the list and scrolls it through OnMessage.
  // Later openings find the list filled and only need the scroll.
  if (isInit) ui->InitScroll();
  isInit = true;
  if (!NEW_CHAT_NETWORK_Script::Instance().IsConnect()) NEW_CHAT_NETWORK_Script::Instance().Server_Connect();
}

void ChatingController::OnLanguage() {
  ui->list().InitView();
  // ChannelCount also closes the drop-down and is left out when there is just one channel.
  if (offersChannels) ui->ChannelCount(GameConst::CHAT_CHANNEL_COUNT);
}

void ChatingController::OnMessage(const std::vector<ChatData>& data) {
  ui->InputChating(data);
  ui->InitScroll();
}

void ChatingController::OnMessage(const ChatData& data) {
  // A line can arrive that the list already holds; its chatID tells, and it is dropped.
  if (ui->ContainData(data.chatID)) return;
  ui->InputChating(data);
  // Only the player's own line moves the list to the newest, so he can read older lines while
  // others write.
  if (data.accID == Server_Data_Info_Script::instance().AccId) ui->InitScroll();
}

void ChatingController::OnReset() { ui->InitData(); }

void ChatingController::OnEvent() { ui->ServerTab(ChatServer::Instance().curServer != eChatServerType::CST_Guild); }

void ChatingController::OnChannel(int channel) {
  ui->ChannelEnable(channel - 1);
  // Hides the slots of the channel being left. A slot comes back when ChatSlotUI::InitUI fills it
  // with a line that has a sender's name.
  ui->SetChatList(false);
}

void ChatingController::OnEnabled(bool val) { ui->InputEnable(val); }

void ChatingController::OnBlock(const BlockData& data) { ui->EraseChating(data.accID); }

void ChatingController::OnClickChatKind(bool isAll) { ChatServer::Instance().ChangeServerTab(!isAll); }

void ChatingController::OpenChatingBlock() { PopupUIManager::OpenPopup(PopupEnum::Chating_Blocklist_Popup_UI); }

void ChatingController::OnClickLineChating() {
  SAVE_DATA& saved = SaveData_Script::Save_Data();
  saved.Line_Chating = !saved.Line_Chating;
  ChatServer::Instance().SetLineChating(saved.Line_Chating);
  ui->SetLineChating(saved.Line_Chating);
  // The ticker's setting is changed in the saved data first, then passed to ChatServer and to the
  // mark in this popup, so all three hold the same value when it is stored.
  SaveData_Script::Save(true);
}

void ChatingController::OnClickMoveUIPosition() {
  SAVE_DATA& saved = SaveData_Script::Save_Data();
  saved.ChatingUI_Left = !saved.ChatingUI_Left;
  ui->SetPanelPosition(saved.ChatingUI_Left);
  SaveData_Script::Save(true);
}

void ChatingController::OnClickChannelList() { ui->ToggleChannelList(); }

void ChatingController::OnClickChannel(int i) { ChatServer::Instance().Send_MoveChannel(i); }

void ChatingController::OnClickSendChat() {
  const std::string typed = ui->GetInputText();
  // Leading spaces are cut, so "  hi" goes out as "hi". Input of nothing but spaces is not sent
  // and stays in the field, as does a text that SendChating turns down, so the player can try
  // again.
  const size_t start = typed.find_first_not_of(' ');
  if (start == std::string::npos) return;
  if (ChatServer::Instance().SendChating(typed.substr(start))) ui->EraseInputText();
}

// Must run before the buttons are used, since the ids are 0 until then.
void ChatUserVC::Initialize(uint64_t acc_id, const std::string& nick_name, int ranking, uint64_t chat_id) {
  accID = acc_id;
  rank = ranking;
  chatID = chat_id;
  nickNameText->SetLiteral(true);
  nickNameText->SetText(social::PlainChatText(nick_name));
}

void ChatUserVC::OpenUserInfo() { UserDataModel::instance().GetUserInfo(accID, rank); }

void ChatUserVC::OnClickBlockUser() {
  // With 99 players blocked one more is taken; with 100 the notice appears and this popup stays
  // open.
  if (SaveData_Script::Send_Data().Chating_Block.size() >= kMostBlocked) {
    return PopupUIManager::Notice().Text("UI", ui_text::kBlockedCountText, kMostBlocked);
  }
  // The entry stores the name as this popup shows it, already passed through PlainChatText. The
  // sender's lines are removed in ChatingController::OnBlock, not here.
  DataModelManager::Instance().AddChatBlock(BlockData{accID, nickNameText->text()});
  CloseUI();
}

// This report names the single line by its chatID, while the one below names the account.
void ChatUserVC::OnClickChatReport() { ChatServer::Instance().ReportChating(chatID); }

void ChatUserVC::OnClickUserReport() { UserDataModel::instance().ReportCheatUser(accID); }
