#include "protocol/reply_checks.h"

#include <cmath>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "base/format.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/ids.h"
#include "protocol/messages/records.h"

namespace protocol {
namespace {

// More entries than any list of the game holds, and fewer than a frame's bytes.
constexpr size_t kMostEntries = 5'000;

// Fields whose numbers may fall below zero: an unranked player or guild has a rank of -1.
const std::unordered_set<std::string_view> kMayBeNegative = {"Rank", "PrevRank"};

using RecordCheck = std::function<std::optional<std::string>(const void* record)>;

std::optional<std::string> CheckGuild(const void* record) {
  const auto& guild = *static_cast<const GuildInfoData*>(record);
  const auto& levels = DataTables::instance().GuildSystemTable.Guild_Level;
  // A blank record stands for no guild, and without tables there is nothing to hold it to.
  if ((guild.GuildId == 0 && guild.GuildName.empty()) || levels.size() == 0) return std::nullopt;
  const cGuild_Level* level = levels.Find(&cGuild_Level::GuildLevel, guild.Level);
  if (!level) return Format("a guild of level {0}", guild.Level);
  if (guild.MemberCount > level->GuildMemberMax) {
    return Format("a guild of level {0} with {1} members", guild.Level, guild.MemberCount);
  }
  return std::nullopt;
}

// What the tables bound in a record, beyond what its fields' types say.
const std::unordered_map<const FieldType*, RecordCheck>& RecordChecks() {
  static const std::unordered_map<const FieldType*, RecordCheck> checks = {
      {&FieldTypeOf<GuildInfoData>(), &CheckGuild},
  };
  return checks;
}

// Where a value lies in the reply, as a chain of the pieces of its name; written out only for a doubt, since a long
// reply is walked whole every time.
struct Path {
  const Path* parent = nullptr;
  std::string_view piece;

  std::string Text() const { return (parent ? parent->Text() : std::string()).append(piece); }
};

class Doubter {
 public:
  std::optional<std::string> doubt;

  void Visit(FieldRef value, std::string_view name, const Path& path) {
    if (doubt || !value) return;
    const FieldType& type = *value.type;
    switch (type.kind) {
      case FieldKind::Integer:
        if (type.least < 0 && type.get_integer(value.address) < 0 && !kMayBeNegative.contains(name)) {
          Doubt(path, Format("{0}", type.get_integer(value.address)));
        }
        break;
      case FieldKind::Enum:
        // Zero is a blank, which a server may leave in any field. A result that the client does not know is still a
        // refusal, and is shown as one.
        if (const int64_t member = type.get_integer(value.address);
            member != 0 && &type != &FieldTypeOf<ErrorCode>() && type.enum_info &&
            !type.enum_info().Has(static_cast<int32_t>(member))) {
          Doubt(path, Format("{0}, which names nothing", type.get_integer(value.address)));
        }
        break;
      case FieldKind::Float:
        if (!std::isfinite(value.As<float>())) Doubt(path, "not a number");
        break;
      case FieldKind::Double:
        if (!std::isfinite(value.As<double>())) Doubt(path, "not a number");
        break;
      case FieldKind::BigInteger:
        if (value.As<BigInteger>().Sign() < 0) Doubt(path, value.As<BigInteger>().ToString());
        break;
      case FieldKind::List:
        VisitEntries(value, name, path);
        break;
      case FieldKind::Map:
        if (type.size(value.address) > kMostEntries) return Doubt(path, "too many entries");
        type.for_each(value.address, [&](FieldRef key, FieldRef entry) {
          Visit(key, name, Path{&path, "{}"});
          Visit(entry, name, Path{&path, "[]"});
        });
        break;
      case FieldKind::Nullable:
        Visit(type.target(value.address), name, path);
        break;
      case FieldKind::Record:
        VisitRecord(value, path);
        break;
      default:
        break;
    }
  }

 private:
  void Doubt(const Path& path, const std::string& what) { doubt = path.Text() + " is " + what; }

  void VisitEntries(FieldRef list, std::string_view name, const Path& path) {
    const size_t size = list.type->size(list.address);
    if (size > kMostEntries) return Doubt(path, "too many entries");
    const Path entry{&path, "[]"};
    for (size_t i = 0; i < size && !doubt; ++i) Visit(list.type->element(list.address, i), name, entry);
  }

  void VisitRecord(FieldRef record, const Path& path) {
    const FieldType& type = *record.type;
    const Path dot{&path, "."};
    for (size_t i = 0; i < type.field_names.size() && !doubt; ++i) {
      Visit(type.field(record.address, i), type.field_names[i], Path{&dot, type.field_names[i]});
    }
    if (doubt) return;
    const auto check = RecordChecks().find(&type);
    if (check == RecordChecks().end()) return;
    if (auto what = check->second(record.address)) doubt = path.Text() + " holds " + *what;
  }
};

}  // namespace

std::optional<std::string> DoubtAbout(FieldRef reply) {
  Doubter doubter;
  doubter.Visit(reply, "", Path{});
  return doubter.doubt;
}

}  // namespace protocol
