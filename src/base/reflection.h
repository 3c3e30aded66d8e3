#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "base/date_time.h"
#include "base/fields.h"
#include "base/named_enum.h"

// Describes any value built from FIELDS records at run time, so that each codec is one ordinary function.

enum class FieldKind {
  Hole,
  Bool,
  Integer,
  Enum,
  Float,
  Double,
  String,
  DateTime,
  BigInteger,
  List,      // std::vector or std::array
  Map,       // OrderedMap or std::map
  Nullable,  // std::shared_ptr or std::optional
  Record,
};

struct FieldType;
template <class T>
const FieldType& FieldTypeOf();

// A value of any described type. One made from a const value must only be read.
struct FieldRef {
  void* address = nullptr;
  const FieldType* type = nullptr;

  template <class T>
  static FieldRef Of(const T& value) {
    return {const_cast<T*>(&value), &FieldTypeOf<T>()};
  }
  explicit operator bool() const { return address != nullptr; }
  FieldKind kind() const;
  // For the kinds Bool, Float, Double, String, DateTime and BigInteger.
  template <class T>
  T& As() const {
    return *static_cast<T*>(address);
  }
};

// The operations on one type, each taking the value's address. Only those of its kind are set.
struct FieldType {
  using EntryFunction = std::function<void(FieldRef)>;

  FieldKind kind = FieldKind::Hole;

  // Integer and Enum. A uint64_t passes through int64_t bit for bit.
  int64_t (*get_integer)(const void*) = nullptr;
  void (*set_integer)(void*, int64_t) = nullptr;
  int64_t least = 0;
  uint64_t most = 0;
  const EnumInfo& (*enum_info)() = nullptr;  // Null for an enumeration without names.

  // List and Map.
  size_t (*size)(const void*) = nullptr;
  void (*clear)(void*) = nullptr;

  // List. An array keeps its size: `resize` leaves it alone, and `element` past the end is empty.
  void (*resize)(void*, size_t) = nullptr;
  FieldRef (*element)(void*, size_t) = nullptr;

  // Map. `insert` has `fill_key` fill in a fresh key and gives the value stored under it.
  void (*for_each)(void*, const std::function<void(FieldRef key, FieldRef value)>&) = nullptr;
  FieldRef (*insert)(void*, const EntryFunction& fill_key) = nullptr;

  // Nullable. `target` is empty for null, `clear` makes it null and `emplace` gives it a fresh value.
  FieldRef (*target)(void*) = nullptr;
  FieldRef (*emplace)(void*) = nullptr;

  // Record. `field(address, i)` is the field called `field_names[i]`.
  std::vector<std::string_view> field_names;
  std::vector<std::pair<size_t, const FieldType& (*)()>> field_layout;
  FieldRef field(void* record, size_t index) const {
    return {static_cast<char*>(record) + field_layout[index].first, &field_layout[index].second()};
  }
};

inline FieldKind FieldRef::kind() const { return type->kind; }

// Makes `to` equal to `from`, which has the same type, sharing no record with it.
void CopyFields(FieldRef from, FieldRef to);

template <class T>
T DeepCopy(const T& value) {
  T copy{};
  CopyFields(FieldRef::Of(value), FieldRef::Of(copy));
  return copy;
}

namespace reflection_detail {

// Notes the name, offset and type of each field of one sample record.
struct RecordDescriber {
  FieldType& type;
  const void* record;

  void AddNames(std::string_view names);
  void AddField(const void* address, const FieldType& (*field_type)());

