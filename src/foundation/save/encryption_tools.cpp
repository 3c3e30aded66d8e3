/*
 * Turns a record into JSON, enciphers it and writes the bytes as Base64, and takes the same steps
 * backwards to read it. Both directions share one cipher routine, which throws on input it cannot
 * use; the two record functions at the end catch those exceptions and turn them into an empty text
 * or false. The key and vector are read from the client settings on each call, so a text can be
 * read back only under the settings that wrote it.
 */
#include "foundation/save/encryption_tools.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <stdexcept>

#include "base/json.h"
#include "base/numbers.h"
#include "foundation/build_settings.h"
#include "foundation/debug.h"

namespace {

using Bytes = EncryptionTools::Bytes;

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The values are those that EVP_CipherInit_ex expects for its last argument: 1 enciphers, 0
// deciphers.
enum Direction { kDecipher = 0, kEncipher = 1 };

Bytes RunCipher(Direction direction, const Bytes& input, const Bytes& key, const Bytes& iv) {
  // OpenSSL takes the key and vector as bare pointers and reads 32 and 16 bytes from them, so
  // their sizes must be checked before the call.
  if (key.size() != kKeySize || iv.size() != kBlockSize) throw std::invalid_argument("wrong size of key or vector");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of input encipher to 32,
  // within the 36 reserved here. The unused rest is cut off below.
  Bytes output(input.size() + kBlockSize);
  int body_size = 0;
  int tail_size = 0;
  // The final call handles the last block. When deciphering it also checks the padding, so a
  // cut-off text fails there.
  if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), direction) ||
      !EVP_CipherUpdate(cipher.get(), output.data(), &body_size, input.data(), CountOf(input)) ||
      !EVP_CipherFinal_ex(cipher.get(), output.data() + body_size, &tail_size)) {
    throw std::runtime_error("the cipher refused its input");
  }
  output.resize(static_cast<size_t>(body_size + tail_size));
  return output;
}

std::string ToBase64(const Bytes& bytes) {
  // Three bytes, or a last group of fewer, become four letters, and EVP_EncodeBlock adds a closing
  // zero byte: 4 bytes need 8 letters and a buffer of 9. The returned size leaves the zero out.
  Bytes letters((bytes.size() + 2) / 3 * 4 + 1);
  const int size = EVP_EncodeBlock(letters.data(), bytes.data(), CountOf(bytes));
  return {letters.begin(), letters.begin() + size};
}

Bytes FromBase64(std::string_view text) {
  const Bytes letters(text.begin(), text.end());
  Bytes bytes(letters.size());
  // EVP_DecodeBlock counts padding as decoded bytes: "QQ==" gives 3, and taking off 2 leaves the
  // one real byte. On bad input it returns -1, which is below any padding, so the one test
  // underneath catches it.
  const int padded_size = letters.empty() ? 0 : EVP_DecodeBlock(bytes.data(), letters.data(), CountOf(letters));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
  if (padded_size < padding) throw std::invalid_argument("not Base64");
  bytes.resize(static_cast<size_t>(padded_size - padding));
  return bytes;
}

Bytes Key() { return EncryptionTools::HexStringToByte(ClientSettings::Instance().cipher_key); }
Bytes Vector() { return EncryptionTools::HexStringToByte(ClientSettings::Instance().cipher_vector); }

}  // namespace

Bytes EncryptionTools::Encrypt(std::string_view data, const Bytes& key, const Bytes& iv) {
  return RunCipher(kEncipher, Bytes(data.begin(), data.end()), key, iv);
}

std::string EncryptionTools::Decrypt(const Bytes& data, const Bytes& key, const Bytes& iv) {
  const Bytes plain = RunCipher(kDecipher, data, key, iv);
  const std::string text(plain.begin(), plain.end());
  // A leading UTF-8 byte order mark is dropped, so that the JSON starts at the first character.
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

Bytes EncryptionTools::HexStringToByte(std::string_view hexString) {
  Bytes bytes(hexString.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* digits = hexString.data() + 2 * i;
    // Parsing stops at the first character that is not a hexadecimal digit, so "4G" ends one short
    // of the pair and throws.
    if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2)
      throw std::invalid_argument("not hexadecimal");
  }
  return bytes;
}

std::string EncryptionTools::EncryptRecord(FieldRef body) {
  try {
    return ToBase64(Encrypt(WriteJsonWithEnumNames(body), Key(), Vector()));
  } catch (const std::exception& error) {
    Debug::Log(std::string("Error: ") + error.what());
    return "";
  }
}

bool EncryptionTools::DecryptRecord(std::string_view data, FieldRef body) {
  try {
    // The reader's own complaint may quote the text, which holds the guest id.
    if (ReadJson(Decrypt(FromBase64(data), Key(), Vector()), body)) throw std::runtime_error("not the expected record");
    return true;
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("Error: {0}", error.what());
    return false;
  }
}
