/*
 * Turns a received frame into a filled reply, or into a logged failure that ReadReply replaces
 * with a blank one. DecodeReply reads the body first, then checks its values, and logs the result
 * only if both succeed. TellAnswered runs before the reply's handler, while ShowRefusal works on
 * the decoded reply.
 */
#include "protocol/reply.h"

#include "foundation/debug.h"
#include "protocol/hooks.h"
#include "protocol/reply_checks.h"

namespace protocol {
namespace {

void DebugText(ErrorCode error, const PacketHeader& header) {
  if (!Debug::bShowDebug) return;
  const bool ok = error == ErrorCode::Success;
  // The chat writes its line in a tighter form of its own.
  if (header.pid >= PacketDefine::ChattingPacket) {
    const auto line = Format("데이터 수신 : {0} 에러 코드 : {1} TID : {2}", PacketName(header.pid), error, header.tid);
    return Debug::Log((ok ? "<color=#00FF00>" : "<color=#FF5555>") + line + "</color>");
  }
  const auto line = Format("데이터 수신 : {0}  에러 코드 : {1} TID : {2}", PacketName(header.pid), error, header.tid);
  Debug::Log((ok ? "<color=#00FF00> " : "<color=#FF5555> ") + line + " </color>");
}

}  // namespace

std::string PacketName(int pid) {
  return pid >= PacketDefine::ChattingPacket ? Format("{0}", ChatPacketId{pid}) : Format("{0}", PacketId{pid});
}

bool DecodeReply(const RecvPacket& packet, FieldRef fields, RspError& reply) {
  try {
    ReadMessagePack(packet.Body, fields);
  } catch (const MessagePackError& error) {
    Debug::LogErrorFormat("Rsp{0} cannot be read: {1}", PacketName(packet.Header.pid), error.what());
    return false;
  }
  // The fields are already filled at this point, so after a false the reply must be dropped;
  // ReadReply starts a new one.
  if (const std::optional<std::string> doubt = DoubtAbout(fields)) {
    Debug::LogErrorFormat("Rsp{0} cannot be trusted: {1}", PacketName(packet.Header.pid), *doubt);
    return false;
  }
  DebugText(reply.Error, packet.Header);
  return true;
}

Delegate_RecvPacket WhileAlive(Lifetime owner, Delegate_RecvPacket callback) {
  return [owner = std::move(owner), callback = std::move(callback)](const RecvPacket& packet) {
    // Checked at each call, not when wrapping, so an owner that goes while the request is pending
    // is noticed.
    if (owner.alive()) callback(packet);
  };
}

void TellAnswered(const RecvPacket& packet, ErrorCode error) {
  // Chat replies, numbered from 100000, are not reported.
  if (packet.Header.pid >= PacketDefine::ChattingPacket) return;
  // A refusal still counts as readable; only ReplyUnreadable passes false.
  hooks::data_model::Answered(PacketId{packet.Header.pid}, packet.Header.tid, error != ErrorCode::ReplyUnreadable);
}

void ShowRefusal(const RspError& reply) {
  if (reply.Error != ErrorCode::Success && reply.Error != ErrorCode::ReplyUnreadable) {
    hooks::popups::ErrorNotice(reply.Error);
  }
}

}  // namespace protocol