  template <class... Fields>
  void operator()(std::string_view names, Fields&... fields) {
    AddNames(names);
    (AddField(&fields, &FieldTypeOf<Fields>), ...);
  }
};

template <class T>
T& At(const void* address) {
  return *static_cast<T*>(const_cast<void*>(address));
}

template <class T, class Integer>
void DescribeInteger(FieldType& type) {
  type.kind = std::is_enum_v<T> ? FieldKind::Enum : FieldKind::Integer;
  type.get_integer = [](const void* value) { return static_cast<int64_t>(At<T>(value)); };
  type.set_integer = [](void* value, int64_t number) { At<T>(value) = static_cast<T>(number); };
  type.least = std::numeric_limits<Integer>::min();
  type.most = std::numeric_limits<Integer>::max();
  if constexpr (NamedEnum<T>) type.enum_info = &EnumInfoOf<T>;
}

template <class T>
void DescribeList(FieldType& type) {
  static_assert(!std::is_same_v<T, std::vector<bool>>, "its elements have no address: use std::deque<bool>");
  type.kind = FieldKind::List;
  type.size = [](const void* list) { return At<T>(list).size(); };
  type.clear = [](void* list) { At<T>(list) = T{}; };
  type.resize = []([[maybe_unused]] void* list, [[maybe_unused]] size_t size) {
    if constexpr (requires(T t) { t.resize(0); }) At<T>(list).resize(size);
  };
  type.element = [](void* list, size_t index) {
    return index < At<T>(list).size() ? FieldRef::Of(At<T>(list)[index]) : FieldRef{};
  };
}

template <class T>
void DescribeMap(FieldType& type) {
  type.kind = FieldKind::Map;
  type.size = [](const void* map) { return At<T>(map).size(); };
  type.clear = [](void* map) { At<T>(map).clear(); };
  type.for_each = [](void* map, const std::function<void(FieldRef, FieldRef)>& visit) {
    for (auto& entry : At<T>(map)) visit(FieldRef::Of(entry.first), FieldRef::Of(entry.second));
  };
  type.insert = [](void* map, const FieldType::EntryFunction& fill_key) {
    typename T::key_type key{};
    fill_key(FieldRef::Of(key));
    return FieldRef::Of(At<T>(map)[key]);
  };
}

template <class T>
void DescribeNullable(FieldType& type) {
  type.kind = FieldKind::Nullable;
  type.clear = [](void* value) { At<T>(value).reset(); };
  type.target = [](void* value) { return At<T>(value) ? FieldRef::Of(*At<T>(value)) : FieldRef{}; };
  type.emplace = [](void* value) {
    if constexpr (requires { typename T::element_type; }) {
      return FieldRef::Of(*(At<T>(value) = std::make_shared<typename T::element_type>()));
    } else {
      return FieldRef::Of(At<T>(value).emplace());
    }
  };
}

template <class T>
FieldType Describe() {
  FieldType type;
  if constexpr (std::is_same_v<T, bool>) {
    type.kind = FieldKind::Bool;
  } else if constexpr (std::is_integral_v<T>) {
    DescribeInteger<T, T>(type);
  } else if constexpr (std::is_enum_v<T>) {
    DescribeInteger<T, std::underlying_type_t<T>>(type);
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    DescribeInteger<int64_t, int64_t>(type);  // Its ticks are its only member.
  } else if constexpr (std::is_floating_point_v<T>) {
    type.kind = std::is_same_v<T, float> ? FieldKind::Float : FieldKind::Double;
  } else if constexpr (std::is_same_v<T, std::string>) {
    type.kind = FieldKind::String;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    type.kind = FieldKind::DateTime;
  } else if constexpr (std::is_same_v<T, BigInteger>) {
    type.kind = FieldKind::BigInteger;
  } else if constexpr (requires(T t, RecordDescriber d) { t.VisitFields(d); }) {
    type.kind = FieldKind::Record;
    const auto sample = std::make_unique<T>();
    RecordDescriber describer{type, sample.get()};
    sample->VisitFields(describer);
  } else if constexpr (requires { typename T::mapped_type; }) {
    DescribeMap<T>(type);
  } else if constexpr (requires(T t) { t.reset(); }) {
    DescribeNullable<T>(type);
  } else if constexpr (requires(T t) { t.size(); }) {
    DescribeList<T>(type);
  } else {
    static_assert(std::is_same_v<T, FieldHole>, "this type has no FIELDS list");
  }
  return type;
}

}  // namespace reflection_detail

template <class T>
const FieldType& FieldTypeOf() {
  static const FieldType type = reflection_detail::Describe<T>();
  return type;
}
