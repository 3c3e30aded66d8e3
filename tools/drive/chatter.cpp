// Another player of the world, who speaks in the normal chat: the game sees a line that is not its own, as a player
// sees those of others.
#include "drive/chatter.h"

#include <deque>

#include "account/chat/chat_line.h"
#include "base/message_pack.h"
#include "drive/commands.h"
#include "protocol/frame_reader.h"
#include "protocol/messages/account.h"
#include "protocol/messages/chat.h"
#include "protocol/packet.h"
#include "screens/social/chat_popup.h"
#include "server/accounts/directory.h"
#include "server/administration.h"
#include "server/server.h"

namespace drive {
namespace {

constexpr std::string_view kLoginId = "world-chatter";
constexpr int kReplyFrames = 300;
constexpr int kFirstChannel = 1;

// One connection of the other player, carried by the game's own services so that the driver settles it with the
// game's.
class Wire {
 public:
  Wire(Driver& driver, uint16_t port) : driver_(driver) {
    driver.game().services.tcp.Connect({"127.0.0.1"}, port, [link = link_](std::error_code error, auto socket) {
      if (error || !socket) return;
      link->socket = socket;
      Read(link);
    });
    driver.Step();
  }
  ~Wire() {
    if (link_->socket) link_->socket->Close();
  }
  Wire(const Wire&) = delete;
  Wire& operator=(const Wire&) = delete;

  // Nothing when the line is down or the server leaves the request unanswered, as the monkey's trouble may make it.
  template <class Request>
  std::optional<typename Request::Reply> Ask(const Request& request) {
    if (!link_->socket) return std::nullopt;
    const int tid = ++tid_;
    link_->socket->Send(Packet::MakePacket({static_cast<int>(Request::kId), tid}, request));
    const auto answer = [&] {
      return std::ranges::find_if(link_->frames, [tid](const RecvPacket& frame) { return frame.Header.tid == tid; });
    };
    for (int frame = 0; answer() == link_->frames.end(); ++frame) {
      if (frame >= kReplyFrames) return std::nullopt;
      driver_.Step();
    }
    auto reply = FromMessagePack<typename Request::Reply>(answer()->Body);
    link_->frames.erase(answer());
    return reply;
  }

 private:
  struct Link {
    std::shared_ptr<platform::TcpSocket> socket;
    FrameReader reader;
    std::deque<RecvPacket> frames;
  };

  static void Read(const std::shared_ptr<Link>& link) {
    link->socket->Receive(link->reader.Space(), [link](std::error_code error, size_t byte_count) {
      if (error) return link->socket->Close();
      link->reader.OnReceived(byte_count, [&](RecvPacket frame) { link->frames.push_back(std::move(frame)); });
      Read(link);
    });
  }

  Driver& driver_;
  std::shared_ptr<Link> link_ = std::make_shared<Link>();
  int tid_ = 0;
};

template <class Reply>
bool Succeeded(const std::optional<Reply>& reply) {
  return reply && reply->Error == ErrorCode::Success;
}

// Has the open chat popup offer channels, as a chat server that keeps several rooms would.
const Command kChannels{"channels", [](Driver& driver, Arguments&) {
                          Node& popup = driver.Get("Chating_Popup_UI");
                          popup.Get<ChatingController>()->ChannelSetUp(0);
                          driver.Step();
                        }};

const Command kChatter{"chatter WORDS", [](Driver& driver, Arguments& arguments) {
                         if (!OtherPlayerSays(driver, arguments.Rest())) throw Failure("the line was not said");
                       }};

}  // namespace

bool OtherPlayerSays(Driver& driver, const std::string& words) {
  server::Server& server = driver.server();
  const server::Account* known = server::FindAccount(server.store, kLoginId);
  const uint64_t id = known ? known->id : server::SeedAccount(server, kLoginId, server::Progress::Mid);
  Wire game(driver, server.game_port());
  Wire chat(driver, server.chat_port());
  // He speaks in the room of the game's language, where the game's player sits.
  const eChatServerType room =
      driver.options().language == DeviceLanguage::Korean ? eChatServerType::CST_Korea : eChatServerType::CST_Global;
  // The chat believes the player that its game login's ticket names.
  const std::optional<RspLogin> login = game.Ask(ReqLogin{std::string(kLoginId)});
  return Succeeded(login) && Succeeded(game.Ask(ReqEnterGame{})) &&
         Succeeded(chat.Ask(ReqChatLogin{room, id, kFirstChannel, 0, login->ChatTicket})) &&
         Succeeded(chat.Ask(ReqChatSend{room, ChatPlayerData{.message = words}.Serialize()}));
}

}  // namespace drive
