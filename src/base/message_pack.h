// MessagePack for anything that lists its fields. A record is the array of its fields, in order.
//
// Reading is forgiving about layout: a short array leaves the later fields at their defaults, a long one has its
// tail skipped. Nil empties a text, list or map, leaves a record or pointer at its default, and is dropped from a list
// of pointers; a whole message may be nil only where it has no fields. It is strict about kinds and ranges. Bytes that
// are not UTF-8 read as U+FFFD.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/reflection.h"

class MessagePackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<uint8_t> WriteMessagePack(FieldRef value);

// Throws `MessagePackError`, and may then leave `value` partly filled.
void ReadMessagePack(std::span<const uint8_t> bytes, FieldRef value);

// The MessagePack value that a JSON text describes. Throws `MessagePackError`.
std::vector<uint8_t> JsonToMessagePack(std::string_view json);

template <class T>
std::vector<uint8_t> ToMessagePack(const T& value) {
  return WriteMessagePack(FieldRef::Of(value));
}

template <class T>
T FromMessagePack(std::span<const uint8_t> bytes) {
  T value{};
  ReadMessagePack(bytes, FieldRef::Of(value));
  return value;
}
