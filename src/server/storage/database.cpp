/*
 * Keeps records, as blobs under a kind and a key, and scores, ranked by board, in one SQLite file.
 * The constructor makes the file private, opens it, creates the tables and prepares the statements
 * that the other methods bind and run again and again. The first write opens a transaction that
 * later writes join, until Commit or Rollback ends it. Reads use the same connection and so see
 * writes not yet committed. Failures of SQLite surface as std::runtime_error through Check.
 */
#include "server/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace server {
namespace {

// With a write-ahead log, NORMAL hands every commit to the system without waiting for the disk.
constexpr char kSetUp[] = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS records (kind TEXT NOT NULL, key TEXT NOT NULL, body BLOB NOT NULL, UNIQUE (kind, key));
  CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, id INTEGER NOT NULL, score INTEGER NOT NULL,
                                     season INTEGER NOT NULL, PRIMARY KEY (board, id));
  CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, id, season);
)";

// The message is that of the connection's latest call, so check a result before making another
// call.
void Check(sqlite3* connection, int result) {
  if (result != SQLITE_OK) throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(connection));
}

// The accounts are nobody else's business: the file and the journals that SQLite makes beside it, which take its
// permissions, are the owner's alone.
void MakePrivate(const std::filesystem::path& file) {
  // Created here, before SQLite opens it, so that a new file never exists with wider permissions.
  // The mode applies only on creation; the loop below narrows a file that was already there.
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::runtime_error("Database: cannot open " + file.string());
  ::close(descriptor);
  constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code absent;
    // Journals left by an earlier run are narrowed too. A missing one only sets `absent`, which is
    // ignored.
    std::filesystem::permissions(file.string() + suffix, kOwnerOnly, absent);
  }
}

}  // namespace

// One prepared statement, used in rounds of Bind, then Run or Numbers, which reset it for the next
// round. A reset keeps the old bindings, so every caller binds all its parameters anew. It must be
// destroyed before the connection closes, because sqlite3_close refuses while a statement is left.
class Database::Statement {
 public:
  using OnRow = std::function<void(std::span<const uint8_t> first_column)>;

  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    Check(connection_, sqlite3_prepare_v2(connection_, sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }

  // Bound values are not copied: they must last until Run has returned.
  Statement& Bind(int position, std::string_view text) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL. That equals no key
    // and breaks the NOT NULL columns, so an empty text is bound instead.
    const char* letters = text.empty() ? "" : text.data();
    Check(connection_, sqlite3_bind_text64(statement_, position, letters, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
  }
  Statement& Bind(int position, std::span<const uint8_t> bytes) {
    Check(connection_, sqlite3_bind_blob64(statement_, position, bytes.data(), bytes.size(), SQLITE_STATIC));
    return *this;
  }
  Statement& Bind(int position, std::integral auto number) {
    // An unsigned id beyond the signed range is stored as a negative number, and the cast in
    // BestScores restores it.
    Check(connection_, sqlite3_bind_int64(statement_, position, static_cast<sqlite3_int64>(number)));
    return *this;
  }

  // Collects the first column of each row. The loop ends on an error as well as after the last
  // row, and the reset tells the two apart.
  std::vector<int64_t> Numbers() {
    std::vector<int64_t> numbers;
    while (sqlite3_step(statement_) == SQLITE_ROW) numbers.push_back(sqlite3_column_int64(statement_, 0));
    Check(connection_, sqlite3_reset(statement_));
    return numbers;
  }

  // Leave on_row empty only for statements that return no rows, since calling an empty function
  // throws.
  void Run(const OnRow& on_row = {}) {
    while (sqlite3_step(statement_) == SQLITE_ROW) {
      // These bytes last only until the next step, so callbacks must copy what they keep.
      const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, 0));
      on_row({bytes, static_cast<size_t>(sqlite3_column_bytes(statement_, 0))});
    }
    Check(connection_, sqlite3_reset(statement_));  // reports what stopped the steps
  }

