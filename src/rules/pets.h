// Raising the grades of pets.
#pragma once

#include "protocol/messages/ids.h"
#include "rules/account.h"

inline namespace ServerCore {
struct ReqPetGradeUp;
struct ReqGetPetReward;
struct ReqPetPieceMerge;
struct RspPetPieceMerge;
struct ReqPetPieceMergeAll;
struct RspPetPieceMergeAll;
}  // namespace ServerCore

inline namespace nDataTables {
struct cPetBase;
}  // namespace nDataTables

namespace rules {

struct Asking;
struct Paid;

// The row of a pet at a grade; null when it has none.
const cPetBase* PetGradeRow(const DataTables& tables, eItemType pet, int grade);
// The highest grade that a pet's rows reach.
int TopPetGrade(const DataTables& tables, eItemType pet);
// An owned pet below its top grade, with the pieces that the step costs.
bool CanRaisePet(const DataTables& tables, const Account& account, eItemType pet);

// The grade-up's checks, which the client makes before sending, since it applies the change only on the reply.
ErrorCode Check(const Asking& asking, const Account& account, const ReqPetGradeUp& request);
// Raises an owned pet by a grade for its pieces; the new grade's option slots are added empty.
ErrorCode Apply(const Asking& asking, Account& account, const ReqPetGradeUp& request);

// The pet whose pieces these are; null for an item that is no pet's piece.
const cPetBase* PetOfPiece(const DataTables& tables, eItemType piece);
// Merges of a pet's pieces, each taking the merge cost; the server draws what each one yields.
ErrorCode Check(const Asking& asking, const Account& account, const ReqPetPieceMerge& request);
// The pieces of a merge, which the client takes as it asks and gives back when the reply comes, before the reply's
// outcome is applied.
ErrorCode Reserve(const Asking& asking, Account& account, const ReqPetPieceMerge& request);
void GiveBack(const Asking& asking, Account& account, const ReqPetPieceMerge& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqPetPieceMerge& request,
                const RspPetPieceMerge& outcome, Paid& paid);

// The piece items of the pets of a rarity, in table order, and how many merges all their pieces make.
std::vector<eItemType> PiecesOfRarity(const DataTables& tables, eEquipmentRarity rarity);
int MergesOfRarity(const DataTables& tables, const Account& account, eEquipmentRarity rarity);
// Every merge that the pieces of the rarities sent allow, each rarity's pieces drained pet by pet in table order;
// the server draws what each merge yields, one reward entry a merge.
ErrorCode Check(const Asking& asking, const Account& account, const ReqPetPieceMergeAll& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqPetPieceMergeAll& request,
                const RspPetPieceMergeAll& outcome, Paid& paid);

// Claims the reward steps of pet sets that every member's grade has earned, each once, and pays their fixed rewards.
// An empty list claims nothing and is no fault. The client checks before sending.
ErrorCode Check(const Asking& asking, const Account& account, const ReqGetPetReward& request);
ErrorCode Apply(const Asking& asking, Account& account, const ReqGetPetReward& request, Paid& paid);

}  // namespace rules
