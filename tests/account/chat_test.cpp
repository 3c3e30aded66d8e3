/*
 * Tests the chat client against a scripted peer that plays the chat server. The fixture connects,
 * logs into the game and sends the chat login; a test then answers requests in the order the
 * client sends them, lets time run, and checks the chat's state, the requests or the lines a view
 * received. An accepted login is followed by a request for the recent lines, which most tests
 * answer before going on. The game and chat objects are reached through singletons, so a test that
 * changes their settings may have to put them back.
 */
#include "account/chat/chat_server.h"
#include "account/guild/guild_model.h"
#include "account/store.h"
#include "protocol/chat_network.h"
#include "scripted_game.h"

namespace {

using testing::ElementsAre;

// Keeps just the text of each line. A batch goes through the single-line overload, and a reset
// empties the list, so `lines` is what a view would be showing.
struct ChatView : IChating, Tracked {
  void OnMessage(const ChatData& line) override { lines.push_back(line.Message.message); }
  void OnMessage(const std::vector<ChatData>& all) override {
    for (const ChatData& line : all) OnMessage(line);
  }
  void OnReset() override { lines.clear(); }
  std::vector<std::string> lines;
};

class Chat : public ScriptedGame {
 protected:
  // The connection is up before the login, and the view is added before any lines can arrive. The
  // chat login sent last is left unanswered, so that each test can accept or refuse it.
  Chat() {
    network.Chat_Server_IP = "localhost";
    network.Chat_Server_Port = chat_peer.port();
    link.Server_Connect();
    chat_peer.Accept();
    WaitUntil([this] { return !link.isConnecting(); });
    LogIn();
    chat.Init();
    chat.AddIChating(&view);
    chat.SendChatLogin();
  }

  // Answers a request of this type on the chat connection and returns it, so a test can check what
  // was sent. The default reply serves as a success.
  template <class Request>
  Request AnswerChat(const typename Request::Reply& reply = {}) {
    return AnswerOn<Request>(chat_peer, *network.Chat_Session_Sript(), reply);
  }

  // Builds a line as the server would push it. The server is read at the time of the call, so a
  // line made before `curServer` changes keeps the earlier one.
  RspChatRecv Line(uint64_t sender, const std::string& message) const {
    RspChatRecv line;
    line.Server = chat.curServer;
    line.AccId = sender;
    line.Message = ChatPlayerData{.message = message}.Serialize();
    return line;
  }

