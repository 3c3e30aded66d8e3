/*
 * Draws the ladder of rank items with its detail panel, and carries out the duel, wear and re-roll
 * buttons. Initialize makes the slots from the item table and picks a starting rank; SelectItem
 * then fills the panel for one rank. UpdateUI is the common redraw: it runs SelectItem again for
 * the remembered rank, then refreshes each slot and gathers the slots' badges into the tab's dot.
 * Ownership, the worn item and progress are read from the account store on demand, so a change in
 * the account shows only after a redraw. While a wear request is pending, serverDelay holds back
 * another one and the entry to a duel.
 */
#include "screens/dungeons/upgrade_dungeon.h"

#include "screens/dungeons/deck_check.h"

#include <algorithm>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "openers/equipment.h"
#include "rules/record_search.h"
#include "rules/upgrade_dungeon.h"
#include "screens/hooks.h"
#include "screens/hud/hooks.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/stage_gate.h"
#include "stats/hero.h"
#include "stats/rebuilds.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(UpgradeDungeonSlotUI);
REGISTER_COMPONENT(UpgradeDungeonUIManager);
REGISTER_ACTIONS(&UpgradeDungeonUIManager::EnterDungeon, &UpgradeDungeonUIManager::OpenDeckSetting,
                 &UpgradeDungeonUIManager::OpenCompDeck, &UpgradeDungeonUIManager::OpenSkillDeck,
                 &UpgradeDungeonUIManager::EquipItem, &UpgradeDungeonUIManager::ChangeOption,
                 &UpgradeDungeonUIManager::ChangeInfo, &UpgradeDungeonUIManager::ShootParticle);

using enum eKlvModeType;
using eEquipmentSlotType::EST_UpgradeDungeonItem;
using hud::Hub;
using hud::Store;
using hud::Tables;

namespace {

constexpr int kDeckTutorial = 16;
constexpr int kPromotionTutorial = 17;
// The own-effect panel needs options above this value: rarities 5 and 6 pass together, 5 and 4 do
// not.
constexpr int kOwnEffectRarity = 4;
constexpr std::string_view kSlotTemplate = "UpgradeDungeonSlot";
constexpr std::string_view kEquipSound = "Sound_Equip";

const cUpgradeDungeonItem* ItemRow(eItemType item) {
  return Tables().UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Find(&cUpgradeDungeonItem::UpgradeDungeonItemType,
                                                                       item);
}

// Null means that the item is not owned, which the callers use as their test of ownership.
std::shared_ptr<EquipItemData> Owned(eItemType item) { return rules::FindItem(Store().sUpgradeDungeonItemData, item); }

eItemType Worn() {
  const auto slot = rules::FindBy(Store().sEquipSlotData, &EquipSlotData::SlotType, EST_UpgradeDungeonItem);
  return slot ? slot->ItemType : eItemType::IT_None;
}

// Looks through all equipment slots, while Worn reads only the upgrade dungeon's own slot.
bool IsWorn(eItemType item) {
  return std::ranges::any_of(Store().sEquipSlotData, [item](const auto& slot) { return slot->ItemType == item; });
}

// Stages count from 1, so the next duel to win is this number plus one.
int Cleared() { return DungeonDataModel::GetDungeonData(KMT_UpgradeDungeon)->MaxClearId; }

int OpenStage() {
  return Tables().Dungeon_DataTable.Dungeon.FindOrDefault(&cDungeon::KlvModeType, KMT_UpgradeDungeon).StageOpenNumber;
}

bool TutorialRunning(int number) { return Hub().Tutorial_Progress && screens::hooks::tutorial::Running() == number; }

// A value of an effect as the growth screens write it: a plain amount, or a share in per cent.
std::string EffectText(eEffectType type, float value, bool whole) {
  if (UI_Manager_Script::Effect_EnumChecker(type)) return FormatValue(value);
  // Shares are stored as fractions: 0.28125 becomes 28.125, written as "28%" when whole and as
  // "28.125%" otherwise.
  const float percent = value * 100.0f;
  return whole ? Format("{0:N0}%", percent) : Format("{0}%", percent);
}

}  // namespace

