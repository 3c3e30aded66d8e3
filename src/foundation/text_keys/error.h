// The keys of the "ERROR" texts that the code names, each with its English text.
#pragma once

namespace error_text {

inline constexpr int kUnusableError = 0;          // This nickname cannot be used.
inline constexpr int kDownloadError = 2;          // The game data could not be downloaded. Please check your con...
inline constexpr int kServerErrorText = 3;        // The request could not be completed.
inline constexpr int kNoSummonOptionText = 4;     // Some game data is missing. Please try again later.
inline constexpr int kSignInFailedText = 8;       // Could not sign in with this account.
inline constexpr int kWaitText = 28;              // You can join or found a guild in {0} h {1} min.
inline constexpr int kNoTicketText = 38;          // You need an Arena Ticket.
inline constexpr int kSavedText = 54;             // The guild's settings have been saved.
inline constexpr int kLeaveWithoutDeputy = 55;    // Appoint a deputy or hand over the guild before you leave.
inline constexpr int kReplyUnreadableText = 70;   // The server's reply could not be read. Your account wi...
inline constexpr int kNotReadText = 71;           // The arena's season could not be loaded from the server. Pleas...
inline constexpr int kSignInUnreadableText = 72;  // The server's answer to the sign-in could not be read...
inline constexpr int kRefusedText = 73;           // The server did not accept the sign-in. Please sign in again.

}  // namespace error_text