  ScriptedPeer chat_peer;
  NEW_CHAT_NETWORK_Script& link = NEW_CHAT_NETWORK_Script::Instance();
  ChatServer& chat = ChatServer::Instance();
  ChatView view;
};

// The retry falls between 4 and 6 seconds after the refusal: the chat is still disconnected at the
// first mark, and a second login is there to be answered after the other.
TEST_F(Chat, ARefusedLoginWaitsBeforeItIsSentAgain) {
  RspChatLogin refusal;
  refusal.Error = ErrorCode::FailedEnterChannel;
  AnswerChat<ReqChatLogin>(refusal);
  Run(4);
  EXPECT_EQ(chat.normalChat.loginState, ServerLoginState::Disconnected);
  Run(2);
  AnswerChat<ReqChatLogin>();
  EXPECT_TRUE(chat.CheckServer(false));
}

// The normal chat logs into the server of the player's language, the guild chat into its own with the guild's id.
TEST_F(Chat, EachChatLogsIntoItsOwnServer) {
  using enum eChatServerType;
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  store.gameChannel = 4;
  // Settles the login that the fixture began, so that the requests read in the loop are the loop's
  // own.
  AnswerChat<ReqChatLogin>();
  AnswerChat<ReqGetRecentChat>();
  DeviceLanguage& language = SaveData_Script::Save_Data().Language_Index;
  // `language` refers to the saved setting itself, so the old value is kept to be put back after
  // the loop.
  const DeviceLanguage before = language;
  for (const auto& [spoken, server] :
       {std::pair{DeviceLanguage::Korean, CST_Korea}, {DeviceLanguage::English, CST_Global}}) {
    language = spoken;
    chat.Init();
    chat.SendChatLogin();
    const ReqChatLogin login = AnswerChat<ReqChatLogin>();
    AnswerChat<ReqGetRecentChat>();
    EXPECT_EQ(login.Server, server);
    EXPECT_EQ(login.AccId, 7u);
    EXPECT_EQ(login.GameChannelId, 4);
    EXPECT_EQ(login.GuildId, 0);
  }
  language = before;

  GuildDataModel& guild = GuildDataModel::instance();
  guild.info = std::make_shared<GuildInfoData>(GuildInfoData{.GuildId = 12});
  store.isGuild = true;
  chat.SendGuildLogin();
  const ReqChatLogin login = AnswerChat<ReqChatLogin>();
  store.isGuild = false;
  guild.info.reset();
  EXPECT_EQ(login.Server, CST_Guild);
  EXPECT_EQ(login.GuildId, 12);
  // The game channel, set to 4 above, is left out of a guild login, just as the guild's id is left
  // out of a normal one.
  EXPECT_EQ(login.GameChannelId, 0);
}

// The heartbeat keeps a quiet connection alive once a minute of real time has passed.
TEST_F(Chat, AHeartbeatFollowsAMinuteOfQuiet) {
  AnswerChat<ReqChatLogin>();
  AnswerChat<ReqGetRecentChat>();
  const int64_t sent = network.Chat_Session_Sript()->FramesSent();
  // The count was taken after both answers, so any new frame would show. 55 seconds bring none; 6
  // more make 61 and pass the minute.
  Run(55);
  EXPECT_EQ(network.Chat_Session_Sript()->FramesSent(), sent);
  Run(6);
  EXPECT_EQ(AnswerChat<ReqChatPing>().tick, 0);
}

// A refused channel may be asked for again: the refusal keeps the channel the player is in.
TEST_F(Chat, ARefusedChannelMoveCanBeAskedAgain) {
  AnswerChat<ReqChatLogin>();
  AnswerChat<ReqGetRecentChat>();
  chat.Send_MoveChannel(3);
  RspMoveChannel refusal;
  refusal.Error = ErrorCode::InvalidRequest;
  EXPECT_EQ(AnswerChat<ReqMoveChannel>(refusal).ChannelId, 3);
  // Gives the client time to take in the answer before its channel is read.
  Run(1);
  EXPECT_EQ(chat.curChannel, 0);
  chat.Send_MoveChannel(3);
  EXPECT_EQ(AnswerChat<ReqMoveChannel>().ChannelId, 3);
  Run(1);
  EXPECT_EQ(chat.curChannel, 3);
}

// The server refuses a chat login whose ticket is not that of the live game session; a client whose game login has
// just been renewed waits, and tries again with the new ticket.
TEST_F(Chat, ALoginRefusedForAnOldTicketIsTriedAgainWithTheNewOne) {
  RspChatLogin refusal;
  refusal.Error = ErrorCode::NeedLogin;
  AnswerChat<ReqChatLogin>(refusal);
  Server_Data_Info_Script::instance().isLoginState = ServerLoginState::Disconnected;
  hub.SendLogin("guest");
  RspLogin renewed;
  renewed.AccId = 7;
  renewed.ChatTicket = "the renewed session's";
  Answer<ReqLogin>(renewed);
  // Long enough for the retry, as in the first test. The new login must carry the renewed ticket,
  // not the one that was refused.
  Run(6);
  const ReqChatLogin again = AnswerChat<ReqChatLogin>();
  EXPECT_EQ(again.AccId, 7u);
  EXPECT_EQ(again.ChatTicket, "the renewed session's");
  EXPECT_TRUE(chat.CheckServer(false));
}

TEST_F(Chat, ViewsGetOnlyTheCurrentChatAndNoBlockedSender) {
  RspGetRecentChat recent;
  recent.Recent = {Line(1, "friend"), Line(2, "pest")};
  hub.AddChatBlock(BlockData{2});
  AnswerChat<ReqChatLogin>();
  // Changing the tab between the login and the recent lines makes the answer arrive for a chat
  // that is not being shown, so the view must stay empty.
  chat.ChangeServerTab(true);
  AnswerChat<ReqGetRecentChat>(recent);
  EXPECT_TRUE(view.lines.empty());

  chat.ChangeServerTab(false);
  // Asks again now that the tab is back. The blocked sender is left out of this batch and also of
  // the lines pushed after it.
  chat.ReqChatingList(false);
  AnswerChat<ReqGetRecentChat>(recent);
  protocol::hooks::chat::Recv_Chat(Line(2, "pest again"));
  protocol::hooks::chat::Recv_Chat(Line(1, "more"));
  EXPECT_THAT(view.lines, ElementsAre("friend", "more"));

  for (int count = 0; count < 50; ++count) protocol::hooks::chat::Recv_Chat(Line(1, "flood"));
  EXPECT_EQ(chat.normalChat.chatData.size(), ChatServer::MAX_DATA);
}

// The recent lines of a chat are shown as many as the server sends; a pushed line then takes the place of the oldest.
TEST_F(Chat, ShowsEveryRecentLineTheServerSends) {
  AnswerChat<ReqChatLogin>();
  RspGetRecentChat recent;
  for (size_t count = 0; count < ChatServer::MAX_DATA + 5; ++count) recent.Recent.push_back(Line(1, "old"));
  // Marked apart from the rest, so the checks can tell that the push removed this very line. The
  // size stays at `MAX_DATA + 5`: one line came and one went.
  recent.Recent.front() = Line(1, "oldest");
  AnswerChat<ReqGetRecentChat>(recent);
  EXPECT_EQ(view.lines.size(), ChatServer::MAX_DATA + 5);
  EXPECT_EQ(view.lines.front(), "oldest");

  protocol::hooks::chat::Recv_Chat(Line(1, "new"));
  EXPECT_EQ(chat.normalChat.chatData.size(), ChatServer::MAX_DATA + 5);
  EXPECT_EQ(chat.normalChat.chatData.front().Message.message, "old");
  EXPECT_EQ(chat.normalChat.chatData.back().Message.message, "new");
}

TEST_F(Chat, ALineStillShownCanBeReportedAfterLinesThatDoNotUnpack) {
  AnswerChat<ReqChatLogin>();
  AnswerChat<ReqGetRecentChat>();
  RspChatRecv reported = Line(1, "first");
  reported.ChatId = 1;
  protocol::hooks::chat::Recv_Chat(reported);
  RspChatRecv garbled = Line(1, "");
  garbled.ChatId = 2;
  garbled.Message = "not a line";
  protocol::hooks::chat::Recv_Chat(garbled);
  for (uint64_t id = 3; id < ChatServer::MAX_DATA + 2; ++id) {
    RspChatRecv line = Line(1, "more");
    line.ChatId = id;
    protocol::hooks::chat::Recv_Chat(line);
  }
  ASSERT_EQ(chat.normalChat.chatData.front().chatID, 1u);
  chat.ReportChating(1);
  EXPECT_EQ(AnswerChat<ReqChatReport>().ChatData.ChatId, 1u);
}

TEST_F(Chat, RepeatingALineBlocksSendingAndLongLinesStayUnsent) {
  AnswerChat<ReqChatLogin>();
  AnswerChat<ReqGetRecentChat>();
  EXPECT_FALSE(chat.SendChating(std::string(499, 'x')));
  // The comma also separates the fields of a packed line, so this text shows that a message with
  // commas survives the round trip.
  EXPECT_TRUE(chat.SendChating("a, b"));
  EXPECT_EQ(ChatPlayerData::DeSerialize(AnswerChat<ReqChatSend>().Message).value().message, "a, b");
  // Lets the abuse window pass, so the line sent above does not count as a repeat. Two equal lines
  // then go out, the third is refused, and after that even a different text is.
  Run(GameConst::CHAT_INPUT_ABUSE_SEC + 1);
  EXPECT_TRUE(chat.SendChating("a, b"));
  EXPECT_TRUE(chat.SendChating("a, b"));
  EXPECT_FALSE(chat.SendChating("a, b"));
  EXPECT_FALSE(chat.SendChating("something else"));
}

TEST_F(Chat, MalformedLinesAreDroppedAndAbuseIsStarredOut) {
  // In turn: nothing at all, a line that ends before its message, a letter where a number belongs,
  // and a number too large for its field.
  for (const char* text : {"", "a,b,c,1,2,3,n,g,m", "a,b,c,x,2,3,n,g,m,hi", "a,b,c,1,2,99999999999,n,g,m,hi"}) {
    EXPECT_FALSE(ChatPlayerData::DeSerialize(text)) << text;
  }
  // The message itself may be empty, as long as the comma before it is there.
  EXPECT_TRUE(ChatPlayerData::DeSerialize("a,b,c,1,2,3,n,g,m,"));
  ChangeTables([](DataTables& tables) { tables.Abuse_DataTable.ChatAbuseList.Assign({{"bad"}, {"바보"}}); });
  // One star stands for each character, not each byte: the Korean word has two characters and gets
  // two stars.
  EXPECT_EQ(ChatData::ConvertData(Line(1, "bad 바보 bad")).value().Message.message, "*** ** ***");
}

// The game login can come before the chat's connection is up: the chat then logs in once it is.
class ChatBeforeItsConnection : public ScriptedGame {
 protected:
  ScriptedPeer chat_peer;
  NEW_CHAT_NETWORK_Script& link = NEW_CHAT_NETWORK_Script::Instance();
  ChatServer& chat = ChatServer::Instance();
};

TEST_F(ChatBeforeItsConnection, LogsInOnceTheConnectionIsUp) {
  LogIn();
  chat.Init();
  // There is no connection yet, and the call is not repeated below, so the login answered at the
  // end is one the client sent by itself once connected.
  chat.SendChatLogin();
  network.Chat_Server_IP = "localhost";
  network.Chat_Server_Port = chat_peer.port();
  link.Server_Connect();
  chat_peer.Accept();
  WaitUntil([this] { return !link.isConnecting(); });
  EXPECT_EQ(AnswerOn<ReqChatLogin>(chat_peer, *network.Chat_Session_Sript(), {}).AccId, 7u);
  EXPECT_TRUE(chat.CheckServer(false));
}

}  // namespace
