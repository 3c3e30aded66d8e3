/*
 * Converts frame headers to and from their 12 bytes and puts them in front of encoded bodies.
 * Packing and unpacking share one field order, so they must change together.
 */
#include "protocol/packet.h"

#include <algorithm>

inline namespace ServerCore {
namespace {

constexpr size_t kFieldSize = 4;

int32_t ReadInt32(std::span<const uint8_t, kFieldSize> bytes) {
  uint32_t value = 0;
  // Puts the lowest byte first whatever the machine's own order: 39 30 00 00 in hex gives 12345.
  for (size_t i = 0; i < kFieldSize; ++i) value |= uint32_t{bytes[i]} << (8 * i);
  return static_cast<int32_t>(value);
}

}  // namespace

PacketHeader PacketHeader::Unpack(std::span<const uint8_t, PacketDefine::HeaderSize> bytes) {
  return {.pid = ReadInt32(bytes.subspan<0, kFieldSize>()),
          .tid = ReadInt32(bytes.subspan<4, kFieldSize>()),
          .size = ReadInt32(bytes.subspan<8, kFieldSize>())};
}

std::array<uint8_t, PacketDefine::HeaderSize> PacketHeader::Pack() const {
  std::array<uint8_t, PacketDefine::HeaderSize> bytes{};
  auto next = bytes.begin();
  for (const int32_t field : {pid, tid, size}) {
    for (size_t i = 0; i < kFieldSize; ++i) *next++ = static_cast<uint8_t>(field >> (8 * i));
  }
  return bytes;
}

std::vector<uint8_t> Packet::Frame(PacketHeader header, std::span<const uint8_t> body) {
  std::vector<uint8_t> frame(PacketDefine::HeaderSize + body.size());
  // Replaces any size the caller set; a 5-byte body gives 17.
  header.size = static_cast<int32_t>(frame.size());
  std::ranges::copy(body, std::ranges::copy(header.Pack(), frame.begin()).out);
  return frame;
}

}  // namespace ServerCore
