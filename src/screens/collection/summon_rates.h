// "SummonRate_Popup_UI": what a summon kind gives at a level, by rarity and by item, with the level's reward.
#pragma once

#include <map>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"

// Holds finished strings, so a slot that comes into view only copies them into its widgets and
// needs no table lookup or formatting.
struct SummonRateEntry {
  std::string icon;    // the item's sprite
  std::string rarity;  // its frame
  std::string rate;    // its chance
};

class SummonRateSlot : public ScrollSlot<SummonRateEntry> {
 private:
  void InitUI() override;

  WIDGET(Image, icon);
  WIDGET(Image, rarity);
  WIDGET(Text, rate);
};

class SummonDetailScroll : public mirel::InfiniteGridScroll<SummonRateEntry> {};

class RateSlot : public Component {
 public:
  void Initialize(eSummonRarityType rarity, float rate);

 private:
  WIDGET(Text, rarityText);
  WIDGET(Text, rateText);
};

class SummonRate_Popup_UI : public PopupUIBase {
 public:
  static void Open(eSummonSystemType kind, int level);

  void Initialize(eSummonSystemType kind, int level);
  void OnClickTab(bool left);
  void OnClickLevel(bool left);
  // Drawing again is enough: kind, level and tab stay as they are, and the stored entries hold
  // sprite names and digits, so rateDic needs no rebuild.
  void OnLanguage() override { InfoInit(); }

 private:
  void OnCreate() override;
  void InfoInit();
  void CheckButton();

  WIDGET(Text, summonTypeText);
  WIDGET_LIST(RateSlot, slotList);
  WIDGET(SummonDetailScroll, scroll);
  WIDGET_LIST(Node, tab);
  WIDGET_LIST(Node, ratePanel);
  WIDGET(Node, Detail_tab);
  WIDGET(Text, rewardText);
  WIDGET(Node, rewardPanel);
  WIDGET(Image, iconImage);
  WIDGET(Image, backImage);
  WIDGET(Text, countText);
  WIDGET(Text, descriptionText);
  WIDGET(Node, acquireObj);
  WIDGET(Node, leftButton);
  WIDGET(Node, rightButton);

  eSummonSystemType curType{};
  // For the kinds other than relics, Initialize and OnClickLevel keep this between 1 and maxLevel.
  int curLevel = 1;
  int maxLevel = 1;
  // Keyed by kind and level, relic kinds under level 1. OnCreate fills it and InfoInit only reads
  // it, giving the scroll a copy of the list.
  std::map<std::pair<eSummonSystemType, int>, std::vector<SummonRateEntry>> rateDic;
};
