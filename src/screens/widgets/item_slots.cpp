/*
 * Draws single items in several forms: a plain slot, slots with a reveal effect, a button to
 * choose an item and a counter of what the player holds. InitUI draws what depends on the item
 * itself, and UpdateUI redraws the figures that may change later. In ItemSlot the template's
 * settings decide which figures are drawn, and Configure has to read them before the first draw.
 */
#include "screens/widgets/item_slots.h"

#include <algorithm>

#include "account/item_model.h"
#include "base/numbers.h"
#include "engine/templates/attributes.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "openers/hud.h"
#include "screens/widgets/item_display.h"
#include "ui/hub/ui_manager.h"

REGISTER_COMPONENT(ItemSlot);
REGISTER_COMPONENT(ItemEffectSlot);
REGISTER_COMPONENT(ItemAnimSlot);
REGISTER_COMPONENT(ItemButton);
REGISTER_COMPONENT(ResourceSlot);

namespace {

// Switching off first makes an effect that is already active start again, since movements start
// when their widget is shown.
void Restart(Node& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

// Where a lock or marker is a picture, it takes the item's shape.
void ShapeLike(const Node* decoration, Sprite icon) {
  if (Image* image = decoration ? decoration->Get<Image>() : nullptr) image->SetSprite(icon);
}

}  // namespace

// A setting also promises that its label exists: UpdateUI writes to the optional widgets of an
// enabled figure without checking them. `use-vari-text` has an effect only together with
// `use-count`, because DrawAmount does the sizing.
void ItemSlot::Configure(const Attributes& attributes) {
  setting = {.useGrade = attributes.GetBool("use-grade"),
             .useLevel = attributes.GetBool("use-level"),
             .useCount = attributes.GetBool("use-count"),
             .useStar = attributes.GetBool("use-star"),
             .useVariText = attributes.GetBool("use-vari-text")};
}

void ItemSlot::InitUI() {
  Show(petPiece, screens::IsPetPiece(data.itemType));
  // Without an item the slot shows the sprites bound to it, and the grade and amount stay as
  // given.
  if (data.itemType == eItemType::IT_None) {
    iconImage->SetSprite(data.icon);
    rarityImage->SetSprite(data.rarity);
    return UpdateUI();
  }
  const cItem* row = ItemDataModel::ItemTable(data.itemType);
  if (!row) return node()->SetActive(false);

  screens::DrawItem(*row, *iconImage, *rarityImage);
  ShapeLike(lockImage, iconImage->sprite());
  ShapeLike(activeObj, iconImage->sprite());
  // The table's grade replaces the bound one, except for currencies and items without a grade.
  if (row->ItemGroupType != eItemGroupType::IGT_Finance && row->ItemGrade != 0) data.grade = row->ItemGrade;
  // Comes after the grade is taken from the table, so that -1 wins and both grade and amount stay
  // blank.
  if (ItemDataModel::IsOwnItem(data.itemType)) {
    data.grade = -1;
    data.amount = -1;
  }
  UpdateUI();
}

void ItemSlot::UpdateUI() {
  if (setting.useLevel) levelText->SetText(data.level >= 0 ? Localize::Format("UI", 27, data.level) : "");
  if (setting.useGrade) {
    // Both grade labels are written each time, so a slot that is used again cannot show a grade at
    // the top and the bottom at once.
    const std::string grade = data.grade >= 0 ? Localize::Format("ETC", data.grade) : "";
    gradeTText->SetText(data.gradeTop ? grade : "");
    gradeBText->SetText(data.gradeTop ? "" : grade);
  }
  if (setting.useCount) DrawAmount();
  if (setting.useStar) {
    // With a star count of 3 the first three children are shown and the rest hidden.
    for (int i = 0; i < startObj->child_count(); ++i) startObj->child(i)->SetActive(i < data.star);
  }
}

void ItemSlot::DrawAmount() {
  if (data.amount < 0) {
    amountText->SetText("");
  } else if (data.itemType == eItemType::IT_None) {
    amountText->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, data.amount));
  } else {
    amountText->SetText(screens::AmountText(data.itemType, data.amount));
  }
  if (!setting.useVariText) return;
  constexpr float kLeastSize = 18;
  constexpr float kLeastWidth = 90;
  // The size grows by 0.3 for each unit of width above 90, rounded down: a width of 140 gives 18 +
  // 15 = 33, and 90 or less gives 18.
  amountText->SetFontSize(kLeastSize + std::floor(std::max(node()->rect()->width() - kLeastWidth, 0.f) * 0.3f));
}

// The item, its sprites and the grade's position stay as bound. InitUI does not run again, so the
// given grade and amount are shown even where it had blanked them.
void ItemSlot::ChangeValue(const ItemSlotData& value) {
  data.level = value.level;
  data.grade = value.grade;
  data.amount = value.amount;
  data.star = value.star;
  UpdateUI();
}

// The effect is a square sized from the slot's current width, so a slot 100 wide gets one of 220.
void ItemEffectSlot::Action() {
  const float side = 2.2f * node()->rect()->width();
  effect->rect()->SetSize({side, side});
  Restart(*effect);
}

void ItemAnimSlot::Action() { StartRoutine(Fly()); }

// The flight takes about 0.29 seconds whatever the distance, as progress gains 3.5 a second. Both
// `targetPos` and `parent` must be set before Action.
Routine ItemAnimSlot::Fly() {
  constexpr float kTripsASecond = 3.5f;
  const Vec2 start = node()->rect()->ScreenPoint();
  for (float progress = 0; progress < 1;) {
    // Capping at 1 makes the last step land exactly on the target.
    progress = std::min(progress + Clock::Delta() * kTripsASecond, 1.f);
    node()->rect()->SetScreenPoint(Mix(start, targetPos, progress));
    co_await NextFrame();
  }
  // The parent changes first, because the zero position is relative to it.
  node()->SetParent(parent);
  node()->local_position = {};
  Restart(*effect);
}

void ItemButton::SetAction(std::function<void(eItemType, int)> action) {
  // The item is read when the tap comes, so a button bound to another item reports the new one.
  SetIndexAction([this, action](int index) { action(data.itemType, index); });
}

void ItemButton::InitUI() {
  const cItem* row = data.itemType == eItemType::IT_None ? nullptr : ItemDataModel::ItemTable(data.itemType);
  if (!row) return node()->SetActive(false);
  screens::DrawItem(*row, *iconImage, *rarityImage);
  ShapeLike(activeObj, iconImage->sprite());
}

void ResourceSlot::Configure(const Attributes& attributes) { setItem = attributes.GetEnum("item", setItem); }

void ResourceSlot::OnCreate() {
  SetAction(ValueAction([this](eItemType item) { OpenPopup(item); }));
  // Without an item in the template, the slot waits for its screen to bind one.
  if (setItem != eItemType::IT_None) Initialize(setItem, 0);
}

void ResourceSlot::InitUI() {
  if (const cItem* row = ItemDataModel::ItemTable(data)) iconImage->SetSprite(row->ItemImg);
  UpdateUI();
}

// Asks the item model afresh and stores nothing, so the text is only as recent as the last call.
void ResourceSlot::UpdateUI() {
  amountText->SetText(ItemDataModel::GetItemAmountStr(data, ItemDataModel::GetItemAmount(data)));
}

void ResourceSlot::OpenPopup(eItemType item) const {
  if (!isStop) openers::Hud.ItemExplanation_Popup_Init(item);
}
