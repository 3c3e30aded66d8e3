// The chat client's lines: sending, receiving and reporting them.
#include <algorithm>

#include "account/chat/chat_server.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/user/user_model.h"
#include "base/strings.h"
#include "foundation/debug.h"
#include "protocol/chat_network.h"

using namespace account;

namespace {

constexpr int kLongestLine = 499;
constexpr TextKey kSendingBlocked{"ERROR", 13};
constexpr TextKey kChatUnreachable{"ERROR", 14};
constexpr TextKey kReportFailed{"ERRPR", 3};

ChatPlayerData OwnLine(const std::string& message) {
  UserDataModel::UpdateProfileData();
  const Server_Data_Info_Script& store = Store();
  ChatPlayerData line{.profileIdx = store.User_Img,
                      .profileRarity = store.User_Rarity,
                      .frameIdx = store.User_surround_Img,
                      .title = store.User_Title,
                      .mainRanking = store.playerRankData->Rank,
                      .pvpRanking = store.playerArenaRankData->Rank,
                      .nickName = store.NickName,
                      .message = message};
  if (const GuildDataModel& guild = GuildDataModel::instance(); Store().isGuild) {
    line.guildName = guild.info->GuildName;
    line.guildIdx = guild.guildImage;
  }
  return line;
}

}  // namespace

bool ChatServer::IsBlocked(uint64_t account_id) {
  return std::ranges::count(SaveData_Script::Send_Data().Chating_Block, account_id, &BlockData::accID) > 0;
}

bool ChatServer::SendChating(const std::string& message) {
  const bool isGuild = ShowsGuild();
  if (!CheckServer(isGuild)) {
    ShowDialog(kChatUnreachable);
    return false;
  }
  if (DeviceNow() < blockTime || !CheckAbuse(message)) {
    hooks::popups::OpenCountdownNotice(kSendingBlocked.sheet, kSendingBlocked.key, blockTime);
    return false;
  }
  const ReqChatSend request{curServer, OwnLine(message).Serialize()};
  if (Utf16Length(request.Message) > kLongestLine) return false;

  NEW_CHAT_NETWORK_Script::Instance().Send(request, this, [this, isGuild](const RspChatSend& reply) {
    if (reply.Error != ErrorCode::FailedEnterChannel && reply.Error != ErrorCode::FailedSendChat) return;
    SendLogin(isGuild);
    ShowDialog(kChatUnreachable);
  });
  return true;
}

// Saying the same thing too often within a short time blocks sending for a while.
bool ChatServer::CheckAbuse(const std::string& message) {
  chatRecord.push_back(message);
  if (std::ranges::count(chatRecord, message) < GameConst::CHAT_ABUSE_LIMIT_COUNT) return true;
  blockTime = DeviceNow().AddSeconds(GameConst::CHAT_USE_LIMIT_SEC);
  return false;
}

void ChatServer::AgeAbuseRecord() {
  if (chatRecord.empty()) return;
  abuseRecordTime += Clock::Delta();
  if (abuseRecordTime <= GameConst::CHAT_INPUT_ABUSE_SEC) return;
  abuseRecordTime = 0;
  chatRecord.clear();
}

void ChatServer::Recv_Chat(const RspChatRecv& chat) {
  if (chat.Message.empty() || IsBlocked(chat.AccId)) return;
  Data& record = Record(chat.Server == eChatServerType::CST_Guild);
  const auto line = ChatData::ConvertData(chat);
  if (!line) return Debug::Log("[ Chat ] Convert Data Error");

  // Only the lines that can be shown can be reported: a line that does not unpack is not kept, so that a run of them
  // cannot push a line still shown out of reach of its report.
  record.chatList.push_back(chat);
  if (record.chatList.size() > MAX_DATA) record.chatList.erase(record.chatList.begin());
  record.chatData.push_back(*line);
  if (record.chatData.size() > MAX_DATA) record.chatData.erase(record.chatData.begin());
  if (curServer == chat.Server) chating.Notify([&line](IChating& view) { view.OnMessage(*line); });
}

void ChatServer::RecvChatingList(bool isGuild, const RspGetRecentChat& reply) {
  Data& record = Record(isGuild);
  // The chat's recent lines replace what it held, as many as the server sends.
  record.chatList = reply.Recent;
  record.chatData.clear();
  for (const RspChatRecv& chat : record.chatList) {
    if (const auto line = ChatData::ConvertData(chat)) record.chatData.push_back(*line);
  }
  if (isGuild == ShowsGuild()) ResetViews();
}

std::vector<ChatData> ChatServer::GetChatData() const {
  std::vector<ChatData> lines = (ShowsGuild() ? guildChat : normalChat).chatData;
  std::erase_if(lines, [](const ChatData& line) { return IsBlocked(line.accID); });
  return lines;
}

void ChatServer::UpdateChat() const {
  chating.Notify([lines = GetChatData()](IChating& view) { view.OnMessage(lines); });
}

void ChatServer::ResetViews() const {
  chating.Notify(&IChating::OnReset);
  UpdateChat();
}

void ChatServer::ReportChating(uint64_t id) {
  if (isDelay || !CheckServer(ShowsGuild()) || ShowReportWait()) return;
  const auto& received = Record(ShowsGuild()).chatList;
  const auto line = std::ranges::find(received, id, &RspChatRecv::ChatId);
  if (line == received.end()) return ShowToast(kReportFailed);

  isDelay = true;
  // The line was checked against a chat that is logged in, so the report is queued without a second look.
  NEW_CHAT_NETWORK_Script::Instance().Send_Data(ReqChatReport{*line}, this, [this](const RspChatReport& reply) {
    isDelay = false;
    if (!Succeeded(reply)) return ShowToast(kReportFailed);
    StartReportWait();
  });
}
