#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

// The part of a table that does not depend on its row type: the rows' storage and the indexes over them.
class TableBase {
 public:
  TableBase() = default;
  TableBase(const TableBase& other);
  TableBase& operator=(const TableBase& other);
  ~TableBase();

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 protected:
  static constexpr size_t kMaxKeyColumns = 3;

  // Values wanted in up to three 32-bit columns, which are named by their offsets in a row.
  struct Query {
    size_t count = 0;
    std::array<int32_t, kMaxKeyColumns> offsets{};
    std::array<int32_t, kMaxKeyColumns> values{};
  };

  const void* rows() const { return rows_.get(); }
  void Reset(std::shared_ptr<const void> rows, size_t size, size_t row_size);

  // The positions of the matching rows, ascending.
  std::span<const uint32_t> Match(const Query& query) const;

 private:
  friend class Sheet;
  struct Index;

  const Index& IndexFor(const Query& query) const;
  void DropIndexes();

  std::shared_ptr<const void> rows_;
  size_t size_ = 0;
  size_t row_size_ = 0;
  mutable std::atomic<Index*> indexes_{nullptr};
};

// The rows of one sheet, in sheet order. Lookups name their key columns:
//
//   items.Find(&cItem::ItemType, type)
//   pets.Find(&cPetBase::ItemType, pet, &cPetBase::PetGradeLevel, grade)
//   goods.FindAll(&cShopGoods::ShopType, shop)
//
// Key columns are int32 or enumerations. Each set of them is indexed on its first use, from any thread.
template <class Row>
class Table : public TableBase {
 public:
  const Row* begin() const { return static_cast<const Row*>(rows()); }
  const Row* end() const { return begin() + size(); }
  const Row& operator[](size_t position) const { return begin()[position]; }

  // These three give null when there is no such row.
  const Row* At(int64_t position) const {
    return static_cast<size_t>(position) < size() ? begin() + position : nullptr;
  }
  const Row* First() const { return At(0); }
  const Row* Last() const { return At(static_cast<int64_t>(size()) - 1); }

  // The first row with the given values in one to three columns, or null.
  template <class... ColumnsAndKeys>
  const Row* Find(ColumnsAndKeys... columns_and_keys) const {
    const auto positions = Positions(columns_and_keys...);
    return positions.empty() ? nullptr : begin() + positions.front();
  }

  // As Find, with a row of defaults in place of null.
  template <class... ColumnsAndKeys>
  const Row& FindOrDefault(ColumnsAndKeys... columns_and_keys) const {
    static const Row defaults{};
    const Row* row = Find(columns_and_keys...);
    return row ? *row : defaults;
  }

  template <class... ColumnsAndKeys>
  std::vector<const Row*> FindAll(ColumnsAndKeys... columns_and_keys) const {
    std::vector<const Row*> found;
    for (const uint32_t position : Positions(columns_and_keys...)) found.push_back(begin() + position);
    return found;
  }

  template <class Predicate>
  const Row* FindIf(Predicate matches) const {
    for (const Row& row : *this) {
      if (matches(row)) return &row;
    }
    return nullptr;
  }

  template <class Predicate>
  std::vector<const Row*> FindAllIf(Predicate matches) const {
    std::vector<const Row*> found;
    for (const Row& row : *this) {
      if (matches(row)) found.push_back(&row);
    }
    return found;
  }

  // The first row with minimum <= value <= maximum, else the last row.
  const Row* FindInRangeOrLast(int32_t Row::*minimum, int32_t Row::*maximum, int64_t value) const {
    const Row* row = FindIf([&](const Row& each) { return each.*minimum <= value && value <= each.*maximum; });
    return row ? row : Last();
  }

  // Replaces the rows, while the table is being loaded and nobody reads it yet.
  void Assign(std::vector<Row> new_rows) {
    const auto storage = std::make_shared<const std::vector<Row>>(std::move(new_rows));
    Reset(std::shared_ptr<const void>(storage, storage->data()), storage->size(), sizeof(Row));
  }

 private:
  template <class... ColumnsAndKeys>
  std::span<const uint32_t> Positions(ColumnsAndKeys... columns_and_keys) const {
    static_assert(sizeof...(ColumnsAndKeys) <= 2 * kMaxKeyColumns);
    if (empty()) return {};
    Query query;
    AddKeys(query, columns_and_keys...);
    return Match(query);
  }

  template <class Key, class... Rest>
  void AddKeys(Query& query, Key Row::*column, std::type_identity_t<Key> key, Rest... rest) const {
    static_assert(std::is_same_v<Key, int32_t> || std::is_enum_v<Key>, "search other columns with FindIf");
    const auto* cell = reinterpret_cast<const char*>(&(begin()->*column));
    query.offsets[query.count] = static_cast<int32_t>(cell - static_cast<const char*>(rows()));
    query.values[query.count++] = static_cast<int32_t>(key);
    if constexpr (sizeof...(Rest) > 0) AddKeys(query, rest...);
  }
};
