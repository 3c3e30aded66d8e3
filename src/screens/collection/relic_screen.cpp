/*
 * Lists two families of relics as rows, sends their level-up attempts and sales to the server, and
 * redraws from the account after each answer. A press runs through the row's Step to UpgradeRelic,
 * and the reply comes back to Settled, which plays the result and redraws. A pending set and a
 * waiting flag for each family, together with the shared serverDelay, decide whether an attempt
 * may go out and whether held buttons stand still. A sale goes from OnClickSell through SellRelic
 * to the shop model, which answers through OnLock and OnRespon.
 */
#include "screens/collection/relic_screen.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/relics.h"
#include "account/shorthand.h"
#include "engine/scene/clock.h"
#include "engine/templates/attributes.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/group.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "screens/hooks.h"
#include "screens/hud/hooks.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/effect_text.h"
#include "screens/widgets/item_display.h"
#include "stats/hero.h"
#include "stats/rebuilds.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/toast.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(RelicSlot);
REGISTER_COMPONENT(RelicUIManager);
REGISTER_COMPONENT(RelicResultVC);
REGISTER_ACTIONS(&RelicSlot::OnClickSell, &RelicUIManager::OnClickTap, &RelicUIManager::OnClickRelicInfo);

namespace {

constexpr int kAntiquityLevel = 100;

std::string LockText(int key, int stage) {
  const cMainStage& row = Tables().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, stage);
  return Localize::Format("UI", key, row.ChapterIDX, row.ChapterStageIDX);
}

// Null when the table has no row for the level; UpdateUI relies on this to tell that no next level
// exists.
const cRelicLevelup* LevelRow(const rules::RelicFamily& family, eEffectType relic, int level) {
  for (const cRelicLevelup& row : family.levels(Tables()))
    if (row.EffectType == relic && row.RelicLv == level) return &row;
  return nullptr;
}

// The price of one sold copy, or nothing when the relic's item is not for sale.
std::optional<int64_t> CopyPrice(eItemType item) {
  // The price takes two lookups: the item leads to its shop goods, and the goods' type to the
  // amount for one copy. A gap in either leaves the sell button hidden.
  const cShopGoods* goods = Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::ItemType, item);
  if (!goods) return std::nullopt;
  const cGoodsItemMapping* mapping =
      Tables().Item_DataTable.GoodsItemMapping.Find(&cGoodsItemMapping::GoodsType, goods->GoodsType);
  if (!mapping) return std::nullopt;
  return mapping->Amount;
}

}  // namespace

// Ties the row to its screen and family. The family is kept as a pointer, so it must outlive the
// row, and index must be the row's place in the family's slot list, because Settled and SellRelic
// find the row by it.
void RelicSlot::Bind(RelicUIManager& screen, const rules::RelicFamily& family, eEffectType relic, int index) {
  screen_ = &screen;
  family_ = &family;
  relic_ = relic;
  index_ = index;
  successedEffect->SetActive(false);
  failedEffect->SetActive(false);
  SellButton(false);
  auto& hold = *upgradeButton->Get<HoldButton>();
  hold.SetInterval(GameConst::RELIC_ITEM_PRESS_DEFAULT_VALUE);
  // Each press starts afresh, also after one that entering the game again dropped unreported.
  hold.pressed = {this, [this] { sent_in_press_ = false; }};
  hold.step = {this, [this] { return Step(); }};
  hold.finished = {this, [this](int) { sent_in_press_ = false; }};
  // The held time stands still from an attempt of the list to the next reply of the list.
  hold.paused = {this, [this] { return screen_ && screen_->Waiting(*family_); }};
  const cRelicDisplay* display = Display();
  if (!display) {
    node()->SetActive(false);
    return;
  }
  if (const cItem* item = ItemDataModel::ItemTable(display->ItemType)) {
    screens::DrawItem(*item, *iconImage, *rarityImage);
    nameText->SetKey("ITEM:" + std::to_string(item->ItemName));
  }
  effectText->SetText(screens::EffectName(relic));
  UpdateUI();
}

