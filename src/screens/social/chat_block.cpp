/*
 * Lists the blocked players in a popup where a tap releases one, and keeps the newest chat line on
 * the main screen. Both classes register with DataModelManager as block listeners: the popup acts
 * on releases, the ticker on blocks. The blocked list itself lives in the saved Send_Data, which
 * the popup reads on opening and the ticker consults when it must replace its line. The ticker
 * also takes lines from ChatServer and holds them in dataList.
 */
#include "screens/social/chat_block.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/text_keys/ui.h"
#include "screens/social/chat_popup.h"
#include "screens/social/chat_text.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(BlockSlotUI);
REGISTER_COMPONENT(ChatBlockScroll);
REGISTER_COMPONENT(ChatBlockVC);
REGISTER_COMPONENT(LobbyChatingVC);
REGISTER_ACTIONS(&LobbyChatingVC::OpenChatingUI);

namespace {

constexpr float kGap = 10;  // between the parts of the ticker's line

bool Blocked(uint64_t account_id) {
  return std::ranges::any_of(SaveData_Script::Send_Data().Chating_Block,
                             [account_id](const BlockData& entry) { return entry.accID == account_id; });
}

}  // namespace

void BlockSlotUI::InitUI() {
  nickNameText->SetLiteral(true);
  nickNameText->SetText(social::PlainChatText(data.nickName));
}

void ChatBlockVC::OnCreate() {
  DataModelManager::Instance().AddChatBlock(this);
  scroll->WireSlots<BlockSlotUI>([](BlockSlotUI& slot) {
    // The tap goes to the model alone; the row leaves the list in OnRelease.
    slot.SetAction([](BlockData entry) { DataModelManager::Instance().RemoveChatBlock(entry); });
  });
}

void ChatBlockVC::OpenUI() {
  // OnBlock does nothing in this popup, so players blocked since the last opening come in here.
  scroll->InitData(SaveData_Script::Send_Data().Chating_Block);
  ShowCount();
  voidObj->SetActive(scroll->datas.empty());
  PopupUIBase::OpenUI();
}

void ChatBlockVC::ShowCount() {
  curBlockText->SetText(Localize::Format("UI", ui_text::kBlockedCountText, scroll->datas.size()));
}

void ChatBlockVC::OnRelease(uint64_t id) {
  auto& shown = scroll->datas;
  const auto found = std::ranges::find(shown, id, &BlockData::accID);
  if (found != shown.end()) shown.erase(found);
  scroll->InitView();
  ShowCount();
}

void LobbyChatingVC::OnCreate() {
  ChatServer& chat = ChatServer::Instance();
  chat.AddIChating(this);
  chat.SetLobbyChat(this);
  OnMessage(chat.GetChatData());
  OnEnabled(SaveData_Script::Save_Data().Line_Chating);
  DataModelManager::Instance().AddChatBlock(this);
}

void LobbyChatingVC::Clear() {
  rankText->SetText("");
  nameText->SetText("");
  messageText->SetText("");
  curData.reset();
}

void LobbyChatingVC::OnMessage(const std::vector<ChatData>& data) {
  // An empty batch blanks the ticker but leaves dataList as it was.
  if (data.empty()) return Clear();
  dataList.insert(dataList.end(), data.begin(), data.end());
  Show(data.back());
}

void LobbyChatingVC::OnMessage(const ChatData& data) {
  // A line already held is not stored twice, yet it is still shown.
  if (std::ranges::none_of(dataList, [&](const ChatData& line) { return line.chatID == data.chatID; })) {
    dataList.push_back(data);
  }
  Show(data);
}

// The sender's text stays apart from the colours of the line, so that nothing he types can restyle it.
void LobbyChatingVC::Show(const ChatData& data) {
  const ChatPlayerData& line = data.Message;
  rankText->SetText(Localize::Format("UI", ui_text::kRankText, social::RankText(line.mainRanking)));
  rankText->SetColor(social::StageRankColor(line.mainRanking));
  nameText->SetLiteral(true);
  nameText->SetText(social::PlainChatText(line.nickName));
  nameText->SetColor(social::ArenaRankColor(line.pvpRanking));
  // Both texts must be set before they are measured. With a rank 60 wide and a name 120 wide, 455
  // - 60 - 120 - 20 leaves 255 for the message; a negative rest becomes 0.
  const float left = kWidth - rankText->preferred_width() - nameText->preferred_width() - 2 * kGap;
  // The colon after the name is in the message's colour.
  social::ShowCut(*messageText, ": " + social::PlainChatText(line.message), std::max(left, 0.0f));
  curData = data;
}

void LobbyChatingVC::OnReset() {
  dataList.clear();
  Clear();
}

void LobbyChatingVC::OnEnabled(bool value) { lineRoot->SetActive(value); }

void LobbyChatingVC::OnBlock(const BlockData& data) {
  if (!curData || curData->accID != data.accID) return;
  // The filter works on a copy, so a blocked player's lines stay in dataList. Blocked() reads the
  // saved list, so the new entry must be there before this call. With lines from A, B, C, B and B
  // blocked, C's line is shown.
  std::vector<ChatData> left = dataList;
  std::erase_if(left, [](const ChatData& line) { return Blocked(line.accID); });
  if (left.empty()) return Clear();
  Show(left.back());
}

void LobbyChatingVC::OpenChatingUI() { ChatingController::Open(); }
