/*
 * Flattens the client's and the server's account into maps from field path to text, and lists the
 * paths on which the two disagree. Both sides first go through the same clean-up on a clone, which
 * brings stages, achievements and quests up to date and drops records without content, so what it
 * evens out goes unreported. The snapshot's own server time is the clock for both sides, whatever
 * the local clock says. Reflection supplies the paths, and the sorted map gives the order of the
 * lines.
 */
#include "rules/differences.h"

#include <cmath>
#include <map>

#include "base/format.h"
#include "base/reflection.h"
#include "protocol/messages/account.h"
#include "rules/buffs.h"
#include "rules/claims.h"
#include "rules/quest_counting.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "rules/stage_progress.h"

namespace rules {
namespace {

// A client's clock is corrected by every ping.
constexpr double kDriftSeconds = 30;

// Every single value of a snapshot, under its path.
class Leaves {
 public:
  struct Leaf {
    std::string text;
    // Set for date fields alone, which are compared with tolerance; everything else is compared as
    // text.
    std::optional<DateTime> time{};
  };

  // The root path is empty, which is why the top-level fields carry no leading dot.
  explicit Leaves(const RspEnterGame& snapshot) { Add("", FieldRef::Of(snapshot)); }

  std::map<std::string, Leaf> values;

 private:
  static std::string TextOf(FieldRef value) {
    switch (value.kind()) {
      case FieldKind::Bool:
        return value.As<bool>() ? "true" : "false";
      case FieldKind::Integer:
        return std::to_string(value.type->get_integer(value.address));
      case FieldKind::Enum:
        return value.type->enum_info().NameOf(static_cast<int32_t>(value.type->get_integer(value.address)));
      case FieldKind::Float:
        return std::to_string(value.As<float>());
      case FieldKind::String:
        return value.As<std::string>();
      default:
        return {};
    }
  }

  // A shared record goes by its first field, which is its key; anything else by its position.
  static std::string NameOf(FieldRef element, size_t position) {
    // A keyed path stays the same wherever the record stands in its list, so a different order is
    // no difference. Plain elements get [0], [1] and so on, and there the order does count.
    if (element.kind() != FieldKind::Nullable) return std::to_string(position);
    const FieldRef record = element.type->target(element.address);
    return TextOf(record.type->field(record.address, 0));
  }

  void Add(const std::string& path, FieldRef value) {
    const FieldType& type = *value.type;
    switch (type.kind) {
      case FieldKind::Record:
        for (size_t index = 0; index < type.field_names.size(); ++index) {
          Add(path + (path.empty() ? "" : ".") + std::string(type.field_names[index]),
              type.field(value.address, index));
        }
        break;
      case FieldKind::List:
        for (size_t position = 0; position < type.size(value.address); ++position) {
          const FieldRef element = type.element(value.address, position);
          Add(path + "[" + NameOf(element, position) + "]", element);
        }
        break;
      case FieldKind::Map:
        type.for_each(value.address, [&](FieldRef key, FieldRef entry) { Add(path + "[" + TextOf(key) + "]", entry); });
        break;
      case FieldKind::Nullable:
        // A null pointer leaves no leaf, so if the other side holds a record there, its fields are
        // reported against "nothing".
        if (const FieldRef target = type.target(value.address)) Add(path, target);
        break;
      case FieldKind::DateTime:
        values[path] = {value.As<DateTime>().ToString(), value.As<DateTime>()};
        break;
      // The first text stays and is marked: amounts 3 and 4 under one key give "3 (twice)", which
      // differs from a single 3 on the other side.
      default:
        // A key that is held twice must not hide behind itself.
        if (!values.emplace(path, Leaf{TextOf(value)}).second) values[path].text += " (twice)";
    }
  }
};

bool LookAlike(const Leaves::Leaf& a, const Leaves::Leaf& b, DateTime now) {
  if (!a.time || !b.time) return a.text == b.text;
  // Times before `now` are lifted to it, so two past times are always alike. With now at 12:00:00,
  // the times 11:00:00 and 12:00:20 lie 20 seconds apart and match; 12:00:10 and 12:00:50 lie 40
  // apart and do not.
  return std::abs((std::max(*a.time, now) - std::max(*b.time, now)).TotalSeconds()) <= kDriftSeconds;
}

// The account as it would stand after entering the game, without what the player cannot see.
Account Visible(const DataTables& tables, const Account& original, DateTime now) {
  // The steps below rewrite the account, so they work on a clone and the caller's copy stays as it
  // was.
  Account account = original.Clone();
  ResumeMainStage(tables, account);
  TidyAchievements(tables, account);
  FollowMainQuest(tables, account);
  ApplyAdvertPackage(tables, account);
  RecheckQuests(tables, account);

  *account.playerRankData = {};
  std::erase_if(account.sPetData, [](const auto& pet) { return pet->Amount == 0 && pet->Grade == 0; });
  std::erase_if(account.sQuestData->QuestInfo,
                [](const auto& quest) { return quest->State == eQuestStatusType::QST_None; });
  std::erase_if(account.sQuestData->RecordInfo, [](const auto& record) { return record->Count == 0; });
  std::erase_if(account.sBuyGoodsHistory, [](const auto& history) { return history->BuyCount == 0; });
  std::erase_if(account.sMailData, [now](const auto& mail) { return mail->IsGetReward || HasExpired(*mail, now); });
  std::erase_if(account.eventData, [now](const auto& event) { return event->EndTime <= now; });
  return account;
}

}  // namespace

std::vector<std::string> ListDifferences(const DataTables& tables, const Account& client,
                                         const RspEnterGame& snapshot) {
  const DateTime now = snapshot.ServerTime;
  Account server = Visible(tables, Account(snapshot), now);
  // Looks in the client's unfiltered mail: a mail that the client has claimed but the server still
  // offers stays in and is reported.
  std::erase_if(server.sMailData,
                [&](const auto& mail) { return !FindBy(client.sMailData, &MailData::MailId, mail->MailId); });
  Leaves ours(Visible(tables, client, now).Snapshot());
  Leaves theirs(server.Snapshot());

  const Leaves::Leaf missing{"nothing"};
  // Gives `ours` the union of both path sets, so one loop over it also meets the paths that just
  // the server has.
  for (const auto& entry : theirs.values) ours.values.try_emplace(entry.first, missing);
  std::vector<std::string> differences;
  for (const auto& [path, own] : ours.values) {
    const Leaves::Leaf& other = theirs.values.try_emplace(path, missing).first->second;
    if (!LookAlike(own, other, now))
      differences.push_back(Format("{0}: client {1}, server {2}", path, own.text, other.text));
  }
  return differences;
}

}  // namespace rules
