/*
 * Makes chat tickets from OpenSSL's random bytes and compares them in a time that does not depend
 * on their contents.
 */
#include "server/chat_ticket.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace server {

std::string NewChatTicket() {
  std::array<unsigned char, 16> bits{};
  if (RAND_bytes(bits.data(), static_cast<int>(bits.size())) != 1) {
    throw std::runtime_error("The system's secure random source gave nothing");
  }
  constexpr char kDigits[] = "0123456789abcdef";
  std::string ticket;
  for (const unsigned char byte : bits) {
    // The high half comes first: 0xa3 becomes "a3".
    ticket += kDigits[byte >> 4];
    ticket += kDigits[byte & 0xf];
  }
  OPENSSL_cleanse(bits.data(), bits.size());
  return ticket;
}

bool IsSameTicket(std::string_view held, std::string_view shown) {
  // CRYPTO_memcmp reads the same length from both, so the sizes must match first.
  return !held.empty() && held.size() == shown.size() && CRYPTO_memcmp(held.data(), shown.data(), held.size()) == 0;
}

}  // namespace server
