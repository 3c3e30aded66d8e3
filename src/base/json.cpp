#include "base/json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/strings.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

std::string Dump(const Json& json, int indent = -1) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json Write(FieldRef value, bool enum_names = false) {
  const FieldType& type = *value.type;
  switch (type.kind) {
    case FieldKind::Hole:
      break;
    case FieldKind::Bool:
      return value.As<bool>();
    case FieldKind::Integer:
    case FieldKind::Enum: {
      const int64_t number = type.get_integer(value.address);
      if (enum_names && type.enum_info) return type.enum_info().NameOf(static_cast<int32_t>(number));
      return type.least < 0 ? Json(number) : Json(static_cast<uint64_t>(number));
    }
    case FieldKind::Float:
      return value.As<float>();
    case FieldKind::Double:
      return value.As<double>();
    case FieldKind::String:
      return value.As<std::string>();
    case FieldKind::DateTime:
      return value.As<DateTime>().ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    case FieldKind::BigInteger:
      return value.As<BigInteger>().ToString();
    case FieldKind::List: {
      Json list = Json::array();
      for (size_t i = 0; i < type.size(value.address); ++i)
        list.push_back(Write(type.element(value.address, i), enum_names));
      return list;
    }
    case FieldKind::Map: {
      Json map = Json::object();
      type.for_each(value.address, [&](FieldRef key, FieldRef entry) {
        map[key.kind() == FieldKind::String ? key.As<std::string>() : Dump(Write(key))] = Write(entry, enum_names);
      });
      return map;
    }
    case FieldKind::Nullable:
      if (const FieldRef target = type.target(value.address)) return Write(target, enum_names);
      break;
    case FieldKind::Record: {
      Json record = Json::object();
      for (size_t i = 0; i < type.field_names.size(); ++i) {
        record[std::string(type.field_names[i])] = Write(type.field(value.address, i), enum_names);
      }
      return record;
    }
  }
  return nullptr;
}

template <class T>
T Require(const std::optional<T>& value, const Json& json) {
  if (!value) throw std::runtime_error("unexpected value " + Dump(json));
  return *value;
}

std::optional<int64_t> IntegerIn(const Json& json, const FieldType& type) {
  if (json.is_string()) {
    const auto text = json.get<std::string>();
    if (const auto number = ParseNumber<int64_t>(text)) return IntegerIn(*number, type);
    return type.enum_info ? std::optional<int64_t>(type.enum_info().ValueOf(text)) : std::nullopt;
  }
  if (!json.is_number_integer()) return std::nullopt;
  const auto number = json.get<int64_t>();
  const bool negative = !json.is_number_unsigned() && number < 0;
  const bool fits = negative ? number >= type.least : static_cast<uint64_t>(number) <= type.most;
  return fits ? std::optional(number) : std::nullopt;
}

void Read(const Json& json, FieldRef value);

void ReadList(const Json::array_t& list, FieldRef value) {
  value.type->clear(value.address);
  value.type->resize(value.address, list.size());
  for (size_t i = 0; i < value.type->size(value.address) && i < list.size(); ++i) {
    Read(list[i], value.type->element(value.address, i));
  }
}

void ReadMap(const Json::object_t& map, FieldRef value) {
  value.type->clear(value.address);
  for (const auto& entry : map) {
    Read(entry.second, value.type->insert(value.address, [&](FieldRef key) { Read(entry.first, key); }));
  }
}

void ReadRecord(const Json::object_t& record, FieldRef value) {
  for (size_t i = 0; i < value.type->field_names.size(); ++i) {
    const auto found = record.find(std::string(value.type->field_names[i]));
    if (found != record.end()) Read(found->second, value.type->field(value.address, i));
  }
}

void Read(const Json& json, FieldRef value) {
  if (json.is_null()) return;
  const FieldType& type = *value.type;
  switch (type.kind) {
    case FieldKind::Hole:
      break;
    case FieldKind::Bool:
      json.get_to(value.As<bool>());
      break;
    case FieldKind::Integer:
    case FieldKind::Enum:
      type.set_integer(value.address, Require(IntegerIn(json, type), json));
      break;
    case FieldKind::Float:
      json.get_to(value.As<float>());
      break;
    case FieldKind::Double:
      json.get_to(value.As<double>());
      break;
    case FieldKind::String:
      json.get_to(value.As<std::string>());
      break;
    case FieldKind::DateTime:
      value.As<DateTime>() = Require(DateTime::Parse(json.get<std::string>()), json);
      break;
    case FieldKind::BigInteger:
      value.As<BigInteger>() =
          Require(BigInteger::Parse(json.is_string() ? json.get<std::string>() : Dump(json)), json);
      break;
    case FieldKind::List:
      ReadList(json.get_ref<const Json::array_t&>(), value);
      break;
    case FieldKind::Map:
      ReadMap(json.get_ref<const Json::object_t&>(), value);
      break;
    case FieldKind::Nullable:
      Read(json, type.emplace(value.address));
      break;
    case FieldKind::Record:
      ReadRecord(json.get_ref<const Json::object_t&>(), value);
      break;
  }
}

void Compare(const std::string& path, const Json& a, const Json& b, std::vector<std::string>& differences) {
  if (a == b) return;
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items()) Compare(path + "." + key, value, b.value(key, Json()), differences);
    for (const auto& [key, value] : b.items()) {
      if (!a.contains(key)) Compare(path + "." + key, Json(), value, differences);
    }
  } else if (a.is_array() && b.is_array()) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      Compare(path + "[" + std::to_string(i) + "]", i < a.size() ? a[i] : Json(), i < b.size() ? b[i] : Json(),
              differences);
    }
  } else {
    differences.push_back(path + ": " + Dump(a) + " != " + Dump(b));
  }
}

}  // namespace

std::string WriteJson(FieldRef value, int indent) { return Dump(Write(value), indent); }

std::string WriteJsonWithEnumNames(FieldRef value) { return Dump(Write(value, true)); }

std::optional<std::string> ReadJson(std::string_view text, FieldRef value) {
  try {
    const Json json = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
      return true;
    });
    if (json.is_null()) return "null in place of a value";
    Read(json, value);
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::vector<std::string> ListDifferences(FieldRef a, FieldRef b) {
  std::vector<std::string> differences;
  Compare("", Write(a), Write(b), differences);
  return differences;
}