// ---- a rank

void UpgradeDungeonSlotUI::Initialize(eItemType item, int num) {
  PrivSlotUI::Initialize(item, num);
  isHave = Owned(item) != nullptr;
  const cUpgradeDungeonItem* row = ItemRow(item);
  // OrderNumber counts from 1 and the table index from 0, so the rank with order 3 reads the row
  // at index 2.
  const cUpgradeDungeon* stage = row ? Tables().KlvDungeon_DataTable.UpgradeDungeon.At(row->OrderNumber - 1) : nullptr;
  openStage = stage ? stage->StageEntryConditions : 0;
  // The stage that must be won before this one: 2 for stage 3, and 0 for the first, which needs no
  // earlier win.
  prevStage = stage ? stage->StageNumber - 1 : 0;
  if (const cItem* item_row = rules::ItemRow(Tables(), item)) {
    const Sprite icon = UI_Manager_Script::Load(SPRITE_LINK::ICONS, item_row->ItemImg);
    if (iconImage) iconImage->SetSprite(icon);
    // The locked look uses the same icon, so a rank shows its own picture before it is won.
    lockIcon->SetSprite(icon);
  }
  if (row) backImage->SetSprite(UI_Manager_Script::Load(SPRITE_LINK::BASIC, row->RarityImage));
  // Comes last because it reads the ownership and the two stage conditions set above.
  UpdateSlot();
}

// Sets the worn mark, the badge and the lock from the account. Ownership is looked up again only
// while the slot is neither worn nor known to be owned; Initialize reads it afresh in every case.
void UpgradeDungeonSlotUI::UpdateSlot() {
  bool badge = false;
  const bool worn = IsWorn(data);
  equipObj->SetActive(worn);
  if (!worn && isHave) {
    // A lower rank is worn while this one is owned.
    const eItemType mounted = Worn();
    // Ranks are compared by their enum values, so the items must be declared from the lowest rank
    // to the highest. With no rank worn, an owned one gets no badge from this test.
    badge = mounted != eItemType::IT_None && ToInt(mounted) < ToInt(data);
  } else if (!worn) {
    isHave = Owned(data) != nullptr;
    // Also badges a duel that is ready: with prevStage 2 and openStage 50, it needs stage 2 won
    // here and main stage 50 reached.
    badge = isHave || (Cleared() >= prevStage && BestMainStage() >= openStage);
  }
  vovDotObj->SetActive(badge);
  lockImage->SetActive(!isHave);
}

// ---- the panel

void UpgradeDungeonUIManager::UpgradeSuccess() {
  // The popup manager holds the panel under a more general type. The cast gives null when no such
  // panel is there, and the call then does nothing.
  auto* panel = dynamic_cast<UpgradeDungeonUIManager*>(PopupUIManager::Instance().upgradeItemUI.get());
  if (!panel) return;
  // Redraws before the effect plays, so the celebration runs over the new state of the rank.
  panel->UpdateUI(false);
  panel->ShootParticle();
}

void UpgradeDungeonUIManager::OnCreate() {
  DataModelManager::Instance().AddStageClear(this);
  // UpgradeSuccess is static and finds the panel through this reference.
  PopupUIManager::Instance().upgradeItemUI = this;
  Initialize();
}

// Undoes the registration made in OnCreate, so that no stage clear is reported to a destroyed
// panel.
void UpgradeDungeonUIManager::OnDestroy() { DataModelManager::Instance().RemoveStageClear(this); }

