#include "base/reflection.h"

#include "base/strings.h"

namespace reflection_detail {

void RecordDescriber::AddNames(std::string_view names) {
  if (names.empty()) return;
  for (const std::string_view name : Split(names, ',')) type.field_names.push_back(Trim(name));
}

void RecordDescriber::AddField(const void* address, const FieldType& (*field_type)()) {
  type.field_layout.emplace_back(static_cast<const char*>(address) - static_cast<const char*>(record), field_type);
}

}  // namespace reflection_detail

namespace {

template <class T>
void Assign(FieldRef from, FieldRef to) {
  to.As<T>() = from.As<T>();
}

}  // namespace

void CopyFields(FieldRef from, FieldRef to) {
  const FieldType& type = *from.type;
  switch (type.kind) {
    case FieldKind::Hole:
      return;
    case FieldKind::Bool:
      return Assign<bool>(from, to);
    case FieldKind::Integer:
    case FieldKind::Enum:
      return type.set_integer(to.address, type.get_integer(from.address));
    case FieldKind::Float:
      return Assign<float>(from, to);
    case FieldKind::Double:
      return Assign<double>(from, to);
    case FieldKind::String:
      return Assign<std::string>(from, to);
    case FieldKind::DateTime:
      return Assign<DateTime>(from, to);
    case FieldKind::BigInteger:
      return Assign<BigInteger>(from, to);
    case FieldKind::List:
      type.resize(to.address, type.size(from.address));
      for (size_t i = 0; i < type.size(from.address); ++i) {
        CopyFields(type.element(from.address, i), type.element(to.address, i));
      }
      return;
    case FieldKind::Map:
      type.clear(to.address);
      return type.for_each(from.address, [&](FieldRef key, FieldRef value) {
        CopyFields(value, type.insert(to.address, [&](FieldRef new_key) { CopyFields(key, new_key); }));
      });
    case FieldKind::Nullable:
      if (const FieldRef target = type.target(from.address)) return CopyFields(target, type.emplace(to.address));
      return type.clear(to.address);
    case FieldKind::Record:
      for (size_t i = 0; i < type.field_names.size(); ++i) {
        CopyFields(type.field(from.address, i), type.field(to.address, i));
      }
      return;
  }
}