// Unlike the growth tabs' holds, this one waits for each reply before its next attempt: the server rolls every one.
bool RelicSlot::Step() {
  if (!screen_) return false;
  if (screen_->Busy(*family_, relic_)) return true;
  if (!isUpgrade) {
    // Copies that run out during a hold end it without a word.
    if (sent_in_press_) return true;
    PopupUIManager::Notice().Text(ui_text::kNotEnoughResourcesText);
    return false;
  }
  // UpgradeRelic stands on the left so that it runs even when an earlier attempt of the press has
  // set the flag; the flag on the right keeps a later refused attempt from clearing it.
  sent_in_press_ = screen_->UpgradeRelic(*family_, relic_, index_) || sent_in_press_;
  return sent_in_press_;
}

const cRelicDisplay* RelicSlot::Display() const {
  return family_ ? family_->display(Tables()).Find(&cRelicDisplay::EffectType, relic_) : nullptr;
}

// Reads level, copies and table rows anew on each call, so it has to run after a change to the
// account. A relic without a row for its level is hidden, and its cleared mark keeps it from
// lighting the tab's dot.
void RelicSlot::UpdateUI() {
  const cRelicDisplay* display = Display();
  const int level = display ? rules::RelicLevel(Store(), *family_, relic_) : 0;
  const cRelicLevelup* row = display ? LevelRow(*family_, relic_, level) : nullptr;
  node()->SetActive(row != nullptr);
  marked_ = false;
  if (!row) return;
  const cRelicLevelup* next = LevelRow(*family_, relic_, level + 1);
  const int64_t owned = ItemDataModel::GetItemAmount(display->ItemType);

  // Without a next row the next value is the current one, as at the top.
  const bool top = level >= display->MaxLv;
  levelText->SetText(Localize::Format("UI", ui_text::kLevelOfMostText, level, display->MaxLv));
  curValue->SetText(screens::EffectValueText(relic_, row->AbilityValue));
  nextValue->SetText(screens::EffectValueText(relic_, (next ? next : row)->AbilityValue));
  // The copies held against those a level takes, no copy at all standing out.
  const std::string held = owned == 0 ? std::string("<color=vov>0</color>") : std::to_string(owned);
  relicAmountText->SetText(Localize::Format("UI", ui_text::kFractionText, held, row->ConsumableItemCount));
  upgradePercentText->SetText(
      Localize::Format("UI", ui_text::kChanceText, row->LevelUpProb / rules::kRelicChancePerPercent));

  // With 5 copies held and 3 asked, a relic below its top can rise and is marked. At the top it is
  // still marked but cannot rise, and its 5 copies become sellable.
  isUpgrade = !top && owned >= row->ConsumableItemCount;
  marked_ = owned >= row->ConsumableItemCount;
  isSell = top && owned > 0;
  maxPanel->SetActive(top);
  upgradeButton->SetActive(!top);
  upgradeVovDot->SetActive(isUpgrade);
  const std::optional<int64_t> price = isSell ? CopyPrice(display->ItemType) : std::nullopt;
  sellButton->node()->SetActive(price.has_value());
  if (price) sellPriceText->SetText(std::to_string(owned * *price));
}

// While a sale is out, the top panel is hidden and the button locked. On unlocking, the panel
// returns only when the level-up button is off, which UpdateUI arranges at the top level.
void RelicSlot::SellButton(bool locked) const {
  sellButton->SetInteractable(!locked);
  maxPanel->SetActive(!locked && upgradeButton && !upgradeButton->active());
}

void RelicSlot::UpgradeResult(bool promoted) const {
  successedEffect->SetActive(false);
  failedEffect->SetActive(false);
  screens::Replay(promoted ? successedEffect.get() : failedEffect.get());
}

void RelicSlot::OnDisable() {
  successedEffect->SetActive(false);
  failedEffect->SetActive(false);
}