// Can run more than once: existing slots are reused and only the shortfall is created. With 8
// table rows and 5 slots, 3 are added.
void UpgradeDungeonUIManager::Initialize() {
  // Before the game is entered there is no account to show; entering it again comes back here.
  if (!Store().MainStageData) return;
  const auto& items = Tables().UpgradeDungeonItem_DataTable.UpgradeDungeonItem;
  maxAmount = static_cast<int>(items.size());
  while (std::ssize(slotUIList) < maxAmount)
    slotUIList.emplace_back(Instantiate<UpgradeDungeonSlotUI>(kSlotTemplate, slotParent.get()));
  for (int i = 0; i < std::ssize(slotUIList); ++i) {
    UpgradeDungeonSlotUI& slot = *slotUIList[i];
    // Slots beyond the table's rows are hidden, not destroyed, and are not initialized.
    slot.node()->SetActive(i < maxAmount);
    if (i >= maxAmount) continue;
    slot.Initialize(items.At(i)->UpgradeDungeonItemType, i);
    slot.SetAction([this](eItemType type, int num) { SelectItem(type, num); });
  }
  // All optional parts start hidden; SelectItem then turns on those that fit the chosen rank.
  for (Node* hidden : {lockPanel.get(), challengePanel.get(), buttonPanel.get(), equipObj.get(), ownInfo.get()})
    hidden->SetActive(false);
  equipInfo->SetActive(true);

  // The highest rank owned, or the next one to win.
  int start = 0;
  // Searches from the top for the highest owned rank. With five ranks and index 2 owned, the start
  // is 3; with index 4 owned it stays 4, as nothing follows; with none owned it is 0.
  for (int i = maxAmount - 1; i >= 0; --i) {
    if (!slotUIList[i]->CheckOwnItem()) continue;
    start = i == maxAmount - 1 ? i : i + 1;
    break;
  }
  if (maxAmount > 0) SelectItem(slotUIList[start]->data, start);
  UpdateUI(false);
}

void UpgradeDungeonUIManager::InitUI() {
  // Reopening drops a wait left from an earlier request, which would otherwise keep the buttons
  // dead.
  serverDelay = false;
  // There are no slots yet if OnCreate ran before the account data was there, so the full set-up
  // is done now.
  if (slotUIList.empty()) return Initialize();
  // Initializing each slot again with its own item and number reads ownership afresh.
  for (const auto& slot : slotUIList) slot->Initialize(slot->data, slot->slotNum);
  UpdateUI(false);
}

bool UpgradeDungeonUIManager::Locked() const { return BestMainStage() < OpenStage(); }

void UpgradeDungeonUIManager::SelectItem(eItemType type, int num) {
  const cUpgradeDungeonItem* row = ItemRow(type);
  const cUpgradeDungeon* stage =
      Tables().KlvDungeon_DataTable.UpgradeDungeon.Find(&cUpgradeDungeon::StageNumber, num + 1);
  // Every table row is looked up before anything is drawn, so a missing one leaves the earlier
  // selection whole.
  if (!row || !stage) return;
  const cMainStage* gate = rules::MainStageRow(Tables(), stage->StageEntryConditions);
  const cItem* item = rules::ItemRow(Tables(), type);
  if (!gate || !item) return;

  curItem = type;
  iconImage->SetSprite(UI_Manager_Script::Load(SPRITE_LINK::ICONS, item->ItemImg));
  rarityImage->SetSprite(UI_Manager_Script::Load(SPRITE_LINK::BASIC, row->RarityImage));
  nameText->SetLocalize("ITEM", item->ItemName);
  ShowEffects(*row);

  // A pick by the player returns to the equip information. UpdateUI sets the flag first, so a
  // redraw leaves the side that the player has open.
  if (std::exchange(updateInfo, false) == false) {
    equipInfo->SetActive(true);
    ownInfo->SetActive(false);
  }
  const auto owned = Owned(type);
  // The test for an empty list is needed because all_of is true for one, which would show the
  // panel for an item without options.
  ownPanel->SetActive(owned && !owned->OptionEffect.empty() &&
                      std::ranges::all_of(owned->OptionEffect, [](const ServerCore::OptionEffect& option) {
                        return option.Rarity > kOwnEffectRarity;
                      }));
  const bool worn = Worn() == curItem;
  equipObj->SetActive(worn);
  equipButton->SetInteractable(!worn);

  ShowProgress(stage->StageNumber, stage->StageEntryConditions, owned != nullptr, *gate);
  // Remembers the selection as a stage number: slot 0 is stage 1. EnterDungeon sends this number
  // and UpdateUI turns it back into a slot number.
  curStage = num + 1;
  for (const auto& slot : slotUIList) slot->Check(slot->slotNum == num);
  if (num < std::ssize(slotUIList)) slotScroll->Reveal(*slotUIList[num]->node()->rect());
  Tutorial(owned != nullptr);
}

