// Every request that a rule settles, with arguments for an account and the call that its screen makes. A family
// adds one row to `kRequests` for each request it brings.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "account/ask.h"
#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/guild/guild_content.h"
#include "account/guild/guild_model.h"
#include "account/random_options.h"
#include "account/relics.h"
#include "account/requests.h"
#include "account/server_clock.h"
#include "account/shop/advert_gateway.h"
#include "account/shop/shop_model.h"
#include "account/shorthand.h"
#include "account/user/user_model.h"
#include "battle/hub/run_results.h"
#include "boot/popups/nickname_popup.h"
#include "engine/scene/engine.h"
#include "foundation/tables/game_const.h"
#include "protocol/game_network.h"
#include "protocol/game_network_for_tests.h"
#include "protocol/hooks.h"
#include "protocol/messages/all.h"
#include "rules/amounts.h"
#include "rules/calendar.h"
#include "rules/claims.h"
#include "rules/collection.h"
#include "rules/companions.h"
#include "rules/decks.h"
#include "rules/differences.h"
#include "rules/dungeons.h"
#include "rules/equipment.h"
#include "rules/growth.h"
#include "rules/pets.h"
#include "rules/quest_state.h"
#include "rules/random_options.h"
#include "rules/research.h"
#include "rules/shop.h"
#include "rules/skills.h"
#include "rules/stage_progress.h"
#include "rules/summons.h"
#include "rules/upgrade_dungeon.h"
#include "screens/collection/pet_merge.h"
#include "screens/collection/pet_screen.h"
#include "screens/collection/pet_sets.h"
#include "screens/collection/skill_popup.h"
#include "screens/collection/summon_box.h"
#include "screens/companions/companion_screen.h"
#include "screens/companions/deck_model.h"
#include "screens/companions/profile_popup.h"
#include "screens/companions/upgrade_popup.h"
#include "screens/dungeons/android_dungeon.h"
#include "screens/dungeons/dungeon_sweep.h"
#include "screens/dungeons/upgrade_dungeon.h"
#include "screens/equipment/gear_requests.h"
#include "screens/equipment/ring_merge_popup.h"
#include "screens/growth/crystal_tab.h"
#include "screens/growth/level_tab.h"
#include "screens/growth/tech_quests.h"
#include "screens/growth/tech_tab.h"
#include "screens/guild/guild_research_page.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/stages/stage_list.h"
#include "screens/quests/quest_panel.h"
#include "screens/quests/roulette.h"
#include "screens/social/ranking.h"
#include "stats/core/combat_power.h"
#include "ui/hub/ui_manager.h"

namespace {

// Stands in for the screens that ask.
struct Screen : Tracked, IBuyable, IQuestable, IRewardable, IEvent {
  // The callbacks are empty, so a Screen gives the asks an object to call back and keeps no trace
  // of what came in. An outcome has to be read from the account, not from here.
  void OnLock(bool) override {}
  void OnClose() override {}
  void OnEvent() override {}
  void OnRespon(bool, bool) override {}
  void OnReward(const RewardData*) override {}
};

// Arguments that the account could well send, and now and then ones that no honest client would.
struct Arguments {
  // Shared by reference with the makers, and each draw moves it on. A draw added in the middle of
  // a maker shifts what the later ones receive from the same starting point.
  Random& random;
  // Read through a const reference, so a maker sees the account as it stands when the request is
  // asked and cannot change it. The account must outlive this struct.
  const rules::Account& account;

