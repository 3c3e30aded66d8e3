#pragma once

// Lists the stored fields of a record, once and in order. MessagePack, JSON and sheet import all work from this list
// (see base/reflection.h). It must stand in a public section.
//
//   struct FinanceData {
//     eItemType ItemType{};
//     int64_t Amount{};
//     FIELDS(ItemType, Amount)
//   };
#define FIELDS(...)                                   \
  template <class Visitor>                            \
  void VisitFields(Visitor& visitor) {                \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// As FIELDS, for a record whose fields follow those of its base class.
#define FIELDS_AFTER(Base, ...)                       \
  template <class Visitor>                            \
  void VisitFields(Visitor& visitor) {                \
    Base::VisitFields(visitor);                       \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// Takes up a position in a field list that carries no value: written as nil, skipped when read.
struct FieldHole {};
