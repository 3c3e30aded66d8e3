// The player's own profile: the portrait, frame and title that others see, and the quests that earn them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/localizer.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

// One entry of a page: the starting item of its kind, or the item that a quest earns.
struct ProfileEntry {
  eItemType data{};
  int questIdx = -1;  // -1 for the starting item
  std::string icon;
  std::string rarity;
  int str = 0;             // the item's name, for titles
  bool divide = false;     // an entry of the portrait page
  std::string rewardIcon;  // the quest's second reward, empty when there is none
  int rewardAmount = 0;
};

// A portrait or frame when it has images, else a title by name; locked until its quest is done.
class ProfileSlot : public ScrollButtonSlot<ProfileEntry> {
 public:
  void InitUI() override;
  void UpdateUI() override;
  void SetEquip(bool value) { equip->SetActive(value); }

 private:
  void SetLock(bool value) const {
    if (lockImage) lockImage->node()->SetActive(value);
  }

  OPTIONAL_WIDGET(Image, iconImage);
  OPTIONAL_WIDGET(Image, lockImage);
  OPTIONAL_WIDGET(Image, rarityImage);
  OPTIONAL_WIDGET(Localizer, nameText);
  WIDGET(Node, equip);
};

class ProfileScroll : public mirel::InfiniteGridScroll<ProfileEntry> {
 public:
  using Data = ProfileEntry;

  // Moves the selection mark to the entry.
  void SlotActive(eItemType data, int idx);

 private:
  void UpdateSlotIdx(ScrollSlot<ProfileEntry>& slot, int idx) override;

  eItemType prevItem{};
};

// "CHANGE_PROFILE_UI_Panel": three pages (portraits, frames, titles), each with its starting item and the items of
// its quests; a quest done is claimed here, and an owned item equipped.
class ProfileVC : public PopupUIBase, public IEvent, public IQuestable, public IEnable {
 public:
  static ProfileVC* Open();

  void OpenUI() override;
  void OnClickPanel(int page);
  void SelectIcon(const ProfileEntry& data, int idx);
  void SelectTitle(const ProfileEntry& data, int idx);
  void OnClickEquip();
  void OnClickGetReward();
  void OnClickAllReward();

  void OnEvent() override;
  void OnLock(bool value) override { serverDelay = value; }
  void OnEnabled(bool value) override;

 private:
  static constexpr int kPages = 3;

  void OnCreate() override;
  void Initialize();
  void CalcQuest(int idx);
  void CheckAllButotn();
  void SelectItem(const ProfileEntry& data, int idx);
  void ShowPage(bool scroll);
  void OnLanguage() override;

  WIDGET(ProfileScroll, iconScroll);
  WIDGET(ProfileScroll, textScroll);
  WIDGET(Text, conditionText);
  WIDGET(Node, rewardPanel);
  WIDGET(Image, rewardImage);
  WIDGET(Text, amountText);
  WIDGET(Button, rewardButton);
  WIDGET(Node, rewardRecved);
  WIDGET(Node, rewardVovDot);
  WIDGET(Button, equipButton);
  WIDGET(Button, allButton);
  WIDGET(Node, allVovDot);
  WIDGET_LIST(Node, panelObj);
  WIDGET_LIST(Node, tabObj);
  WIDGET_LIST(Node, vovDotObj);

  int curQuestIdx = -1;
  int curPage = 0;
  std::array<int, kPages> prev{-1, -1, -1};
  std::array<eItemType, kPages> cur{};
  std::vector<ProfileEntry> profileData;
  std::vector<ProfileEntry> frameData;
  std::vector<ProfileEntry> titleData;
  std::array<std::vector<int>, kPages> questList;
};