void RelicSlot::OnClickSell() const {
  if (!isSell) {
    PopupUIManager::Notice().Text(ui_text::kNotEnoughResourcesText);
    return;
  }
  if (screen_) screen_->SellRelic(*family_, relic_, index_);
}

// The lists come before OnClickTap, whose redraw walks them. Over an empty slots_ the all_of in
// UpdateUI would hold, and legendAvailable could be set for good.
void RelicUIManager::OnCreate() {
  BuildList(rules::Relics(), *ancientRows, slots_);
  BuildList(rules::AntiquityRelics(), *legendRows, antique_slots_);
  DataModelManager::Instance().AddStageClear(this);
  PopupUIManager::Instance().relicUI = this;
  OnClickTap(false);
}

void RelicUIManager::OnDestroy() { DataModelManager::Instance().RemoveStageClear(this); }

void RelicUIManager::BuildList(const rules::RelicFamily& family, Node& rows, std::vector<Ref<RelicSlot>>& slots) {
  int index = 0;
  for (const cRelicDisplay& display : family.display(Tables())) {
    auto* slot = Instantiate<RelicSlot>("RelicRow", &rows);
    slot->Bind(*this, family, display.EffectType, index++);
    slots.emplace_back(slot);
  }
}

// Forgets attempts and a sale whose answers may not have come yet, so no row stays blocked. A
// reply that comes later finds nothing to erase, which std::set accepts.
void RelicUIManager::InitUI() {
  pending_.clear();
  antique_pending_.clear();
  waiting_ = antique_waiting_ = false;
  selling_ = nullptr;
  serverDelay = false;
  UpdateUI(false);
}

void RelicUIManager::OnClickTap(bool antiquity) {
  ShowingRelic = antiquity;
  ancientOnImage->SetActive(!ShowingRelic);
  legenOnImage->SetActive(ShowingRelic);
  UpdateUI(false);
}

void RelicUIManager::UpdateUI(bool) {
  if (!Store().MainStageData) return;
  // The lock panels word the stage that opens each page.
  if (auto* words = ancientLockPanel->Find<Text>("Block_Text"))
    words->SetText(LockText(ui_text::kRelicLockText, GameConst::RELIC_OPEN_STAGE));
  if (auto* words = legendLockPanel->Find<Text>("Block_Text"))
    words->SetText(LockText(ui_text::kAntiquityLockText, GameConst::ANTIQUITY_RELIC_OPEN_STAGE));
  const bool locked = BestMainStage() < GameConst::RELIC_OPEN_STAGE;
  // Once set, the flag is not worked out again. Every row must stand at level 100 or above: with
  // one at 99 it stays false. An account that holds no relic levels fails before the rows are
  // looked at.
  if (!legendAvailable) {
    const auto& levels = Store().*rules::Relics().held;
    legendAvailable = levels.size() > 0 && std::ranges::all_of(slots_, [](const Ref<RelicSlot>& slot) {
                        return rules::RelicLevel(Store(), rules::Relics(), slot->relic()) >= kAntiquityLevel;
                      });
  }
  const bool antiquity_open = BestMainStage() >= GameConst::ANTIQUITY_RELIC_OPEN_STAGE && legendAvailable;
  // Exactly one of the four panels shows. On the antiquity tab with relics open but one relic
  // below level 100, antiquity_open is false, so the antiquity lock panel shows.
  ancientRelicPanel->SetActive(!locked && !ShowingRelic);
  ancientLockPanel->SetActive(locked && !ShowingRelic);
  legendRelicPanel->SetActive(!locked && ShowingRelic && antiquity_open);
  legendLockPanel->SetActive(ShowingRelic && (locked || !antiquity_open));

  // The rows are redrawn before the dots, because AnyCanRise reads the marks that each row's
  // UpdateUI sets.
  for (const Ref<RelicSlot>& slot : slots_) slot->UpdateUI();
  for (const Ref<RelicSlot>& slot : antique_slots_) slot->UpdateUI();
  const bool relic_dot = !locked && AnyCanRise(slots_);
  // The antiquity tab is marked from its stage on, so the copies to use show before the last relic reaches its top.
  const bool antique_dot =
      !locked && BestMainStage() >= GameConst::ANTIQUITY_RELIC_OPEN_STAGE && AnyCanRise(antique_slots_);
  ancientvovDotObj->SetActive(relic_dot);
  legendvovDotObj->SetActive(antique_dot);
  screens::hooks::growth::SetDot(hud::kRelics, relic_dot || antique_dot);
}

