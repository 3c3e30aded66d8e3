#include "account/guild/guild_content.h"

#include <algorithm>

#include "account/ask.h"
#include "account/guild/guild_model.h"
#include "account/model_support.h"
#include "rules/guild_content.h"

namespace account {

void AskGuildBossSteps(int step, std::function<void(ErrorCode)> done) {
  if (!Store().isGuild) return done(ErrorCode::InvalidRequest);
  Game().Send(ReqGetGuildBossDungeonReward{step}, [step, done](const RspGetGuildBossDungeonReward& reply) {
    GuildDataModel& model = GuildDataModel::instance();
    rules::Paid paid;
    ErrorCode verdict = reply.Error;
    if (verdict == ErrorCode::Success) {
      verdict = model.bossDungeon ? rules::ClaimGuildBossSteps(Tables(), Store(), *model.bossDungeon, step, paid)
                                  : ErrorCode::InvalidRequest;
    }
    if (verdict == ErrorCode::Success) {
      hooks::hud::Quest_Update();
      ShowPaid(paid);
      model.UpdateUI();
    }
    protocol::ShowRefusal(reply);
    done(verdict);
  });
}

void AskDiaDraw(std::function<void(ErrorCode)> done) {
  if (!Store().isGuild) return done(ErrorCode::InvalidRequest);
  Game().Send(ReqGetGuildMemberDiaReward{}, [done](const RspGetGuildMemberDiaReward& reply) {
    GuildDataModel& model = GuildDataModel::instance();
    rules::Paid paid;
    ErrorCode verdict = reply.Error;
    if (verdict == ErrorCode::Success)
      verdict = rules::Apply(Asking(), Store(), ReqGetGuildMemberDiaReward{}, reply, paid);
    if (verdict != ErrorCode::Success) {
      if (model.myDiaRank) model.myDiaRank->IsGetMemberReward = true;
      model.SendMyGuildData(false);
      return done(verdict);
    }
    hooks::hud::Quest_Update();
    ShowPaid(paid);
    const GuildMemberDiaRankData& drawn = *reply.DiaRank;
    const auto entry = rules::FindBy(model.diaRank, &GuildMemberDiaRankData::AccId, drawn.AccId);
    if (entry) *entry = drawn;
    if (!entry || model.myDiaRank != entry) *model.myDiaRank = drawn;
    model.myDiaRank->IsGetMemberReward = true;
    if (auto* winners = model.lottoDic.Find(drawn.RewardIdx)) {
      winners->push_back({drawn.AccId, drawn.RewardDia});
      std::ranges::sort(*winners, std::greater{}, &GuildDataModel::LottoData::accId);
    } else {
      model.CalcMemberRank();
    }
    done(verdict);
  });
}

}  // namespace account