 private:
  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  MakePrivate(file);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // Owned before the check, because a failed open usually still yields a handle, which holds the
  // error message and must be closed.
  connection_.reset(connection);
  Check(connection, result);
  // The tables must exist before the statements below can be prepared.
  Execute(kSetUp);
  read_ = std::make_unique<Statement>(connection, "SELECT body FROM records WHERE kind = ?1 AND key = ?2");
  // Row order is the order of first writing: the upsert in write_ updates a record in place, so
  // rewriting it does not move it.
  keys_ = std::make_unique<Statement>(connection, "SELECT key FROM records WHERE kind = ?1 ORDER BY rowid");
  write_ = std::make_unique<Statement>(
      connection, "INSERT INTO records VALUES (?1, ?2, ?3) ON CONFLICT (kind, key) DO UPDATE SET body = ?3");
  erase_ = std::make_unique<Statement>(connection, "DELETE FROM records WHERE kind = ?1 AND key = ?2");
  write_score_ = std::make_unique<Statement>(connection,
                                             "INSERT INTO scores VALUES (?1, ?2, ?3, ?4) ON CONFLICT (board, id) "
                                             "DO UPDATE SET score = ?3, season = ?4");
  erase_score_ = std::make_unique<Statement>(connection, "DELETE FROM scores WHERE board = ?1 AND id = ?2");
  // The inner LIMIT stops at the first row instead of counting the table. A count yields one row
  // even over nothing, so HasScores can take front().
  any_score_ = std::make_unique<Statement>(connection, "SELECT count(*) FROM (SELECT 1 FROM scores LIMIT 1)");
  // Season 0 counts in every season: a query for season 7 sees rows of 7 and 0, but not of 6.
  // Equal scores rank by the lower id.
  best_scores_ = std::make_unique<Statement>(connection,
                                             "SELECT id FROM scores WHERE board = ?1 AND score >= ?3 AND season IN "
                                             "(0, ?2) ORDER BY score DESC, id LIMIT ?4");
  // Uses the ranking of best_scores_. With 90 for id 4 and 80 for ids 2 and 5, id 5 has two ahead
  // and so stands third; its own row is not counted.
  count_ahead_ = std::make_unique<Statement>(connection,
                                             "SELECT count(*) FROM scores WHERE board = ?1 AND score >= ?3 AND season "
                                             "IN (0, ?2) AND (score > ?4 OR (score = ?4 AND id < ?5))");
}

Database::~Database() = default;

// No row gives nullopt, while a stored empty body gives an empty vector. The UNIQUE constraint
// allows one row at most.
std::optional<std::vector<uint8_t>> Database::Read(std::string_view kind, std::string_view key) {
  std::optional<std::vector<uint8_t>> body;
  read_->Bind(1, kind).Bind(2, key).Run([&](auto bytes) { body.emplace(bytes.begin(), bytes.end()); });
  return body;
}

std::vector<std::string> Database::Keys(std::string_view kind) {
  std::vector<std::string> keys;
  keys_->Bind(1, kind).Run([&](auto bytes) { keys.emplace_back(bytes.begin(), bytes.end()); });
  return keys;
}

void Database::Write(std::string_view kind, std::string_view key, std::span<const uint8_t> body) {
  // If the write then throws, the transaction stays open until the caller rolls back.
  if (!InTransaction()) Execute("BEGIN");
  write_->Bind(1, kind).Bind(2, key).Bind(3, body).Run();
}

void Database::Erase(std::string_view kind, std::string_view key) {
  if (!InTransaction()) Execute("BEGIN");
  erase_->Bind(1, kind).Bind(2, key).Run();
}

void Database::WriteScore(std::string_view board, uint64_t id, int64_t score, int64_t season) {
  if (!InTransaction()) Execute("BEGIN");
  write_score_->Bind(1, board).Bind(2, id).Bind(3, score).Bind(4, season).Run();
}

void Database::EraseScore(std::string_view board, uint64_t id) {
  if (!InTransaction()) Execute("BEGIN");
  erase_score_->Bind(1, board).Bind(2, id).Run();
}

bool Database::HasScores() { return any_score_->Numbers().front() != 0; }

std::vector<uint64_t> Database::BestScores(std::string_view board, int64_t season, int64_t least, int count) {
  std::vector<uint64_t> ids;
  for (const int64_t id : best_scores_->Bind(1, board).Bind(2, season).Bind(3, least).Bind(4, count).Numbers()) {
    ids.push_back(static_cast<uint64_t>(id));
  }
  return ids;
}

int64_t Database::CountAhead(std::string_view board, int64_t season, int64_t least, int64_t score, uint64_t id) {
  return count_ahead_->Bind(1, board).Bind(2, season).Bind(3, least).Bind(4, score).Bind(5, id).Numbers().front();
}

// Does nothing when no write has opened a transaction, so it may follow a request that only read.
void Database::Commit() {
  if (InTransaction()) Execute("COMMIT");
}

void Database::Rollback() {
  // SQLite ends a transaction by itself on some errors, such as a full disk, and a ROLLBACK would
  // then fail.
  if (InTransaction()) Execute("ROLLBACK");
}

// Autocommit is off exactly between BEGIN and the end of the transaction, so SQLite's own state is
// asked and no flag can drift from it.
bool Database::InTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

void Database::Execute(const char* sql) {
  Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace server
