// The claims of the last guild season's rewards. Their replies carry only a code, so the reward is the one that the
// tables give for the rank that the client holds, which is the rank that the server settled.
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "account/store.h"
#include "protocol/messages/guild.h"
#include "rules/guild_season.h"
#include "rules/request.h"

using namespace account;

namespace {

using Done = std::function<void(ErrorCode)>;

void Show(const rules::Paid& paid) {
  hooks::hud::Quest_Update();
  Store().Show_Paid(paid, true);
}

}  // namespace

bool GuildDataModel::CanClaimGuildReward() const {
  return Store().isGuild && myMedalRank && !myMedalRank->IsGetGuildReward && prevMyRank != 0 && prevGuildRank &&
         joinNextMonday < ServerNow();
}

bool GuildDataModel::CanClaimMemberReward() const {
  return Store().isGuild && myMedalRank && !myMedalRank->IsGetMemberReward && prevMyRank != 0;
}

void GuildDataModel::SendGuildMedalReward(Done done) {
  if (!CanClaimGuildReward() || CalcServer()) return;
  const int rank = prevGuildRank->Rank;
  Game().Send(ReqGetGuildMedalReward{}, this, [this, rank, done](const RspGetGuildMedalReward& reply) {
    ErrorCode verdict = reply.Error;
    if (verdict == ErrorCode::Success) {
      rules::Paid paid;
      verdict = rules::PayGuildRankingReward(Tables(), Store(), rank, paid);
      if (verdict == ErrorCode::Success) Show(paid);
    }
    if (verdict == ErrorCode::Success || verdict == ErrorCode::InvalidRequest) myMedalRank->IsGetGuildReward = true;
    UpdateUI();
    VovDot();
    if (done) done(verdict);
  });
}

void GuildDataModel::SendGuildMemberMedalReward(Done done) {
  if (!CanClaimMemberReward() || CalcServer()) return;
  const int members = static_cast<int>(medalRank.size());
  const int place = prevMyRank;
  Game().Send(ReqGetGuildMemberMedalReward{}, this,
              [this, members, place, done](const RspGetGuildMemberMedalReward& reply) {
                ErrorCode verdict = reply.Error;
                if (verdict == ErrorCode::Success) {
                  rules::Paid paid;
                  verdict = rules::PayGuildMemberReward(Tables(), Store(), members, place, paid);
                  if (verdict == ErrorCode::Success) {
                    Show(paid);
                    myMedalRank->IsGetMemberReward = true;
                  }
                }
                UpdateUI();
                VovDot();
                if (done) done(verdict);
              });
}
