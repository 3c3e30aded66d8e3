// Running the player's guild: its name, level and members' ranks, banishing, and the members' own comments. The
// officers' rank is checked by the rules on the guild's own records.

#include "rules/guild_management.h"
#include <algorithm>

#include "protocol/messages/account.h"
#include "protocol/messages/guild.h"
#include "server/handlers/guild_members.h"
#include "server/handlers/handlers.h"
#include "server/play/guild_days.h"

namespace server {
namespace {

// Hands the guild's info, detail and members to the rules, which make the changes themselves; the
// handlers write no result back. Each handler finds the guild, lets a rule accept or refuse, and
// then tells the other members, except for comments, which change without a notice. The handlers
// that ask for OfficersGuild check the rank beforehand, while the others leave it to the rule,
// which gets the asking player's id.
rules::GuildRecords Of(StoredGuild& guild) { return {guild.info, guild.detail, guild.members}; }

RspUpdateGuildName Handle(Context& context, const ReqUpdateGuildName& request) {
  StoredGuild& guild = OfficersGuild(context);
  Require(rules::Check(context.asking(), context.player(), request));
  for (const StoredGuild* other : AllGuilds(context.store)) {
    // The guild itself is skipped, so a new name that counts as the same as its present one is not
    // taken for a duplicate.
    Require(other->info.GuildId == guild.info.GuildId || !SameGuildName(other->info.GuildName, request.GuildName),
            ErrorCode::DuplicatedOrFatal);
  }
  Require(rules::RenameGuild(context.asking(), Of(guild), context.account().id, request.GuildName));
  // The player's side of the request is applied last, once the name is known to be free and the
  // guild has accepted it. The check at the top makes sure beforehand that the player can go
  // through with it.
  ApplyRule(context, request);
  TellGuildMembers(context, guild);
  return {{}, request.GuildName};
}

RspGuildLvUp Handle(Context& context, const ReqGuildLvUp&) {
  StoredGuild& guild = OfficersGuild(context);
  Require(rules::LevelUpGuild(context.tables, Of(guild), context.account().id));
  TellGuildMembers(context, guild);
  return {};
}

RspGuildMemberPromotion Handle(Context& context, const ReqGuildMemberPromotion& request) {
  StoredGuild& guild = MembersGuild(context);
  Require(rules::PromoteGuildMember(Of(guild), context.account().id, request.AccId));
  TellGuildMembers(context, guild);
  return {};
}

RspGuildMemberRelegation Handle(Context& context, const ReqGuildMemberRelegation&) {
  StoredGuild& guild = MembersGuild(context);
  // The request names nobody; the rule finds the deputy from the guild's own records.
  Require(rules::RelegateGuildDeputy(Of(guild), context.account().id));
  TellGuildMembers(context, guild);
  return {};
}

RspChangeGuildMaster Handle(Context& context, const ReqChangeGuildMaster& request) {
  StoredGuild& guild = MembersGuild(context);
  Require(rules::ChangeGuildMaster(Of(guild), context.account().id, request.AccId));
  TellGuildMembers(context, guild);
  return {};
}

RspBanishGuildMember Handle(Context& context, const ReqBanishGuildMember& request) {
  StoredGuild& guild = OfficersGuild(context);
  // Before the banishing, so the rule sees the guild's records as counted up to now.
  CountGuildDay(context.store, guild, context.now);
  Require(rules::BanishGuildMember(Of(guild), context.account().id, request.AccId));
  if (request.AccId < kMadeUpPlayers) {
    if (Account* banished = context.store.Edit<Account>(request.AccId);
        banished && banished->guild_id == guild.info.GuildId) {
      banished->guild_id = 0;
    }
  }
  // The banished player is no longer among the members, so the id is passed separately for the
  // notice to arrive.
  TellGuildMembers(context, guild, request.AccId);
  return {};
}

RspUpdateGuildMemberComment Handle(Context& context, const ReqUpdateGuildMemberComment& request) {
  Require(rules::SetGuildMemberComment(Of(MembersGuild(context)), context.account().id, request.Comment));
  return {};
}

}  // namespace

void AddGuildManagementHandlers(Router& router) {
  router.Add<ReqUpdateGuildName>(Handle);
  router.Add<ReqGuildLvUp>(Handle);
  router.Add<ReqGuildMemberPromotion>(Handle);
  router.Add<ReqGuildMemberRelegation>(Handle);
  router.Add<ReqChangeGuildMaster>(Handle);
  router.Add<ReqBanishGuildMember>(Handle);
  router.Add<ReqUpdateGuildMemberComment>(Handle);
}

}  // namespace server
