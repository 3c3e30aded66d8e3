// The wire under hostile bytes: a stream cut into reads of any size (each a counted string of bytes, then a byte
// that says whether the reader lets go of its memory), the frames that the reader makes of it, and each frame's body
// read as the request and as the reply that its message number names. What is read must write out as bytes that
// read back the same.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/files.h"
#include "fuzz/input.h"
#include "fuzz/messages.h"
#include "protocol/frame_reader.h"
#include "protocol/reply.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

template <class Message>
void Reread(std::span<const uint8_t> body) {
  Message message;
  try {
    message = FromMessagePack<Message>(body);
  } catch (const MessagePackError&) {
    return;
  }
  const auto once = ToMessagePack(message);
  if (ToMessagePack(FromMessagePack<Message>(once)) != once) Fail("a message reads back otherwise than it was written");
}

void ReadBody(const RecvPacket& frame) {
  const bool known = fuzz::VisitRequest(frame.Header.pid, [&]<class Request>() {
    Reread<Request>(frame.Body);
    Reread<typename Request::Reply>(frame.Body);
  });
  if (known) return;
  // The frames that answer no request.
  if (frame.Header.pid == ToInt(PacketId::NoticeMessage)) Reread<RspNoticeMessage>(frame.Body);
  if (frame.Header.pid == ToInt(ChatPacketId::ChatRecv)) Reread<RspChatRecv>(frame.Body);
}

}  // namespace

// With KALVORAN_FUZZ_SEEDS set to a folder, writes a seed there for each request: its frame and its reply's, as the
// game makes them by default, in one read and then cut in three. Then ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("KALVORAN_FUZZ_SEEDS");
  if (!folder) return 0;
  const auto write = [&]<class Request>() {
    auto stream = Packet::MakePacket({static_cast<int>(Request::kId), 3}, Request{});
    const auto reply = Packet::MakePacket({static_cast<int>(Request::kId), 3}, typename Request::Reply{});
    stream.insert(stream.end(), reply.begin(), reply.end());
    fuzz::Output whole, cut;
    whole.PutBytes(stream).Put(uint8_t{0});
    const size_t third = stream.size() / 3;
    cut.PutBytes(std::span(stream).first(third)).Put(uint8_t{1});
    cut.PutBytes(std::span(stream).subspan(third, third)).Put(uint8_t{0});
    cut.PutBytes(std::span(stream).subspan(2 * third)).Put(uint8_t{1});
    const std::string name = protocol::PacketName(static_cast<int>(Request::kId));
    for (const auto& [seed, suffix] : {std::pair{&whole, ""}, std::pair{&cut, "-cut"}}) {
      WriteFileAtomically(std::filesystem::path(folder) / (name + suffix),
                          std::string(seed->bytes.begin(), seed->bytes.end()));
    }
  };
  fuzz::GameRequests::Each(write);
  fuzz::ChatRequests::Each(write);
  std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  FrameReader reader;
  std::vector<uint8_t> stream;
  std::vector<RecvPacket> frames;
  bool refused = false;
  try {
    while (!input.empty()) {
      const std::span<uint8_t> space = reader.Space();
      if (space.empty()) Fail("the reader has no room for the next bytes");
      auto bytes = input.TakeBytes();
      if (bytes.size() > space.size()) bytes.resize(space.size());
      std::ranges::copy(bytes, space.begin());
      stream.insert(stream.end(), bytes.begin(), bytes.end());
      reader.OnReceived(bytes.size(), [&](RecvPacket frame) { frames.push_back(std::move(frame)); });
      if (input.Take<uint8_t>() & 1) reader.Release();
    }
  } catch (const FrameError&) {
    refused = true;
  }

  // The frames, put back together, are the start of the stream, and what is left is less than one frame.
  std::vector<uint8_t> framed;
  for (const RecvPacket& frame : frames) {
    if (static_cast<size_t>(frame.Header.size) != PacketDefine::HeaderSize + frame.Body.size()) {
      Fail("a frame's size is not that of its header and body");
    }
    const auto bytes = Packet::Frame(frame.Header, frame.Body);
    framed.insert(framed.end(), bytes.begin(), bytes.end());
  }
  if (framed.size() > stream.size() || !std::equal(framed.begin(), framed.end(), stream.begin())) {
    Fail("the frames are not the bytes that came");
  }
  const size_t rest = stream.size() - framed.size();
  if (!refused && rest >= PacketDefine::HeaderSize) {
    const auto header =
        PacketHeader::Unpack(std::span(stream).subspan(framed.size()).first<PacketDefine::HeaderSize>());
    if (rest >= static_cast<size_t>(header.size)) Fail("a whole frame was held back");
  }

  for (const RecvPacket& frame : frames) ReadBody(frame);
  return 0;
}
