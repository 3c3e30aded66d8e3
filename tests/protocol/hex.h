/*
 * Reads hexadecimal numbers parted by spaces into bytes, keeping the low eight bits and stopping
 * at unreadable text.
 */
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// "91 0A" as two bytes.
inline Bytes Hex(const std::string& text) {
  Bytes bytes;
  std::istringstream stream(text);
  for (unsigned byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
  return bytes;
}
