/*
 * Claims the guild boss's step rewards and makes the player's diamond draw. Either request goes
 * out through an asking helper, and its `settled` handler shows what was paid and brings the guild
 * model up to date before it passes the verdict to `done`. The boss claim works on the model's own
 * `bossDungeon`, while the draw takes its row from the server's reply.
 */
#include "account/guild/guild_content.h"

#include <algorithm>

#include "account/ask.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "rules/guild_content.h"

namespace account {

void AskGuildBossSteps(int step, std::function<void(ErrorCode)> done) {
  if (!Store().isGuild) return done(ErrorCode::InvalidRequest);
  const auto claim = [step](rules::Paid& paid) {
    GuildDataModel& model = GuildDataModel::instance();
    // Leaving the guild resets `bossDungeon`, so it is tested when the claim runs and not only
    // when the request is made.
    if (!model.bossDungeon) return ErrorCode::InvalidRequest;
    return rules::ClaimGuildBossSteps(Tables(), Store(), *model.bossDungeon, step, paid);
  };
  const auto settled = [done](ErrorCode verdict, const rules::Paid& paid) {
    if (verdict == ErrorCode::Success) {
      ShowPaid(paid);
      GuildDataModel::instance().UpdateUI();
    }
    done(verdict);
  };
  AskThenApplyBeside(ReqGetGuildBossDungeonReward{step}, ErrorCode::Success, claim, settled);
}

namespace {

// The drawn row becomes the player's own row of the diamond ranking, which keeps its account whatever account the
// server's copy names, and the player joins the winners of its prize.
void Record(GuildDataModel& model, const GuildMemberDiaRankData& drawn) {
  GuildMemberDiaRankData& own = *model.myDiaRank;
  const uint64_t account = own.AccId;
  own = drawn;
  own.AccId = account;
  own.IsGetMemberReward = true;
  if (auto* winners = model.lottoDic.Find(drawn.RewardIdx)) {
    winners->push_back({Store().AccId, drawn.RewardDia});
    // Sorted by descending account id, not by amount: accounts 5, 9 and 7 end as 9, 7, 5.
    std::ranges::sort(*winners, std::greater{}, &GuildDataModel::LottoData::accId);
  } else {
    model.CalcMemberRank();
  }
}

}  // namespace

void AskDiaDraw(std::function<void(ErrorCode)> done) {
  const auto settled = [done](ErrorCode verdict, const rules::Paid& paid, const RspGetGuildMemberDiaReward& reply) {
    GuildDataModel& model = GuildDataModel::instance();
    if (verdict != ErrorCode::Success) {
      // Turns off the payback page's badge until the read below brings the player's row again.
      if (model.myDiaRank) model.myDiaRank->IsGetMemberReward = true;
      model.SendMyGuildData(false);
      return done(verdict);
    }
    ShowPaid(paid);
    Record(model, *reply.DiaRank);
    done(verdict);
  };
  const ErrorCode checked = AskThenApply(ReqGetGuildMemberDiaReward{}, settled, NoRefusal);
  // A failed check sends nothing and leaves `settled` unrun, so its verdict is handed over here.
  if (checked != ErrorCode::Success) done(checked);
}

}  // namespace account