  // True for one value of the four, 0 to 3, since Range leaves out its upper end. Each call draws
  // anew: a maker that asks twice can get a sound item with a wrong count, or the reverse.
  bool Hostile() const { return random.Range(0, 4) == 0; }
  // A small count, or a hostile one.
  int Count(int most) const {
    // The upper end is left out, so `most + 1` is what lets `most` itself come up: Count(5) gives
    // 1 to 5.
    if (!Hostile()) return random.Range(1, most + 1);
    // For Count(5) the choices are 0, -1, 6, a million and the largest int. The 6 probes the edge
    // just past the limit, and the largest int any sum or product that is not widened before it is
    // worked out.
    return random.Pick(std::vector{0, -1, most + 1, 1'000'000, std::numeric_limits<int>::max()});
  }
  // Takes one column of a random row. Key is deduced from both the member pointer and `hostile`,
  // so the two must have exactly the same type or the call does not compile.
  template <class Row, class Key>
  Key KeyOf(const Table<Row>& table, Key Row::*key, Key hostile) const {
    // The whole `||` is the condition. An empty table gives the hostile key as well, because there
    // is no row to pick from.
    return Hostile() || table.empty() ? hostile : random.Pick(table).*key;
  }
};

// One kind of request. `ask` makes its arguments and asks it as a screen would.
struct RequestKind {
  // Tells the rows apart. The packet cannot, since several rows ask the same request through
  // different screens, as SetBreakThrough and RepeatStages do.
  std::string name;
  // Makes new arguments at each call and remembers them for `ask_raw`, so it has to run first.
  std::function<void(const Arguments&, Screen&)> ask;
  // The request itself, to put to the server when the client would not send it.
  std::function<void(const Arguments&, std::function<void(ErrorCode)>)> ask_raw;
  // Only the server can judge it (a coupon's code), so a refusal of what the client sends is no fault.
  bool server_decides = false;
  // Taken from the request type's kId, so rows that share a request type share this value too.
  PacketId packet{};
};

// A row of the table: `make` gives the request for the account, `client` asks it as the tap of its screen does.
template <class Request>
RequestKind Kind(std::string name, std::function<Request(const Arguments&)> make,
                 std::function<void(const Request&, Screen&)> client, bool server_decides = false) {
  // Held by a shared pointer because both lambdas below need the same request, and because copies
  // of a std::function copy what it captures. With a plain captured value, `ask_raw` would send
  // its own default request. Before the first `ask` that default is also what it would send.
  auto last = std::make_shared<Request>();
  return {
      std::move(name),
      [make, client, last](const Arguments& arguments, Screen& screen) {
        *last = make(arguments);
        // The request is stored before the client sees it. When the client refuses, the same
        // arguments are still there to be put to the server.
        client(*last, screen);
      },
      [last](const Arguments&, std::function<void(ErrorCode)> answered) {
        // Sends the remembered request and leaves its own Arguments unread: drawing again would
        // give the server a different question from the one that the client judged. Of the reply,
        // just the error code is passed on.
        GameNetworkForTests::Send(*last, [answered](const typename Request::Reply& reply) { answered(reply.Error); });
      },
      server_decides,
      Request::kId,
  };
}

// A held button's request, as the screens that hold one make it: a few steps, sent as one request when it ends. The
// screens' own presses, held through their buttons, are compared on both sides in tests/screens/held_presses_test.cpp.
template <class Request>
RequestKind Held(std::string name, std::function<Request(const Arguments&)> make) {
  // The number of steps has no field in the request, so it travels beside it, from the maker that
  // draws it to the client that presses. It is shared for the same reason as `last` in Kind.
  const auto steps = std::make_shared<int>(1);
  return Kind<Request>(
      std::move(name),
      [make, steps](const Arguments& a) {
        *steps = a.random.Range(1, 4);
        // One to three steps were drawn above; this request is a single step. It is also what Kind
        // remembers, so `ask_raw` sends one step and not the merged press.
        return make(a);
      },
      [steps](const Request& step, Screen&) {
        // A new press for each ask, so no steps carry over from the one before. rules::Merge is
        // fixed as a template argument and joins the steps into one request.
        account::HeldAsk<Request, &rules::Merge> press;
        for (int taken = 0; taken < *steps; ++taken) {
          // A refused step ends the press but does not undo it. With three steps drawn and the
          // second refused, one accepted step is left for Send; the third is not tried.
          if (press.Step(step) != ErrorCode::Success) break;
        }
        // Outside the loop, so that the press goes out once however many steps it took. It is
        // reached after a refusal too, even when the first step was the one refused.
        press.Send();
      });
}

// A stat from the rows of the gold growth table, with ET_MoveSpeed as the key for the hostile
// case.
eEffectType GoldStat(const Arguments& arguments) {
  return arguments.KeyOf(Tables().GrowthStatus_DataTable.GrowthLv, &cGrowthLv::EffectType, eEffectType::ET_MoveSpeed);
}

// A companion that the account has, or now and then any companion or none.
eCompanionType AnyCompanion(const Arguments& arguments, bool owned) {
  // With `owned` false the held list is passed over, and the pick comes from the whole display
  // table, which may still name a companion that the account has.
  const auto& held = arguments.account.sCompanionData;
  // For an account with companions and `owned` true, three in four picks are held ones. The rest
  // fall through to KeyOf, which draws Hostile again: 3/16 give some row of the table and 1/16
  // CT_None.
  if (owned && !held.empty() && !arguments.Hostile()) return arguments.random.Pick(held)->Type;
  return arguments.KeyOf(Tables().Companion_DataTable.CompanionDisplay, &cCompanionDisplay::CompanionType,
                         eCompanionType::CT_None);
}

// Leans towards quests that can be paid out. When some are claimable, half the picks are
// claimable, a quarter are any held quest and a quarter are one of three fixed wrong ids. The
// account's sQuestData must not be null.
int AnyQuest(const Arguments& arguments) {
  const auto& held = arguments.account.sQuestData->QuestInfo;
  // Hostile is drawn first, so the draw is made for an account without quests too. Such an account
  // gets one of the wrong ids every time.
  if (arguments.Hostile() || held.empty()) return arguments.random.Pick(std::vector{-1, 0, 987'654});
  std::vector<int> claimable;
  for (const auto& quest : held) {
    // Filtered by the rules' own test. Without it, the picks would depend on luck to hit a
    // finished quest, and the paying path would be taken less often.
    if (rules::CanClaimQuest(Tables(), arguments.account, quest->QuestIdx)) claimable.push_back(quest->QuestIdx);
  }
  // Taken for two of the three values 0 to 2. When nothing is claimable, the check stops before
  // its draw.
  if (!claimable.empty() && arguments.random.Range(0, 3) > 0) return arguments.random.Pick(claimable);
  // Picks from the full list, so a claimable quest can come from here as well.
  return arguments.random.Pick(held)->QuestIdx;
}

// A kind of the request's sort with the item count of one of its present options, or now and then a wrong one.
template <class Request>
Request AnySummon(const Arguments& a, bool relic) {
  // The kinds of one sort: `relic` chooses between relic summons and the others. Pick needs at
  // least one kind in the list, so each sort must have one.
  std::vector<eSummonSystemType> kinds;
  for (const eSummonSystemType kind : EnumValues<eSummonSystemType>()) {
    // SST_None is listed among the enum's values but is no summon, so it is kept out here. The
    // hostile pick below can still bring it in.
    if (kind != eSummonSystemType::SST_None && rules::IsRelicSummon(kind) == relic) kinds.push_back(kind);
  }
  // The hostile pick is from the whole enum, so it may name the other sort, SST_None or, by
  // chance, a kind that fits.
  const eSummonSystemType kind = a.Hostile() ? a.random.Pick(EnumValues<eSummonSystemType>()) : a.random.Pick(kinds);
  // Null when the account has no record of this kind, which the next line allows for.
  const auto record = rules::FindBy(a.account.sSummonData, &SummonSystemData::SummonType, kind);
  // The options depend on the summon level, and a kind without a record counts as level 1.
  const auto options = rules::SummonOptions(Tables(), kind, record ? record->Level : 1);
  // Hostile is drawn again here, apart from the draw for the kind. A kind with no options gets a
  // count from Count(30), usually 1 to 30, since there is no option to copy an amount from.
  const int count = a.Hostile() || options.empty() ? a.Count(30) : a.random.Pick(options)->SummonAmount;
  return Request{.SummonType = kind, .Count = count};
}

// An owned piece of gear now and then, else any of the kind's table or something that is not gear at all.
eItemType AnyGear(const Arguments& arguments, rules::GearKind kind) {
  // Holds by reference whatever OwnedGear gives, for use within this call.
  const auto& owned = rules::OwnedGear(arguments.account, kind);
  // With gear owned, three in four picks end here.
  if (!arguments.Hostile() && !owned.empty()) return arguments.random.Pick(owned)->ItemType;
  // One in three of what is left. For an account with gear of this kind that makes 1/12 an item
  // that is not gear and 1/6 a row of the table; for one without, 1/3 and 2/3.
  if (arguments.random.Range(0, 3) == 0)
    return arguments.random.Pick(std::vector{eItemType::IT_Gold, eItemType::IT_None});
  // Each kind has its own row type, hence the separate cases. Costume breaks out to the return
  // below, which also gives the function a return on the path after the switch.
  switch (kind) {
    case rules::GearKind::Equipment:
      return arguments.random.Pick(Tables().Equipment_DataTable.EquipmentBaseData).ItemType;
    case rules::GearKind::Ring:
      return arguments.random.Pick(Tables().Ring_DataTable.RingBase).ItemType;
    case rules::GearKind::Costume:
      break;
  }
  // The costume pick. A new GearKind without a case of its own would end up here and be given a
  // costume.
  return arguments.random.Pick(Tables().Costume_DataTable.CostumeData).ItemType;
}

// A mount reaches the account once the server has agreed.
template <class Request>
RequestKind Mount(std::string name, rules::GearKind kind) {
  // `kind` steers both the maker and the ask, while the request type decides what `ask_raw` sends.
  // The compiler does not check that the two belong together, so a row must name a matching pair.
  return Kind<Request>(
      std::move(name), [kind](const Arguments& a) { return Request{AnyGear(a, kind)}; },
      [kind](const Request& request, Screen&) { equipment::AskMount(kind, request.ItemType); });
}

// Some claimable quests, or any held, or ones that do not exist.
std::vector<int> SomeQuests(const Arguments& arguments) {
  // One to three ids. Each is drawn on its own, so the list may hold the same quest twice.
  std::vector<int> quests;
  for (int count = arguments.random.Range(1, 4); count > 0; --count) quests.push_back(AnyQuest(arguments));
  return quests;
}

// Starts from what can be claimed and adds to it, so a hostile list can mix groups that pay with
// one that does not.
std::vector<int> SomeAchievements(const Arguments& arguments) {
  std::vector<int> groups = rules::ClaimableAchievements(Tables(), arguments.account, 1, 10'000);
  // The list is never sent empty: with nothing to claim, one random group from -2 to 19,999 goes
  // in. The hostile case appends to the claimable groups and does not replace them.
  if (groups.empty() || arguments.Hostile()) groups.push_back(arguments.random.Range(-2, 20'000));
  return groups;
}

// Any value of the enum, picked evenly and with nothing filtered out. There is no Hostile draw
// here: the wrong values are simply part of the list.
template <class Value>
Value AnyOf(const Arguments& arguments) {
  return arguments.random.Pick(EnumValues<Value>());
}

// Usually 0 to 4. The hostile range is -2 to 4, which still holds the five usual values, so about
// one request in 14 (1/4 of 2/7) carries a negative index.
int Preset(const Arguments& arguments) { return arguments.random.Range(arguments.Hostile() ? -2 : 0, 5); }

// The modes whose presets are part of the account, and now and then one that has none.
eKlvModeType DeckMode(const Arguments& arguments) {
  // KMT_None is the mode without presets.
  if (arguments.Hostile()) return eKlvModeType::KMT_None;
  const auto& dungeons = arguments.account.sDungeonData;
  // Half of the remaining picks are the main mode, and all of them are when the account has no
  // dungeon records.
  if (dungeons.empty() || arguments.random.Range(0, 2) == 0) return eKlvModeType::KMT_MainMode;
  // Taken from the account's own records, so the mode is one that it already holds data for.
  return arguments.random.Pick(dungeons)->ModeType;
}

// Presets of owned keys, empty slots and, when hostile, a repeat, a stranger or a short deck.
template <class Deck, class Key>
std::vector<Deck> Decks(const Arguments& arguments, const std::vector<Key>& owned, Key stranger) {
  // One to three decks. The loops overwrite slots and add none, so Deck's default must already
  // give Slot its full length, with at least two slots for the hostile repeat below.
  std::vector<Deck> decks(arguments.random.Range(1, 4));
  for (Deck& deck : decks) {
    for (Key& slot : deck.Slot) {
      // One slot in three stays empty, and all do when nothing is owned. The picks are
      // independent, so the same key can land in two slots until the next lines remove it.
      slot = owned.empty() || arguments.random.Range(0, 3) == 0 ? Key{} : arguments.random.Pick(owned);
    }
    // Equal keys have to stand side by side, because unique compares neighbours only.
    std::ranges::sort(deck.Slot);
    // Empty slots may repeat, so the test does not count them as equal. A sorted deck of 0, 0, 7,
    // 7, 9, with 0 for empty, keeps 0, 0, 7, 9 and leaves one place over at the end.
    const auto repeats = std::ranges::unique(deck.Slot, [](Key a, Key b) { return a == b && a != Key{}; });
    // The places left over hold unspecified values after unique. Filling them with empty slots
    // keeps the deck's length: the example becomes 0, 0, 7, 9, 0. Erasing them would make the deck
    // short, which is the hostile case further down.
    std::fill(repeats.begin(), repeats.end(), Key{});
  }
  // Spoils one deck of the list and leaves the others sound, so the whole request has to be
  // refused for the sake of a single deck.
  if (arguments.Hostile()) {
    Deck& deck = decks[arguments.random.Range(0, static_cast<int>(decks.size()))];
    // The three ways of spoiling are equally likely; the default covers the value 2.
    switch (arguments.random.Range(0, 3)) {
      case 0:
        // Assigns from right to left, so both slots get the same key. An account that owns nothing
        // has the stranger put in twice.
        deck.Slot[1] = deck.Slot[0] = owned.empty() ? stranger : owned.front();
        break;
      case 1:
        // A single key that is not from the owned list; the other slots stay as they were.
        deck.Slot[0] = stranger;
        break;
      default:
        // One slot fewer than the deck should have, with the remaining keys still valid.
        deck.Slot.pop_back();
    }
  }
  return decks;
}

// The arena where it is open, else the main mode.
eKlvModeType ArenaMode(const Arguments& arguments) {
  // Open from the moment the highest cleared stage equals the constant. There is no hostile pick,
  // so the arena is not named before it opens. MainStageData must not be null.
  const bool open = arguments.account.MainStageData->MaxClearId >= GameConst::ARENA_MODE_OPEN_STAGE_NUMBER;
  return open ? eKlvModeType::KMT_Arena : eKlvModeType::KMT_MainMode;
}

// Some rarities, and now and then one twice.
std::vector<eEquipmentRarity> SomeRarities(const Arguments& a) {
  // Each of the six rarities goes in with a chance of one in three, two on average. The list comes
  // out empty for 64 of 729 draws, about 9 in 100, so the empty list is asked as well.
  std::vector<eEquipmentRarity> picked;
  for (int rarity = 1; rarity <= 6; ++rarity) {
    if (a.random.Range(0, 3) == 0) picked.push_back(static_cast<eEquipmentRarity>(rarity));
  }
  // Repeats the first rarity at the end of the list. The check for an empty list is needed because
  // front() on an empty vector is undefined.
  if (a.Hostile() && !picked.empty()) picked.push_back(picked.front());
  return picked;
}

// The keys that a companion preset may hold, in the account's order, copied out of the records
// because Decks works on a plain list of keys.
std::vector<eCompanionType> Companions(const rules::Account& account) {
  std::vector<eCompanionType> owned;
  for (const auto& companion : account.sCompanionData) owned.push_back(companion->Type);
  return owned;
}

// The same for pets, whose key is their item type.
std::vector<eItemType> Pets(const rules::Account& account) {
  std::vector<eItemType> owned;
  for (const auto& pet : account.sPetData) owned.push_back(pet->ItemType);
  return owned;
}

// Leaves out passive skills, so the presets made from this list contain none of them.
std::vector<eSkillNumberIDX> ActiveSkills(const rules::Account& account) {
  std::vector<eSkillNumberIDX> active;
  for (const auto& skill : account.sSkillData) {
    // A skill without a row gets a default row instead of an error, and that row's type then
    // decides whether the skill is kept.
    const auto& row =
        Tables().SkillLevelUp_DataTable.AcquireSkills.FindOrDefault(&cAcquireSkills::SkillNumberIDX, skill->SkillIdx);
    if (row.SkillType != eSkillType::ST_Passive) active.push_back(skill->SkillIdx);
  }
  return active;
}

// IT_Gold serves both as the hostile item and as the answer for an account that owns nothing of
// the list.
eItemType AnyHeld(const Arguments& arguments, const Records<EquipItemData>& owned) {
  return arguments.Hostile() || owned.empty() ? eItemType::IT_Gold : arguments.random.Pick(owned)->ItemType;
}

// Takes each mail with a chance of one half, so a request usually names part of the mailbox.
std::vector<uint64_t> SomeMail(const Arguments& arguments) {
  std::vector<uint64_t> ids;
  for (const auto& mail : arguments.account.sMailData) {
    if (arguments.random.Range(0, 2) == 0) ids.push_back(mail->MailId);
  }
  // Adds one random id when the list would be empty, or in the hostile case beside valid ones. The
  // range starts at 0 because the ids are unsigned: a negative number would wrap round to a huge
  // one.
  if (ids.empty() || arguments.Hostile()) ids.push_back(arguments.random.Range(0, 1'000'000));
  return ids;
}

// A profile item of those owned, or one that is not, mounted as the profile screen does.
template <class Request>
RequestKind MountKind(std::string name, Records<EquipItemData> rules::Account::*owned,
                      void (UserDataModel::*send)(eItemType)) {
  // One template serves the three profile items: `owned` points to the account's list and `send`
  // to the model's method. The model is looked up when the request is asked, not when the table is
  // built. List, method and request type must be of the same sort; the compiler does not check
  // that.
  return Kind<Request>(
      std::move(name), [owned](const Arguments& a) { return Request{AnyHeld(a, a.account.*owned)}; },
      [send](const Request& request, Screen&) { (UserDataModel::instance().*send)(request.ItemType); });
}

// A guild of the server's world, or now and then one that does not exist.
int AnyGuild(const Arguments& a) {
  // The usual range is 1 to 8.
  return a.Hostile() ? a.random.Pick(std::vector{-1, 0, 98'765}) : a.random.Range(1, 9);
}

// The number in the name makes a clash with an earlier guild rare, at one in a million for a given
// pair. The initialisers run in the order written, so the name is drawn before the join type.
GuildInfoData NewGuild(const Arguments& a) {
  GuildInfoData guild{
      .GuildName = "Band" + std::to_string(a.random.Range(0, 1'000'000)),
      .Mark = eGuildMarkName::GMN_01,
      .JoinType = a.random.Pick(std::vector{eGuildJoinType::GJT_JoinFreedom, eGuildJoinType::GJT_JoinApproval}),
      .LangType = eGuildUserLanguagetype::GULT_Global,
      .Introduce = "Hello"};
  if (a.Hostile()) {
    // Replaces the name and leaves the other fields valid, so a refusal can be traced to the name
    // alone.
    guild.GuildName = a.random.Pick(std::vector<std::string>{"", "two words", "Emberhold", "abcdefghijklmnop"});
  }
  return guild;
}

// The player's guild with other settings, now and then ones that are refused.
GuildInfoData NewSettings(const Arguments& a) {
  // Starts from the guild as it is, so the fields that are not set below go out with their present
  // values. The edits are made on a local copy.
  GuildInfoData guild = GuildDataModel::instance().InfoDeepCopy();
  guild.Mark = a.random.Pick(std::vector{eGuildMarkName::GMN_01, eGuildMarkName::GMN_03});
  guild.JoinType = a.random.Pick(std::vector{eGuildJoinType::GJT_JoinFreedom, eGuildJoinType::GJT_JoinCannot});
  // From 0 to 499.
  guild.RequiredLevel = a.random.Range(0, 500);
  guild.Notice = "Notice" + std::to_string(a.random.Range(0, 100));
  // Overwrites the level after it was drawn, far above the usual range; the other settings stay
  // acceptable.
  if (a.Hostile()) guild.RequiredLevel = 30'000;
  return guild;
}

// A request waiting to join the player's guild, or one that is not there.
uint64_t AnyJoinRequest(const Arguments& a) {
  // Read from the guild model and not from `a.account`. The list fills as guild requests are
  // answered, and while it is empty the id is a random number below 1,000.
  const auto& waiting = GuildDataModel::instance().requestList;
  return a.Hostile() || waiting.empty() ? a.random.Range(0, 1'000) : a.random.Pick(waiting)->RequestId;
}

// A member of the player's guild, or now and then an account that is not one.
uint64_t AnyMember(const Arguments& a) {
  // Also from the guild model. Nothing here leaves out the player's own account if it is in the
  // list, and a random number may by chance be a member's id.
  const auto& members = GuildDataModel::instance().memberList;
  return a.Hostile() || members.empty() ? a.random.Range(0, 1'000) : a.random.Pick(members)->AccId;
}

// A real callable that does nothing. An empty std::function would throw std::bad_function_call if
// it were called with the answer.
std::function<void(ErrorCode)> Ignored() {
  return [](ErrorCode) {};
}

// A research that the account has and one of its decks, or now and then neither.
ReqResearchOptionChange AnyResearchDeck(const Arguments& arguments) {
  // Deck and research are drawn as a pair from here for both the re-roll and the lock, so that the
  // two requests address the same things.
  const auto& held = arguments.account.sResearchData;
  if (arguments.Hostile() || held.empty()) {
    // The type comes from the whole enum and the deck from -1, 0 and 5. A type that the account
    // has together with deck 0 can come up, so a hostile pair is not wrong in every case.
    return {arguments.random.Pick(EnumValues<eResearchSystemType>()), arguments.random.Pick(std::vector{-1, 0, 5})};
  }
  // The upper end is left out, so the last deck drawn is kOptionDeckCount - 1. The cast gives
  // Range the int that it works with.
  return {arguments.random.Pick(held)->ResearchType, arguments.random.Range(0, static_cast<int>(kOptionDeckCount))};
}

// The position of an option slot, or one that no owner has.
int AnySlot(const Arguments& arguments) {
  // Usually 0 to 3.
  return arguments.Hostile() ? arguments.random.Pick(std::vector{-1, 15}) : arguments.random.Range(0, 4);
}

// A re-roll reaches the account with the options that the server drew; a lock at once. Both are asked by owner, as
// the re-roll screen asks them.
template <class Request>
RequestKind Reroll(std::string name, std::function<Request(const Arguments&)> make) {
  // OwnerOf turns the request type and its key into an owner, which lets one call serve gear,
  // companions, pets, upgrade items and research. Beyond this, the request type matters for
  // `ask_raw` and the packet.
  return Kind<Request>(std::move(name), std::move(make),
                       [](const Request& request, Screen&) { account::AskReroll(rules::OwnerOf(request)); });
}

// A relic of the family's table, one the account's map lacks now and then, or none.
eEffectType AnyRelic(const Arguments& arguments, const rules::RelicFamily& family) {
  // The family supplies its own display table, so the same function picks for both relic families.
  return arguments.KeyOf(family.display(Tables()), &cRelicDisplay::EffectType, eEffectType::ET_None);
}

template <class Request>
RequestKind Relic(std::string name, const rules::RelicFamily& family) {
  // The lambdas keep a reference to the family, not a copy. It has to live as long as the table of
  // requests, so a temporary must not be passed in.
  return Kind<Request>(
      std::move(name), [&family](const Arguments& a) { return Request{AnyRelic(a, family)}; },
      [&family](const Request& request, Screen&) { account::AskRelicLvUp(family, request.EffectType); });
}

template <class Request>
RequestKind Lock(std::string name, std::function<Request(const Arguments&)> make) {
  // As for a re-roll, but with the slot. The ask passes the owner and the slot, and says nothing
  // about whether the slot is to be locked or freed.
  return Kind<Request>(std::move(name), std::move(make), [](const Request& request, Screen&) {
    account::AskLock(rules::OwnerOf(request), request.OptionSlotIdx);
  });
}

// An arena difficulty, or now and then one that the arena lacks.
eArenaDifficultyLevelType AnyDifficulty(const Arguments& arguments) {
  // Usually 1 to 3. The hostile range adds 0, which then comes up once in four, so one request in
  // 16 names a difficulty that the arena lacks.
  return static_cast<eArenaDifficultyLevelType>(arguments.random.Range(arguments.Hostile() ? 0 : 1, 4));
}

// The deck editor's presets of a mode.
RequestKind SkillPresets(std::string name, eKlvModeType (*mode)(const Arguments&)) {
  // `mode` is a function, called again for each request, so the arena rows change to the arena as
  // soon as the account opens it.
  return Kind<ReqSetSkillDeck>(
      std::move(name),
      [mode](const Arguments& a) {
        // Braces evaluate from left to right, so the mode is drawn before the decks and the order
        // of draws is fixed. The stranger is SN_None.
        return ReqSetSkillDeck{mode(a), Decks<SkillDeck>(a, ActiveSkills(a.account), eSkillNumberIDX::SN_None)};
      },
      [](const ReqSetSkillDeck& request, Screen&) { decks::SendSkillPresets(request.ModeType, 0, request.Deck, {}); });
}

// The companion version of the rows above, with CT_None as the stranger.
RequestKind CompanionPresets(std::string name, eKlvModeType (*mode)(const Arguments&)) {
  return Kind<ReqSetCompanionDeck>(
      std::move(name),
      [mode](const Arguments& a) {
        return ReqSetCompanionDeck{mode(a), Decks<CompanionDeck>(a, Companions(a.account), eCompanionType::CT_None)};
      },
      [](const ReqSetCompanionDeck& request, Screen&) {
        // Hands over the whole list of presets that was made, so one spoiled deck travels together
        // with the sound ones.
        decks::SendCompanionPresets(request.ModeType, 0, request.Deck, {});
      });
}

// Enters the guild boss from its screen, and starts the run as the battle does; its record is asked once the fight
// has lasted its time.
inline void StartGuildBossRun() {
  // Must come before the start: this call names the mode and the level.
  UI_Manager_Script::instance().EnterDungeon(eKlvModeType::KMT_GuildBossDungeon, 1);
  // Takes no arguments, so what is to be started has to be settled by the call above.
  Network_Example_Script::Send_DungeonStart();
}

// Sits in an unnamed namespace, so each source file that includes this header has its own table,
// with its own remembered requests. The table is built before main, when the relic families are
// already fetched; the game tables are read inside the lambdas, at the time of asking.
const RequestKind kRequests[] = {
    Relic<ReqRelicLvUp>("RelicLvUp", rules::Relics()),
    Kind<ReqUpgradeDungeonItemMount>(
        "UpgradeDungeonItemMount",
        [](const Arguments& a) {
          // One in three picks comes from the table, so an item that the account lacks is asked
          // for too. The others come from what it holds.
          return ReqUpgradeDungeonItemMount{
              a.random.Range(0, 3) == 0 ? a.KeyOf(Tables().UpgradeDungeonItem_DataTable.UpgradeDungeonItem,
                                                  &cUpgradeDungeonItem::UpgradeDungeonItemType, eItemType::IT_Gold)
                                        : AnyHeld(a, a.account.sUpgradeDungeonItemData)};
        },
        [](const ReqUpgradeDungeonItemMount& request, Screen&) {
          // The null stands in the place of a callback, as in many rows below: the row has no use
          // for the answer.
          UpgradeDungeonUIManager::AskMount(request.ItemType, nullptr);
        }),
    Relic<ReqAntiquityRelicLvUp>("AntiquityRelicLvUp", rules::AntiquityRelics()),
    Reroll<ReqEquipmentOptionChange>(
        "EquipmentOptionChange",
        [](const Arguments& a) { return ReqEquipmentOptionChange{AnyGear(a, rules::GearKind::Equipment)}; }),
    Reroll<ReqRingOptionChange>(
        "RingOptionChange", [](const Arguments& a) { return ReqRingOptionChange{AnyGear(a, rules::GearKind::Ring)}; }),
    Reroll<ReqCostumeOptionChange>(
        "CostumeOptionChange",
        [](const Arguments& a) { return ReqCostumeOptionChange{AnyGear(a, rules::GearKind::Costume)}; }),
    Reroll<ReqCompanionOptionChange>(
        "CompanionOptionChange", [](const Arguments& a) { return ReqCompanionOptionChange{AnyCompanion(a, true)}; }),
    Reroll<ReqPetOptionChange>("PetOptionChange",
                               [](const Arguments& a) { return ReqPetOptionChange{AnyHeld(a, a.account.sPetData)}; }),
    Reroll<ReqUpgradeDungeonItemOptionChange>("UpgradeDungeonItemOptionChange",
                                              [](const Arguments& a) {
                                                // Upgrade items are drawn from the held list alone,
                                                // with IT_Gold as the wrong one; unlike the mount
                                                // above, the table is not used.
                                                return ReqUpgradeDungeonItemOptionChange{
                                                    AnyHeld(a, a.account.sUpgradeDungeonItemData)};
                                              }),
    Reroll<ReqResearchOptionChange>("ResearchOptionChange", AnyResearchDeck),
    Lock<ReqEquipmentOptionLock>("EquipmentOptionLock",
                                 [](const Arguments& a) {
                                   // The gear and the slot have separate Hostile draws, so either
                                   // can be wrong on its own. The braces keep the gear's draws
                                   // before the slot's.
                                   return ReqEquipmentOptionLock{AnyGear(a, rules::GearKind::Equipment), AnySlot(a)};
                                 }),
    Lock<ReqRingOptionLock>("RingOptionLock",
                            [](const Arguments& a) {
                              return ReqRingOptionLock{AnyGear(a, rules::GearKind::Ring), AnySlot(a)};
                            }),
    Lock<ReqCostumeOptionLock>("CostumeOptionLock",
                               [](const Arguments& a) {
                                 return ReqCostumeOptionLock{AnyGear(a, rules::GearKind::Costume), AnySlot(a)};
                               }),
    Lock<ReqCompanionOptionLock>("CompanionOptionLock",
                                 [](const Arguments& a) {
                                   return ReqCompanionOptionLock{AnyCompanion(a, true), AnySlot(a)};
                                 }),
    Lock<ReqPetOptionLock>("PetOptionLock",
                           [](const Arguments& a) {
                             return ReqPetOptionLock{AnyHeld(a, a.account.sPetData), AnySlot(a)};
                           }),
    Lock<ReqUpgradeDungeonItemOptionLock>(
        "UpgradeDungeonItemOptionLock",
        [](const Arguments& a) {
          return ReqUpgradeDungeonItemOptionLock{AnyHeld(a, a.account.sUpgradeDungeonItemData), AnySlot(a)};
        }),
    Lock<ReqResearchOptionLock>("ResearchOptionLock",
                                [](const Arguments& a) {
                                  // Reuses the re-roll's arguments for their type and deck, then
                                  // adds a slot. Such a request is wrong if the pair or the slot
                                  // is.
                                  const ReqResearchOptionChange deck = AnyResearchDeck(a);
                                  return ReqResearchOptionLock{deck.ResearchType, deck.DeckIdx, AnySlot(a)};
                                }),
    Held<ReqGrowthStatusUp>(
        "GrowthStatusUp",
        [](const Arguments& a) { return ReqGrowthStatusUp{.EffectType = GoldStat(a), .Count = a.Count(10)}; }),
    Held<ReqCharLvUp>("CharLvUp", [](const Arguments& a) { return ReqCharLvUp{.Count = a.Count(5)}; }),
    Kind<ReqGetQuestReward>(
        "GetQuestReward", [](const Arguments& a) { return ReqGetQuestReward{AnyQuest(a)}; },
        [](const ReqGetQuestReward& request, Screen& screen) {
          // Passes a single id. GetAllQuestReward calls the same name with a list.
          DataModelManager::Instance().SendQuestReward(request.QuestIdx, &screen);
        }),
    Kind<ReqBuyGoods>(
        "BuyGoods",
        [](const Arguments& a) {
          // The goods come from the full shop table, with no check that the account can pay or may
          // still buy, so the client's rule has real refusals to make. The count is usually 1 to
          // 3.
          return ReqBuyGoods{.GoodsIdx = a.KeyOf(Tables().Shop_DataTable.ShopGoods, &cShopGoods::GoodsIDX, 99'999),
                             .BuyCount = a.Count(3)};
        },
        [](const ReqBuyGoods& request, Screen& screen) {
          ShopDataModel::instance().BuyItem(request.GoodsIdx, request.BuyCount, &screen);
        }),
    Kind<ReqSummonItem>(
        "SummonItem", [](const Arguments& a) { return AnySummon<ReqSummonItem>(a, false); },
        [](const ReqSummonItem& request, Screen&) {
          // Item and relic summons go through the same call, which gets the kind and the count. A
          // hostile kind of the other sort is therefore asked here as well, while `ask_raw` keeps
          // this row's request type.
          SummonBoxVC::AskSummon(request.SummonType, request.Count, nullptr);
        }),
    Kind<ReqSummonRelic>(
        "SummonRelic", [](const Arguments& a) { return AnySummon<ReqSummonRelic>(a, true); },
        [](const ReqSummonRelic& request, Screen&) {
          SummonBoxVC::AskSummon(request.SummonType, request.Count, nullptr);
        }),
    Kind<ReqGetSummonLvReward>(
        "GetSummonLvReward",
        [](const Arguments& a) { return ReqGetSummonLvReward{a.random.Pick(EnumValues<eSummonSystemType>())}; },
        [](const ReqGetSummonLvReward& request, Screen& screen) {
          // The maker picks from the whole enum, so kinds without a reward to claim are asked
          // about too.
          DataModelManager::Instance().SummonReward(request.SummonType, &screen);
        }),
    Mount<ReqEquipmentMount>("EquipmentMount", rules::GearKind::Equipment),
    Mount<ReqRingMount>("RingMount", rules::GearKind::Ring),
    Mount<ReqCostumeMount>("CostumeMount", rules::GearKind::Costume),
    Held<ReqEquipmentLvUp>("EquipmentLvUp",
                           [](const Arguments& a) {
                             // The count is for one step of the press. Three steps of 5 ask for 15
                             // levels in one request.
                             return ReqEquipmentLvUp{AnyGear(a, rules::GearKind::Equipment), a.Count(5)};
                           }),
    Kind<ReqEquipmentSlotLvUp>(
        "EquipmentSlotLvUp",
        [](const Arguments& a) { return ReqEquipmentSlotLvUp{AnyGear(a, rules::GearKind::Equipment)}; },
        [](const ReqEquipmentSlotLvUp& request, Screen&) { equipment::AskSlotLevelUp(request.ItemType); }),
    Kind<ReqRingGradeUp>(
        "RingGradeUp", [](const Arguments& a) { return ReqRingGradeUp{AnyGear(a, rules::GearKind::Ring)}; },
        [](const ReqRingGradeUp& request, Screen&) { equipment::AskRingGradeUp(request.ItemType); }),
    Kind<ReqEquipmentMerge>(
        "EquipmentMerge",
        [](const Arguments& a) {
          // Gear and count are spoiled independently. With gear owned, 9 requests in 16 have an
          // owned piece together with a count from 1 to 3.
          return ReqEquipmentMerge{AnyGear(a, rules::GearKind::Equipment), a.Count(3)};
        },
        [](const ReqEquipmentMerge& request, Screen&) {
          // The call is shared with rings, so the kind given here has to agree with the request
          // type of the row.
          equipment::AskMerge(rules::GearKind::Equipment, request.ItemType, request.Count);
        }),
    Kind<ReqEquipmentMergeAll>(
        "EquipmentMergeAll",
        [](const Arguments& a) {
          // Drawn before Hostile is, so the pick is made even when the next line throws it away.
          const auto group = a.random.Pick(rules::GearGroups()).group;
          // The pet group takes the place of a gear group in the hostile case.
          return ReqEquipmentMergeAll{a.Hostile() ? eItemGroupType::IGT_Pet : group};
        },
        [](const ReqEquipmentMergeAll& request, Screen&) { equipment::AskMergeAll(request.ItemGroupType); }),
    Kind<ReqRingMerge>(
        "RingMerge",
        [](const Arguments& a) {
          return ReqRingMerge{AnyGear(a, rules::GearKind::Ring), a.Count(3)};
        },
        [](const ReqRingMerge& request, Screen&) {
          equipment::AskMerge(rules::GearKind::Ring, request.ItemType, request.Count);
        }),
    Kind<ReqRingMergeAll>(
        "RingMergeAll", [](const Arguments& a) { return ReqRingMergeAll{SomeRarities(a)}; },
        [](const ReqRingMergeAll& request, Screen&) { RING_MERGE_POPUP_Script::AskMergeAll(request.MergeRarity); }),
    Held<ReqRingLvUp>("RingLvUp",
                      [](const Arguments& a) {
                        return ReqRingLvUp{AnyGear(a, rules::GearKind::Ring), a.Count(5)};
                      }),
    Kind<ReqGetCompanion>(
        "GetCompanion", [](const Arguments& a) { return ReqGetCompanion{AnyCompanion(a, false)}; },
        [](const ReqGetCompanion& request, Screen&) {
          // The maker passes false for `owned`, so the companion may be one that the account lacks
          // or one that it already has; asking for the latter checks that it is not given twice.
          COMPANION_POPUP_UI_Panel_Script::AskAcquire(request.CompanionType, nullptr);
        }),
    Held<ReqCompanionLvUp>("CompanionLvUp",
                           [](const Arguments& a) {
                             // The screen's press steps one level at a time.
                             return ReqCompanionLvUp{.CompanionType = AnyCompanion(a, true),
                                                     .Count = a.Hostile() ? a.Count(5) : 1};
                           }),
    Kind<ReqCompanionGradeUp>(
        "CompanionGradeUp", [](const Arguments& a) { return ReqCompanionGradeUp{AnyCompanion(a, true)}; },
        [](const ReqCompanionGradeUp& request, Screen&) {
          // Grade and skill are rolled through one call, told apart by this value. It must match
          // the request type, or client and raw request would ask different things.
          COMPANION_UPGRADE_POPUP_Script::AskRoll(rules::CompanionRoll::Grade, request.CompanionType, nullptr);
        }),
    Kind<ReqCompanionSkillLvUp>(
        "CompanionSkillLvUp", [](const Arguments& a) { return ReqCompanionSkillLvUp{AnyCompanion(a, true)}; },
        [](const ReqCompanionSkillLvUp& request, Screen&) {
          COMPANION_UPGRADE_POPUP_Script::AskRoll(rules::CompanionRoll::Skill, request.CompanionType, nullptr);
        }),
    Kind<ReqGetCompanionProfileReward>(
        "GetCompanionProfileReward",
        [](const Arguments& a) { return ReqGetCompanionProfileReward{AnyCompanion(a, true)}; },
        [](const ReqGetCompanionProfileReward& request, Screen&) {
          // Names the companion and nothing else. The maker does not look at whether the reward is
          // still open, so one already claimed can be asked for again.
          COMPANION_PROFILE_UI_Panel_Script::AskReward(request.CompanionType);
        }),
    Held<ReqCharStatusUp>("CharStatusUp",
                          [](const Arguments& a) {
                            // The amount is called UsePoint here and Count in the other held
                            // requests. Held does not touch the field and leaves adding up the
                            // steps to rules::Merge.
                            return ReqCharStatusUp{
                                .EffectType = a.KeyOf(Tables().CharacterEffect_DataTable.CharacterStatsEffect,
                                                      &cCharacterStatsEffect::EffectType, eEffectType::ET_None),
                                .UsePoint = a.Count(5)};
                          }),
    Kind<ReqCharStatusReset>(
        "CharStatusReset",
        [](const Arguments& a) {
          // The wrong key is ET_MoveSpeed here, where CharStatusUp uses ET_None.
          return ReqCharStatusReset{a.KeyOf(Tables().CharacterEffect_DataTable.CharacterStatsEffect,
                                            &cCharacterStatsEffect::EffectType, eEffectType::ET_MoveSpeed)};
        },
        [](const ReqCharStatusReset& request, Screen&) { Upgrade_LevelUp_UI_Script::AskReset(request.EffectType); }),
    Kind<ReqVurAvuriCrystalLvUp>(
        "VurAvuriCrystalLvUp", [](const Arguments& a) { return ReqVurAvuriCrystalLvUp{AnyOf<eCrystalType>(a)}; },
        [](const ReqVurAvuriCrystalLvUp& request, Screen&) {
          VURAVURI_UPGRADE_Panel_Script::AskUpgrade(request.CrystalType, nullptr);
        }),
    Kind<ReqTechResearchLvUp>(
        "TechResearchLvUp",
        [](const Arguments& a) {
          // Drawn from the whole research table, with no check that the account has reached the
          // row, so a row that is still closed can be asked for.
          return ReqTechResearchLvUp{a.KeyOf(Tables().TechResearch_DataTable.TechResearchAbilityData,
                                             &cTechResearchAbilityData::ResearchIDX, 777)};
        },
        [](const ReqTechResearchLvUp& request, Screen&) { Upgrade_Tech_UI_Script::AskUpgrade(request.Idx); }),
    Kind<ReqGetAllQuestReward>(
        "GetAllQuestReward", [](const Arguments& a) { return ReqGetAllQuestReward{SomeQuests(a)}; },
        [](const ReqGetAllQuestReward& request, Screen& screen) {
          // The list form of the call for a single quest. The list can hold a quest twice, and it
          // must not be paid twice for that.
          DataModelManager::Instance().SendQuestReward(request.QuestIdx, &screen);
        }),
    // The quest panel's achievements, and those that pay for research.
    Kind<ReqGetAchievementReward>(
        "GetAchievementReward", [](const Arguments& a) { return ReqGetAchievementReward{SomeAchievements(a)}; },
        [](const ReqGetAchievementReward& request, Screen&) {
          // The same request type and arguments as the row below, sent through another panel, so
          // each panel's call is judged by itself.
          Quest_UI_Panel_Script::AskAchievements(request.GroupIdx, nullptr);
        }),
    Kind<ReqGetAchievementReward>(
        "TechAchievementReward", [](const Arguments& a) { return ReqGetAchievementReward{SomeAchievements(a)}; },
        [](const ReqGetAchievementReward& request, Screen&) {
          Tech_Quest_Panel_Script::AskClaim(request.GroupIdx, nullptr);
        }),
    Kind<ReqSwitchSkillDeck>(
        "SwitchSkillDeck", [](const Arguments& a) { return ReqSwitchSkillDeck{Preset(a)}; },
        [](const ReqSwitchSkillDeck& request, Screen&) { MAIN_R_UI_Script::AskSkillDeck(request.DeckIdx, nullptr); }),
    Kind<ReqSwitchCompanionDeck>(
        "SwitchCompanionDeck", [](const Arguments& a) { return ReqSwitchCompanionDeck{Preset(a)}; },
        [](const ReqSwitchCompanionDeck& request, Screen&) {
          // The request is made from the index alone, so the main mode is fixed here as the mode
          // whose preset changes.
          decks::SwitchCompanionPreset(request.DeckIdx, eKlvModeType::KMT_MainMode);
        }),
    Kind<ReqSwitchPetDeck>(
        "SwitchPetDeck", [](const Arguments& a) { return ReqSwitchPetDeck{Preset(a)}; },
        [](const ReqSwitchPetDeck& request, Screen&) { DataModelManager::Instance().SendPetDeck(request.DeckIdx); }),
    SkillPresets("SetSkillDeck", DeckMode),
    CompanionPresets("SetCompanionDeck", DeckMode),
    // The arena's presets are kept beside the account on both sides; its lobby edits them once it is open.
    SkillPresets("ArenaSkillDeck", ArenaMode),
    CompanionPresets("ArenaCompanionDeck", ArenaMode),
    // The deck editor's, and the pet screen's recommended deck.
    Kind<ReqSetPetDeck>(
        "SetPetDeck",
        [](const Arguments& a) { return ReqSetPetDeck{Decks<PetDeck>(a, Pets(a.account), eItemType::IT_Gold)}; },
        [](const ReqSetPetDeck& request, Screen&) { decks::SendPetPresets(0, request.Deck, {}); }),
    Kind<ReqSetPetDeck>(
        "RecommendedPetDeck",
        [](const Arguments& a) { return ReqSetPetDeck{Decks<PetDeck>(a, Pets(a.account), eItemType::IT_Gold)}; },
        [](const ReqSetPetDeck& request, Screen&) { PetDeckUI::AskPresets(request.Deck, nullptr); }),
    // Skills.
    Kind<ReqGetSkill>(
        "GetSkill",
        [](const Arguments& a) {
          // Any skill of the table, owned or not, or SN_None.
          const auto skill = a.KeyOf(Tables().SkillLevelUp_DataTable.AcquireSkills, &cAcquireSkills::SkillNumberIDX,
                                     eSkillNumberIDX::SN_None);
          // Active skills are numbered up to kLastActiveSkill and passive ones above it, so the
          // number alone gives the type.
          const bool passive = static_cast<int>(skill) > rules::kLastActiveSkill;
          // Comparing two bools with `!=` turns the type round when Hostile is true. A passive
          // skill is sent as passive three times in four and as active once; an active one the
          // other way round.
          return ReqGetSkill{passive != a.Hostile() ? eSkillType::ST_Passive : eSkillType::ST_Active, skill};
        },
        [](const ReqGetSkill& request, Screen&) {
          SkillInfoUI::AskAcquire(request.SkillType, request.SkillIdx, nullptr);
        }),
    Kind<ReqSkillGradeUp>(
        "SkillGradeUp",
        [](const Arguments& a) {
          const auto& owned = a.account.sSkillData;
          // Hostile comes first in the condition, so its draw is made for an account without
          // skills as well.
          if (a.Hostile() || owned.empty()) return ReqSkillGradeUp{eSkillNumberIDX::SN_None};
          return ReqSkillGradeUp{a.random.Pick(owned)->SkillIdx};
        },
        [](const ReqSkillGradeUp& request, Screen&) { SkillInfoUI::AskUpgrade(request.SkillIdx, nullptr); }),
    // Pets.
    Kind<ReqPetGradeUp>(
        "PetGradeUp",
        [](const Arguments& a) {
          // From the table of all pets, not from those that the account holds.
          return ReqPetGradeUp{a.KeyOf(Tables().Pet_DataTable.PetBase, &cPetBase::ItemType, eItemType::IT_Gold)};
        },
        [](const ReqPetGradeUp& request, Screen&) { PetInfoUI::AskGradeUp(request.ItemType); }),
    Kind<ReqPetPieceMerge>(
        "PetPieceMerge",
        [](const Arguments& a) {
          // The column is ConsumItemType: a merge names the pieces that a pet uses up, not the
          // pet.
          const eItemType piece =
              a.KeyOf(Tables().Pet_DataTable.PetBase, &cPetBase::ConsumItemType, eItemType::IT_Gold);
          return ReqPetPieceMerge{piece, a.Count(3)};
        },
        [](const ReqPetPieceMerge& request, Screen&) {
          PetInfoUI::AskMerge(request.ItemType, request.Count, nullptr);
        }),
    Kind<ReqPetPieceMergeAll>(
        "PetPieceMergeAll", [](const Arguments& a) { return ReqPetPieceMergeAll{SomeRarities(a)}; },
        [](const ReqPetPieceMergeAll& request, Screen&) { PetMergeUI::AskMergeAll(request.MergeRarity, nullptr); }),
    Kind<ReqGetPetReward>(
        "GetPetReward",
        [](const Arguments& a) {
          // Starts with an empty list and grows by one reward for each pass of the loop.
          ReqGetPetReward request;
          const auto& steps = Tables().Pet_DataTable.PetSetReward;
          // One or two rewards, or none to two in the hostile case, which is how an empty list can
          // come about.
          const int count = a.Hostile() ? a.random.Range(0, 3) : a.random.Range(1, 3);
          // The test for an empty table keeps Pick from being called with nothing to choose from;
          // the request then goes out with no rewards.
          for (int i = 0; i < count && !steps.empty(); ++i) {
            const cPetSetReward& step = a.random.Pick(steps);
            // The step picked serves to choose a group, and the rewards still open in that group
            // are looked up.
            const auto open = rules::ClaimablePetRewards(Tables(), a.account, step.PetISetRewardGroupIDX);
            // Takes the first open reward of the group, or the step's own index when none is open
            // or the case is hostile. The account does not change inside the loop, so two picks
            // from one group can both give the same reward.
            request.PetRewardIdx.push_back(!open.empty() && !a.Hostile() ? open.front() : step.PetRewardIDX);
          }
          return request;
        },
        [](const ReqGetPetReward& request, Screen&) { PetSetRewardUI::AskRewards(request.PetRewardIdx, nullptr); }),
    // The stage list's move, and the HUD's toggle.
    Kind<ReqSetBreakThrough>(
        "SetBreakThrough", [](const Arguments& a) { return ReqSetBreakThrough{a.random.Range(0, 2) == 0}; },
        [](const ReqSetBreakThrough& request, Screen&) {
          // On or off with equal chance, whatever the account's present setting, so the setting is
          // also asked for when it is already in force.
          Stage_UI_Panel_Script::AskBreakThrough(request.IsBreakThrough);
        }),
    Kind<ReqSetBreakThrough>(
        "RepeatStages", [](const Arguments& a) { return ReqSetBreakThrough{a.random.Range(0, 2) == 0}; },
        [](const ReqSetBreakThrough& request, Screen&) {
          // Sends the same request from the HUD instead of the stage list.
          MAIN_R_UI_Script::AskBreakThrough(request.IsBreakThrough, nullptr);
        }),
    Kind<ReqGetAttendanceEventReward>(
        "GetAttendanceEventReward",
        [](const Arguments& a) { return ReqGetAttendanceEventReward{AnyOf<eAttendanceType>(a)}; },
        [](const ReqGetAttendanceEventReward& request, Screen&) {
          DataModelManager::Instance().SendAttendance(request.AttendanceType);
        }),
    Kind<ReqGetMailList>(
        "GetMailList", [](const Arguments&) { return ReqGetMailList{}; },
        [](const ReqGetMailList&, Screen&) { UserDataModel::instance().SendGetMail(); }),
    Kind<ReqGetMailReward>(
        "GetMailReward", [](const Arguments& a) { return ReqGetMailReward{SomeMail(a)}; },
        [](const ReqGetMailReward& request, Screen&) { UserDataModel::instance().SendMailReward(request.MailIdList); }),
    Kind<ReqUseConsumeItem>(
        "UseConsumeItem",
        [](const Arguments& a) {
          const auto& held = a.account.sCounsumeItemData;
          // IT_Dia is the wrong item, and also the one sent when the account holds no consumables.
          const eItemType item = a.Hostile() || held.empty() ? eItemType::IT_Dia : a.random.Pick(held)->ItemType;
          return ReqUseConsumeItem{item, a.Count(3)};
        },
        [](const ReqUseConsumeItem& request, Screen& screen) {
          // Passes the screen along, as the buying and quest rows do.
          DataModelManager::Instance().ConsumeBox(request.ItemType, request.UseAmount, &screen);
        }),
    Kind<ReqDungeonSweep>(
        "DungeonSweep",
        [](const Arguments& a) {
          const auto& dungeons = Tables().Dungeon_DataTable.Dungeon;
          // The main mode is the wrong key here, as it is no dungeon to sweep.
          const eKlvModeType mode = a.KeyOf(dungeons, &cDungeon::KlvModeType, eKlvModeType::KMT_MainMode);
          // Usually from 1 to the limit. The hostile counts include the limit plus one, the first
          // that has to be refused.
          return ReqDungeonSweep{mode, a.Count(rules::kMostSweepsAtOnce)};
        },
        [](const ReqDungeonSweep& request, Screen&) {
          DungeonSweapUI::AskSweep(request.ModeType, request.Count, nullptr);
        }),
    Kind<ReqAndroidDailyReward>(
        "AndroidDailyReward", [](const Arguments&) { return ReqAndroidDailyReward{}; },
        [](const ReqAndroidDailyReward&, Screen&) { DungeonDailyRewardUI::AskReward(nullptr); }),
    Kind<ReqGetArenaBattlePointReward>(
        "GetArenaBattlePointReward",
        [](const Arguments& a) {
          const auto& rewards = Tables().Arena_DataTable.BattlePointReward;
          // Any step of the table, reached by the account or not, with 4,242 as the index for the
          // hostile case.
          return ReqGetArenaBattlePointReward{a.KeyOf(rewards, &cBattlePointReward::IDX, 4'242)};
        },
        [](const ReqGetArenaBattlePointReward& request, Screen&) {
          DataModelManager::Instance().GetArenaBattlePointReward(request.Idx, {});
        }),
    Kind<ReqArenaBattleStart>(
        "ArenaBattleStart", [](const Arguments& a) { return ReqArenaBattleStart{AnyDifficulty(a)}; },
        [](const ReqArenaBattleStart& request, Screen& screen) {
          // A battle starts from the lobby, which has read the arena, once the one started before has ended.
          if (!Server_Data_Info_Script::instance().arenaInfo) DataModelManager::Instance().UpdateArenaInfo();
          // Reports whatever battle came before as lost. This has to go ahead of the start, or the
          // new battle would be asked for while the earlier one was still open.
          Network_Example_Script::Send_ArenaResult(false);
          // The reply has an empty handler, with the screen as its owner; no battle is played
          // here.
          Network_Example_Script::Send_ArenaStart(request.DifficultyType, {&screen, [](const RspArenaBattleStart&) {}});
        }),
    // The result of the battle started last, as the battle reports it when it ends.
    Kind<ReqArenaBattleResult>(
        "ArenaBattleResult",
        [](const Arguments& a) {
          // The client is given the win flag and not the difficulty. The drawn difficulty goes out
          // through `ask_raw`, where it may differ from that of the battle started last.
          return ReqArenaBattleResult{AnyDifficulty(a), a.random.Range(0, 2) == 0};
        },
        [](const ReqArenaBattleResult& request, Screen&) { Network_Example_Script::Send_ArenaResult(request.bWin); }),
    Kind<ReqGetPrevArenaTierReward>(
        "GetPrevArenaTierReward", [](const Arguments&) { return ReqGetPrevArenaTierReward{}; },
        [](const ReqGetPrevArenaTierReward&, Screen&) { DataModelManager::Instance().GetPrevArenaTierReward({}); }),
    Kind<ReqGetRouletteItem>(
        "GetRouletteItem",
        [](const Arguments& a) {
          const auto& held = a.account.sRoulettes;
          // The index comes from the roulettes that the account holds; 4,242 serves for the
          // hostile case and for an account that has none.
          return ReqGetRouletteItem{a.Hostile() || held.empty() ? 4'242 : a.random.Pick(held)->Idx};
        },
        [](const ReqGetRouletteItem& request, Screen&) { Roulette_Popup_UI_Script::AskDraw(request.Idx, nullptr); }),
    MountKind<ReqProfileTitleMount>("ProfileTitleMount", &rules::Account::sTitleData, &UserDataModel::SendMountTitle),
    MountKind<ReqProfileImageMount>("ProfileImageMount", &rules::Account::sProfileData,
                                    &UserDataModel::SendMountProfile),
    MountKind<ReqProfileFrameMount>("ProfileFrameMount", &rules::Account::sFrameData, &UserDataModel::SendMountFrame),
    // A new name for diamonds, one of its own each time; only the server knows whether it is free.
    Kind<ReqChangeNickName>(
        "ChangeNickName",
        [](const Arguments& a) {
          // The number gives a million different names, so a rename rarely meets a name that is
          // already in use.
          return ReqChangeNickName{a.Hostile() ? "" : "Renamed" + std::to_string(a.random.Range(0, 1'000'000))};
        },
        [](const ReqChangeNickName& request, Screen&) { NickNameUI::AskRename(request.NickName, nullptr); }, true),
    Kind<ReqOfflineReward>(
        "OfflineReward", [](const Arguments&) { return ReqOfflineReward{}; },
        [](const ReqOfflineReward&, Screen&) { DataModelManager::Instance().SendOfflineReward(); }),
    Kind<ReqJoinGameEvent>(
        "JoinGameEvent", [](const Arguments&) { return ReqJoinGameEvent{}; },
        [](const ReqJoinGameEvent&, Screen&) { DataModelManager::Instance().SendJoinEvent(); }),
    Kind<ReqMainStageDailyReward>(
        "MainStageDailyReward", [](const Arguments&) { return ReqMainStageDailyReward{}; },
        [](const ReqMainStageDailyReward&, Screen&) { RankerUIManager::AskRankReward(nullptr); }),
    Kind<ReqGetNewQuest>(
        "GetNewQuest",
        [](const Arguments& a) {
          const auto& passes = Tables().Quest_DataTable.PassSystemAttribute;
          // The hostile case pairs any system with any group, most of which do not belong
          // together. It also covers a table without passes, where Pick would have nothing to
          // choose from.
          if (a.Hostile() || passes.empty())
            return ReqGetNewQuest{AnyOf<eQuestSystemType>(a), AnyOf<eQuestGroupType>(a)};
          // Both groups come from the same pass, so the usual request names a group that really
          // belongs to the pass system. The free and the paid group are equally likely, whether or
          // not the account has paid.
          const cPassSystemAttribute& pass = a.random.Pick(passes);
          return ReqGetNewQuest{eQuestSystemType::QST_PassQuest,
                                a.random.Range(0, 2) == 0 ? pass.FreeQuestGroupType : pass.PaidQuestGroupType};
        },
        [](const ReqGetNewQuest& request, Screen&) {
          DataModelManager::Instance().GetNewQuest(request.SystemType, request.GroupType, {});
        }),
    Kind<ReqConsumeCoupon>(
        "ConsumeCoupon",
        [](const Arguments& a) {
          // With two codes to choose from, the same one soon comes up again, so using a coupon a
          // second time is asked as well.
          return ReqConsumeCoupon{a.random.Pick(std::vector<std::string>{"welcome", "nope"})};
        },
        [](const ReqConsumeCoupon& request, Screen&) {
          DataModelManager::Instance().SendUseCoupon(request.CouponStr, nullptr);
        },
        true),
    Kind<ReqGetMyGuildInfo>(
        "GetMyGuildInfo", [](const Arguments&) { return ReqGetMyGuildInfo{}; },
        [](const ReqGetMyGuildInfo&, Screen&) { GuildDataModel::instance().SendMyGuildData(false); }),
    Kind<ReqGetGuildInfo>(
        "GetGuildInfo", [](const Arguments& a) { return ReqGetGuildInfo{AnyGuild(a)}; },
        [](const ReqGetGuildInfo& request, Screen&) { GuildDataModel::instance().SendGuildInfo(request.GuildId); },
        true),
    Kind<ReqGetGuildMemberRanking>(
        "GetGuildMemberRanking", [](const Arguments&) { return ReqGetGuildMemberRanking{}; },
        [](const ReqGetGuildMemberRanking&, Screen&) { GuildDataModel::instance().SendMyGuildMember(); }),
    Kind<ReqGetRecommendGuildList>(
        "GetRecommendGuildList",
        [](const Arguments& a) {
          using enum eGuildUserLanguagetype;
          // The `using enum` above makes the short names usable inside this lambda only. The
          // braces hold the four languages that are asked for.
          return ReqGetRecommendGuildList{a.random.Pick(std::vector{GULT_Global, GULT_Korea, GULT_Japan, GULT_China})};
        },
        [](const ReqGetRecommendGuildList& request, Screen&) {
          GuildDataModel::instance().SendRecommendedGuilds(request.LangType, {});
        }),
    Kind<ReqSearchGuild>(
        "SearchGuild",
        [](const Arguments& a) {
          // One of the names is not ASCII. In UTF-8 its two letters take six bytes, so a length
          // counted in bytes differs from one counted in letters.
          return ReqSearchGuild{a.random.Pick(std::vector<std::string>{"ember", "길드", ""})};
        },
        [](const ReqSearchGuild& request, Screen&) {
          GuildDataModel::instance().SendSearchGuild(request.GuildName, {});
        }),
    Kind<ReqCreateGuild>(
        "CreateGuild", [](const Arguments& a) { return ReqCreateGuild{NewGuild(a)}; },
        [](const ReqCreateGuild& request, Screen&) {
          // Sends the whole guild record that NewGuild made, not just the name.
          GuildDataModel::instance().SendCreateGuild(request.GuildData, Ignored());
        },
        true),
    Kind<ReqGuildJoinRequest>(
        "GuildJoinRequest", [](const Arguments& a) { return ReqGuildJoinRequest{AnyGuild(a)}; },
        [](const ReqGuildJoinRequest& request, Screen&) {
          // The id is usually 1 to 8, whether or not the player already has a guild.
          GuildDataModel::instance().SendJoinGuild(request.GuildId, Ignored());
        },
        true),
    Kind<ReqGuildAttendance>(
        "GuildAttendance", [](const Arguments&) { return ReqGuildAttendance{}; },
        [](const ReqGuildAttendance&, Screen&) { GuildDataModel::instance().SendAttandance(); }),
    Kind<ReqGetGuildJoinRequestList>(
        "GetGuildJoinRequestList", [](const Arguments&) { return ReqGetGuildJoinRequestList{}; },
        [](const ReqGetGuildJoinRequestList&, Screen&) { GuildDataModel::instance().SendJoinRequest(nullptr); }),
    Kind<ReqAcceptGuildJoinRequest>(
        "AcceptGuildJoinRequest", [](const Arguments& a) { return ReqAcceptGuildJoinRequest{AnyJoinRequest(a)}; },
        [](const ReqAcceptGuildJoinRequest& request, Screen&) {
          // The id depends on the guild model's list of waiting requests, so a real one can be
          // accepted only after that list has been read.
          GuildDataModel::instance().SendAcceptJoin(request.RequestId, Ignored());
        },
        true),
    Kind<ReqDeleteGuildJoinRequest>(
        "DeleteGuildJoinRequest", [](const Arguments& a) { return ReqDeleteGuildJoinRequest{{AnyJoinRequest(a)}}; },
        [](const ReqDeleteGuildJoinRequest& request, Screen&) {
          // The request holds a list, but the client declines one at a time. The maker puts
          // exactly one id in, so front() has an element to return.
          GuildDataModel::instance().SendDeclineJoin(request.RequestId.front(), Ignored());
        },
        true),
    Kind<ReqUpdateGuildInfo>(
        "UpdateGuildInfo", [](const Arguments& a) { return ReqUpdateGuildInfo{NewSettings(a)}; },
        [](const ReqUpdateGuildInfo& request, Screen&) {
          // Goes out with the settings that NewSettings changed and the rest of the guild's
          // present record.
          GuildDataModel::instance().SendGuildSettings(request.GuildData, Ignored());
        },
        true),
    Kind<ReqUpdateGuildName>(
        "UpdateGuildName",
        [](const Arguments& a) {
          // The hostile name contains spaces; the usual one is a single word with a number, as for
          // a new guild.
          return ReqUpdateGuildName{a.Hostile() ? "no name here"
                                                : "Band" + std::to_string(a.random.Range(0, 1'000'000))};
        },
        [](const ReqUpdateGuildName& request, Screen&) {
          GuildDataModel::instance().SendGuildName(request.GuildName, Ignored());
        },
        true),
    Kind<ReqGuildLvUp>(
        "GuildLvUp", [](const Arguments&) { return ReqGuildLvUp{}; },
        [](const ReqGuildLvUp&, Screen&) { GuildDataModel::instance().SendLevelUp(Ignored()); }, true),
    Kind<ReqGuildMemberPromotion>(
        "GuildMemberPromotion", [](const Arguments& a) { return ReqGuildMemberPromotion{AnyMember(a)}; },
        [](const ReqGuildMemberPromotion& request, Screen&) {
          // The member is drawn without regard to rank, so someone who cannot be promoted further
          // may be picked.
          GuildDataModel::instance().SendPromotion(request.AccId, Ignored());
        },
        true),
    Kind<ReqGuildMemberRelegation>(
        "GuildMemberRelegation", [](const Arguments&) { return ReqGuildMemberRelegation{}; },
        [](const ReqGuildMemberRelegation&, Screen&) { GuildDataModel::instance().SendRelegation(Ignored()); }, true),
    Kind<ReqChangeGuildMaster>(
        "ChangeGuildMaster", [](const Arguments& a) { return ReqChangeGuildMaster{AnyMember(a)}; },
        [](const ReqChangeGuildMaster& request, Screen&) {
          // Handing over the guild changes what the player may do in it, so guild requests asked
          // after a success can be refused where they passed before.
          GuildDataModel::instance().SendChangeMaster(request.AccId, Ignored());
        },
        true),
    Kind<ReqBanishGuildMember>(
        "BanishGuildMember", [](const Arguments& a) { return ReqBanishGuildMember{AnyMember(a)}; },
        [](const ReqBanishGuildMember& request, Screen&) {
          // As AnyMember does not leave out the player, the request may name the player's own
          // account if the member list holds it.
          GuildDataModel::instance().SendBanish(request.AccId, Ignored());
        },
        true),
    Kind<ReqUpdateGuildMemberComment>(
        "UpdateGuildMemberComment",
        [](const Arguments& a) {
          // The hostile comment is 40 letters long, against at most 7 for the usual one, such as
          // "Hello99".
          return ReqUpdateGuildMemberComment{a.Hostile() ? std::string(40, 'x')
                                                         : "Hello" + std::to_string(a.random.Range(0, 100))};
        },
        [](const ReqUpdateGuildMemberComment& request, Screen&) {
          GuildDataModel::instance().SendComment(request.Comment);
        },
        true),
    Kind<ReqGetGuildRanking>(
        "GetGuildRanking", [](const Arguments&) { return ReqGetGuildRanking{}; },
        [](const ReqGetGuildRanking&, Screen&) { GuildDataModel::instance().SendCurRank(); }),
    Kind<ReqGetPrevGuildRanking>(
        "GetPrevGuildRanking", [](const Arguments&) { return ReqGetPrevGuildRanking{}; },
        [](const ReqGetPrevGuildRanking&, Screen&) { GuildDataModel::instance().SendPrevRank(); }),
    Kind<ReqGetGuildMedalReward>(
        "GetGuildMedalReward", [](const Arguments&) { return ReqGetGuildMedalReward{}; },
        [](const ReqGetGuildMedalReward&, Screen&) { GuildDataModel::instance().SendGuildMedalReward(Ignored()); },
        true),
    Kind<ReqGetGuildMemberMedalReward>(
        "GetGuildMemberMedalReward", [](const Arguments&) { return ReqGetGuildMemberMedalReward{}; },
        [](const ReqGetGuildMemberMedalReward&, Screen&) {
          GuildDataModel::instance().SendGuildMemberMedalReward(Ignored());
        },
        true),
    Kind<ReqLeaveGuild>(
        "LeaveGuild", [](const Arguments&) { return ReqLeaveGuild{}; },
        [](const ReqLeaveGuild&, Screen&) { GuildDataModel::instance().SendLeaveGuild(nullptr); }),
    Kind<ReqGetResearch>(
        "GetResearch", [](const Arguments&) { return ReqGetResearch{eResearchSystemType::RST_GuildResearch}; },
        [](const ReqGetResearch& request, Screen&) {
          // The maker fixes the type to guild research, so this row has nothing random in it.
          DataModelManager::Instance().SendResearch(request.ResearchSystemType);
        }),
    Kind<ReqResearchLvUp>(
        "ResearchLvUp", [](const Arguments&) { return ReqResearchLvUp{eResearchSystemType::RST_GuildResearch}; },
        [](const ReqResearchLvUp&, Screen&) { GuildResearchPage::AskLevelUp(nullptr); }),
    Kind<ReqSwitchResearchOptionDeck>(
        "SwitchResearchOptionDeck",
        [](const Arguments& a) {
          // The usual decks are 0 to 4. The hostile 5 is the first index past them, which catches
          // a limit checked with `<=` instead of `<`.
          return ReqSwitchResearchOptionDeck{eResearchSystemType::RST_GuildResearch,
                                             a.Hostile() ? 5 : a.random.Range(0, 5)};
        },
        [](const ReqSwitchResearchOptionDeck& request, Screen&) { GuildResearchPage::AskDeck(request.DeckIdx); }),
    Kind<ReqGetGuildBossDungeonReward>(
        "GetGuildBossDungeonReward", [](const Arguments& a) { return ReqGetGuildBossDungeonReward{a.Count(3)}; },
        [](const ReqGetGuildBossDungeonReward& request, Screen&) {
          // The step is usually 1 to 3, drawn without a look at how far the guild has come.
          account::AskGuildBossSteps(request.RewardStep, Ignored());
        },
        true),
    // The end of a guild-boss run, as the battle reports it: damage that the hero could deal in the fight, or now and
    // then far more, which only the server can refuse.
    Kind<ReqGuildDamageRecord>(
        "GuildDamageRecord",
        [](const Arguments& a) {
          // The power follows from the account as it is now and the server's time, so the usual
          // damage grows with the hero.
          const BigInteger power = stats::CombatPowerOf({Tables(), a.account, UpdateInfo::ServerTime()});
          // Sixty nines is far beyond what the built-in integers hold, hence BigInteger. Parse may
          // give no value, and then the plain power is used. The usual total is the power times 1
          // to 29.
          const BigInteger total = a.Hostile() ? BigInteger::Parse(std::string(60, '9')).value_or(power)
                                               : power * BigInteger(a.random.Range(1, 30));
          // The steps are worked out from the same total that is sent. The two therefore agree
          // even in the hostile case, and a refusal has to come from the size of the damage.
          return ReqGuildDamageRecord{rules::GuildBossStepsPassed(Tables(), total), total.ToString()};
        },
        [](const ReqGuildDamageRecord& request, Screen&) {
          // Must be set before the result check below, which is given no damage and so has to find
          // the total here. The text is read back into a number, with 0 if that fails.
          DelegateManager_Script::instance().Temp_GuildDungeon_Total_Dmg =
              BigInteger::Parse(request.TotalDamage).value_or(0);
          // Ends the run the way a battle does, and the record is sent from there. The total is
          // not among the arguments.
          battle::OnResultCheck(false, 0, 0);
        },
        true),
    Kind<ReqGetGuildMemberDiaReward>(
        "GetGuildMemberDiaReward", [](const Arguments&) { return ReqGetGuildMemberDiaReward{}; },
        [](const ReqGetGuildMemberDiaReward&, Screen&) { account::AskDiaDraw(Ignored()); }, true),
};

}  // namespace
