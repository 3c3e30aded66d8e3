// The claims of the last guild season's rewards. Their replies carry only a code, so the reward is the one that the
// tables give for the rank that the client holds, which is the rank that the server settled. No refusal shows a
// notice.
#include "account/ask.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "protocol/messages/guild.h"
#include "rules/guild_season.h"
#include "rules/request.h"
#include "rules/rewards.h"

using namespace account;

namespace {

using Done = std::function<void(ErrorCode)>;

// Either claim's reply redraws the guild's pages and badges, then tells the asker.
void Redraw(ErrorCode verdict, const Done& done) {
  GuildDataModel& model = GuildDataModel::instance();
  model.UpdateUI();
  model.VovDot();
  if (done) done(verdict);
}

}  // namespace

bool GuildDataModel::CanClaimGuildReward() const {
  return Store().isGuild && myMedalRank && !myMedalRank->IsGetGuildReward && prevMyRank != 0 && prevGuildRank &&
         joinNextMonday < ServerNow();
}

bool GuildDataModel::CanClaimMemberReward() const {
  return Store().isGuild && myMedalRank && !myMedalRank->IsGetMemberReward && prevMyRank != 0;
}

// The server refuses a reward that it has paid before with InvalidRequest, which marks it taken here too.
void GuildDataModel::SendGuildMedalReward(Done done) {
  if (!CanClaimGuildReward() || CalcServer()) return;
  const int rank = prevGuildRank->Rank;
  const auto claim = [this, rank](rules::Paid& paid) {
    if (!myMedalRank) return ErrorCode::InvalidRequest;
    return rules::ClaimGuildRankingReward(Tables(), Store(), *myMedalRank, rank, paid);
  };
  const auto settled = [this, done](ErrorCode verdict, const rules::Paid& paid) {
    if (verdict == ErrorCode::Success) Store().Show_Paid(paid, !rules::IsEmpty(paid.reward));
    if (verdict == ErrorCode::InvalidRequest && myMedalRank) myMedalRank->IsGetGuildReward = true;
    Redraw(verdict, done);
  };
  AskThenApplyBeside(ReqGetGuildMedalReward{}, ErrorCode::Success, claim, settled, NoRefusal);
}

void GuildDataModel::SendGuildMemberMedalReward(Done done) {
  if (!CanClaimMemberReward() || CalcServer()) return;
  const int members = static_cast<int>(medalRank.size());
  const int place = prevMyRank;
  const auto claim = [this, members, place](rules::Paid& paid) {
    if (!myMedalRank) return ErrorCode::InvalidRequest;
    return rules::ClaimGuildMemberReward(Tables(), Store(), *myMedalRank, members, place, paid);
  };
  const auto settled = [done](ErrorCode verdict, const rules::Paid& paid) {
    if (verdict == ErrorCode::Success) Store().Show_Paid(paid, true);
    Redraw(verdict, done);
  };
  AskThenApplyBeside(ReqGetGuildMemberMedalReward{}, ErrorCode::Success, claim, settled, NoRefusal);
}
