/*
 * Draws an attendance board and keeps its days in step with the account's counts. Initialize joins
 * the table rows of one attendance type with the counts of checked and received days, stores the
 * result in the slots, and LayOut then wraps them into lines and initializes them. A claim goes
 * out through RecvReward, and OnEnabled repaints the states from the counts and ends the wait. The
 * welcome board also switches on a shared hero model, which dresses itself from the same reward
 * tables.
 */
#include "screens/social/attendance_board.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/templates/attributes.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/ui_rect.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "screens/widgets/item_display.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(AttendanceRewardSlot);
REGISTER_COMPONENT(AttendanceSlot);
REGISTER_COMPONENT(AttendanceVC);
REGISTER_COMPONENT(AttendanceModel);
REGISTER_ACTIONS(&AttendanceVC::RecvReward);

using State = AttendanceData::State;

namespace {

// Days up to ReceiveCount are claimed, and those after it up to CheckCount are ready. With
// CheckCount 5 and ReceiveCount 3, day 3 is Receive, days 4 and 5 are Active and day 6 is
// InActive.
State DayState(const AttendanceEventData& board, int day) {
  if (board.ReceiveCount >= day) return State::Receive;
  return board.CheckCount >= day ? State::Active : State::InActive;
}

}  // namespace

void AttendanceRewardSlot::InitUI() {
  const cItem* row = ItemDataModel::ItemTable(data.itemType);
  if (!row) {
    LogError(Format("테이블 에러 : {0}", data.itemType));
    return node()->SetActive(false);
  }
  screens::DrawItem(*row, *iconImage, *rarityImage);
  // Ownership is read once here and kept in `own`, because Set later chooses its mark by it.
  own = ItemDataModel::IsOwnItem(data.itemType);
  iconImage->node()->SetActive(!own);
  ownImage->SetActive(own);
  recvImage->SetActive(false);
  // Copies the sprite that DrawItem has just put on the icon, so this has to come after the
  // drawing.
  if (Image* owned = ownImage->Get<Image>()) owned->SetSprite(iconImage->sprite());
  amountText->SetText(own ? "" : String_Script::Format(STRING_FORMAT::INTEGER_1, data.amount));
  SetActive(false);
}

// An owned item shows its claim through `recvImage`, while other items use the active look of the
// slot itself.
void AttendanceRewardSlot::Set(bool received) {
  if (own) return recvImage->SetActive(received);
  SetActive(received);
}

// The width of one reward unit; a template without the attribute keeps the default.
void AttendanceSlot::Configure(const Attributes& attributes) { width = attributes.GetFloat("unit-width", width); }

void AttendanceSlot::InitUI() {
  dayLocal->SetLocalize("UI", ui_text::kAttendanceDayText, data.days);
  const int used = UsedRewards();
  // Rewards without a widget are not drawn, and widgets without a reward are hidden by the loop
  // below.
  for (int i = 0; i < used; ++i) {
    const CommonItemData& item = data.reward[i];
    rewards[i]->Initialize(ItemSlotData{.amount = item.Amount, .itemType = item.ItemType}, i);
    rewards[i]->node()->SetActive(true);
  }
  for (int i = used; i < CountOf(rewards); ++i) rewards[i]->node()->SetActive(false);
  // Comes last because initializing a reward slot clears its marks, and this call sets them again
  // from the state.
  RecvResult(data.state);
}

void AttendanceSlot::OnLanguage() { dayLocal->OnChangeLanguage(); }

int AttendanceSlot::UsedRewards() const { return std::min(CountOf(rewards), CountOf(data.reward)); }

// Stores the state as well as showing it, so a later InitUI on the same data paints the same
// marks.
void AttendanceSlot::RecvResult(State state) {
  data.state = state;
  for (int i = 0; i < UsedRewards(); ++i) {
    rewards[i]->Set(state == State::Receive);
    rewards[i]->SetVovDot(state == State::Active);
  }
  SetActive(state == State::Receive);
  SetVovDot(state == State::Active);
}

// Remembers the length in units, which AddSlotWidth takes as its base.
void AttendanceSlot::SetSlotWidth(int len) {
  UiRect::Of(*node()).SetWidth(width * static_cast<float>(len));
  slotLen = len;
}

