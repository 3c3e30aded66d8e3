// What the store keeps by the clock: roulettes and buffs.
#include <algorithm>

#include "account/store.h"
#include "account/ui_state.h"
#include "foundation/tables/data_tables.h"
#include "rules/buffs.h"
#include "rules/calendar.h"
#include "rules/shop.h"

namespace {

// The checks here that need a time take it from this clock, so buffs, roulettes and purchases are
// judged by the same server time.
DateTime Now() { return SharedUiState::instance().Online_Status_Timer; }

}  // namespace

bool Server_Data_Info_Script::Roulette_Dot_Check() const {
  for (int index = 0; index < CountOf(sRoulettes); ++index) {
    if (RouletteIdx_Dot_Check(index)) return true;
  }
  return false;
}

bool Server_Data_Info_Script::RouletteIdx_Dot_Check(int index) const {
  // The range test must stay first: for an index outside sRoulettes, && stops before the element
  // is read and the answer is false.
  return IsIndexOf(sRoulettes, index) &&
         rules::DueDraw(DataTables::instance(), *this, *sRoulettes[static_cast<size_t>(index)], Now());
}

void Server_Data_Info_Script::Set_AD_Package_Buff() { rules::ApplyAdvertPackage(DataTables::instance(), *this); }

bool Server_Data_Info_Script::Return_CurrentBuff(eItemType buff) const {
  return rules::IsBuffRunning(*this, buff, Now());
}

// New means that no record exists. A buff that has run out but still has its record is not new.
bool Server_Data_Info_Script::Return_NewBuff(eItemType buff) const { return !rules::FindItem(sBuffData, buff); }

DateTime Server_Data_Info_Script::Return_Bufftime(eItemType buff) const {
  const auto held = rules::FindItem(sBuffData, buff);
  // Without a record the end is the present moment, so subtracting the same clock leaves no time
  // remaining.
  return held ? held->EndTime : Now();
}

int Server_Data_Info_Script::Return_BuffLevel(eItemType buff) const {
  const auto held = rules::FindItem(sBuffData, buff);
  return held ? held->Level : 1;
}

int Server_Data_Info_Script::Return_BuffExp(eItemType buff) const {
  const auto held = rules::FindItem(sBuffData, buff);
  return held ? held->Exp : 0;
}

// One idle advert buff is enough to light the badge, unless the player skips adverts. With
// AD_Buff_Data empty, all_of is true and the badge stays off.
bool Server_Data_Info_Script::Buff_Dot_Check() const {
  const auto running = [this](const auto& buff) { return Return_CurrentBuff(buff.first); };
  return !rules::SkipsAdverts(*this, Now()) && !std::ranges::all_of(AD_Buff_Data, running);
}

bool Server_Data_Info_Script::Return_Purchase_Available_By_GoodsType(eGoodsType goods) const {
  const cShopGoods* row = rules::GoodsRow(DataTables::instance(), goods);
  if (!row) return false;
  // After a first purchase only the stock decides; the stage and quest conditions below no longer
  // apply.
  if (rules::PurchasesOf(*this, row->GoodsIDX).BuyCount > 0) return rules::IsInStock(*this, *row, 1, Now());
  // The stage bound is inclusive and the quest bound is not: for an opening number of 10,
  // MaxClearId 10 suffices, but MainQuestIdx must be at least 11.
  return MainStageData->MaxClearId >= row->StageOpenNumber && row->QuestOpenNumber < sQuestData->MainQuestIdx;
}
