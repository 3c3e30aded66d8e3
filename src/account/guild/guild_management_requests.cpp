// The officers' requests that run the guild, and the members' own comments. The server's verdict is applied here by
// the same rules, so that the guild here changes as the server's did.
#include "account/ask.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "protocol/messages/guild.h"
#include "rules/guild_management.h"

using namespace account;

namespace {

using Done = std::function<void(ErrorCode)>;

// Sends `request` and, once the server has agreed, makes the same `change` to the guild here.
template <class Request, class Change>
void AskGuild(const Request& request, Change change, Done done) {
  // `change` runs only when the reply has come, so whatever it needs from the caller must be
  // captured by value.
  AskOnly(request, {&Model(), [change, done](const typename Request::Reply& reply) {
                      GuildDataModel& model = Model();
                      ErrorCode verdict = reply.Error;
                      if (verdict == ErrorCode::Success) {
                        // The guild may have been left while the request was out, and `info` and
                        // `detail` are then null. Membership is therefore tested before they are
                        // dereferenced, and `done` hears InvalidRequest although the server
                        // agreed.
                        verdict = Store().isGuild
                                      ? change(rules::GuildRecords{*model.info, *model.detail, model.memberList})
                                      : ErrorCode::InvalidRequest;
                      }
                      if (verdict == ErrorCode::Success) model.UpdateUI();
                      if (done) done(verdict);
                    }});
}

uint64_t Me() { return Store().AccId; }

}  // namespace

void GuildDataModel::SendLevelUp(Done done) {
  // Membership is tested first because CalcServer can close the popups and show the lock. A call
  // dropped here never reaches `done`, so a caller must not wait for it.
  if (!Store().isGuild || CalcServer()) return;
  AskGuild(
      ReqGuildLvUp{},
      [](rules::GuildRecords guild) {
        rules::RaiseGuildLevel(Tables(), guild);
        // The stat hooks come after the raise, so that what they read of the guild already has the
        // new level.
        hooks::stats::Get_GuildEffectData();
        hooks::stats::SetPLSData();
        return ErrorCode::Success;
      },
      std::move(done));
}

ErrorCode GuildDataModel::SendGuildName(const std::string& name, Done done) {
  if (!Store().isGuild || CalcServer()) return ErrorCode::InvalidRequest;
  // The rename popup words every refusal itself.
  const auto settled = [name, done](ErrorCode verdict, const rules::Paid&) {
    GuildDataModel& model = Model();
    if (verdict == ErrorCode::Success && Store().isGuild) {
      // The rename rule is run on the guild as it stands at the reply, and its verdict replaces
      // the server's, so `done` can hear a refusal even after the server agreed.
      verdict = rules::RenameGuild(account::Asking(), {*model.info, *model.detail, model.memberList}, Me(), name);
      model.UpdateUI();
    }
    if (done) done(verdict);
  };
  return account::AskThenApply(ReqUpdateGuildName{name}, settled, account::NoRefusal);
}

void GuildDataModel::SendPromotion(uint64_t accId, Done done) {
  // Membership is not tested before sending. AskGuild does that when the reply comes, and `done`
  // then hears InvalidRequest outside a guild.
  if (CalcServer()) return;
  AskGuild(
      ReqGuildMemberPromotion{accId},
      [accId](rules::GuildRecords guild) { return rules::PromoteGuildMember(guild, Me(), accId); }, std::move(done));
}

void GuildDataModel::SendRelegation(Done done) {
  if (CalcServer()) return;
  AskGuild(
      ReqGuildMemberRelegation{}, [](rules::GuildRecords guild) { return rules::RelegateGuildDeputy(guild, Me()); },
      std::move(done));
}

void GuildDataModel::SendChangeMaster(uint64_t accId, Done done) {
  if (CalcServer()) return;
  AskGuild(
      ReqChangeGuildMaster{accId},
      [accId](rules::GuildRecords guild) { return rules::ChangeGuildMaster(guild, Me(), accId); }, std::move(done));
}

void GuildDataModel::SendBanish(uint64_t accId, Done done) {
  if (CalcServer()) return;
  AskGuild(
      ReqBanishGuildMember{accId},
      [accId](rules::GuildRecords guild) {
        const ErrorCode verdict = rules::BanishGuildMember(guild, Me(), accId);
        // Done only after the rule has accepted the banishment, since it also drops the member's
        // ranking rows, sets the member count again and redraws the screen. After a refusal the
        // lists stay as they are.
        if (verdict == ErrorCode::Success) Model().DeportAccId(accId);
        return verdict;
      },
      std::move(done));
}

void GuildDataModel::SendComment(const std::string& text) {
  if (CalcServer() || !Store().isGuild) return;
  // No one hears the verdict: a refused comment just leaves the member's record unchanged, and
  // AskGuild skips the null `done`.
  AskGuild(
      ReqUpdateGuildMemberComment{text},
      [text](rules::GuildRecords guild) { return rules::SetGuildMemberComment(guild, Me(), text); }, nullptr);
}
