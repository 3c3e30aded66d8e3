#include "foundation/content_archive.h"

#include <openssl/sha.h>

#include <bit>
#include <stdexcept>

#include "base/files.h"
#include "base/paths.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/sheet.h"

// The file is the signature, the SHA-256 of the body in hexadecimal, and the body: each sheet's header, row count and
// cells, then the texts. Counts and integers are variable-length, so that the many empty cells take a byte each.

namespace {

constexpr std::string_view kSignature = "KLVDATA1";
constexpr size_t kDigestLength = 2 * SHA256_DIGEST_LENGTH;
constexpr size_t kBodyStart = kSignature.size() + kDigestLength;

class Writer {
 public:
  const std::string& bytes() const { return bytes_; }

  void Number(uint64_t value) {
    for (; value >= 0x80; value >>= 7) bytes_ += static_cast<char>(value | 0x80);
    bytes_ += static_cast<char>(value);
  }

  void Text(std::string_view text) {
    Number(text.size());
    bytes_ += text;
  }

  void Cell(FieldRef cell) {
    switch (cell.kind()) {
      case FieldKind::String:
        return Text(cell.As<std::string>());
      case FieldKind::Bool:
        return Number(cell.As<bool>());
      case FieldKind::Float:
        return Number(std::bit_cast<uint32_t>(cell.As<float>()));
      default:
        return Number(cell.type->get_integer(cell.address));
    }
  }

 private:
  std::string bytes_;
};

// Throws std::out_of_range when the bytes run out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  uint64_t Number() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const auto byte = static_cast<uint8_t>(bytes_.at(position_++));
      value |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (byte < 0x80) break;
    }
    return value;
  }

  // A number of things that take at least `least_bytes` each.
  size_t Count(size_t least_bytes = 1) {
    const uint64_t count = Number();
    if (count > (bytes_.size() - position_) / least_bytes) throw std::out_of_range("the archive ends early");
    return count;
  }

  std::string_view Text() {
    const size_t length = Count();
    position_ += length;
    return bytes_.substr(position_ - length, length);
  }

  void Cell(FieldRef cell) {
    switch (cell.kind()) {
      case FieldKind::String:
        cell.As<std::string>() = Text();
        break;
      case FieldKind::Bool:
        cell.As<bool>() = Number() != 0;
        break;
      case FieldKind::Float:
        cell.As<float>() = std::bit_cast<float>(static_cast<uint32_t>(Number()));
        break;
      default:
        cell.type->set_integer(cell.address, static_cast<int64_t>(Number()));
    }
  }

 private:
  std::string_view bytes_;
  size_t position_ = 0;
};

std::string DigestOf(std::string_view body) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
  SHA256(reinterpret_cast<const unsigned char*>(body.data()), body.size(), hash.data());
  std::string digest;
  for (const unsigned char byte : hash) digest += {kDigits[byte >> 4], kDigits[byte & 15]};
  return digest;
}

std::string_view StoredDigest(std::string_view bytes) { return bytes.substr(kSignature.size(), kDigestLength); }

void WriteTables(Writer& writer, const DataTables& tables) {
  for (const Sheet& sheet : Sheet::All()) {
    writer.Text(sheet.Header());
    writer.Number(sheet.RowCount(tables));
    for (size_t i = 0; i < sheet.RowCount(tables); ++i) {
      for (const Column& column : sheet.columns()) writer.Cell(column.In(sheet.RowAt(tables, i)));
    }
  }
}

std::shared_ptr<const DataTables> ReadTables(Reader& reader) {
  const auto tables = std::make_shared<DataTables>();
  for (const Sheet& sheet : Sheet::All()) {
    if (reader.Text() != sheet.Header()) throw std::out_of_range("the archive has other columns for " + sheet.name());
    sheet.Fill(*tables, reader.Count(sheet.columns().size()), [&](void* row) {
      for (const Column& column : sheet.columns()) reader.Cell(column.In(row));
    });
  }
  return tables;
}

void WriteTexts(Writer& writer, const Localize& texts) {
  writer.Number(texts.LocalizeData.size());
  for (const Localize::cLocalizeData& language : texts.LocalizeData) {
    writer.Number(ToInt(language.LangType));
    writer.Number(language.LocalData.size());
    for (const Localize::cLocalData& table : language.LocalData) {
      writer.Text(table.FileName);
      writer.Number(table.TextList.size());
      for (const auto& [key, text] : table.TextList) {
        writer.Number(key);
        writer.Text(text);
      }
    }
  }
}

std::shared_ptr<const Localize> ReadTexts(Reader& reader) {
  const auto texts = std::make_shared<Localize>();
  texts->LocalizeData.resize(reader.Count());
  for (Localize::cLocalizeData& language : texts->LocalizeData) {
    language.LangType = static_cast<DeviceLanguage>(reader.Number());
    language.LocalData.resize(reader.Count());
    for (Localize::cLocalData& table : language.LocalData) {
      table.FileName = reader.Text();
      table.TextList.resize(reader.Count());
      for (auto& [key, text] : table.TextList) {
        key = static_cast<int32_t>(reader.Number());
        text = reader.Text();
      }
    }
  }
  return texts;
}

ContentArchive Unpack(std::string_view bytes) {
  Reader reader(bytes.substr(kBodyStart));
  return {std::string(StoredDigest(bytes)), ReadTables(reader), ReadTexts(reader)};
}

}  // namespace

std::filesystem::path ContentArchive::PackedDirectory() { return BuildDirectory() / "content"; }

const ContentArchive& ContentArchive::BuiltIn() {
  static const ContentArchive archive = [] {
    const std::filesystem::path path = PackedDirectory() / kFileName;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("the built-in content is missing: " + path.string());
    return Unpack(*bytes);
  }();
  return archive;
}

std::optional<ContentArchive> ContentArchive::Open(std::string_view bytes) {
  if (bytes.size() < kBodyStart || !bytes.starts_with(kSignature)) return std::nullopt;
  if (StoredDigest(bytes) != DigestOf(bytes.substr(kBodyStart))) return std::nullopt;
  if (StoredDigest(bytes) == BuiltIn().digest) return BuiltIn();
  try {
    return Unpack(bytes);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

std::string ContentArchive::Pack(const DataTables& tables, const Localize& texts) {
  Writer body;
  WriteTables(body, tables);
  WriteTexts(body, texts);
  return std::string(kSignature) + DigestOf(body.bytes()) + body.bytes();
}

std::string ContentArchive::ManifestOf(std::string_view bytes) {
  return Format("Format: {0}\nSHA-256: {1}\nSize: {2}\n", kSignature, StoredDigest(bytes), bytes.size());
}
