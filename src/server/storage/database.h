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

  // Scores of ids on named boards, each in a season (0 for all of them), ranked by an index: best first, and the
  // lower id first among equals. Written in the transaction of the records.
  void WriteScore(std::string_view board, uint64_t id, int64_t score, int64_t season);
  void EraseScore(std::string_view board, uint64_t id);
  bool HasScores();
  // The best `count` ids of those that have at least `least` in `season`.
  std::vector<uint64_t> BestScores(std::string_view board, int64_t season, int64_t least, int count);
  // How many of those rank before `score` held by `id`.
  int64_t CountAhead(std::string_view board, int64_t season, int64_t least, int64_t score, uint64_t id);
  void Commit();
  void Rollback();

 private:
  class Statement;

  bool InTransaction() const;
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::unique_ptr<Statement> read_, keys_, write_, erase_;
  std::unique_ptr<Statement> write_score_, erase_score_, any_score_, best_scores_, count_ahead_;
};

}  // namespace server
