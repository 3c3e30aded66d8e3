// What the dispatchers ask of later layers. All of them are called on the main thread.
#pragma once

#include <string>

#include "base/hook.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/message.h"

// Answered by `DataModelManager`.
namespace protocol::hooks::data_model {
// A request left the queue, whether or not the connection was up.
inline Hook<void(PacketId, int tid)> SendData{"data_model.SendData"};
// The reply to the request that went out last arrived; a push is no reply.
inline Hook<void()> RecvData{"data_model.RecvData"};
// A request that waits for its reply went into the game queue as number `tid`.
inline Hook<void(int tid)> Queued{"data_model.Queued"};
// The reply to a game request was decoded, and could be read and trusted or not.
inline Hook<void(PacketId, int tid, bool readable)> Answered{"data_model.Answered"};
// A new game connection is being made: what was queued or waited for a reply is dropped, and will never be answered.
inline Hook<void()> RepliesDropped{"data_model.RepliesDropped"};
// The game connection ended, and the login with it.
inline Hook<void()> ConnectionLost{"data_model.ConnectionLost"};
inline Hook<void(const Records<GameNotiData>&)> Notice{"data_model.Notice"};
inline Hook<void(const std::string& json)> RecvOfflineCheat{"data_model.RecvOfflineCheat"};
}  // namespace protocol::hooks::data_model

// Answered by `UserDataModel`.
namespace protocol::hooks::user_model {
inline Hook<void()> MailNoti{"user_model.MailNoti"};
}  // namespace protocol::hooks::user_model

// Answered by `GuildDataModel`.
namespace protocol::hooks::guild_model {
inline Hook<void(bool with_rankings)> SendMyGuildData{"guild_model.SendMyGuildData"};
}  // namespace protocol::hooks::guild_model

// Answered by `ChatServer`.
namespace protocol::hooks::chat {
inline Hook<void(const RspChatRecv&)> Recv_Chat{"chat.Recv_Chat"};
inline Hook<void()> DisConnect{"chat.DisConnect"};
}  // namespace protocol::hooks::chat

// Answered by `PopupUIManager`: its two forms of `ErrorNotice`.
namespace protocol::hooks::popups {
inline Hook<void(ErrorCode)> ErrorNotice{"popups.ErrorNotice"};
inline Hook<void(NotiType, const std::string& message)> PushNotice{"popups.PushNotice"};
}  // namespace protocol::hooks::popups

// Answered by `NetworkManager`.
namespace protocol::hooks::supervisor {
inline Hook<void()> EndState{"supervisor.EndState"};
}  // namespace protocol::hooks::supervisor
