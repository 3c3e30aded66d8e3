#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

// An SQLite file of byte strings, each under a kind and a key. Failures throw std::runtime_error.
// What Commit has returned from survives a kill of the process.
class Database {
 public:
  // The file is held exclusively: a second server on it fails here.
  explicit Database(const std::filesystem::path& file);
  ~Database();

  std::optional<std::vector<uint8_t>> Read(std::string_view kind, std::string_view key);
  // In the order in which they were first written.
  std::vector<std::string> Keys(std::string_view kind);

  // The first change opens a transaction, which one of the two calls below ends.
  void Write(std::string_view kind, std::string_view key, std::span<const uint8_t> body);
  void Erase(std::string_view kind, std::string_view key);
  void Commit();
  void Rollback();

 private:
  class Statement;

  bool InTransaction() const;
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::unique_ptr<Statement> read_, keys_, write_, erase_;
};

}  // namespace server
