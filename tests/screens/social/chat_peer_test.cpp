// Two players on one server: the game under test, played by taps, and a second player who speaks the wire protocol.

#include <gtest/gtest.h>

#include <deque>

#include "account/chat/chat_line.h"
#include "account/chat/chat_server.h"
#include "account/guild/guild_model.h"
#include "account/store.h"
#include "base/message_pack.h"
#include "base/strings.h"
#include "drive/session.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/save_data.h"
#include "foundation/tables/game_const.h"
#include "protocol/frame_reader.h"
#include "protocol/messages/account.h"
#include "protocol/messages/chat.h"
#include "protocol/packet.h"
#include "rules/account.h"
#include "rules/lookup.h"
#include "screens/social/chat_popup.h"
#include "server/account.h"
#include "server/administration.h"
#include "server/server.h"

namespace {

// The first of the guilds that the server starts with.
constexpr int kGuild = 1;

// One connection of the second player. The driver settles it with the game's own, as it shares the game's services.
class Wire {
 public:
  Wire(drive::Driver& game, uint16_t port) : game_(game) {
    game.game().services.tcp.Connect({"127.0.0.1"}, port, [link = link_](std::error_code, auto socket) {
      link->socket = socket;
      Read(link);
    });
    game.Step();
  }

  template <class Request>
  typename Request::Reply Ask(const Request& request) {
    link_->socket->Send(Packet::MakePacket({static_cast<int>(Request::kId), ++tid_}, request));
    game_.Until([&] { return Answered(tid_); }, 5, "a reply to the second player");
    for (auto frame = link_->frames.begin(); frame != link_->frames.end(); ++frame) {
      if (frame->Header.tid != tid_) continue;
      auto reply = FromMessagePack<typename Request::Reply>(frame->Body);
      link_->frames.erase(frame);
      return reply;
    }
    throw drive::Failure("no reply");
  }

  // The words of every chat line that the server has pushed on this connection so far.
  std::vector<std::string> Heard() const {
    std::vector<std::string> heard;
    for (const RecvPacket& frame : link_->frames) {
      if (frame.Header.tid != 0 || frame.Header.pid != static_cast<int>(ChatPacketId::ChatRecv)) continue;
      const auto line = ChatPlayerData::DeSerialize(FromMessagePack<RspChatRecv>(frame.Body).Message);
      if (line) heard.push_back(line->message);
    }
    return heard;
  }

 private:
  struct Link {
    std::shared_ptr<platform::TcpSocket> socket;
    FrameReader reader;
    std::deque<RecvPacket> frames;
  };

  bool Answered(int tid) const {
    return std::ranges::any_of(link_->frames, [tid](const RecvPacket& frame) { return frame.Header.tid == tid; });
  }

  static void Read(const std::shared_ptr<Link>& link) {
    link->socket->Receive(link->reader.Space(), [link](std::error_code error, size_t byte_count) {
      if (error) return link->socket->Close();
      link->reader.OnReceived(byte_count, [&](RecvPacket frame) { link->frames.push_back(std::move(frame)); });
      Read(link);
    });
  }

  drive::Driver& game_;
  std::shared_ptr<Link> link_ = std::make_shared<Link>();
  int tid_ = 0;
};

// The second player: logged into the game and seated in the normal chat.
struct Peer {
  explicit Peer(drive::Driver& game)
      : game_wire(game, game.server().game_port()), chat(game, game.server().chat_port()) {
    id = server::SeedAccount(game.server(), "second-player", server::Progress::Mid);
    const RspLogin login = game_wire.Ask(ReqLogin{"second-player"});
    EXPECT_EQ(login.AccId, id);
    ticket = login.ChatTicket;
    EXPECT_EQ(game_wire.Ask(ReqEnterGame{}).Error, ErrorCode::Success);
    EXPECT_EQ(chat.Ask(ReqChatLogin{eChatServerType::CST_Global, id, 1, 0, ticket}).Error, ErrorCode::Success);
  }

  void JoinGuild(int guild_id) {
    EXPECT_EQ(chat.Ask(ReqChatLogin{eChatServerType::CST_Guild, id, 1, guild_id, ticket}).Error, ErrorCode::Success);
  }

  ErrorCode Say(std::string words, eChatServerType server = eChatServerType::CST_Global) {
    return chat.Ask(ReqChatSend{server, ChatPlayerData{.message = std::move(words)}.Serialize()}).Error;
  }

  Wire game_wire;
  Wire chat;
  uint64_t id = 0;
  std::string ticket;  // of its game login
};

struct ChatWithAPeer : testing::Test {
  ChatWithAPeer() {
    drive::Enter(game);
    peer.emplace(game);
    game.Tap("Lobby_Chat");
    game.Until("Chating_Popup_UI");
  }