bool RelicUIManager::AnyCanRise(const std::vector<Ref<RelicSlot>>& slots) const {
  return std::ranges::any_of(slots, [](const Ref<RelicSlot>& slot) { return slot->marked(); });
}

// Families are told apart by address, not by content, so callers must pass the very objects that
// the rules functions return. A copy would land among the ordinary relics.
std::vector<Ref<RelicSlot>>& RelicUIManager::SlotsOf(const rules::RelicFamily& family) {
  return &family == &rules::AntiquityRelics() ? antique_slots_ : slots_;
}

const std::set<eEffectType>& RelicUIManager::PendingOf(const rules::RelicFamily& family) const {
  return &family == &rules::AntiquityRelics() ? antique_pending_ : pending_;
}

std::set<eEffectType>& RelicUIManager::PendingOf(const rules::RelicFamily& family) {
  return &family == &rules::AntiquityRelics() ? antique_pending_ : pending_;
}

bool& RelicUIManager::WaitingOf(const rules::RelicFamily& family) {
  return &family == &rules::AntiquityRelics() ? antique_waiting_ : waiting_;
}

bool RelicUIManager::Waiting(const rules::RelicFamily& family) const {
  return &family == &rules::AntiquityRelics() ? antique_waiting_ : waiting_;
}

bool RelicUIManager::Busy(const rules::RelicFamily& family, eEffectType relic) const {
  return serverDelay || PendingOf(family).contains(relic);
}

// Returns true only when an attempt has gone out, which Step notes for the press. The Ref in the
// callback lets a reply that comes after the screen is gone pass without touching it, while family
// is held by reference and must still exist then.
bool RelicUIManager::UpgradeRelic(const rules::RelicFamily& family, eEffectType relic, int index) {
  if (Busy(family, relic)) return false;
  const ErrorCode verdict = account::AskRelicLvUp(
      family, relic, [this, self = Ref(this), &family, relic, index](ErrorCode code, bool promoted) {
        if (self) Settled(family, relic, index, code, promoted);
      });
  if (verdict != ErrorCode::Success) {
    PopupUIManager::ErrorNotice(verdict);
    return false;
  }
  PendingOf(family).insert(relic);
  WaitingOf(family) = true;
  return true;
}

void RelicUIManager::Settled(const rules::RelicFamily& family, eEffectType relic, int index, ErrorCode verdict,
                             bool promoted) {
  PendingOf(family).erase(relic);
  // Any reply lets the family's held buttons go on, even while another of its attempts is still out.
  WaitingOf(family) = false;
  if (verdict != ErrorCode::Success) {
    PopupUIManager::ErrorNotice(verdict);
  } else {
    // A failed roll takes this branch too: verdict tells whether the attempt went through,
    // promoted whether the level rose. The stats are rebuilt before the redraw at the end.
    SoundManager::i().Sound_SE_Play(promoted ? "Sound_Relic_Enhance_Success" : "Sound_Relic_Enhance_Fail");
    RelicResult(promoted);
    const auto& slots = SlotsOf(family);
    if (index < std::ssize(slots)) slots[index]->UpgradeResult(promoted);
    if (&family == &rules::AntiquityRelics())
      stats::AfterAntiquityRelics(New_Attribute_Script::instance());
    else
      stats::AfterRelics(New_Attribute_Script::instance());
    screens::hooks::tutorial::End_Tutorial_Check();
  }
  UpdateUI(false);
}

