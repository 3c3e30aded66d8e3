/*
 * Holds a table's rows through a shared pointer and answers key lookups from sorted indexes built
 * on first use. Match asks IndexFor for the index of the queried columns, then binary-searches its
 * keys and returns row positions. Replacing the rows drops the indexes, so spans from earlier
 * Match calls end there, and Reset must not run while another thread is reading.
 */
#include "foundation/tables/table.h"

#include <algorithm>
#include <cstring>
#include <numeric>

// The rows sorted by one set of key columns. A table's indexes form a list that only grows, so readers need no lock.
struct TableBase::Index {
  using Key = std::array<int32_t, kMaxKeyColumns>;

  Index(const TableBase& table, const Query& query) : count(query.count), offsets(query.offsets) {
    std::vector<Key> row_keys(table.size_);
    const auto* row = static_cast<const char*>(table.rows());
    for (Key& key : row_keys) {
      // Key slots from count onwards stay zero and whole arrays are compared, so a query must hold
      // zero there too.
      for (size_t i = 0; i < count; ++i) std::memcpy(&key[i], row + offsets[i], sizeof(int32_t));
      row += table.row_size_;
    }
    positions.resize(table.size_);
    std::iota(positions.begin(), positions.end(), 0);
    // The sort is stable, so rows with equal keys keep table order: keys 5, 3, 5 give positions 1,
    // 0, 2, and a query for 5 returns 0 and 2.
    std::ranges::stable_sort(positions, {}, [&](uint32_t position) { return row_keys[position]; });
    keys.reserve(table.size_);
    for (const uint32_t position : positions) keys.push_back(row_keys[position]);
  }

  size_t count;
  Key offsets;
  std::vector<Key> keys;
  std::vector<uint32_t> positions;
  Index* next = nullptr;
};

TableBase::TableBase(const TableBase& other) : rows_(other.rows_), size_(other.size_), row_size_(other.row_size_) {}

TableBase& TableBase::operator=(const TableBase& other) {
  Reset(other.rows_, other.size_, other.row_size_);
  return *this;
}

TableBase::~TableBase() { DropIndexes(); }

void TableBase::Reset(std::shared_ptr<const void> rows, size_t size, size_t row_size) {
  DropIndexes();
  rows_ = std::move(rows);
  size_ = size;
  row_size_ = row_size;
}

std::span<const uint32_t> TableBase::Match(const Query& query) const {
  const Index& index = IndexFor(query);
  const auto [first, last] = std::equal_range(index.keys.begin(), index.keys.end(), query.values);
  return std::span(index.positions).subspan(first - index.keys.begin(), last - first);
}

const TableBase::Index& TableBase::IndexFor(const Query& query) const {
  for (const Index* index = indexes_.load(); index; index = index->next) {
    if (index->count == query.count && index->offsets == query.offsets) return *index;
  }
  // Two threads may both get here; the list then holds the same index twice, which is harmless.
  auto* index = new Index(*this, query);
  // A failed exchange writes the current head into index->next, so the empty body retries with the
  // right link.
  while (!indexes_.compare_exchange_weak(index->next, index)) {
  }
  return *index;
}

void TableBase::DropIndexes() {
  for (const Index* index = indexes_.exchange(nullptr); index;) {
    const std::unique_ptr<const Index> dropped(index);
    index = dropped->next;
  }
}
