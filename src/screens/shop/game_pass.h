// The game pass: ladders of pass quests, each step with a free reward and one that the pass opens.
#pragma once

#include <array>
#include <vector>

#include "account/listeners.h"
#include "account/shop/shop_model.h"
#include "screens/widgets/item_slots.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"

inline namespace nDataTables {
struct cPassSystemAttribute;
}

// A step of the ladder: the free quest, the paid quest at the same place, and the pass goods.
using PassStep = std::array<int, 3>;

class PassQuestSlot : public ScrollSlot<PassStep> {
 public:
  void UpdateUI() override;
  // A claim button reports its quest and the step's row.
  void SetAction(std::function<void(int quest, int row)> action);

 private:
  void OnCreate() override;
  void InitUI() override;
  // One side of the step; `open` is false for the pass side of a pass not bought.
  void DrawSide(size_t side, bool open) const;

  WIDGET(Text, purposText);
  WIDGET(Text, purposValueText);
  WIDGET_LIST(ItemSlot, questSlot);
  WIDGET_LIST(Button, claimButton);
  WIDGET_LIST(Button, infoButton);  // over a claim not open: a tap says what the reward is
  WIDGET_LIST(Node, claimedMark);
  std::array<eItemType, 2> rewardItem{};
};

class PassQuestScroll : public mirel::InfiniteVerticalScroll<PassStep> {};

// A pass of the shown category.
class PassTabSlot : public Component {
 public:
  void Show(const cPassSystemAttribute& pass);

  WIDGET(Button, button);
  WIDGET(Image, iconImage);
  WIDGET(Text, passNameText);
  WIDGET(Node, selectObj);
  WIDGET(Node, vovDotImage);
  ePassSystemType type{};
};

// "PASS_UI_Panel".
class GamePassController : public PopupUIBase, public IQuestable, public IBuyable, public IEvent {
 public:
  struct QuestData {
    int packageIdx = 0;
    eQuestGroupType freeType{};
    eQuestGroupType paidType{};
    std::vector<int> freeList;
    std::vector<int> paidList;
    int titleType = 0;
  };
  struct Data {
    int ID = 0;
    std::vector<std::pair<ePassSystemType, QuestData>> passDic;
  };

  static constexpr int maxPassNum = 3;

  // Null until the pass has first been opened.
  static GamePassController* Instance() { return InstanceOf<GamePassController>(); }

  void OpenUI() override;
  void CloseUI() override;

  void OnClickTab(int idx);
  void SelectPassTab(ePassSystemType type, int idx);
  void SelectQuest(int questIdx, int row);
  void OnClickAcceptAll();
  void OnClickPurchase();

  void OnEvent() override;
  void OnLock(bool value) override { serverDelay = value; }
  void OnClose() override {}
  void OnRespon(bool bought, bool rep) override;
  // Shows or hides the glows, which other screens switch off while they cover the pass.
  void UIEffect(bool on);

  std::vector<int> clearList;  // quests of the shown pass that can be claimed now
  int lastIdx = -1;            // the step to scroll to

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void InputPass(const cPassSystemAttribute& pass);
  void CalcQuest();
  void UpdatePage();
  void RecvPassQuest();
  const QuestData* Shown() const;

  WIDGET_LIST(Image, passTypeTab);  // titled by the template: levels, stages and specials
  WIDGET_LIST(Node, passVovDot);
  WIDGET_LIST(PassTabSlot, passTabList);
  WIDGET(PassQuestScroll, questScroll);
  WIDGET(Button, acceptAllButton);
  WIDGET(Node, acceptAllVovDot);
  WIDGET(Text, passPurposText);
  WIDGET(Text, passCurText);
  WIDGET(Text, packageNameText);
  WIDGET(Text, mileageAmount);
  WIDGET(Text, packageInfoText);
  WIDGET(Text, limitText);
  WIDGET(Text, costText);
  WIDGET(Image, costImage);
  WIDGET(Image, passImage);
  WIDGET(Image, financeImage);
  WIDGET_LIST(ItemSlot, rewardSlot);
  WIDGET(Button, purchaseButton);
  WIDGET_LIST(Node, effectList);

  std::vector<Data> dataList;
  int curPassTab = 0;
  ePassSystemType curType{};
  int curPackage = 0;
  eQuestGroupType curGroupType{};
  int curPassSlot = 0;
  bool isScrollUpdate = false;
  bool isInit = false;
  bool awaitingQuests = false;  // the passes that the account has reached are being fetched
};
