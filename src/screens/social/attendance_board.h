// The attendance boards: one slot a day, with the day's rewards and whether it is locked, ready or claimed.
#pragma once

#include <vector>

#include "account/listeners.h"
#include "engine/animation/figure.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/records/items.h"
#include "screens/widgets/item_slots.h"
#include "ui/popups/popup_base.h"

struct AttendanceData {
  enum class State { InActive = 0, Active = 1, Receive = 2 };

  int days = 0;
  std::vector<CommonItemData> reward;
  State state = State::InActive;
};

// One reward of a day. An item that is owned once shows its picture without an amount.
class AttendanceRewardSlot : public ImageSlotUI<ItemSlotData> {
 public:
  void Set(bool received);

 protected:
  void InitUI() override;

 private:
  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Text, amountText);
  WIDGET(Node, ownImage);
  WIDGET(Node, recvImage);
  bool own = false;
};

// One day: its number and up to three rewards, as wide as the rewards that it shows.
class AttendanceSlot : public ImageSlotUI<AttendanceData> {
 public:
  void Configure(const Attributes& attributes) override;
  void RecvResult(AttendanceData::State state);
  void OnLanguage();
  void SetSlotWidth(int len);
  void AddSlotWidth(int n);
  // How many reward units the day takes.
  int units() const { return static_cast<int>(data.reward.size()); }

 protected:
  void InitUI() override;

 private:
  int UsedRewards() const;

  WIDGET(Localizer, dayLocal);
  WIDGET_LIST(AttendanceRewardSlot, rewards);
  float width = 101;
  int slotLen = 0;
};

// The hero beside the welcome board, wearing the costume that the board gives last, with the day that gives it. Its
// first child is what it shows, and that shows only while the welcome board is open. The first one made is kept.
class AttendanceModel : public Component {
 public:
  static AttendanceModel* Instance() { return InstanceOf<AttendanceModel>(); }

  void Enable(bool value);
  void OnLanguage();

 private:
  void OnCreate() override;
  void Dress();

  Ref<Node> obj;
  WIDGET(Figure, modelFigure);
  WIDGET(Localizer, modelDay);
  WIDGET(Localizer, modelName);
};

// "ATTENDANCE_UI_Panel" and "NEW_USER_ATTENDANCE_UI_Panel": a board of the days of one attendance type. The claim
// button claims every day that is ready in one request.
class AttendanceVC : public PopupUIBase, public IEnable {
 public:
  static constexpr int MAX_REWARD = 3;

  // Opens the board of that type. Null when it cannot be opened.
  static AttendanceVC* Open(eAttendanceType type);

  void Configure(const Attributes& attributes) override;
  void OpenUI() override;
  void CloseUI() override;
  void InitUI() override;
  void OnLanguage() override;
  void OnEnabled(bool value) override;
  void RecvReward();

  // The items shown for a fixed reward: the first three of its row.
  static std::vector<CommonItemData> GetReward(int idx);

  eAttendanceType type() const { return attendanceType; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Initialize();
  void LayOut(int shown);
  void ShowModel(bool value) const;
  bool welcome() const { return attendanceType == eAttendanceType::ADT_NewUserAttendance; }

  WIDGET(Localizer, nameLocal);
  WIDGET(Localizer, descriptionLocal);
  WIDGET(ScrollView, scroll);
  WIDGET_LIST(AttendanceSlot, slots);
  WIDGET_LIST(Node, slotLine);
  eAttendanceType attendanceType = eAttendanceType::ADT_None;
  int lineCount = 5;
};
