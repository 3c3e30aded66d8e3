#include "base/message_pack.h"

#include <bit>
#include <ctime>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "base/strings.h"

namespace {

using msgpack::type::object_type;

constexpr int kMaxDepth = 64;

TimeSpan ZoneOffsetAt(DateTime utc) {
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

// A local time travels as the same instant in UTC.
DateTime ToWireTime(DateTime time) {
  return time.kind() == DateTimeKind::Local ? time - ZoneOffsetAt(time - ZoneOffsetAt(time)) : time;
}

DateTime FromWireTime(DateTime time) { return time.kind() == DateTimeKind::Local ? time + ZoneOffsetAt(time) : time; }

class Writer {
 public:
  std::vector<uint8_t> bytes() const { return {buffer_.data(), buffer_.data() + buffer_.size()}; }
  void Write(FieldRef value);

 private:
  void WriteInteger(FieldRef value);
  void WriteList(FieldRef list);
  void WriteMap(FieldRef map);
  void WriteRecord(FieldRef record);

  // The library's packer would write a whole number as an integer.
  template <class Bits>
  void WriteFloat(uint8_t marker, Bits bits) {
    WriteByte(marker);
    for (size_t left = sizeof bits; left > 0; --left) WriteByte(static_cast<uint8_t>(bits >> (8 * (left - 1))));
  }
  void WriteByte(uint8_t byte) { buffer_.write(reinterpret_cast<const char*>(&byte), 1); }

  msgpack::sbuffer buffer_;
  msgpack::packer<msgpack::sbuffer> packer_{buffer_};
};

void Writer::Write(FieldRef value) {
  constexpr uint8_t kFloat32 = 0xCA;
  constexpr uint8_t kFloat64 = 0xCB;
  switch (value.kind()) {
    case FieldKind::Hole:
      packer_.pack_nil();
      return;
    case FieldKind::Bool:
      packer_.pack(value.As<bool>());
      return;
    case FieldKind::Integer:
    case FieldKind::Enum:
      return WriteInteger(value);
    case FieldKind::Float:
      return WriteFloat(kFloat32, std::bit_cast<uint32_t>(value.As<float>()));
    case FieldKind::Double:
      return WriteFloat(kFloat64, std::bit_cast<uint64_t>(value.As<double>()));
    case FieldKind::String:
      packer_.pack(value.As<std::string>());
      return;
    case FieldKind::DateTime:
      packer_.pack_int64(ToWireTime(value.As<DateTime>()).ToBinary());
      return;
    case FieldKind::BigInteger:
      packer_.pack(value.As<BigInteger>().ToString());
      return;
    case FieldKind::List:
      return WriteList(value);
    case FieldKind::Map:
      return WriteMap(value);
    case FieldKind::Nullable:
      if (const FieldRef target = value.type->target(value.address)) return Write(target);
      packer_.pack_nil();
      return;
    case FieldKind::Record:
      return WriteRecord(value);
  }
}

void Writer::WriteInteger(FieldRef value) {
  const int64_t number = value.type->get_integer(value.address);
  if (value.type->least == 0) {
    packer_.pack_uint64(static_cast<uint64_t>(number));
  } else {
    packer_.pack_int64(number);
  }
}

void Writer::WriteList(FieldRef list) {
  const size_t size = list.type->size(list.address);
  packer_.pack_array(static_cast<uint32_t>(size));
  for (size_t i = 0; i < size; ++i) Write(list.type->element(list.address, i));
}

void Writer::WriteMap(FieldRef map) {
  packer_.pack_map(static_cast<uint32_t>(map.type->size(map.address)));
  map.type->for_each(map.address, [this](FieldRef key, FieldRef value) {
    Write(key);
    Write(value);
  });
}

void Writer::WriteRecord(FieldRef record) {
  const size_t count = record.type->field_names.size();
  packer_.pack_array(static_cast<uint32_t>(count));
  for (size_t i = 0; i < count; ++i) Write(record.type->field(record.address, i));
}

// Walks a body without storing it. The library's unpacker reserves whatever a header claims, so it only gets bodies
// whose claims have proved true.
class ShapeCheck : public msgpack::null_visitor {
 public:
  bool start_array(uint32_t) { return Enter(); }
  bool end_array() { return Leave(); }
  bool start_map(uint32_t) { return Enter(); }
  bool end_map() { return Leave(); }

 private:
  bool Enter() { return ++depth_ <= kMaxDepth; }
  bool Leave() { return depth_-- > 0; }

  int depth_ = 0;
};

void Require(bool condition, const char* expected) {
  if (!condition) throw MessagePackError(std::string("expected ") + expected);
}

int64_t ReadInteger(const msgpack::object& wire, int64_t least, uint64_t most) {
  if (wire.type == object_type::POSITIVE_INTEGER && wire.via.u64 <= most) return static_cast<int64_t>(wire.via.u64);
  Require(wire.type == object_type::NEGATIVE_INTEGER && wire.via.i64 >= least, "an integer within range");
  return wire.via.i64;
}

template <class Real>
Real ReadReal(const msgpack::object& wire) {
  if (wire.type == object_type::POSITIVE_INTEGER) return static_cast<Real>(wire.via.u64);
  if (wire.type == object_type::NEGATIVE_INTEGER) return static_cast<Real>(wire.via.i64);
  Require(wire.type == object_type::FLOAT32 || wire.type == object_type::FLOAT64, "a number");
  return static_cast<Real>(wire.via.f64);
}

std::string ReadString(const msgpack::object& wire) {
  if (wire.is_nil()) return {};
  Require(wire.type == object_type::STR, "a text");
  return EncodeUtf8(DecodeUtf8({wire.via.str.ptr, wire.via.str.size}));
}

DateTime ReadTime(const msgpack::object& wire) {
  const auto time = DateTime::FromBinary(ReadInteger(wire, INT64_MIN, INT64_MAX));
  Require(time.has_value(), "a time within the calendar");
  return FromWireTime(*time);
}

BigInteger ReadBigInteger(const msgpack::object& wire) {
  const auto number = BigInteger::Parse(ReadString(wire));
  Require(number.has_value(), "decimal digits");
  return *number;
}

std::span<const msgpack::object> ElementsOf(const msgpack::object& wire) {
  if (wire.is_nil()) return {};
  Require(wire.type == object_type::ARRAY, "an array");
  return {wire.via.array.ptr, wire.via.array.size};
}

void Read(const msgpack::object& wire, FieldRef value);

void ReadList(const msgpack::object& wire, FieldRef list) {
  const auto elements = ElementsOf(wire);
  list.type->clear(list.address);
  size_t kept = 0;
  for (const msgpack::object& element : elements) {
    list.type->resize(list.address, kept + 1);
    const FieldRef slot = list.type->element(list.address, kept);
    if (!slot) break;
    if (element.is_nil() && slot.kind() == FieldKind::Nullable) continue;
    Read(element, slot);
    ++kept;
  }
  list.type->resize(list.address, kept);
}

void ReadMap(const msgpack::object& wire, FieldRef map) {
  map.type->clear(map.address);
  if (wire.is_nil()) return;
  Require(wire.type == object_type::MAP, "a map");
  for (const msgpack::object_kv& entry : std::span(wire.via.map.ptr, wire.via.map.size)) {
    Read(entry.val, map.type->insert(map.address, [&](FieldRef key) { Read(entry.key, key); }));
  }
}

void ReadRecord(const msgpack::object& wire, FieldRef record) {
  const auto& names = record.type->field_names;
  if (names.empty()) return;
  const auto elements = ElementsOf(wire);
  for (size_t i = 0; i < std::min(names.size(), elements.size()); ++i) {
    try {
      Read(elements[i], record.type->field(record.address, i));
    } catch (const MessagePackError& error) {
      throw MessagePackError(std::string(names[i]) + ": " + error.what());
    }
  }
}

void Read(const msgpack::object& wire, FieldRef value) {
  const FieldType& type = *value.type;
  switch (type.kind) {
    case FieldKind::Hole:
      return;
    case FieldKind::Bool:
      Require(wire.type == object_type::BOOLEAN, "true or false");
      value.As<bool>() = wire.via.boolean;
      return;
    case FieldKind::Integer:
    case FieldKind::Enum:
      return type.set_integer(value.address, ReadInteger(wire, type.least, type.most));
    case FieldKind::Float:
      value.As<float>() = ReadReal<float>(wire);
      return;
    case FieldKind::Double:
      value.As<double>() = ReadReal<double>(wire);
      return;
    case FieldKind::String:
      value.As<std::string>() = ReadString(wire);
      return;
    case FieldKind::DateTime:
      value.As<DateTime>() = ReadTime(wire);
      return;
    case FieldKind::BigInteger:
      value.As<BigInteger>() = ReadBigInteger(wire);
      return;
    case FieldKind::List:
      return ReadList(wire, value);
    case FieldKind::Map:
      return ReadMap(wire, value);
    case FieldKind::Nullable:
      if (!wire.is_nil()) Read(wire, type.emplace(value.address));
      return;
    case FieldKind::Record:
      return ReadRecord(wire, value);
  }
}

}  // namespace

std::vector<uint8_t> WriteMessagePack(FieldRef value) {
  Writer writer;
  writer.Write(value);
  return writer.bytes();
}

void ReadMessagePack(std::span<const uint8_t> bytes, FieldRef value) {
  const auto* const data = reinterpret_cast<const char*>(bytes.data());
  ShapeCheck shape;
  Require(msgpack::parse(data, bytes.size(), shape), "a complete value, not too deeply nested");

  const msgpack::object_handle root = msgpack::unpack(data, bytes.size());
  // A message without fields takes any value in its place, nil included.
  const bool fieldless = value.kind() == FieldKind::Record && value.type->field_names.empty();
  Require(!root->is_nil() || value.kind() != FieldKind::Record || fieldless, "a record");
  Read(*root, value);
}

std::vector<uint8_t> JsonToMessagePack(std::string_view json) {
  const auto limit_depth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    Require(depth <= kMaxDepth, "shallower nesting");
    return true;
  };
  try {
    return nlohmann::json::to_msgpack(nlohmann::json::parse(json, limit_depth));
  } catch (const nlohmann::json::exception& error) {
    throw MessagePackError(error.what());
  }
}
