/*
 * Runs the game and chat dispatchers against a scripted peer over real sockets and checks what
 * they send, what they report and in which order. A test connects one dispatcher, has the peer
 * write sound or broken frames, waits until they are queued, and then runs engine frames by hand
 * so that they are handled. Hooks and reply handlers append to one event list, which the tests
 * compare. Bytes arrive in their own time, so a test waits for a count or a state before it steps;
 * otherwise its outcome would hang on timing.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/engine.h"
#include "game_network_for_tests.h"
#include "platform/services.h"
#include "protocol/chat_network.h"
#include "protocol/game_network.h"
#include "protocol/hooks.h"
#include "protocol/messages/all.h"
#include "scripted_peer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace hooks = protocol::hooks;

// Polls every 200 microseconds for up to 20 seconds. It throws rather than using an assertion,
// since an ASSERT inside a helper would only leave the helper and let the test run on.
void WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// A push carries request number 0, because no request asked for it.
Bytes Push(NotiType kind, const std::string& message = "") {
  return Packet::MakePacket({ToInt(PacketId::NoticeMessage), 0}, RspNoticeMessage{kind, message});
}

// A push whose text the test can see arrive.
Bytes TextPush(const std::string& text) { return Push(NotiType::OfflineRewardCheat, text); }

// A pushed chat line: unlike game pushes, every one that arrives is told apart.
Bytes ChatLine(const std::string& text) {
  return Packet::MakePacket({ToInt(ChatPacketId::ChatRecv), 0}, RspChatRecv{.Message = text});
}

// Sends the request's own header back, so the reply has the message number and request number that
// the client is waiting for.
Bytes Answer(const RecvPacket& request, ErrorCode code = ErrorCode::Success) {
  return Packet::MakePacket(request.Header, RspError{code});
}

// Puts frames back to back, so that one write can hold several of them or a broken one between two
// good ones.
Bytes Joined(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A client and a peer on real sockets. `events` lists, in order, what the dispatchers told the rest of the game.
class Connection : public testing::Test, public Tracked {
 protected:
  // Both dispatchers are pointed at the same peer, and a test tells them apart by which one it
  // connects. The hooks must be bound before that, so that no early event is missed.
  Connection() {
    network.Game_Server_IP = network.Chat_Server_IP = "localhost";
    network.Game_Server_Port = network.Chat_Server_Port = peer.port();
    hooks::data_model::SendData.Bind(this, [this](PacketId, int) { pending = true; });
    hooks::data_model::RecvData.Bind(this, [this] { pending = false; });
    hooks::data_model::ConnectionLost.Bind(this, Note("game lost"));
    hooks::chat::DisConnect.Bind(this, Note("chat lost"));
    hooks::data_model::RecvOfflineCheat.Bind(this, [this](const std::string& text) { events.push_back(text); });
    hooks::chat::Recv_Chat.Bind(this, [this](const RspChatRecv& line) { events.push_back(line.Message); });
    hooks::popups::ErrorNotice.Bind(this, [this](ErrorCode code) { events.push_back("notice " + EnumName(code)); });
  }

  // Accepts whatever arguments it is called with, so the same writer serves as a hook without
  // arguments and as the handler of any reply. It keeps a pointer to the fixture's list, which
  // must outlive it.
  struct EventWriter {
    std::vector<std::string>* events;
    std::string text;
    void operator()(const auto&...) const { events->push_back(text); }
  };
  EventWriter Note(std::string text) { return {&events, std::move(text)}; }

  // The session is picked up only once the attempt has ended, and its counters are what Deliver
  // waits on. Tests that call Deliver must come through here first.
  void Connect(protocol::Dispatcher& dispatcher) {
    dispatcher.Server_Connect();
    peer.Accept();
    WaitUntil([&] { return !dispatcher.isConnecting(); });
    session = &dispatcher == &game ? network.Game_Session_Sript() : network.Chat_Session_Sript();
  }

  void Step(int frames = 1) {
    while (frames-- > 0) engine.RunFrame();
  }

  // Writes bytes that complete `frames` frames, and waits until those are queued.
  void Deliver(std::span<const uint8_t> bytes, int frames = 1) {
    // The target is worked out before writing, because the frames may be counted before Write
    // returns. The wait is for the exact number, so a surplus frame makes it time out instead of
    // passing unseen.
    const int64_t expected = session->FramesReceived() + frames;
    peer.Write(bytes);
    WaitUntil([&] { return session->FramesReceived() == expected; });
  }

  // Leaves the list empty, so each round of a loop compares only its own events.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  // True from the moment a game request goes out until its reply is handled; chat requests leave
  // it alone.
  bool pending = false;
  ScriptedPeer peer;
  Engine engine;
  NEW_NETWORK_Script& network = NEW_NETWORK_Script::Instance();
  NEW_GAME_NETWORK_Script& game = NEW_GAME_NETWORK_Script::Instance();
  NEW_CHAT_NETWORK_Script& chat = NEW_CHAT_NETWORK_Script::Instance();
  std::shared_ptr<NEW_SESSION_Script> session;
};

TEST_F(Connection, FramesArriveWholeWhereverTheStreamIsSplit) {
  Connect(chat);
  const Bytes stream = Joined(ChatLine("first"), ChatLine("second"));
  const auto& tcp = platform::Services::Current().tcp;
  uint64_t written = 0;
  // Covers every cut, from before the first byte to before the last one, inside headers and bodies
  // alike. Waiting for the byte count after each piece keeps the two from arriving as one.
  for (size_t split = 0; split < stream.size(); ++split) {
    for (const auto piece : {std::span(stream).first(split), std::span(stream).subspan(split)}) {
      peer.Write(piece);
      written += piece.size();
      WaitUntil([&] { return tcp.OpenLinks().at(0).received == written; });
    }
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("first", "second")) << split;
  }
}

TEST_F(Connection, TheLargestFrameArrivesBehindAnother) {
  Connect(chat);
  // MessagePack writes the length of any text of 256 to 65535 bytes in the same three-byte form,
  // so the overhead measured with 1000 letters also holds for the long text. That makes the frame
  // exactly 65535 bytes.
  const size_t overhead = ChatLine(std::string(1000, 'x')).size() - 1000;
  const std::string text(65535 - overhead, 'x');
  ASSERT_EQ(ChatLine(text).size(), 65535u);
  Deliver(Joined(ChatLine("small"), ChatLine(text)), 2);
  Step();
  EXPECT_TRUE((events == std::vector<std::string>{"small", text}));
  EXPECT_TRUE(chat.IsConnect());
}

// Each push of a flood would make a request of its own; a pushed reward is one each time.
TEST_F(Connection, PushesOfOneKindThatComeTogetherAreHandledAsOneButEachRewardCounts) {
  Connect(game);
  hooks::user_model::MailNoti.Bind(this, Note("mail"));
  Bytes pushes;
  for (const char* text : {"one", "two", "three"})
    pushes = Joined(Joined(pushes, Push(NotiType::NewMail)), TextPush(text));
  // All six frames are queued before the one step. The three mail pushes become a single event in
  // the place of the first, ahead of "one", while each text keeps its own.
  Deliver(pushes, 6);
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("mail", "one", "two", "three"));
}

TEST_F(Connection, AFloodOfChatLinesIsHandledWithinTheFrame) {
  Connect(chat);
  Bytes lines;
  std::vector<std::string> texts;
  for (int line = 0; line < 100; ++line) {
    texts.push_back("line " + std::to_string(line));
    lines = Joined(lines, ChatLine(texts.back()));
  }
  Deliver(lines, 100);
  // A frame handles the lines that fit its share of the frame's time, at least one; a slower build takes more frames.
  Step();
  EXPECT_FALSE(events.empty());
  // With the step above this makes at most 100 frames, which is enough even if each handles a
  // single line.
  for (int frame = 1; frame < 100 && events.size() < texts.size(); ++frame) Step();
  EXPECT_EQ(TakeEvents(), texts);
}

// A hostile chat server that pushes lines far faster than the game handles them holds the game to the link's bound,
// and what waited is given back once handled. The lines kept are the latest, and a reply behind the flood still
// arrives.
TEST_F(Connection, AFloodOfPushesIsHeldToTheLinksBound) {
  Connect(chat);
  auto& link = network.Link(SERVER_KIND::CHAT);
  Deliver(ChatLine("one line"));
  // No frame has run yet, so the one line is still waiting and counts towards the link's bytes.
  const size_t after_one = link.WaitingBytes();
  EXPECT_GT(after_one, 0u);
  EXPECT_EQ(link.DroppedFrames(), 0);

  constexpr int kLines = 100000;
  Bytes flood;
  for (int line = 0; line < kLines; ++line) {
    const Bytes one = ChatLine("line " + std::to_string(line));
    flood.insert(flood.end(), one.begin(), one.end());
  }
  const size_t flood_bytes = flood.size();
  // Number 7 marks this as a reply and not as a line. Nobody asked for it, so it adds no event,
  // and it must not be among the dropped frames either.
  const auto reply = Packet::MakePacket({ToInt(ChatPacketId::ChatRecv), 7}, RspChatRecv{.Message = "reply"});
  Deliver(Joined(flood, reply), kLines + 1);
  const size_t after_flood = link.WaitingBytes();
  // The reply is kept even when the lines fill the bound, so the total may pass it by that one
  // frame and its packet record.
  EXPECT_LE(after_flood, protocol::ServerLink::kMostWaitingBytes + reply.size() + sizeof(RecvPacket));
  EXPECT_LT(after_flood, flood_bytes / 2);
  EXPECT_GT(link.DroppedFrames(), 0);

  for (int frame = 0; frame < 10000 && link.WaitingBytes() > 0; ++frame) Step();
  EXPECT_EQ(link.WaitingBytes(), 0u);
  EXPECT_TRUE(chat.IsConnect());
  // The lines sent are the flood and "one line", 100001 in all, and each was either handled or
  // dropped.
  EXPECT_EQ(std::ssize(events) + link.DroppedFrames(), kLines + 1);
  std::vector<std::string> latest;
  for (int line = kLines - std::ssize(events); line < kLines; ++line) latest.push_back("line " + std::to_string(line));
  EXPECT_EQ(events, latest);
}

// The first request of a game connection carries number 0, as the chat server's pushed lines do; a flood of game
// pushes behind its reply still leaves the reply to be handled.
TEST_F(Connection, TheReplyToTheFirstGameRequestOutlastsAFloodOfPushes) {
  Connect(game);
  GameNetworkForTests::Send(ReqCharLvUp{10}, this, Note("reply 0"));
  Step(3);
  const RecvPacket first = peer.ReadFrame();
  ASSERT_EQ(first.Header.tid, 0);

  constexpr int kPushes = 3000;
  Bytes flood = Answer(first);
  // With 500 letters each, the 3000 pushes come to over 1.5 million bytes. The reply lies in front
  // of them, where it would be the first to go if the oldest frames were dropped without a look at
  // their kind.
  for (int push = 0; push < kPushes; ++push) flood = Joined(flood, Push(NotiType::NewMail, std::string(500, 'x')));
  auto& link = network.Link(SERVER_KIND::GAME);
  Deliver(flood, kPushes + 1);
  EXPECT_GT(link.DroppedFrames(), 0) << "the pushes pass the link's bound";
  for (int frame = 0; frame < 100 && link.WaitingBytes() > 0; ++frame) Step();
  EXPECT_THAT(events, testing::Contains("reply 0"));
  EXPECT_FALSE(pending);
}

TEST_F(Connection, AnImpossibleSizeDisconnectsOnceAfterTheEarlierFrames) {
  // The largest frame is 65535 bytes and the header alone takes 12, so 65536 is one too many and
  // 11 one too few.
  for (const int size : {65536, 11, 0, -1}) {
    Connect(game);
    const auto header = PacketHeader{.size = size}.Pack();
    Bytes bad(header.begin(), header.end());
    // The padding supplies all 65536 bytes that the largest claim asks for, so the link has to end
    // because of the size and not for want of data.
    bad.resize(65536);
    peer.Write(Joined(Joined(TextPush("earlier"), bad), TextPush("later")));
    WaitUntil([&] { return !game.IsConnect() && platform::Services::Current().tcp.OpenLinks().empty(); });
    Step(3);
    // The loss has been reported by now, and disconnecting again must not add a second "game
    // lost".
    network.Server_Disconnect(SERVER_KIND::GAME);
    EXPECT_THAT(TakeEvents(), testing::UnorderedElementsAre("earlier", "game lost")) << size;
  }
}

// Only the request path sends on the game connection: anywhere else, a send does not compile.
template <class Request>
concept SendsPastThePath = requires(NEW_GAME_NETWORK_Script& game, const Request& request) {
  game.Send(request);
}
|| requires(NEW_GAME_NETWORK_Script& game, const Request& request, Delegate_RecvPacket reply) {
  game.Send_Data(Request::kId, request, reply);
};
// Inside a requires expression a member that cannot be called gives false instead of a compile
// error, which lets the build itself check that neither way of sending is open.
static_assert(!SendsPastThePath<ReqPing> && !SendsPastThePath<ReqCharLvUp>);

TEST_F(Connection, OnlyAReplyLetsTheNextRequestOut) {
  Connect(game);
  ReqCharLvUp request{10};
  GameNetworkForTests::Send(request, this, Note("reply 0"));
  request.Count = 11;
  GameNetworkForTests::Send(request);
  Step(3);
  const RecvPacket first = peer.ReadFrame();
  // The header is three little-endian numbers of four bytes: message 30, request 0 and size 14,
  // which counts the 12 header bytes and the 2 of the body. The body is an array of one element,
  // the count 10.
  EXPECT_EQ(Packet::Frame(first.Header, first.Body), Hex("1E 00 00 00 00 00 00 00 0E 00 00 00 91 0A"));
  EXPECT_TRUE(pending);

  // A push, even one that carries the request's number, is no reply: the request still waits.
  Deliver(TextPush("push"));
  Step(3);
  EXPECT_EQ(session->FramesSent(), 1);
  EXPECT_TRUE(pending);

  Deliver(Answer(first));
  Step();
  // One frame both handles the reply and lets out the request behind it, so a request is pending
  // again by its end.
  EXPECT_TRUE(pending);
  const RecvPacket second = peer.ReadFrame();
  EXPECT_EQ(second.Header.tid, 1);
  Deliver(Answer(second, ErrorCode::NotEnoughResource));
  Step();
  EXPECT_THAT(events, ElementsAre("push", "reply 0", "notice NotEnoughResource"));
}

TEST_F(Connection, NoReplyOrHandlerCanJamTheQueue) {
  int faults = 0;
  const ScopedLogSink sink([&](LogLevel level, std::string_view) { faults += level == LogLevel::Fault; });
  Connect(game);
  // The first step sends the queued request, which the peer must have before it can answer; the
  // second handles the answer.
  const auto exchange = [&](const std::function<Bytes(const RecvPacket&)>& answer) {
    Step();
    Deliver(answer(peer.ReadFrame()));
    Step();
  };
  const auto succeed = [](const RecvPacket& request) { return Answer(request); };

  Deliver(Packet::MakePacket({3, 77}, RspPing{}));  // nobody asked
  Step();

  GameNetworkForTests::Send(ReqPing{}, [](const RspPing&) { throw std::runtime_error("handler"); });
  exchange(succeed);

  {
    // The owner is gone before the reply arrives, so its handler must not run, yet the reply still
    // has to free the queue.
    const Tracked closed_screen;
    GameNetworkForTests::Send(ReqPing{}, &closed_screen, Note("closed screen"));
  }
  exchange(succeed);

  // A reply under another number answers nothing: the request waits on for its own.
  GameNetworkForTests::Send(ReqPing{}, Note("wrong number"));
  GameNetworkForTests::Send(ReqPing{}, Note("held back"));
  Step();
  const RecvPacket waiting = peer.ReadFrame();
  const int64_t sent = session->FramesSent();
  Deliver(Packet::MakePacket({3, 77}, RspPing{}));
  Step(3);
  EXPECT_TRUE(pending);
  EXPECT_EQ(session->FramesSent(), sent);
  Deliver(Answer(waiting));
  Step();
  exchange(succeed);

  // The second body is an array of 0, 5 and the text "A", which does not fit the reply. The
  // handler is called all the same, with ReplyUnreadable and a tick of 0, so the caller is not
  // left waiting.
  for (const char* body : {"", "93 00 05 A1 41"}) {
    GameNetworkForTests::Send(
        ReqPing{}, [&](const RspPing& reply) { events.push_back(Format("{0} {1}", reply.Error, reply.tick)); });
    exchange([&](const RecvPacket& request) { return Packet::Frame(request.Header, Hex(body)); });
  }

  GameNetworkForTests::Send(ReqPing{}, Note("last"));
  exchange(succeed);
  EXPECT_THAT(events, ElementsAre("wrong number", "held back", "ReplyUnreadable 0", "ReplyUnreadable 0", "last"));
  // Replies that nobody asked for and unreadable ones each occur twice here, so a total of one
  // leaves no room for either kind to log a fault.
  EXPECT_EQ(faults, 1);
}

TEST_F(Connection, EachPushStartsItsReaction) {
  hooks::supervisor::EndState.Bind(this, Note("end"));
  hooks::popups::PushNotice.Bind(this, [&](NotiType, const std::string& text) { events.push_back(text); });
  hooks::user_model::MailNoti.Bind(this, Note("mail"));
  hooks::guild_model::SendMyGuildData.Bind(this, Note("guild"));
  hooks::data_model::Notice.Bind(this, [&](const auto& list) { events.push_back(Format("{0} notice", list.size())); });
  Connect(game);
  // Each push gets a frame of its own, so none is merged with another. Kind 7 and the body C1, a
  // byte that MessagePack never uses, must start nothing and must not hold up the pushes behind
  // them.
  for (const Bytes& push : {Push(NotiType::Expired, "maintenance"), Push(NotiType::NewMail), Push(NotiType{7}),
                            Packet::Frame({20001, 0}, Hex("C1")), Push(NotiType::ChangeGuildInfo), TextPush(""),
                            Push(NotiType::GameNoti)}) {
    Deliver(push);
    Step();
  }
  // The last push makes the client ask for the notices itself, and only the reply to that request
  // brings "1 notice".
  const RecvPacket request = peer.ReadFrame();
  EXPECT_EQ(PacketId{request.Header.pid}, PacketId::GameNoti);
  Deliver(Packet::MakePacket(request.Header, RspGameNoti{{}, {std::make_shared<GameNotiData>()}}));
  Step();
  EXPECT_THAT(events, ElementsAre("end", "maintenance", "mail", "guild", "1 notice"));
}

TEST_F(Connection, ReconnectingDropsWhatWasWaitingAndNumbersAfresh) {
  GameNetworkForTests::Send(ReqPing{}, Note("before any session"));
  // Before the first session a request is dropped at once. After a hang-up, as below, requests are
  // still taken: one is counted as pending and the other stays in the queue.
  EXPECT_EQ(game.Send_Queue_Count_Return(), 0);

  Connect(game);
  peer.HangUp();
  WaitUntil([&] { return !game.IsConnect(); });
  GameNetworkForTests::Send(ReqPing{}, Note("taken while down"));
  GameNetworkForTests::Send(ReqPing{}, Note("still queued"));
  Step(3);
  EXPECT_TRUE(pending);
  EXPECT_EQ(game.Send_Queue_Count_Return(), 1);

  Connect(game);
  GameNetworkForTests::Send(ReqEnterGame{}, Note("entered"));
  Step();
  const RecvPacket request = peer.ReadFrame();
  EXPECT_EQ(PacketId{request.Header.pid}, PacketId::EnterGame);
  // Both the pending request and the queued one are gone, so the new request is the first on the
  // wire and the numbers start at 0 again.
  EXPECT_EQ(request.Header.tid, 0);
  Deliver(Answer(request));
  Step(2);
  EXPECT_THAT(events, ElementsAre("game lost", "entered"));
}

TEST_F(Connection, AFailedAttemptAllowsTheNext) {
  for (const int port : {ScriptedPeer().port(), -1}) {
    network.Game_Server_Port = port;
    game.Server_Connect();
    WaitUntil([&] { return !game.isConnecting(); });
    EXPECT_FALSE(network.Game_Session_Sript());
    // No link was ever made, so disconnecting here must not report a lost one; the event list has
    // to stay empty to the end.
    network.Server_Disconnect(SERVER_KIND::GAME);
  }
  network.Game_Server_Port = peer.port();
  Connect(game);
  EXPECT_TRUE(game.IsConnect());
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Connection, ChatSendsWithoutWaitingAndMatchesRepliesByNumber) {
  Connect(chat);
  chat.Send(ReqChatSend{}, this, Note("sent"));
  chat.Send(ReqMoveChannel{2}, this, Note("moved"));
  Step();
  // Chat sends one request a frame without waiting for the reply to the one before. Its numbers
  // start at 1, which leaves 0 to the pushed lines.
  EXPECT_EQ(session->FramesSent(), 1);
  Step();
  const RecvPacket first = peer.ReadFrame();
  const RecvPacket second = peer.ReadFrame();
  EXPECT_EQ(first.Header.tid, 1);
  EXPECT_FALSE(pending);

  // Request number 0 makes it a line, whatever its message number.
  Deliver(Joined(Joined(Answer(second), Packet::MakePacket({1, 0}, RspChatRecv{.Message = "hello"})), Answer(first)),
          3);
  Step(3);
  network.Server_Disconnect(SERVER_KIND::CHAT);
  EXPECT_THAT(events, ElementsAre("moved", "hello", "sent", "chat lost"));

  chat.Send(ReqChatSend{}, this, Note("dropped"));
  EXPECT_EQ(chat.Send_Queue_Count_Return(), 0);
  // Without a link Send drops the request, but Send_Data keeps it in the queue.
  chat.Send_Data(ReqChatLogout{}, this, Note("queued"));
  EXPECT_EQ(chat.Send_Queue_Count_Return(), 1);
}

}  // namespace