// Widens from the stored length without changing it, so repeated calls do not add up. With a unit
// of 101 and a length of 2, adding 1 gives 303.
void AttendanceSlot::AddSlotWidth(int n) { UiRect::Of(*node()).SetWidth(width * static_cast<float>(slotLen + n)); }

void AttendanceModel::OnCreate() {
  // A copy that fails to claim the place of the instance stops here, with `obj` unset and nothing
  // hidden or dressed.
  if (!ClaimInstance(this)) return;
  obj = node()->child(0);
  obj->SetActive(false);
  Dress();
}

void AttendanceModel::Enable(bool value) { obj->SetActive(value); }

void AttendanceModel::OnLanguage() {
  modelDay->OnChangeLanguage();
  modelName->OnChangeLanguage();
}

// The last costume of the welcome board, on the day that gives it. Without one the hero stands as the template has him,
// with no caption.
void AttendanceModel::Dress() {
  const cItem* prize = nullptr;
  int day = 0;
  for (const cAttendanceReward& row : Tables().Attendance_DataTable.AttendanceReward) {
    if (row.AttendanceType != eAttendanceType::ADT_NewUserAttendance) continue;
    const cFixReward* reward = Tables().Reward_DataTable.FixReward.Find(&cFixReward::RewardIDX, row.RewardIDX);
    if (!reward) continue;
    for (const ItemCount& pair : reward->RewardItem) {
      const cItem* item = ItemDataModel::ItemTable(pair.Item);
      // Only a costume that the figure has a skin for can be the prize. Other rewards leave an
      // earlier find in place.
      if (!item || item->ItemGroupType != eItemGroupType::IGT_Costume || !Figure::HasSkin(EnumName(pair.Item)))
        continue;
      // The search goes on after a match, so the last fitting row in table order wins, and `day`
      // always belongs to the same row as `prize`.
      prize = item;
      day = row.AttendanceDay;
    }
  }
  modelDay->node()->SetActive(prize != nullptr);
  modelName->node()->SetActive(prize != nullptr);
  if (!prize) return;
  modelFigure->SetSkin(EnumName(prize->ItemType));
  modelDay->SetLocalize("UI", ui_text::kAttendanceDayText, day);
  modelName->SetLocalize("ITEM", prize->ItemName);
}

// Both panels are run by this class; the template's `attendance-type` tells each one which days to
// show.
AttendanceVC* AttendanceVC::Open(eAttendanceType type) {
  const PopupEnum board = type == eAttendanceType::ADT_NewUserAttendance ? PopupEnum::NEW_USER_ATTENDANCE_UI_Panel
                                                                         : PopupEnum::ATTENDANCE_UI_Panel;
  return PopupUIManager::OpenUI<AttendanceVC>(board);
}

void AttendanceVC::Configure(const Attributes& attributes) {
  PopupUIBase::Configure(attributes);
  attendanceType = static_cast<eAttendanceType>(attributes.GetInt("attendance-type"));
  lineCount = attributes.GetInt("line-count", lineCount);
}

void AttendanceVC::OnCreate() {
  // Registers the board under its type, so `attendanceType` must have been read from the template
  // by now. OnDestroy clears the entry under the same type.
  DataModelManager::Instance().SetAttendance(attendanceType, this);
  Initialize();
}

void AttendanceVC::OnDestroy() { DataModelManager::Instance().SetAttendance(attendanceType, nullptr); }

void AttendanceVC::OpenUI() {
  PopupUIBase::OpenUI();
  ShowModel(true);
  // The counts may have moved while the board was closed, so the states are read again on each
  // opening.
  OnEnabled(true);
}

void AttendanceVC::CloseUI() {
  PopupUIBase::CloseUI();
  ShowModel(false);
}

void AttendanceVC::ShowModel(bool value) const {
  AttendanceModel* model = AttendanceModel::Instance();
  if (model && welcome()) model->Enable(value);
}

// The account was replaced under the board.
void AttendanceVC::InitUI() { Initialize(); }

void AttendanceVC::OnLanguage() {
  nameLocal->OnChangeLanguage();
  descriptionLocal->OnChangeLanguage();
  for (const auto& slot : slots) slot->OnLanguage();
  if (AttendanceModel* model = AttendanceModel::Instance(); model && welcome()) model->OnLanguage();
}

