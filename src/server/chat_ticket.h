// What a chat connection shows to speak for the player of a game session.
#pragma once

#include <string>
#include <string_view>

namespace server {

// 128 bits from the system's secure source, as 32 hexadecimal digits. It lives only with its game session.
std::string NewChatTicket();

// Takes as long wherever the two first differ. Nothing matches an empty ticket.
bool IsSameTicket(std::string_view held, std::string_view shown);

}  // namespace server
