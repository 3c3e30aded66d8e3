#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"

// The cipher of the local save: JSON, then AES-256 in CBC mode under the key and vector of the settings, then Base64.
class EncryptionTools {
 public:
  using Bytes = std::vector<uint8_t>;

  // A failure is logged and gives the empty text.
  template <class T>
  static std::string Encrypt(const T& body) {
    return EncryptRecord(FieldRef::Of(body));
  }

  // A failure is logged and gives nothing.
  template <class T>
  static std::optional<T> Decrypt(std::string_view data) {
    T body{};
    return DecryptRecord(data, FieldRef::Of(body)) ? std::optional(std::move(body)) : std::nullopt;
  }

  // These throw on failure.
  static Bytes Encrypt(std::string_view data, const Bytes& key, const Bytes& iv);
  static std::string Decrypt(const Bytes& data, const Bytes& key, const Bytes& iv);
  // A last odd digit is ignored.
  static Bytes HexStringToByte(std::string_view hexString);

 private:
  static std::string EncryptRecord(FieldRef body);
  static bool DecryptRecord(std::string_view data, FieldRef body);
};