  // Both players join one guild on the server, and the game takes it over as if it had asked.
  void JoinGuildWithThePeer() {
    server::SetGuild(game.server(), Server_Data_Info_Script::instance().AccId, kGuild);
    server::SetGuild(game.server(), peer->id, kGuild);
    auto own = std::make_shared<ServerCore::GuildMember>();
    own->AccId = Server_Data_Info_Script::instance().AccId;
    GuildDataModel::instance().Adopt(std::make_shared<GuildInfoData>(GuildInfoData{.GuildId = kGuild}), nullptr, {own},
                                     nullptr);
    ChatServer::Instance().SendGuildLogin();
    peer->JoinGuild(kGuild);
    game.Step(5);
  }

  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (Node* node : game.Get("scroll").Subtree()) {
      if (node->name() == "messageText" && node->active_in_hierarchy()) shown.push_back(node->Get<Text>()->text());
    }
    return shown;
  }
  bool Shows(std::string_view words) {
    const auto shown = Shown();
    return std::ranges::find(shown, words) != shown.end();
  }
  void SeeLine(std::string_view words) {
    game.Until([&] { return Shows(words); }, 5, "the line \"" + std::string(words) + "\"");
  }

  // The path of the info button on the slot of the line with these words.
  std::string SlotOf(std::string_view words) {
    int index = 0;
    for (Node* node : game.Get("scroll").Subtree()) {
      if (node->name() != "messageText" || !node->active_in_hierarchy()) continue;
      if (node->Get<Text>()->text() == words) return "scroll/infoButton[" + std::to_string(index) + "]";
      ++index;
    }
    throw drive::Failure("no line " + std::string(words));
  }

  void Send(std::string_view words) {
    game.Tap("inputField");
    game.Type(words);
    game.Tap("Send_Button");
    game.Step(2);
  }

  bool PeerHeard(std::string_view words) const { return std::ranges::count(peer->chat.Heard(), words) > 0; }

  drive::Driver game{{.account = "mid"}};
  std::optional<Peer> peer;
};

TEST_F(ChatWithAPeer, LinesCrossBetweenThePlayersAndTheFilterMasksWords) {
  ASSERT_EQ(peer->Say("hello from the other side"), ErrorCode::Success);
  SeeLine("hello from the other side");
  ASSERT_EQ(peer->Say("what the fuck"), ErrorCode::Success);
  SeeLine("what the ****");

  Send("hi there");
  SeeLine("hi there");
  EXPECT_EQ(game.Get("inputField").Get<TextInput>()->text(), "");
}

TEST_F(ChatWithAPeer, GuildLinesStayOnTheGuildTab) {
  JoinGuildWithThePeer();
  game.Tap("guildPanel");
  game.Step(5);
  ASSERT_EQ(peer->Say("guild only", eChatServerType::CST_Guild), ErrorCode::Success);
  SeeLine("guild only");
  Send("to my guild");
  SeeLine("to my guild");

  game.Tap("Tab_All");
  game.Step(5);
  EXPECT_FALSE(Shows("guild only"));
  EXPECT_FALSE(Shows("to my guild"));
}

// Someone on the game's own address who names its player in a chat login, with no ticket or with one that is not that
// player's, is refused and says nothing in either chat.
TEST_F(ChatWithAPeer, OnlyThePlayersOwnTicketLogsInInTheirName) {
  using enum eChatServerType;
  JoinGuildWithThePeer();
  const ChatServer& chat = ChatServer::Instance();
  EXPECT_EQ(chat.normalChat.loginState, ServerLoginState::Connected);
  EXPECT_EQ(chat.guildChat.loginState, ServerLoginState::Connected);

  const uint64_t player = Server_Data_Info_Script::instance().AccId;
  Wire forger(game, game.server().chat_port());
  for (const std::string& ticket : {std::string(), std::string(32, '0'), peer->ticket}) {
    EXPECT_EQ(forger.Ask(ReqChatLogin{CST_Global, player, 1, 0, ticket}).Error, ErrorCode::NeedLogin);
    EXPECT_EQ(forger.Ask(ReqChatLogin{CST_Guild, player, 0, kGuild, ticket}).Error, ErrorCode::NeedLogin);
  }
  for (const eChatServerType server : {CST_Global, CST_Guild}) {
    const std::string line = ChatPlayerData{.message = "in your name"}.Serialize();
    EXPECT_EQ(forger.Ask(ReqChatSend{server, line}).Error, ErrorCode::NeedLogin);
  }
  ASSERT_EQ(peer->Say("after the forger"), ErrorCode::Success);
  SeeLine("after the forger");
  ASSERT_EQ(peer->Say("guild, after the forger", CST_Guild), ErrorCode::Success);
  game.Tap("guildPanel");
  SeeLine("guild, after the forger");
  EXPECT_FALSE(Shows("in your name"));
}

