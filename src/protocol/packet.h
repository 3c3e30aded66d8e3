// The frame that both servers speak in both directions: a 12-byte header, then one MessagePack value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/message_pack.h"

inline namespace ServerCore {

namespace PacketDefine {
inline constexpr int HeaderSize = 12;
// The largest frame, header included, that a peer accepts.
inline constexpr int MaxFrameSize = 65535;
// Chat message numbers start here; game message numbers lie below.
inline constexpr int ChattingPacket = 100000;
}  // namespace PacketDefine

// Three little-endian 32-bit numbers.
struct PacketHeader {
  int32_t pid = 0;                          // message number
  int32_t tid = 0;                          // request number
  int32_t size = PacketDefine::HeaderSize;  // of the whole frame

  static PacketHeader Unpack(std::span<const uint8_t, PacketDefine::HeaderSize> bytes);
  std::array<uint8_t, PacketDefine::HeaderSize> Pack() const;
};

// A received frame. It owns its body, so it can wait in a queue.
struct RecvPacket {
  PacketHeader Header;
  std::vector<uint8_t> Body;
};

namespace Packet {

// Puts a header in front of a body that is already encoded; `size` is filled in.
std::vector<uint8_t> Frame(PacketHeader header, std::span<const uint8_t> body);

template <class Message>
std::vector<uint8_t> MakePacket(PacketHeader header, const Message& message) {
  return Frame(header, ToMessagePack(message));
}

}  // namespace Packet

}  // namespace ServerCore