// Writes as many effects as there are widgets, so further table entries are not shown. Only the
// first ability is rounded to a whole per cent.
void UpgradeDungeonUIManager::ShowEffects(const cUpgradeDungeonItem& row) {
  for (size_t i = 0; i < row.MT_BasicAbility.size(); ++i) {
    const auto& [type, value] = row.MT_BasicAbility[i];
    if (i < effectType.size()) effectType[i]->SetLocalize("ET", UI_Manager_Script::ET_EffectNum(type));
    if (i < effectValue.size()) effectValue[i]->SetText(EffectText(type, value, i == 0));
  }
  ownEffectType->SetLocalize("ET", UI_Manager_Script::ET_EffectNum(row.Owned_OptionAbility));
  ownEffectValue->SetText(EffectText(row.Owned_OptionAbility, row.Owned_OptionAbilityValue, false));
}

// The duel is offered once the main stage has passed its gate and the rank below is won.
void UpgradeDungeonUIManager::ShowProgress(int stage, int entry, bool owned, const cMainStage& gate) {
  const int clear = BestMainStage();
  const int done = Cleared();
  // With 3 duels won, main stage 120 reached and an entry condition of 100, stage 4 is offered,
  // while stage 5 is locked behind the rank below it.
  const bool challenge = !owned && clear >= entry && done + 1 == stage;
  const bool locked = !owned && (clear < entry || done + 1 < stage);
  challengePanel->SetActive(challenge);
  lockPanel->SetActive(locked);
  buttonPanel->SetActive(owned);
  changeButton->SetActive(owned);
  if (!locked) return;
  // When both conditions fail, the main stage is named first; the rank below is mentioned only
  // once the gate is passed.
  if (clear < entry) {
    lockCondiText->SetLocalize("UI", ui_text::kEntryStageText, gate.ChapterIDX, gate.ChapterStageIDX);
  } else {
    lockCondiText->SetLocalize("UI", ui_text::kPreviousRankText);
  }
}

void UpgradeDungeonUIManager::Tutorial(bool owned) {
  if (!TutorialRunning(kPromotionTutorial)) return;
  namespace tutorial = screens::hooks::tutorial;
  // The tutorial reads this flag itself when the growth panel changes tab.
  tutorial::SetOption(owned);
  if (owned) {
    // Redraws also come through here, so without this test the next one would send the tutorial
    // from the re-roll back to step 3.
    if (tutorialAtOptions) return;
    tutorial::SetFreezing(false);
    tutorial::Move_Tutorial(3);
  } else {
    // Choosing an unowned rank forgets the visit to the re-roll, so an owned rank chosen later
    // leads to step 3 again.
    tutorialAtOptions = false;
    tutorial::SetFreezing(false);
    tutorial::Pause_Tutorial();
  }
}

void UpgradeDungeonUIManager::UpdateUI(bool) {
  if (!Store().MainStageData || slotUIList.empty()) return;
  const bool locked = Locked();
  lockTab->SetActive(locked);
  bodyObj->SetActive(!locked);
  if (auto* words = lockTab->Find<Text>("Block_Text"))
    words->SetText(screens::StageGateText(ui_text::kTabLockText, OpenStage()));
  // Marks the SelectItem call below as a redraw. It is cleared again afterwards because SelectItem
  // may return early without using it up.
  updateInfo = true;
  // Zero means that no slot has been selected yet, and would give the slot number -1.
  if (curStage == 0) curStage = 1;
  SelectItem(curItem, curStage - 1);
  updateInfo = false;
  bool badge = false;
  for (const auto& slot : slotUIList) {
    // Stands outside the test on the next line, so every slot is refreshed even after a badge has
    // been found. CheckVovDot then reads what this call has just set.
    slot->UpdateSlot();
    badge = badge || slot->CheckVovDot();
  }
  // A locked tab shows no dot, whatever its slots say; the growth panel is told the same value.
  badge = badge && !locked;
  vovDotImage->SetActive(badge);
  screens::hooks::growth::SetDot(hud::kUpgradeItems, badge);
}

