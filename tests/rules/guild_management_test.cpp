/*
 * Checks who may banish, appoint, dismiss or succeed whom in a guild, and what those acts leave
 * behind. Guild supplies a small guild in memory, and its records() hands the info, the detail and
 * the member list to the rule under test. The rule answers with an ErrorCode, and the tests then
 * read the same Guild again to see grades and counters. State never carries over from one case to
 * the next, because a new Guild is built for each.
 */
#include "rules/guild_management.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"

namespace rules {
namespace {

using Grade = eGuildMemberRankType;
using enum ErrorCode;

// kStranger is never put into the guild, so a rule that looks it up finds no member.
constexpr uint64_t kMaster = 1, kDeputy = 2, kMember = 3, kOther = 4, kStranger = 99;

// A guild of a master, a deputy and two ordinary members.
struct Guild {
  Guild() {
    // The element type of the list is deduced from the first entry, which is why that one spells
    // out std::pair and the others can be bare braces.
    for (auto [id, grade] : {std::pair{kMaster, Grade::GMRT_R1},
                             {kDeputy, Grade::GMRT_R2},
                             {kMember, Grade::GMRT_R3},
                             {kOther, Grade::GMRT_R3}}) {
      members.push_back(std::make_shared<GuildMember>(GuildMember{.AccId = id, .MemberGrade = grade}));
    }
    // The count is stored apart from the list, so it has to be set to match the four entries by
    // hand.
    info.MemberCount = 4;
  }
  GuildRecords records() { return {info, detail, members}; }
  // The qualification is needed: inside the struct, this method hides the free function of the
  // same name.
  Grade GradeOf(uint64_t id) const { return rules::GradeOf(members, id); }

  GuildInfoData info;
  GuildDetail detail;
  Records<GuildMember> members;
};

TEST(GuildRanks, AreChangedOnlyByThoseAboveThem) {
  struct Case {
    const char* what;
    std::function<ErrorCode(GuildRecords)> act;
    ErrorCode verdict;
  };
  // Refusals have different grounds. The second deputy is refused although the master asks,
  // because kDeputy already holds that rank; the stranger rows fail because one side is no member;
  // and the master can't banish himself, since nobody stands above his own rank.
  const Case cases[] = {
      {"the master banishes the deputy", [](auto g) { return BanishGuildMember(g, kMaster, kDeputy); }, Success},
      {"the deputy banishes a member", [](auto g) { return BanishGuildMember(g, kDeputy, kMember); }, Success},
      {"the deputy banishes the master", [](auto g) { return BanishGuildMember(g, kDeputy, kMaster); }, InvalidRequest},
      {"a member banishes another", [](auto g) { return BanishGuildMember(g, kMember, kOther); }, InvalidRequest},
      {"the master banishes a stranger", [](auto g) { return BanishGuildMember(g, kMaster, kStranger); },
       InvalidRequest},
      {"a stranger banishes a member", [](auto g) { return BanishGuildMember(g, kStranger, kMember); }, InvalidRequest},
      {"the master banishes himself", [](auto g) { return BanishGuildMember(g, kMaster, kMaster); }, InvalidRequest},
      {"a second deputy", [](auto g) { return PromoteGuildMember(g, kMaster, kMember); }, InvalidRequest},
      {"the deputy appoints", [](auto g) { return PromoteGuildMember(g, kDeputy, kMember); }, InvalidRequest},
      {"the deputy dismisses himself", [](auto g) { return RelegateGuildDeputy(g, kDeputy); }, InvalidRequest},
      {"the master dismisses the deputy", [](auto g) { return RelegateGuildDeputy(g, kMaster); }, Success},
      {"the deputy takes the guild", [](auto g) { return ChangeGuildMaster(g, kDeputy, kDeputy); }, InvalidRequest},
      {"the master hands it to a stranger", [](auto g) { return ChangeGuildMaster(g, kMaster, kStranger); },
       InvalidRequest},
      {"a member levels the guild up", [](auto g) { return LevelUpGuild(DataTables::BuiltIn(), g, kMember); },
       InvalidRequest},
      {"a stranger leaves a comment", [](auto g) { return SetGuildMemberComment(g, kStranger, "hi"); }, InvalidRequest},
      {"a comment of 31 characters", [](auto g) { return SetGuildMemberComment(g, kMember, std::string(31, 'x')); },
       InvalidRequest},
      {"the master runs the guild", [](auto g) { return CheckGuildOfficer(g.members, kMaster); }, Success},
      {"the deputy runs the guild", [](auto g) { return CheckGuildOfficer(g.members, kDeputy); }, Success},
      {"a member runs the guild", [](auto g) { return CheckGuildOfficer(g.members, kMember); }, InvalidRequest},
      {"a stranger runs the guild", [](auto g) { return CheckGuildOfficer(g.members, kStranger); }, InvalidRequest},
  };
  for (const Case& each : cases) {
    Guild guild;
    // The members are held by shared pointer, so copying the list alone would share them with the
    // guild and the comparison below could never fail. Each member is therefore copied into a new
    // object.
    const Records<GuildMember> before = [&] {
      Records<GuildMember> copy;
      for (const auto& m : guild.members) copy.push_back(std::make_shared<GuildMember>(*m));
      return copy;
    }();
    EXPECT_EQ(each.act(guild.records()), each.verdict) << each.what;
    if (each.verdict != Success) {
      // The size is asserted rather than expected, because the loop after it indexes the guild's
      // list up to the old size.
      ASSERT_EQ(guild.members.size(), before.size()) << each.what << " changed nothing";
      for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(guild.members[i]->MemberGrade, before[i]->MemberGrade);
    }
  }
}

TEST(GuildRanks, HandOverGivesTheOldMasterTheHeirsRank) {
  Guild guild;
  ASSERT_EQ(ChangeGuildMaster(guild.records(), kMaster, kDeputy), Success);
  EXPECT_EQ(guild.GradeOf(kDeputy), Grade::GMRT_R1);
  EXPECT_EQ(guild.GradeOf(kMaster), Grade::GMRT_R2);
}

TEST(GuildRanks, BanishingCountsTheDayAndTheMembers) {
  Guild guild;
  ASSERT_EQ(BanishGuildMember(guild.records(), kMaster, kOther), Success);
  EXPECT_EQ(guild.info.MemberCount, 3);
  EXPECT_EQ(guild.detail.BanishCount, 1);
  // The day's counter is set straight to its limit. The same master could otherwise banish
  // kMember, so the answer is Restriction instead of InvalidRequest, and the member count stays at
  // 3.
  guild.detail.BanishCount = GameConst::GUILD_MEMBER_EXPEL_LIMIT;
  EXPECT_EQ(BanishGuildMember(guild.records(), kMaster, kMember), Restriction);
  EXPECT_EQ(guild.info.MemberCount, 3);
}

}  // namespace
}  // namespace rules
