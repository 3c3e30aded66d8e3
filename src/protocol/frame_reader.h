#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "protocol/packet.h"

inline namespace ServerCore {

// A fixed window of received bytes: the unread ones, then free space. Its memory is taken when it is first written.
class ReceiveBuffer {
 public:
  explicit ReceiveBuffer(size_t size) : size_(size) {}

  size_t DataSize() const { return writePos - readPos; }
  size_t RemainSize() const { return buffer_.size() - writePos; }
  std::span<const uint8_t> DataBuffer() const { return std::span(buffer_).subspan(readPos, DataSize()); }
  std::span<uint8_t> WriteBuffer() { return std::span(buffer_).subspan(writePos); }

  // Both move their cursor, or refuse a length that is not there.
  bool OnWrite(size_t length);
  bool OnRead(size_t length);

  // Moves the unread bytes to the front.
  void Clear();
  // Gives the memory back when nothing is unread.
  void ReleaseIfEmpty();

 private:
  size_t size_;
  std::vector<uint8_t> buffer_;
  size_t readPos = 0;
  size_t writePos = 0;
};

// The stream holds something that is not a frame. Nothing after it can be trusted.
class FrameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cuts one connection's byte stream into frames.
class FrameReader {
 public:
  using OnFrame = std::function<void(RecvPacket)>;

  // Where the next bytes of the stream are to be put. Never empty.
  std::span<uint8_t> Space();
  // Gives the memory back while no part of a frame waits in it, so that an idle stream costs nothing.
  void Release();

  // Takes the `count` bytes put into `Space()` and hands on each frame that they complete, in order.
  // Throws `FrameError` at a header with an impossible size, after the frames before it.
  void OnReceived(size_t count, const OnFrame& on_frame);

 private:
  ReceiveBuffer buffer_{PacketDefine::MaxFrameSize};
};

}  // namespace ServerCore
