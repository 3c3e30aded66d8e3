// "Exchange_Popup_UI": trades companion growth stones of one grade for those of another, with a way to the summons.
#pragma once

#include "account/listeners.h"
#include "account/shop/shop_model.h"
#include "engine/widgets/widgets.h"
#include "screens/collection/summon_popup.h"
#include "screens/widgets/widget_pool.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

// One side of an exchange: an item and its amount.
struct StoneSide {
  Ref<Image> iconImage;
  Ref<Image> rarityImage;
  Ref<Text> amountText;
};

// What a row hands to the popup when it is selected; it holds the amounts of a single exchange,
// and the popup multiplies them by the chosen number.
struct StoneExchangeData {
  CommonItemData beforeItem;  // the paying stone, and the price of one exchange
  CommonItemData afterItem;   // the received item, and its amount for one exchange
  // The index that is passed on when buying; the item types alone do not name the goods.
  int goodsIdx = 0;
};

// One row: `data` is its goods, `idx` its place.
class StoneSlotUI : public ButtonSlotUI<int> {
 public:
  void UpdateUI() override;
  void SetSelect(std::function<void(const StoneExchangeData&, int)> action);
  const StoneExchangeData& itemData() const { return data_; }

 private:
  void InitUI() override;

  WIDGET(Image, beforeIcon);
  WIDGET(Image, beforeFrame);
  WIDGET(Image, afterIcon);
  WIDGET(Image, afterFrame);
  WIDGET(Text, afterAmount);
  WIDGET(Text, beforeName);
  WIDGET(Text, amountText);
  // Filled by InitUI only when the goods resolve, so it is meaningful only while the row is shown.
  StoneExchangeData data_;
};

class StoneExchangeVC : public PopupUIBase, public IBuyable {
 public:
  // SelectTab ignores None.
  enum class StoneType { None, CompanionGrade, CompanionSkill };

  void OpenUI() override;
  void CloseUI() override;
  void InitUI() override { Refresh(); }
  void OnLanguage() override { ShowTitle(); }

  // The lock brackets a purchase: while it is on, selecting, buying and closing do nothing.
  void OnLock(bool locked) override { serverDelay = locked; }
  void OnClose() override {}
  void OnRespon(bool, bool) override {}

  void OnClickTab(int idx);
  // True takes one exchange off, false adds one.
  void OnClickAmount(bool left);
  // True goes to a single exchange, false to the most that can be paid for.
  void OnClickMin(bool left);
  void OnClickExchange();
  void OpenSummon();
  void OpenFinance();

 private:
  void OnCreate() override;
  void OnEnable() override { isEnd = true; }
  void OnDestroy() override;
  void SelectTab(StoneType type, int idx);
  void InitList(const std::vector<int>& goods);
  void SelectItem(const StoneExchangeData& data, int idx);
  // `max` is the affordable count, or negative to have it worked out.
  void CheckButton(int max);
  int Affordable() const;
  void ShowAmounts();
  void ShowTitle();
  void Refresh();

  WIDGET_LIST(Node, tabMark);
  WIDGET(Text, titleText);
  WIDGET(Image, beforeIcon);
  WIDGET(Image, beforeFrame);
  WIDGET(Text, beforeAmount);
  WIDGET(Image, afterIcon);
  WIDGET(Image, afterFrame);
  WIDGET(Text, afterAmount);
  WIDGET(Text, amountText);
  WIDGET(Button, minButton);
  WIDGET(Button, maxButton);
  WIDGET(Button, minusButton);
  WIDGET(Button, plusButton);
  WIDGET(Button, exchangeButton);
  WIDGET(Node, exchangeVovDot);
  WIDGET(Node, emptyText);
  WIDGET(Node, listContent);

  WidgetPool<StoneSlotUI> itemList{listContent, "ExchangeRow"};
  // Goods indexes in table order, filled once in OnCreate.
  std::vector<int> growhStoneList;
  std::vector<int> skillStoneList;
  StoneType shownType = StoneType::CompanionGrade;
  // The number of exchanges, not of stones: at a price of 10, a value of 3 spends 30.
  int consume = 1;
  // The price of one exchange, in consumeItem; 0 until a row has been selected.
  int price = 0;
  eItemType consumeItem{};
  int afterPerExchange = 0;
  int goodsIdx = 0;
  int prevTab = 0;
  int prevItem = 0;
  // False only while OpenSummon closes the popup, which makes CloseUI drop the close action.
  // Enabling sets it back.
  bool isEnd = true;
  // Registered in OnCreate and withdrawn in OnDestroy, as it holds a pointer to this popup.
  RewardUpdates watch{[this] { Refresh(); }};
};
