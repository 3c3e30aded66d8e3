/*
 * Turns one request into one encoded answer and makes the store follow its outcome. Serve calls
 * Run, which finds the route by service and number, checks the login and runs the handler. Success
 * commits; a Refusal keeps its own code, and other standard exceptions are logged and become
 * FatalError.
 */
#include "server/router.h"

#include <stdexcept>

#include "base/log.h"

namespace server {
namespace {

std::string MessageName(Service service, int pid) {
  return service == Service::Game ? EnumName(static_cast<PacketId>(pid)) : EnumName(static_cast<ChatPacketId>(pid));
}

}  // namespace

Answer Router::Serve(Context& context, const RecvPacket& request) const {
  Answer answer;
  try {
    answer = Run(context, request);
    // Inside the try, so a commit that throws also ends as FatalError and a rollback.
    if (answer.error == ErrorCode::Success) context.store.Commit();
  } catch (const Refusal& refusal) {
    answer = Answer::Refused(refusal.code);
  } catch (const std::exception& error) {
    ReportException("The server's handler of " + MessageName(context.session.service, request.Header.pid), error);
    answer = Answer::Refused(ErrorCode::FatalError);
  }
  if (answer.error != ErrorCode::Success) context.store.Rollback();
  return answer;
}

Answer Router::Run(Context& context, const RecvPacket& request) const {
  const auto found = routes_.find({context.session.service, request.Header.pid});
  if (found == routes_.end()) {
    LogWarning("Server: no handler for " + MessageName(context.session.service, request.Header.pid));
    return Answer::Refused(ErrorCode::InvalidRequest);
  }
  const Route& route = found->second;
  Require(route.access == Access::Anyone || context.session.account_id != 0, ErrorCode::NeedLogin);

  Answer answer = route.run(context, request.Body);
  // Checked before Serve commits, so a reply too long to send also undoes the handler's changes.
  if (answer.body.size() + PacketDefine::HeaderSize > PacketDefine::MaxFrameSize) {
    throw std::length_error("the reply does not fit one frame");
  }
  return answer;
}

}  // namespace server
