/*
 * Keeps decoded records in a map in front of the database. Load fills an entry on first use, Touch
 * also lists it for Commit, which writes only those whose encoding differs from the bytes last
 * stored. Rollback drops the listed entries, so that the next Load reads them afresh.
 */
#include "server/storage/store.h"

#include <algorithm>

#include "base/fields.h"

namespace server {
namespace {

constexpr size_t kMostKeptRecords = 512;

struct Sequence {
  static constexpr char kKind[] = "sequence";
  uint64_t last = 0;
  FIELDS(last)
};

}  // namespace

uint64_t Store::NextNumber(const std::string& sequence) { return ++EditOrCreate<Sequence>(sequence).last; }

void Store::Commit() {
  for (Entry* entry : touched_) {
    Bytes bytes = entry->record ? entry->codec->encode(entry->record.get()) : Bytes{};
    if (bytes == entry->stored) continue;
    if (entry->record) {
      database_.Write(entry->codec->kind, entry->key, bytes);
    } else {
      database_.Erase(entry->codec->kind, entry->key);
    }
    entry->stored = std::move(bytes);
  }
  database_.Commit();
  // Cleared only after the database has committed: if a step above throws, Rollback still finds
  // the entries whose `stored` has run ahead.
  touched_.clear();
  erased_.clear();
  ForgetLeastUsed();
}

void Store::Rollback() {
  for (const Entry* entry : touched_) entries_.erase({entry->codec->kind, entry->key});
  touched_.clear();
  erased_.clear();
  database_.Rollback();
  ForgetLeastUsed();
}

// Beyond 512 entries, half that many stay: of 513, the 256 last used. touched_ must be empty by
// now, or its pointers could dangle.
void Store::ForgetLeastUsed() {
  if (entries_.size() <= kMostKeptRecords) return;
  std::vector<uint64_t> uses;
  uses.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) uses.push_back(entry.used);
  const auto kept_from = uses.end() - kMostKeptRecords / 2;
  std::ranges::nth_element(uses, kept_from);
  const uint64_t oldest_kept = *kept_from;
  std::erase_if(entries_, [&](const auto& entry) { return entry.second.used < oldest_kept; });
}

Store::Entry& Store::Load(const Codec& codec, const Key& key) {
  const std::pair<std::string_view, std::string> name(codec.kind, key.text);
  if (const auto found = entries_.find(name); found != entries_.end()) {
    found->second.used = ++uses_;
    return found->second;
  }
  Bytes stored = database_.Read(codec.kind, key.text).value_or(Bytes{});
  std::shared_ptr<void> record = stored.empty() ? nullptr : codec.decode(stored);
  // A miss is kept too, with a null record and empty bytes, and spares the next lookup a read.
  return entries_.emplace(name, Entry{&codec, key.text, std::move(record), std::move(stored), ++uses_}).first->second;
}

Store::Entry& Store::Touch(const Codec& codec, const Key& key) {
  Entry& entry = Load(codec, key);
  if (std::ranges::find(touched_, &entry) == touched_.end()) touched_.push_back(&entry);
  return entry;
}

std::vector<std::string> Store::Keys(const Codec& codec) {
  std::vector<std::string> keys = database_.Keys(codec.kind);
  for (const Entry* entry : touched_) {
    // Not in the database yet, so listed last; a null record may be among them, which ReadAll
    // skips.
    if (entry->codec == &codec && entry->stored.empty()) keys.push_back(entry->key);
  }
  return keys;
}

}  // namespace server