// The server dies: the game reconnects and logs in again, and with the new game session's ticket both chats log in
// again by themselves.
TEST_F(ChatWithAPeer, AfterAServerRestartBothChatsLogInAgainByThemselves) {
  using enum ServerLoginState;
  JoinGuildWithThePeer();
  ChatServer& chat = ChatServer::Instance();
  const std::string before = Server_Data_Info_Script::instance().chatTicket;
  game.RestartServer();
  game.Until([&] { return chat.normalChat.loginState != Connected; }, 10, "the chat to be lost");
  game.Until([&] { return chat.normalChat.loginState == Connected && chat.guildChat.loginState == Connected; }, 180,
             "both chats to log in again");
  EXPECT_NE(Server_Data_Info_Script::instance().chatTicket, before);
  // The server takes a line from the chat as logged in again, and sends it back.
  ASSERT_TRUE(chat.SendChating("back again"));
  const auto came_back = [&] {
    return std::ranges::any_of(chat.normalChat.chatData,
                               [](const ChatData& line) { return line.Message.message == "back again"; });
  };
  game.Until(came_back, 5, "the line to come back");
}

TEST_F(ChatWithAPeer, RepeatingOneselfBlocksSendingAndTheServerLimitsABurst) {
  for (int sent = 1; sent < GameConst::CHAT_ABUSE_LIMIT_COUNT; ++sent) Send("buy gold");
  EXPECT_FALSE(game.Find("Notice_Popup_UI"));
  Send("buy gold");
  EXPECT_TRUE(game.Find("Notice_Popup_UI"));

  // Five lines at once go out, then two a second.
  for (int line = 0; line < 5; ++line) EXPECT_EQ(peer->Say("burst " + std::to_string(line)), ErrorCode::Success);
  EXPECT_EQ(peer->Say("one too many"), ErrorCode::Restriction);
  game.Wait(1);
  EXPECT_EQ(peer->Say("after a second"), ErrorCode::Success);
  EXPECT_EQ(peer->Say("and another"), ErrorCode::Success);
  EXPECT_EQ(peer->Say("but not a third"), ErrorCode::Restriction);
}

TEST_F(ChatWithAPeer, ALineOpensItsSenderWhoCanBeReportedBlockedAndUnblocked) {
  ASSERT_EQ(peer->Say("look at me"), ErrorCode::Success);
  SeeLine("look at me");

  game.Tap(SlotOf("look at me"));
  game.Until("Chating_UserChoose_Popup_UI");
  game.Tap("Info_Button");
  game.Until("USER_INFO_UI_Panel");
  game.Back();
  game.Step(10);
  EXPECT_FALSE(game.Find("USER_INFO_UI_Panel"));

  // Back on the choice of what to do with him. One report starts a wait that holds back the next.
  game.Tap("ReportLine_Button");
  game.Step(10);
  EXPECT_EQ(game.server().RequestCount(ChatPacketId::ChatReport), 1);
  game.Tap("ReportUser_Button");
  game.Step(5);
  EXPECT_EQ(game.server().RequestCount(PacketId::CheatReport), 0);
  SaveData_Script::Save_Data().Report_Time = DateTime{};
  game.Tap("ReportUser_Button");
  game.Step(10);
  EXPECT_EQ(game.server().RequestCount(PacketId::CheatReport), 1);

  game.Tap("BlockUser_Button");
  game.Step(5);
  EXPECT_FALSE(Shows("look at me"));
  ASSERT_EQ(peer->Say("still here"), ErrorCode::Success);
  game.Step(10);
  EXPECT_FALSE(Shows("still here"));

  game.Tap("Block_Button");
  game.Until("Chating_Blocklist_Popup_UI");
  game.Tap("Chating_Blocklist_Popup_UI/sendButton");
  game.Step(5);
  EXPECT_TRUE(SaveData_Script::Send_Data().Chating_Block.empty());
  game.Tap("Chating_Blocklist_Popup_UI/Close");
  game.Step(5);
  // What he said before the block comes back; what he said during it was never taken in.
  SeeLine("look at me");
  EXPECT_FALSE(Shows("still here"));
  ASSERT_EQ(peer->Say("heard again"), ErrorCode::Success);
  SeeLine("heard again");
}

