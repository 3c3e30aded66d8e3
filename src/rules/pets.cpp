/*
 * Raises pets, merges their pieces into drawn rewards and pays out set rewards. Each request has a
 * Check that reads a const account and an Apply that runs this Check again before it changes
 * anything, so a refused request leaves the account as it was. For merges the drawn rewards come
 * in as the outcome; Apply compares their number with the merges due, takes the pieces and credits
 * the rewards through Paid. A single merge can also be held by Reserve, and GiveBack must then run
 * before Apply, which checks and takes the pieces anew.
 */
#include "rules/pets.h"

#include <algorithm>
#include <set>
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "protocol/messages/companions.h"

#include "rules/amounts.h"
#include "rules/collection.h"
#include "rules/quest_counting.h"
#include "rules/request.h"
#include "rules/rewards.h"

namespace rules {

const cPetBase* PetGradeRow(const DataTables& tables, eItemType pet, int grade) {
  return tables.Pet_DataTable.PetBase.Find(&cPetBase::ItemType, pet, &cPetBase::PetGradeLevel, grade);
}

int TopPetGrade(const DataTables& tables, eItemType pet) {
  // A pet without rows keeps -1, so any grade from 0 up counts as its top and CanRaisePet refuses
  // it.
  int top = -1;
  for (const cPetBase& row : tables.Pet_DataTable.PetBase) {
    if (row.ItemType == pet) top = std::max(top, row.PetGradeLevel);
  }
  return top;
}

bool CanRaisePet(const DataTables& tables, const Account& account, eItemType pet) {
  const auto owned = account.FindPet(pet);
  // The top grade is a maximum over the rows and says nothing of gaps between them, so the row of
  // the present grade is still tested for null below.
  if (!owned || owned->Amount < 1 || owned->Grade < 0 || owned->Grade >= TopPetGrade(tables, pet)) return false;
  const cPetBase* row = PetGradeRow(tables, pet, owned->Grade);
  // A step must cost at least one piece: a negative cost would make Consume add pieces, which is
  // how GiveBack uses it.
  return row && row->GradeUpPetPieceCost > 0 && ItemAmount(account, row->ConsumItemType) >= row->GradeUpPetPieceCost;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqPetGradeUp& request) {
  return CanRaisePet(asking.tables, account, request.ItemType) ? ErrorCode::Success : ErrorCode::InvalidRequest;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqPetGradeUp& request) {
  if (const ErrorCode verdict = Check(asking, account, request); verdict != ErrorCode::Success) return verdict;
  const auto owned = account.FindPet(request.ItemType);
  // The price stands in the row of the grade being left, so it is read before the increment: going
  // from grade 2 to 3 costs what the grade 2 row says.
  const cPetBase* row = PetGradeRow(asking.tables, request.ItemType, owned->Grade);
  Consume(account, row->ConsumItemType, row->GradeUpPetPieceCost);
  ++owned->Grade;
  // Slots are only appended until the new row's number is met. With 2 slots and a row that asks
  // for 3, one empty slot is added and the first two keep their options.
  if (const cPetBase* next = PetGradeRow(asking.tables, request.ItemType, owned->Grade)) {
    while (std::ssize(owned->OptionEffect) < next->OptionSlotCount) owned->OptionEffect.emplace_back();
  }
  // The record goes up before the actions are counted, because PetGradeUp quests that use a record
  // compare its stored value. PetGrade compares the pet's grade itself and so relies on the
  // increment above.
  UpdateRecord(account, eRecordDataType::RDT_PetGradeUpCount_Total, 1);
  CountAction(asking.tables, account, Action::PetGradeUp);
  CountAction(asking.tables, account, Action::PetGrade);
  return ErrorCode::Success;
}

const cPetBase* PetOfPiece(const DataTables& tables, eItemType piece) {
  // Without this test a row that names IT_None as its piece would match, and IT_None would pass
  // for something to merge.
  if (piece == eItemType::IT_None) return nullptr;
  return tables.Pet_DataTable.PetBase.Find(&cPetBase::ConsumItemType, piece);
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqPetPieceMerge& request) {
  constexpr int64_t kCost = GameConst::PET_PIECE_MERGE_COST;
  if (!PetOfPiece(asking.tables, request.ItemType) || request.Count < 1) return ErrorCode::InvalidRequest;
  // Division counts whole merges only. At a cost of, say, 10, a holding of 35 covers 3, so a Count
  // of 4 is refused.
  return ItemAmount(account, request.ItemType) / kCost >= request.Count ? ErrorCode::Success
                                                                        : ErrorCode::InvalidRequest;
}

ErrorCode Reserve(const Asking& asking, Account& account, const ReqPetPieceMerge& request) {
  if (const ErrorCode verdict = Check(asking, account, request); verdict != ErrorCode::Success) return verdict;
  Consume(account, request.ItemType, int64_t{GameConst::PET_PIECE_MERGE_COST} * request.Count);
  return ErrorCode::Success;
}

// Consumes the negative of the amount that Reserve took, so the two cancel out. It checks nothing
// and must follow a successful Reserve of the same request, or it would create pieces.
void GiveBack(const Asking&, Account& account, const ReqPetPieceMerge& request) {
  Consume(account, request.ItemType, -int64_t{GameConst::PET_PIECE_MERGE_COST} * request.Count);
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqPetPieceMerge& request,
                const RspPetPieceMerge& outcome, Paid& paid) {
  if (const ErrorCode verdict = Check(asking, account, request); verdict != ErrorCode::Success) return verdict;
  // One reward entry is due for each merge; a mismatch is refused here, before any piece is taken.
  if (std::ssize(outcome.Rewards.ItemRewards) != request.Count) return ErrorCode::InvalidRequest;
  Consume(account, request.ItemType, int64_t{GameConst::PET_PIECE_MERGE_COST} * request.Count);
  paid.reward = outcome.Rewards;
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  CountAction(asking.tables, account, Action::PetMerge, {.amount = request.Count});
  return ErrorCode::Success;
}

std::vector<eItemType> PiecesOfRarity(const DataTables& tables, eEquipmentRarity rarity) {
  std::vector<eItemType> pieces;
  for (const cPetBase& row : tables.Pet_DataTable.PetBase) {
    // Reading only grade 0 rows avoids going through a pet once per grade. The search below drops
    // a piece that two pets share, which would otherwise be added twice in MergesOfRarity.
    if (row.PetGradeLevel != 0 || row.EquipmentRarity != rarity) continue;
    if (std::ranges::count(pieces, row.ConsumItemType) == 0) pieces.push_back(row.ConsumItemType);
  }
  return pieces;
}

int MergesOfRarity(const DataTables& tables, const Account& account, eEquipmentRarity rarity) {
  int64_t total = 0;
  // Pieces of different pets are pooled before the division: at a cost of 10, holdings of 7 and 8
  // make one merge together, though neither would alone.
  for (const eItemType piece : PiecesOfRarity(tables, rarity)) total += ItemAmount(account, piece);
  return static_cast<int>(std::min<int64_t>(total / GameConst::PET_PIECE_MERGE_COST, 1'000'000));
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqPetPieceMergeAll& request) {
  std::set<eEquipmentRarity> seen;
  if (request.MergeRarity.empty()) return ErrorCode::InvalidRequest;
  for (const eEquipmentRarity rarity : request.MergeRarity) {
    // A repeated rarity would have the same pieces counted twice in Apply's total. One rarity
    // without a single merge fails the whole request.
    if (!seen.insert(rarity).second || MergesOfRarity(asking.tables, account, rarity) < 1) {
      return ErrorCode::InvalidRequest;
    }
  }
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqPetPieceMergeAll& request,
                const RspPetPieceMergeAll& outcome, Paid& paid) {
  if (const ErrorCode verdict = Check(asking, account, request); verdict != ErrorCode::Success) return verdict;
  int merges = 0;
  // All merges are counted before the first piece goes, since MergesOfRarity reads the present
  // holdings.
  for (const eEquipmentRarity rarity : request.MergeRarity) merges += MergesOfRarity(asking.tables, account, rarity);
  if (std::ssize(outcome.Rewards.ItemRewards) != merges) return ErrorCode::InvalidRequest;
  for (const eEquipmentRarity rarity : request.MergeRarity) {
    // What is owed is fixed before this rarity's pieces are drained. At a cost of 10 with 7 and 8
    // pieces, 10 are owed: 7 come from the first pet and 3 from the second, leaving 5.
    int64_t owed = int64_t{MergesOfRarity(asking.tables, account, rarity)} * GameConst::PET_PIECE_MERGE_COST;
    for (const eItemType piece : PiecesOfRarity(asking.tables, rarity)) {
      const int64_t taken = std::min(owed, ItemAmount(account, piece));
      Consume(account, piece, taken);
      owed -= taken;
      if (owed == 0) break;
    }
  }
  paid.reward = outcome.Rewards;
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  CountAction(asking.tables, account, Action::PetMerge, {.amount = merges});
  return ErrorCode::Success;
}

ErrorCode Check(const Asking& asking, const Account& account, const ReqGetPetReward& request) {
  std::set<int> asked;
  for (const int id : request.PetRewardIdx) {
    const cPetSetReward* step = asking.tables.Pet_DataTable.PetSetReward.Find(&cPetSetReward::PetRewardIDX, id);
    // Check records no claim, so an id sent twice would still look claimable the second time; the
    // set catches it.
    if (!step || !asked.insert(id).second) return ErrorCode::InvalidRequest;
    const auto open = ClaimablePetRewards(asking.tables, account, step->PetISetRewardGroupIDX);
    if (std::ranges::count(open, id) == 0) return ErrorCode::InvalidRequest;
  }
  return ErrorCode::Success;
}

ErrorCode Apply(const Asking& asking, Account& account, const ReqGetPetReward& request, Paid& paid) {
  if (const ErrorCode verdict = Check(asking, account, request); verdict != ErrorCode::Success) return verdict;
  const auto& steps = asking.tables.Pet_DataTable.PetSetReward;
  for (const int id : request.PetRewardIdx) {
    account.sPetRewardData.push_back(id);
    // Check has found a row for each id, so the result of Find is used without a null test. The
    // rewards of all steps gather in one bundle that is credited once after the loop.
    AppendFixReward(asking.tables, paid.reward, steps.Find(&cPetSetReward::PetRewardIDX, id)->RewardIDX);
  }
  paid.credited = CreditReward(asking.tables, account, paid.reward);
  return ErrorCode::Success;
}

}  // namespace rules
