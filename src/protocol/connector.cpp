/*
 * Opens the connections to the game and chat servers and tells later layers when one is lost.
 * Server_Connect resolves the host on the calling thread, which blocks meanwhile, and leaves the
 * rest to the TCP service. Socket_Completed then runs on that service's worker thread and puts the
 * socket into the shared ServerLink. A loss waits in the link until ReportLoss takes it and calls
 * the hook of that server.
 */
#include "protocol/connector.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "base/run_local.h"
#include "foundation/debug.h"
#include "platform/services.h"
#include "protocol/hooks.h"
#include "protocol/messages/ids.h"

namespace protocol {

bool IsGamePush(const RecvPacket& packet) { return PacketId{packet.Header.pid} == PacketId::NoticeMessage; }
bool IsChatPush(const RecvPacket& packet) { return packet.Header.tid == 0; }

}  // namespace protocol

namespace {

// Where connecting to the two servers differs.
struct ServerTraits {
  int first_request_number;
  const char* failure_line;
  const char* success_line;
};

constexpr ServerTraits kGameServer = {0, "<color=#FF5555>게임서버 연결 실패 : {0}</color>",
                                      "<color=#00FF00>게임서버 연결 완료</color>"};
// Request number 0 is kept for the lines that the chat server pushes.
constexpr ServerTraits kChatServer = {1, "<color=#FF5555>채팅서버 연결 실패 : {0}</color>",
                                      "<color=#00FF00>채팅서버 연결 완료</color>"};

// The host's first IPv4 address, or failing that its last address.
platform::IpAddress ChooseAddress(const std::string& host) {
  const auto addresses = platform::ResolveHost(host);
  if (addresses.empty()) throw std::runtime_error("no address for " + host);
  const auto v4 = std::ranges::find_if(addresses, &platform::IpAddress::is_v4);
  // The addresses v6, v4a, v4b give v4a; v6a and v6b alone give v6b. The list cannot be empty
  // here, as back() requires.
  return v4 != addresses.end() ? *v4 : addresses.back();
}

// Runs on the socket's worker thread.
void Socket_Completed(const std::shared_ptr<protocol::ServerLink>& link, const ServerTraits& server,
                      std::error_code error, std::shared_ptr<platform::TcpSocket> socket) {
  if (error) {
    Debug::LogFormat(server.failure_line, error.message());
  } else {
    link->Open(std::move(socket), server.first_request_number);
    Debug::Log(server.success_line);
  }
  // Cleared last, after Open, because Dispatcher::Server_Connect takes a false flag as leave to
  // start another attempt.
  link->isConnecting = false;
}

}  // namespace

NEW_NETWORK_Script& NEW_NETWORK_Script::Instance() { return RunLocal<NEW_NETWORK_Script>(); }

void NEW_NETWORK_Script::Server_Connect(SERVER_KIND Server_Kind) {
  Debug::LogFormat("<color=#00FF00>{0} 서버 연결 시작</color>", Server_Kind);
  const bool is_game = Server_Kind == SERVER_KIND::GAME;
  const auto& link = is_game ? game_ : chat_;
  try {
    // bind_front copies the shared_ptr, so the link still exists when the worker completes the
    // attempt.
    platform::Services::Current().tcp.Connect(
        ChooseAddress(is_game ? Game_Server_IP : Chat_Server_IP), is_game ? Game_Server_Port : Chat_Server_Port,
        std::bind_front(Socket_Completed, link, is_game ? kGameServer : kChatServer));
  } catch (const std::exception& error) {
    // An unknown host or an invalid port throws instead of completing, so the flag is cleared
    // here. Left set, it would block later attempts.
    link->isConnecting = false;
    Debug::LogFormat("<color=#FF5555>{0} Exception : {1} {2}</color>", Server_Kind, typeid(error).name(), error.what());
  }
}

void NEW_NETWORK_Script::Server_Disconnect(SERVER_KIND Server_Kind) {
  if (const auto session = Link(Server_Kind).Session()) session->Disconnect();
  ReportLoss(Server_Kind);
}

void NEW_NETWORK_Script::ReportLoss(SERVER_KIND Server_Kind) {
  if (!Link(Server_Kind).TakeLoss()) return;
  if (Server_Kind == SERVER_KIND::GAME) {
    protocol::hooks::data_model::ConnectionLost();
  } else {
    protocol::hooks::chat::DisConnect();
  }
}