void UpgradeDungeonUIManager::EnterDungeon() {
  if (serverDelay) return;
  if (!hud::InMainMode()) {
    PopupUIManager::Notice().Text("UI", ui_text::kMainStageOnlyText);
    return;
  }
  if (!dungeons::DecksReady(this, KMT_UpgradeDungeon)) return;
  UI_Manager_Script& hub = Hub();
  // Set before the dungeon is entered, so the flag is in place during that call. It is true for
  // stage 1 only.
  hub.First_Upgrade = curStage == 1;
  hub.EnterDungeon(KMT_UpgradeDungeon, curStage);
  UpdateUI(false);
}

void UpgradeDungeonUIManager::OpenDeckSetting() {
  openers::Companions.OpenCompanionDeck(KMT_UpgradeDungeon);
  if (TutorialRunning(kDeckTutorial)) screens::hooks::tutorial::Exit_Tutorial();
}

void UpgradeDungeonUIManager::OpenCompDeck() { openers::Companions.OpenCompanionDeck(KMT_UpgradeDungeon); }

void UpgradeDungeonUIManager::OpenSkillDeck() { openers::Companions.OpenSkillDeck(KMT_UpgradeDungeon); }

// The button and serverDelay stay blocked from here until Equipped runs, so a second press sends
// nothing.
void UpgradeDungeonUIManager::EquipItem() {
  if (serverDelay) return;
  equipButton->SetInteractable(false);
  serverDelay = true;
  equipItem = curItem;
  const ErrorCode verdict = AskMount(equipItem, this);
  if (verdict != ErrorCode::Success) {
    PopupUIManager::ErrorNotice(verdict);
    // A request refused at once ends the same way as a refused answer, which lifts the block. Any
    // verdict but Success would do here.
    Equipped(equipItem, ErrorCode::InvalidRequest);
  }
}

ErrorCode UpgradeDungeonUIManager::AskMount(eItemType item, Ref<UpgradeDungeonUIManager> view) {
  return account::AskThenApply(ReqUpgradeDungeonItemMount{item}, [view, item](ErrorCode code, const rules::Paid&) {
    // The panel may be gone by the time the answer comes, so the reference is tested first.
    if (view) view->Equipped(item, code);
  });
}

// A refusal has opened its notice already.
void UpgradeDungeonUIManager::Equipped(eItemType item, ErrorCode verdict) {
  // Stats are rebuilt only if the account really wears the item now, not on the verdict alone.
  if (verdict == ErrorCode::Success && Worn() == item) {
    stats::AfterUpgradeItem(New_Attribute_Script::instance());
    SoundManager::i().Sound_SE_Play(kEquipSound);
  }
  serverDelay = false;
  // The redraw also makes the button usable again, unless the selected rank is the worn one.
  UpdateUI(false);
}

void UpgradeDungeonUIManager::ChangeOption() {
  if (!Owned(curItem)) return;
  UI_Manager_Script& hub = Hub();
  // The two hub fields say what is to be re-rolled, so they are set before the popup opens.
  hub.OptionChange_Type = OPTION_CHANGE_TYPE::PROMOTION;
  hub.Selected_Promotiontype = curItem;
  // The rank's options count in the hero's stats whether it is worn or only owned.
  openers::Equipment.Conversion_Popup_Init({this, [this] {
                                              stats::AfterUpgradeItem(New_Attribute_Script::instance());
                                              UpdateUI(false);
                                            }});
  if (TutorialRunning(kPromotionTutorial)) {
    // Raised before the tutorial moves on, so that a redraw during step 4 does not return it to
    // step 3.
    tutorialAtOptions = true;
    screens::hooks::tutorial::Move_Tutorial(4);
    screens::hooks::tutorial::SetFreezing(true);
  }
}

void UpgradeDungeonUIManager::ChangeInfo() {
  ownInfo->SetActive(!ownInfo->active());
  // Reads the state just set on the line above, so exactly one of the two sides is showing.
  equipInfo->SetActive(!ownInfo->active());
}

void UpgradeDungeonUIManager::ShootParticle() { screens::Replay(upgradeEffect.get()); }
