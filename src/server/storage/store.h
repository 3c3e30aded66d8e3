#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/message_pack.h"
#include "server/storage/database.h"

namespace server {

// The name of a record within its kind: a text or an id.
struct Key {
  Key(std::string name) : text(std::move(name)) {}
  Key(const char* name) : text(name) {}
  Key(std::integral auto id) : text(std::to_string(id)) {}

  std::string text;
};

// Everything the server keeps. A record is a struct with a field list and a `static constexpr char kKind[]`.
// It is stored by field position, so new fields go last.
//
// Records are changed in place, in memory; Commit writes those that changed and Rollback forgets the changes.
// Pointers into the store last until either of the two, which also forget the records least lately used beyond a
// few hundred, so that the memory does not grow with the number of accounts.
class Store {
 public:
  explicit Store(const std::filesystem::path& file) : database_(file) {}

  // Null when there is none. Cheaper than Edit, as Commit need not look at it.
  template <class Record>
  const Record* Read(const Key& key) {
    return static_cast<const Record*>(Load(kCodec<Record>, key).record.get());
  }

  // Null when there is none.
  template <class Record>
  Record* Edit(const Key& key) {
    return static_cast<Record*>(Touch(kCodec<Record>, key).record.get());
  }

  template <class Record>
  Record& EditOrCreate(const Key& key) {
    Entry& entry = Touch(kCodec<Record>, key);
    if (!entry.record) entry.record = std::make_shared<Record>();
    return *static_cast<Record*>(entry.record.get());
  }

  template <class Record>
  void Erase(const Key& key) {
    erased_.push_back(std::move(Touch(kCodec<Record>, key).record));
  }

  // Every record of a kind, oldest first.
  template <class Record>
  std::vector<const Record*> ReadAll() {
    std::vector<const Record*> records;
    for (const std::string& key : Keys(kCodec<Record>)) {
      if (const Record* record = Read<Record>(key)) records.push_back(record);
    }
    return records;
  }

  // 1, 2, 3 and so on for each name.
  uint64_t NextNumber(const std::string& sequence);

  // The ranked scores of the database, changed in the same transaction as the records.
  Database& scores() { return database_; }

  // How many times a record has been looked up or touched, so far.
  uint64_t uses() const { return uses_; }

  // After a failure, call Rollback.
  void Commit();
  void Rollback();

 private:
  using Bytes = std::vector<uint8_t>;

  struct Codec {
    const char* kind;
    Bytes (*encode)(const void* record);
    std::shared_ptr<void> (*decode)(const Bytes& bytes);
  };

  struct Entry {
    const Codec* codec;
    std::string key;
    std::shared_ptr<void> record;  // null when there is none
    Bytes stored;                  // empty when the database has none
    uint64_t used = 0;             // when it was last loaded or touched, in uses of the store
  };

  template <class Record>
  static constexpr Codec kCodec{Record::kKind,
                                [](const void* record) { return ToMessagePack(*static_cast<const Record*>(record)); },
                                [](const Bytes& bytes) -> std::shared_ptr<void> {
                                  return std::make_shared<Record>(FromMessagePack<Record>(bytes));
                                }};

  Entry& Load(const Codec& codec, const Key& key);
  Entry& Touch(const Codec& codec, const Key& key);
  std::vector<std::string> Keys(const Codec& codec);
  void ForgetLeastUsed();

  Database database_;
  std::map<std::pair<std::string_view, std::string>, Entry> entries_;
  std::vector<Entry*> touched_;
  std::vector<std::shared_ptr<void>> erased_;  // kept for the handler that still holds them
  uint64_t uses_ = 0;
};

}  // namespace server
