/*
 * Collects received bytes in one window and cuts complete frames out of it. The caller fills
 * Space(), then reports the count to OnReceived; an unfinished frame stays until later bytes
 * complete it.
 */
#include "protocol/frame_reader.h"

#include <algorithm>
#include <string>

inline namespace ServerCore {

bool ReceiveBuffer::OnWrite(size_t length) {
  if (length > RemainSize()) return false;
  writePos += length;
  return true;
}

bool ReceiveBuffer::OnRead(size_t length) {
  if (length > DataSize()) return false;
  readPos += length;
  return true;
}

void ReceiveBuffer::Clear() {
  if (buffer_.empty()) buffer_.resize(size_);
  if (readPos == 0) return;
  std::ranges::copy(DataBuffer(), buffer_.begin());
  // Must precede the reset of readPos, which DataSize() subtracts: with readPos 60 and writePos
  // 100, writePos becomes 40.
  writePos = DataSize();
  readPos = 0;
}

void ReceiveBuffer::ReleaseIfEmpty() {
  if (DataSize() != 0) return;
  std::vector<uint8_t>().swap(buffer_);
  readPos = writePos = 0;
}

std::span<uint8_t> FrameReader::Space() {
  buffer_.Clear();
  return buffer_.WriteBuffer();
}

void FrameReader::Release() { buffer_.ReleaseIfEmpty(); }

void FrameReader::OnReceived(size_t count, const OnFrame& on_frame) {
  if (!buffer_.OnWrite(count)) throw FrameError("more bytes were received than there was room for");

  while (buffer_.DataSize() >= PacketDefine::HeaderSize) {
    const auto unread = buffer_.DataBuffer();
    const auto header = PacketHeader::Unpack(unread.first<PacketDefine::HeaderSize>());
    if (header.size < PacketDefine::HeaderSize || header.size > PacketDefine::MaxFrameSize) {
      throw FrameError("a frame cannot be " + std::to_string(header.size) + " bytes long");
    }
    const auto size = static_cast<size_t>(header.size);
    if (unread.size() < size) return;

    const auto body = unread.first(size).subspan(PacketDefine::HeaderSize);
    // Only moves the cursor, so `body` still points at intact bytes when the next line copies them
    // for the handler.
    buffer_.OnRead(size);
    on_frame({header, {body.begin(), body.end()}});
  }
}

}  // namespace ServerCore