// Each line shows its speaker's picture on the background of its rarity, in his frame; a speaker who wears none
// shows the basic picture and frame.
TEST_F(ChatWithAPeer, ALineShowsItsSpeakersPictureOnItsRarityInHisFrame) {
  using enum eEquipmentSlotType;
  server::EditAccount(game.server(), peer->id, [](rules::Account& player) {
    std::erase_if(player.sEquipSlotData, [](const auto& slot) {
      return slot->SlotType == EST_ProfileItem || slot->SlotType == EST_ProfileFrameItem;
    });
  });
  const auto row = [](eItemType item) -> const cItem& {
    const cItem* found = rules::ItemRow(DataTables::instance(), item);
    if (!found) throw drive::Failure("no item row " + EnumName(item));
    return *found;
  };
  const cItem& picture = row(Server_Data_Info_Script::instance().Equipped(EST_ProfileItem));
  const cItem& frame = row(Server_Data_Info_Script::instance().Equipped(EST_ProfileFrameItem));
  ASSERT_NE(picture.ItemType, eItemType::IT_ProfileItemBase);
  ASSERT_NE(picture.ItemBackGroundColorCode, "item_back_Normal");

  ASSERT_EQ(peer->Say("in plain clothes"), ErrorCode::Success);
  SeeLine("in plain clothes");
  Send("in my best");
  SeeLine("in my best");

  const auto shown = [&](std::string_view words, std::string_view image) {
    return game.Get(SlotOf(words)).Find(std::string(image))->Get<Image>()->sprite().name();
  };
  const cItem& basic_picture = row(eItemType::IT_ProfileItemBase);
  EXPECT_EQ(shown("in plain clothes", "profileImage"), basic_picture.ItemImg);
  EXPECT_EQ(shown("in plain clothes", "profileRarity"), basic_picture.ItemBackGroundColorCode);
  EXPECT_EQ(shown("in plain clothes", "frameImage"), row(eItemType::IT_ProfileFrame_Bronze).ItemImg);
  EXPECT_EQ(shown("in my best", "profileImage"), picture.ItemImg);
  EXPECT_EQ(shown("in my best", "profileRarity"), picture.ItemBackGroundColorCode);
  EXPECT_EQ(shown("in my best", "frameImage"), frame.ItemImg);
}

// The other player's line opens his own profile, as the server keeps it. Once the game has moved to another channel,
// neither of the two hears what the other says, and the first channel's lines stay behind in it.
TEST_F(ChatWithAPeer, TheOthersLineOpensHisProfileUntilTheyAreInDifferentChannels) {
  // He comes back into the game at a level of his own, which the game's player does not share.
  server::EditAccount(game.server(), peer->id, [](rules::Account& player) { player.sCharacterData->Level = 321; });
  ASSERT_EQ(peer->game_wire.Ask(ReqEnterGame{}).Error, ErrorCode::Success);
  const std::string nickname = game.server().store.Read<server::Account>(peer->id)->nickname;
  ASSERT_FALSE(nickname.empty());
  ASSERT_NE(nickname, Server_Data_Info_Script::instance().NickName);
  game.Run("channels");

  ASSERT_EQ(peer->Say("hello from the second player"), ErrorCode::Success);
  SeeLine("hello from the second player");
  game.Tap(SlotOf("hello from the second player"));
  game.Until("Chating_UserChoose_Popup_UI");
  EXPECT_EQ(game.TextOf("Chating_UserChoose_Popup_UI/nickNameText"), nickname);
  game.Tap("Info_Button");
  game.Until("USER_INFO_UI_Panel");
  game.Step(5);
  EXPECT_EQ(game.TextOf("USER_INFO_UI_Panel/nickNameText"), nickname);
  EXPECT_EQ(game.TextOf("USER_INFO_UI_Panel/levelText"), "Lv.321");
  game.Back();
  game.Step(10);
  game.Tap("Chating_UserChoose_Popup_UI/Close");
  game.Step(10);
  ASSERT_FALSE(game.Find("Chating_UserChoose_Popup_UI"));

  Send("hello from the game");
  SeeLine("hello from the game");
  game.Until([&] { return PeerHeard("hello from the game"); }, 5, "the second player to hear the game");

  game.Tap("channelObj");
  game.Step();
  game.Tap("channelArray[1]");
  game.Until([] { return ChatServer::Instance().curChannel == 2; }, 5, "the move to the second channel");
  game.Step(5);
  EXPECT_FALSE(Shows("hello from the second player"));
  EXPECT_FALSE(Shows("hello from the game"));

  ASSERT_EQ(peer->Say("only in the first"), ErrorCode::Success);
  Send("only in the second");
  SeeLine("only in the second");
  game.Step(10);
  EXPECT_FALSE(Shows("only in the first"));
  EXPECT_FALSE(PeerHeard("only in the second"));
}

}  // namespace