// Empty entries are skipped without leaving a gap: an item, IT_None and another item give two
// results. An unknown index gives an empty list, and the day then takes no units.
std::vector<CommonItemData> AttendanceVC::GetReward(int idx) {
  std::vector<CommonItemData> items;
  const cFixReward* row = Tables().Reward_DataTable.FixReward.Find(&cFixReward::RewardIDX, idx);
  if (!row) return items;
  for (int i = 0; i < MAX_REWARD; ++i) {
    const ItemCount& pair = row->RewardItem[i];
    if (pair.Item != eItemType::IT_None) items.push_back({pair.Item, pair.Count});
  }
  return items;
}

void AttendanceVC::Initialize() {
  const cAttendanceData* row =
      Tables().Attendance_DataTable.AttendanceData.Find(&cAttendanceData::AttendanceType, attendanceType);
  // A type without a table row has nothing to show, so the wait for a claim is dropped and the
  // board closes.
  if (!row) {
    serverDelay = false;
    return CloseUI();
  }
  nameLocal->SetLocalize("NAME", row->NameString);
  descriptionLocal->SetLocalize("EXPLAIN", row->ExplainString);

  const auto board = DataModelManager::GetAttendanceData(attendanceType);
  int shown = 0;
  for (const cAttendanceReward& day : Tables().Attendance_DataTable.AttendanceReward) {
    if (day.AttendanceType != attendanceType) continue;
    // Days beyond the number of slot widgets are left out, in table order.
    if (shown == CountOf(slots)) break;
    slots[shown]->data = {day.AttendanceDay, GetReward(day.RewardIDX), DayState(*board, day.AttendanceDay)};
    ++shown;
  }
  LayOut(shown);
}

// Lines of `lineCount` units; a day takes a unit for each of its rewards, and one that does not fit the line starts
// the next, the line before it widening its last day to fill the room that is left.
void AttendanceVC::LayOut(int shown) {
  int used = 0;
  int line = 0;
  for (int i = 0; i < shown; ++i) {
    AttendanceSlot& slot = *slots[i];
    const int units = slot.units();
    // With lines of 5 and days of 2, 2 and 2 units, the third would reach 6. The second day is
    // widened by 1 to fill the line, and the third starts the next. The test on `used` lets a day
    // wider than a whole line stay on an empty one.
    if (used > 0 && used + units > lineCount) {
      slots[i - 1]->AddSlotWidth(lineCount - used);
      // Stops at the last line widget, where the remaining days then gather.
      line = std::min(line + 1, CountOf(slotLine) - 1);
      used = 0;
    }
    slot.node()->SetParent(slotLine[line].get());
    slot.node()->SetActive(true);
    slot.Initialize(slot.data, i);
    slot.SetSlotWidth(units);
    used += units;
    // A line filled exactly is left at once, with no day to widen. The next line is begun only if
    // another day follows, or an empty one would be shown at the end.
    if (used >= lineCount && i + 1 < shown) {
      used = 0;
      line = std::min(line + 1, CountOf(slotLine) - 1);
    }
  }
  for (int i = shown; i < CountOf(slots); ++i) slots[i]->node()->SetActive(false);
  for (int i = 0; i < CountOf(slotLine); ++i) slotLine[i]->SetActive(i <= line);
  // `line` counts from zero, so scrolling starts with the fifth line.
  scroll->vertical = line > 3;
  scroll->SetOffset({0, 0});
}

void AttendanceVC::RecvReward() {
  // Stops a second tap from sending the claim twice; OnEnabled clears the flag.
  if (serverDelay) return;
  serverDelay = true;
  DataModelManager::Instance().SendAttendance(attendanceType, this);
}

// With true it repaints the shown days up to CheckCount, and later days keep their state. With
// CheckCount 4 and ReceiveCount 2, days 1 and 2 turn claimed and days 3 and 4 ready. With false it
// only ends the wait.
void AttendanceVC::OnEnabled(bool value) {
  if (value) {
    const auto board = DataModelManager::GetAttendanceData(attendanceType);
    for (const auto& slot : slots) {
      if (!slot->node()->active() || slot->data.days > board->CheckCount) continue;
      slot->RecvResult(slot->data.days <= board->ReceiveCount ? State::Receive : State::Active);
    }
  }
  serverDelay = false;
}
