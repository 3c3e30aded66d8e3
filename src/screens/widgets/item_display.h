// The small rules by which items and rewards are shown.
#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "engine/widgets/image.h"
#include "foundation/tables/rows/items.h"
#include "protocol/messages/records/items.h"

// What a reward's key refers to: a fixed reward, every item of a random-fix reward, or a random reward.
enum class RewardType { None, Fix, FixRandom, Random };

namespace screens {

inline constexpr std::string_view kRewardSound = "Sound_Get_Reward";

bool IsPetPiece(eItemType item);
// Empty for an item without a grade.
std::string GradeText(const cItem& item);
void DrawItem(const cItem& item, Image& icon, Image& frame);

// Diamonds, mileage and free coins are written out in grouped digits, and the rest with a unit.
bool IsWrittenOut(eItemType item);
std::string AmountText(eItemType item, const BigInteger& amount);

// The experience, then the currencies, then the items. Entries without a type are left out.
std::vector<FinanceData> EntriesOf(const RewardData& reward);
// The same, with one entry for each type.
std::vector<FinanceData> MergedEntriesOf(const RewardData& reward);

// For a tap on an item's icon: the item explanation popup, or, for an item with no place to get it, which that popup
// does not show, a toast of its name and explanation. `IT_None` stands for guild medals, which are no item.
void ShowWhatItemIs(eItemType item);

// "2h 5m", or the minutes alone below an hour.
std::string HoursAndMinutes(int seconds);

}  // namespace screens
