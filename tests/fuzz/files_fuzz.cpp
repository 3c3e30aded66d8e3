// What the client reads from outside, damaged in every way: the content archive, the boot files, a template, the
// sign-in and save files and the settings file. The first byte picks the kind and the rest is the file. Each reader
// either takes the file or refuses it; none may crash.
#include <openssl/sha.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "boot/content/boot_files.h"
#include "engine/resources.h"
#include "engine/scene/engine.h"
#include "engine/templates/templates.h"
#include "foundation/build_settings.h"
#include "foundation/content_archive.h"
#include "foundation/localize.h"
#include "foundation/save/encryption_tools.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "platform/preferences.h"

namespace {

enum class Kind { Archive, BootFiles, Template, Preferences, Save, Settings, Count };

// An archive whose digest is right, so that the reader gets past its check to the tables.
std::string Signed(std::string_view body) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
  SHA256(reinterpret_cast<const unsigned char*>(body.data()), body.size(), hash.data());
  std::string bytes = "KLVDATA1";
  for (const unsigned char byte : hash) bytes += {kDigits[byte >> 4], kDigits[byte & 15]};
  return bytes.append(body);
}

void ReadArchive(std::string_view body) {
  (void)ContentArchive::Open(body);
  if (const auto archive = ContentArchive::Open(Signed(body))) (void)archive->tables->Item_DataTable.Item.empty();
}

template <class File>
void ReadBootFile(std::string_view text) {
  (void)FromJson<File>(text);
}

void ReadBootFiles(std::string_view text) {
  ReadBootFile<ServerInfo>(text);
  ReadBootFile<CountryInfo>(text);
  if (const auto info = FromJson<InseptionInfo>(text); info && info->data) {
    for (const InseptionData& row : *info->data) {
      (void)DateTime::Parse(row.ineStartTime);
      (void)DateTime::Parse(row.insEndTime);
    }
  }
}

void BuildTemplate(const std::filesystem::path& root, std::string_view text) {
  WriteFileAtomically(root / "templates" / "FuzzInput.xml", text);
  Engine engine;
  Resources::AddRoot(root);
  Instantiate("FuzzInput");
  engine.RunFrame();
}

void ReadPreferences(const std::filesystem::path& file, std::string_view text) {
  WriteFileAtomically(file, text);
  platform::Preferences preferences(file);
  (void)preferences.GetString("user");
  preferences.SetInt("touched", 1);
  preferences.Flush();
}

void ReadSave(std::string_view text) {
  (void)EncryptionTools::Decrypt<SAVE_DATA>(text);
  // The same text as the plain record inside a well-made cipher.
  const auto& settings = ClientSettings::Instance();
  const auto key = EncryptionTools::HexStringToByte(settings.cipher_key);
  const auto vector = EncryptionTools::HexStringToByte(settings.cipher_vector);
  SAVE_DATA save;
  try {
    (void)ReadJson(EncryptionTools::Decrypt(EncryptionTools::Encrypt(text, key, vector), key, vector),
                   FieldRef::Of(save));
  } catch (const std::exception&) {
    std::abort();  // the cipher must take back what it made
  }
}

void ReadSettings(std::string_view text) {
  ClientSettings settings;
  (void)ReadJson(text, FieldRef::Of(settings));
}

struct Scratch {
  Scratch() { std::filesystem::create_directories(directory.path() / "templates"); }
  ScopedLogSink quiet{[](LogLevel, std::string_view) {}};
  TemporaryDirectory directory;
};

}  // namespace

// With KALVORAN_FUZZ_SEEDS set to a folder, writes there one seed for each kind of file, as the game writes it, and
// ends: a whole archive of empty tables and one text, the start of the built-in archive, the settings, a sign-in
// file, and a save both sealed and plain.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* folder = std::getenv("KALVORAN_FUZZ_SEEDS");
  if (!folder) return 0;
  const std::filesystem::path directory(folder);
  const auto write = [&](const std::string& name, Kind kind, std::string_view file) {
    WriteFileAtomically(directory / name, static_cast<char>(kind) + std::string(file));
  };
  const size_t body_start = Signed("").size();

  Localize texts;
  texts.LocalizeData.push_back({DeviceLanguage{}, {{"common", {{1, "Hero"}}}}});
  write("archive-empty-tables", Kind::Archive, ContentArchive::Pack(DataTables{}, texts).substr(body_start));
  const std::string built_in = ReadFile(ContentArchive::PackedDirectory() / ContentArchive::kFileName).value();
  write("archive-start", Kind::Archive, std::string_view(built_in).substr(body_start, 8192));

  // The seed shows the form of the cipher's key, not the key.
  ClientSettings settings = ClientSettings::Instance();
  settings.cipher_key.assign(settings.cipher_key.size(), '0');
  settings.cipher_vector.assign(settings.cipher_vector.size(), '0');
  write("settings", Kind::Settings, ToJson(settings, 2));
  const Scratch scratch;
  const auto preferences_file = scratch.directory.path() / "preferences.json";
  {
    platform::Preferences preferences(preferences_file);
    preferences.SetString("user", "guest-7");
    preferences.SetInt("language", 1);
    preferences.Flush();
  }
  write("preferences", Kind::Preferences, ReadFile(preferences_file).value());
  SAVE_DATA save;
  write("save-sealed", Kind::Save, EncryptionTools::Encrypt(save));
  write("save-plain", Kind::Save, ToJson(save));
  std::printf("seeds written\n");
  std::exit(0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto& root = scratch.directory.path();
  switch (static_cast<Kind>(data[0] % static_cast<int>(Kind::Count))) {
    case Kind::Archive:
      ReadArchive(text);
      break;
    case Kind::BootFiles:
      ReadBootFiles(text);
      break;
    case Kind::Template:
      BuildTemplate(root, text);
      break;
    case Kind::Preferences:
      ReadPreferences(root / "preferences.json", text);
      break;
    case Kind::Save:
      ReadSave(text);
      break;
    case Kind::Settings:
    case Kind::Count:
      ReadSettings(text);
      break;
  }
  return 0;
}
