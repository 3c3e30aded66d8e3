// The widgets that draw one item, and the records that they are bound to.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "ui/slots/button_slots.h"

// A level, amount or grade of -1 is not shown.
struct ItemSlotData {
  int level = -1;
  int64_t amount = -1;
  int grade = -1;  // a key of the "ETC" texts
  // Drawn when `itemType` is `IT_None`.
  Sprite icon{};
  Sprite rarity{};
  eItemType itemType = eItemType::IT_None;
  int star = 0;
  bool gradeTop = false;
};

// An item with those of its figures that the template switches on: `use-grade`, `use-level`, `use-count`, `use-star`
// and `use-vari-text`, which sizes the amount to the slot. An unknown item hides it.
class ItemSlot : public ImageSlotUI<ItemSlotData> {
 public:
  struct Setting {
    bool useGrade = false;
    bool useLevel = false;
    bool useCount = false;
    bool useStar = false;
    bool useVariText = false;
  };

  void Configure(const Attributes& attributes) override;
  void UpdateUI() override;
  // Takes over the level, grade, amount and stars.
  void ChangeValue(const ItemSlotData& value);
  // Plays the reveal effect, in the slots that have one.
  virtual void Action() {}

 protected:
  void InitUI() override;

 private:
  void DrawAmount();

  OPTIONAL_WIDGET(Text, levelText);
  OPTIONAL_WIDGET(Text, gradeTText);
  OPTIONAL_WIDGET(Text, gradeBText);
  OPTIONAL_WIDGET(Text, amountText);
  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  OPTIONAL_WIDGET(Node, petPiece);
  OPTIONAL_WIDGET(Node, startObj);  // its children are the stars
  Setting setting;
};

// Flashes when it is revealed.
class ItemEffectSlot : public ItemSlot {
 public:
  void Action() override;

 private:
  void OnEnable() override { effect->SetActive(false); }

  WIDGET(Node, effect);
};

// Flies to `targetPos` (in screen pixels), joins `parent` and flashes there.
class ItemAnimSlot : public ItemSlot {
 public:
  void Action() override;

  Vec2 targetPos;
  Ref<Node> parent;

 private:
  Routine Fly();

  WIDGET(Node, effect);
};

// An item that can be chosen.
class ItemButton : public ButtonSlotUI<ItemSlotData> {
 public:
  void SetAction(std::function<void(eItemType, int)> action);
  void SetSelect(bool value) { Show(selectObj, value); }

 private:
  void InitUI() override;

  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  OPTIONAL_WIDGET(Node, selectObj);
};

// How much of an item the player holds; a tap explains the item. The template may name it with `item`. Its screen
// calls `UpdateUI` whenever the amount may have changed.
class ResourceSlot : public ButtonSlotUI<eItemType> {
 public:
  void Configure(const Attributes& attributes) override;
  void UpdateUI() override;

  bool isStop = false;  // taps are ignored

 private:
  void OnCreate() override;
  void InitUI() override;
  void OpenPopup(eItemType item) const;

  WIDGET(Image, iconImage);
  WIDGET(Text, amountText);
  eItemType setItem = eItemType::IT_None;
};
