// Horizontal lists of items.
#pragma once

#include <string>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "ui/lists/infinite_scroll.h"

struct ScrollItemSlotData {
  eItemType itemType{};
  int64_t amount = 0;
};

// An item of the catalogue. A single one shows no amount. A tap says what it is.
class ScrollItemSlot : public ScrollSlot<ScrollItemSlotData> {
 public:
  void ShowWhatItIs() const;

 private:
  void InitUI() override;

  WIDGET(Text, gradeText);
  WIDGET(Text, amountText);
  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Node, petPiece);
};

class ImageItemScroll : public mirel::InfiniteHorizontalScroll<ScrollItemSlotData> {};

// Two sprites by name, the amount as it is to be shown, and the item that a tap names (none for guild medals).
struct RewardSlotData {
  std::string icon;
  std::string rarity;
  std::string amount;
  eItemType item = eItemType::IT_None;
};

// A reward that its screen has already put into pictures and words. A tap says what it is.
class RewardSlot : public ScrollSlot<RewardSlotData> {
 public:
  using ItemData = RewardSlotData;
  void ShowWhatItIs() const;

 private:
  void InitUI() override;

  WIDGET(Image, icon);
  WIDGET(Image, rarity);
  WIDGET(Text, amount);
};

class RewardScroll : public mirel::InfiniteHorizontalScroll<RewardSlot::ItemData> {};
