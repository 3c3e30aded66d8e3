// Gold upgrades, levels, stat points, crystals and tech research.

#include "protocol/messages/growth.h"

#include "rules/amounts.h"
#include "rules/collection.h"
#include "rules/growth.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "server/handlers/handlers.h"

namespace server {
namespace {

using rules::Action;

// The tables' chances are out of this.
constexpr int kCertain = 10'000'000;

RspGrowthStatusUp Handle(Context& context, const ReqGrowthStatusUp& request) {
  rules::Account& player = context.player();
  const eEffectType stat = request.EffectType;
  const auto price = rules::GoldPrice(context.tables, stat, player.sStatGrowthData.ValueOr(stat), request.Count);
  Require(price && !rules::GoldLock(context.tables, player, stat));
  Require(*price <= rules::Currency(player, eItemType::IT_Gold), ErrorCode::NotEnoughResource);
  rules::Consume(player, eItemType::IT_Gold, price->ToInt64());
  rules::AddGoldLevels(player, stat, request.Count);
  rules::CountAction(context.tables, player, Action::GoldGrowth);
  return {};
}

RspCharLvUp Handle(Context& context, const ReqCharLvUp& request) {
  rules::Account& player = context.player();
  CharacterData& character = *player.sCharacterData;
  const auto price = rules::LevelPrice(context.tables, character.Level, request.Count);
  Require(price.has_value());
  Require(*price <= character.Exp, ErrorCode::NotEnoughResource);
  character.Exp -= *price;
  rules::AddLevels(player, request.Count);
  rules::CountAction(context.tables, player, Action::CharacterLevel);
  return {};
}

RspCharStatusUp Handle(Context& context, const ReqCharStatusUp& request) {
  rules::Account& player = context.player();
  Require(rules::CanSpendStatPoints(context.tables, player, request.EffectType, request.UsePoint));
  rules::SpendStatPoints(player, request.EffectType, request.UsePoint);
  rules::CountAction(context.tables, player, Action::CharacterGrowth);
  return {};
}

RspCharStatusReset Handle(Context& context, const ReqCharStatusReset& request) {
  Require(rules::ResetStatPoints(context.player(), request.EffectType));
  return {};
}

bool DrawVovSuccess(Context& context) {
  const VurAvuriData& crystals = *context.player().sVurAvuriData;
  const int level = crystals.Crystal.ValueOr(eCrystalType::PCT_VovCrystal);
  const int chance = rules::VovCrystalRow(context.tables, level)->EnhanceProbability + crystals.VovCorrection;
  return context.random.Range(0, kCertain) < chance;
}

RspVurAvuriCrystalLvUp Handle(Context& context, const ReqVurAvuriCrystalLvUp& request) {
  rules::Account& player = context.player();
  Require(player.MainStageData->MaxClearId >= rules::CrystalOpenStage(context.tables));
  Require(rules::CanUpgradeCrystal(context.tables, player, request.CrystalType));
  const bool is_vov = request.CrystalType == eCrystalType::PCT_VovCrystal;
  RspVurAvuriCrystalLvUp reply;
  reply.IsPromoted = !is_vov || DrawVovSuccess(context);
  rules::SettleCrystalUpgrade(context.tables, player, request.CrystalType, reply.IsPromoted);
  if (is_vov && reply.IsPromoted) rules::CountAction(context.tables, player, Action::VovCrystalLevel);
  return reply;
}

RspTechResearchLvUp Handle(Context& context, const ReqTechResearchLvUp& request) {
  rules::Account& player = context.player();
  Require(rules::CanResearchTech(context.tables, player, request.Idx));
  Require(rules::BuyTechLevel(context.tables, player, request.Idx), ErrorCode::NotEnoughResource);
  rules::CountAction(context.tables, player, Action::ResearchLevelUp);
  return {};
}

}  // namespace

void AddGrowthHandlers(Router& router) {
  router.Add<ReqGrowthStatusUp>(Handle);
  router.Add<ReqCharLvUp>(Handle);
  router.Add<ReqCharStatusUp>(Handle);
  router.Add<ReqCharStatusReset>(Handle);
  router.Add<ReqVurAvuriCrystalLvUp>(Handle);
  router.Add<ReqTechResearchLvUp>(Handle);
}

}  // namespace server
