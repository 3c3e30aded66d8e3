// Reads a fuzz input front to back, as plain little-endian numbers and counted byte strings, so that a seed can be
// written by hand or from recorded traffic. Past the end every read gives zeros or nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : rest_(data, size) {}

  bool empty() const { return rest_.empty(); }

  template <class Number>
  Number Take() {
    uint64_t value = 0;
    for (size_t byte = 0; byte < sizeof(Number) && !rest_.empty(); ++byte) {
      value |= uint64_t{rest_.front()} << (8 * byte);
      rest_ = rest_.subspan(1);
    }
    return static_cast<Number>(value);
  }

  // A count of 16 bits, then that many bytes.
  std::vector<uint8_t> TakeBytes() {
    const size_t count = std::min<size_t>(Take<uint16_t>(), rest_.size());
    std::vector<uint8_t> bytes(rest_.begin(), rest_.begin() + static_cast<ptrdiff_t>(count));
    rest_ = rest_.subspan(count);
    return bytes;
  }

 private:
  std::span<const uint8_t> rest_;
};

// Writes what `Input` reads, for the seeds.
class Output {
 public:
  template <class Number>
  Output& Put(Number value) {
    for (size_t byte = 0; byte < sizeof(Number); ++byte)
      bytes.push_back(static_cast<uint8_t>(uint64_t(value) >> (8 * byte)));
    return *this;
  }
  Output& PutBytes(std::span<const uint8_t> body) {
    Put(static_cast<uint16_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return *this;
  }

  std::vector<uint8_t> bytes;
};

}  // namespace fuzz