void RelicUIManager::RelicResult(bool promoted) const {
  if (resultList.empty()) return;
  // The cards take turns, so a new result need not cut short the one before. With three cards the
  // index runs 0, 1, 2 and back to 0.
  RelicResultVC& result = *resultList[resultIdx % resultList.size()];
  const_cast<RelicUIManager*>(this)->resultIdx = (resultIdx + 1) % resultList.size();
  result.Result(promoted);
}

void RelicUIManager::OnClickRelicInfo() { PopupUIManager::OpenPopup(PopupEnum::RelicInfo_Popup_UI); }

namespace {

// The first stage springs the card up, the second swells and fades it after its stay.
constexpr float kRiseSeconds = 0.25f;
constexpr float kFadeSeconds = 0.35f;

}  // namespace

void RelicResultVC::Configure(const Attributes& attributes) { time = attributes.GetFloat("time", time); }

// Starts the card over even in the middle of an earlier run. The first Show sets it small and
// transparent, so it does not appear at the size and alpha its last run ended with.
void RelicResultVC::Result(bool promoted) {
  node()->MoveToLast();
  success->SetActive(promoted);
  fail->SetActive(!promoted);
  elapsed_ = 0;
  node()->SetActive(true);
  Show(0.5f, 0);
}

void RelicResultVC::Off() { node()->SetActive(false); }

void RelicResultVC::OnUpdate() {
  elapsed_ += Clock::RealDelta();
  // With time at its default 0.6, the rise ends at 0.25 s, the fade starts at 0.85 s and the card
  // goes off at 1.2 s. At 1.025 s the fade's progress is 0.5, which gives scale 1.175 and alpha
  // 0.75.
  const float fade_start = kRiseSeconds + time;
  if (elapsed_ < kRiseSeconds) {
    const float progress = elapsed_ / kRiseSeconds;
    return Show(Lerp(0.5f, 1.f, Eased(Ease::OutBack, progress)), Eased(Ease::OutCubic, progress));
  }
  if (elapsed_ < fade_start) return Show(1, 1);
  const float progress = std::min((elapsed_ - fade_start) / kFadeSeconds, 1.f);
  Show(Lerp(1.f, 1.2f, Eased(Ease::OutCubic, progress)), 1 - Eased(Ease::InQuad, progress));
  if (progress >= 1) Off();
}

void RelicResultVC::Show(float scale, float alpha) const {
  node()->local_scale = {scale, scale, 1};
  node()->GetOrAdd<Group>()->SetAlpha(alpha);
}

void RelicUIManager::SellRelic(const rules::RelicFamily& family, eEffectType relic, int index) {
  if (serverDelay) return;
  const cRelicDisplay* display = family.display(Tables()).Find(&cRelicDisplay::EffectType, relic);
  if (!display) return;
  const cShopGoods* goods = Tables().Shop_DataTable.ShopGoods.Find(&cShopGoods::ItemType, display->ItemType);
  const int64_t owned = ItemDataModel::GetItemAmount(display->ItemType);
  if (!goods || owned <= 0) return;
  const auto& slots = SlotsOf(family);
  if (index >= std::ssize(slots)) return;
  // Set before the purchase, because OnLock finds the row to lock through it.
  selling_ = slots[index];
  ShopDataModel::instance().BuyItem(goods->GoodsIDX, static_cast<int>(owned), this);
}

// serverDelay makes Busy true for both families, so no relic can be levelled while the shop is at
// work.
void RelicUIManager::OnLock(bool locked) {
  if (selling_) selling_->SellButton(locked);
  serverDelay = locked;
}

// The row is let go here, so an unlock must reach OnLock before this call to free its sell button.
void RelicUIManager::OnRespon(bool, bool) {
  if (selling_) selling_->UpdateUI();
  selling_ = nullptr;
  UpdateUI(false);
}

void RelicUIManager::OnEvent() {
  if (BestMainStage() == GameConst::RELIC_OPEN_STAGE) UpdateUI(false);
}
