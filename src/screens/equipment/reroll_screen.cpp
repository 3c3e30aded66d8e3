/*
 * Runs the screen that re-rolls the random options of one owner, such as a piece of gear, a
 * companion, a pet or a research. UI_Init takes the owner from the hub and loads its price, option
 * pool and open slots. A tap, a held button and the automatic run all end in Send, whose reply
 * reaches Result, which redraws and lets the next step go. OnUpdate paces the held button and the
 * automatic run by the flags that Send and Result change. The settings popup writes the aimed
 * grade and effects straight into the screen.
 */
#include "screens/equipment/reroll_screen.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <fmt/format.h>

#include "account/random_options.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "foundation/text_keys/ui.h"
#include "rules/companions.h"
#include "rules/equipment.h"
#include "rules/lookup.h"
#include "screens/equipment/shorthand.h"
#include "screens/hooks.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/effect_text.h"
#include "stats/rebuilds.h"
#include "ui/back_key.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(AUTO_CHANGE_SETTING_POPUP_Script);
REGISTER_COMPONENT(ENCHANT_POPUP_UI_Panel);
REGISTER_ACTIONS(&ENCHANT_POPUP_UI_Panel::OnClick_Grade_Check, &ENCHANT_POPUP_UI_Panel::OnClick_Tab,
                 &ENCHANT_POPUP_UI_Panel::Conversion_Button_Down, &ENCHANT_POPUP_UI_Panel::Conversion_Button_Up,
                 &ENCHANT_POPUP_UI_Panel::OnClick_AutoPopup, &ENCHANT_POPUP_UI_Panel::OnClick_Exit_Auto,
                 &ENCHANT_POPUP_UI_Panel::OnClick_Exit, &AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Apply,
                 &AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Exit);

using namespace equipment;
using rules::OptionOwnerKind;

namespace {

// The slots of rings, pets and upgrade-dungeon items: the first slot's text, the next ones follow it.
constexpr int kMaxChosen = 4;
// Seconds that the button must be held before re-rolls start to repeat.
constexpr float kHoldStart = 0.5f;
// The tutorial of re-rolling options: step 2 is the Options tab, step 3 the growth panel's Promotion tab.
constexpr int kRerollTutorial = 17;
constexpr int kPromotionGrowthTab = 2;

namespace tutorial = screens::hooks::tutorial;

// A row of the layout: the text that it shows while its slot is not open; 0 for a slot that is always open.
struct SlotRow {
  int text = 0;
  // The number put into the text, such as the level or grade at which the slot opens.
  int arg = 0;
};

// Reads the hub's selection once, at opening; later changes there do not alter the owner on
// screen. Which of the hub's fields counts depends on the change type, and gear is split further
// by the tab that was showing.
rules::OptionOwner OwnerFromHub() {
  const UI_Manager_Script& hub = Hub();
  rules::OptionOwner owner;
  switch (hub.OptionChange_Type) {
    case OPTION_CHANGE_TYPE::EQUIPMENT:
      owner.kind = hub.Show_Information_Type == ITEM_INFOMATION::ACCESSORRY ? OptionOwnerKind::Ring
                   : hub.Show_Information_Type == ITEM_INFOMATION::COSTUME  ? OptionOwnerKind::Costume
                                                                            : OptionOwnerKind::Equipment;
      owner.item = hub.Selected_Itemtype;
      break;
    case OPTION_CHANGE_TYPE::COMPANION:
      owner.kind = OptionOwnerKind::Companion;
      owner.companion = hub.Selected_Companion;
      break;
    case OPTION_CHANGE_TYPE::PET:
      owner.kind = OptionOwnerKind::Pet;
      owner.item = hub.Selected_Pettype;
      break;
    case OPTION_CHANGE_TYPE::PROMOTION:
      owner.kind = OptionOwnerKind::UpgradeDungeonItem;
      owner.item = hub.Selected_Promotiontype;
      break;
    case OPTION_CHANGE_TYPE::RESEARCH:
    // Without a change type the hub's research selection is used.
    case OPTION_CHANGE_TYPE::NONE:
      owner.kind = OptionOwnerKind::Research;
      owner.research = hub.Selected_Research;
      owner.deck = hub.Selected_ResearchIDX;
      break;
  }
  return owner;
}

std::string EffectName(eEffectType effect) { return Localize::Format("ET", UI_Manager_Script::ET_EffectNum(effect)); }

// The lowest of the rows' levels at which more than `slot` slots are open; 0 if none opens it.
template <class Rows, class Level, class Count>
int OpeningLevel(const Rows& rows, Level level, Count count, int slot, auto belongs) {
  int lowest = 0;
  // Zero doubles as "nothing found yet", so levels must start above it. If level 3 opens one slot
  // and level 7 opens two, slot 0 matches both rows and gets 3, while slot 1 matches only the
  // second and gets 7. The rows need not be sorted.
  for (const auto& row : rows) {
    if (belongs(row) && row.*count > slot && (lowest == 0 || row.*level < lowest)) lowest = row.*level;
  }
  return lowest;
}

// Every row that some growth of the owner can open, each with the text of when it opens.
std::vector<SlotRow> SlotRowsOf(const rules::OptionOwner& owner, const rules::Account& account) {
  const DataTables& tables = Tables();
  std::vector<SlotRow> rows;
  // Slot 0 uses kClosedText itself and slot 2 the text two numbers on, so these texts must stay
  // consecutive and in slot order.
  const auto grade_rows = [&](int count) {
    for (int slot = 0; slot < count; ++slot) rows.push_back({ui_text::kClosedText + slot, 0});
  };
  switch (owner.kind) {
    case OptionOwnerKind::Equipment: {
      // One row for each matching condition, in table order, so the table's order decides which
      // level stands beside which slot.
      for (const cAncientEnchantConditionData& row : tables.Equipment_DataTable.AncientEnchantConditionData) {
        if (row.ItemType == owner.item) rows.push_back({ui_text::kLevelLockText, row.SlotGetLv});
      }
      break;
    }
    case OptionOwnerKind::Ring: {
      const cRingBase* base = rules::RingRow(tables, owner.item);
      int most = 0;
      for (const cRingGradeLevel& row : tables.Ring_DataTable.RingGradeLevel) {
        // Each matching row overwrites the count, so the last row of the ring's rarity decides it.
        // An unknown ring keeps 0 and lays out no rows.
        if (base && row.EquipmentRarity == base->EquipmentRarity) most = row.OptionSlotCount;
      }
      grade_rows(most);
      break;
    }
    case OptionOwnerKind::Costume: {
      const auto* row = tables.Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, owner.item);
      // Rows made by resize have text 0, which marks a slot that is always open. The clamp keeps a
      // negative count from turning into a huge size in the cast.
      rows.resize(row ? static_cast<size_t>(std::max(row->OptionSlotCount, 0)) : 0);
      break;
    }
    case OptionOwnerKind::Companion: {
      const auto& promotions = tables.Companion_DataTable.CompanionPromotion;
      int most = 0;
      for (const cCompanionPromotion& row : promotions) most = std::max(most, row.OptionSlotCount);
      // A companion shows one star fewer than its grade, so a slot names the stars that it opens at, as the
      // companion's own option tab does.
      const std::vector<int> grades = rules::OptionSlotGrades(tables);
      // With opening grades 2 and 4 the two slots name 1 and 3 stars. A slot that the list of
      // grades does not reach names 0.
      for (int slot = 0; slot < most; ++slot) {
        rows.push_back(
            {ui_text::kSlotGradeText, slot < std::ssize(grades) ? grades[static_cast<size_t>(slot)] - 1 : 0});
      }
      break;
    }
    case OptionOwnerKind::Pet: {
      int most = 0;
      for (const cPetBase& row : tables.Pet_DataTable.PetBase) {
        // Takes the largest count among the pet's rows, so slots that only a later grade opens are
        // laid out as well.
        if (row.ItemType == owner.item) most = std::max(most, row.OptionSlotCount);
      }
      grade_rows(most);
      break;
    }
    case OptionOwnerKind::UpgradeDungeonItem: {
      const auto* row = tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Find(
          &cUpgradeDungeonItem::UpgradeDungeonItemType, owner.item);
      grade_rows(row ? row->OptionSlotCount : 0);
      break;
    }
    case OptionOwnerKind::Research: {
      const auto& levels = tables.ResearchSystemTable.ResearchLevel;
      const auto of_research = [&](const cResearchLevel& row) { return row.ResearchSystemType == owner.research; };
      int most = 0;
      for (const cResearchLevel& row : levels) {
        if (of_research(row)) most = std::max(most, row.OptionSlotCount);
      }
      // The slot count comes from the research's best level, and each slot then looks up the
      // lowest level that opens it.
      for (int slot = 0; slot < most; ++slot) {
        rows.push_back({ui_text::kResearchSlotText, OpeningLevel(levels, &cResearchLevel::ResearchLevel,
                                                                 &cResearchLevel::OptionSlotCount, slot, of_research)});
      }
      break;
    }
  }
  // An owner that the account lacks lays out no rows.
  if (!rules::OptionsOf(account, owner)) rows.clear();
  return rows;
}

// The effect that the owner gives besides its options once they are all of high grade.
EffectValue OwnEffectOf(const rules::OptionOwner& owner) {
  const DataTables& tables = Tables();
  // Serves the tables that share these two column names. A missing row gives the empty effect
  // instead of reading through null.
  const auto owned = [](const auto* row) {
    return row ? EffectValue{row->Owned_OptionAbility, row->Owned_OptionAbilityValue} : EffectValue{};
  };
  switch (owner.kind) {
    case OptionOwnerKind::Equipment: {
      const cEquipmentBaseData* row = rules::EquipmentRow(tables, owner.item);
      return row ? EffectValue{row->OptionEffectType, row->OptionEffectTypeValue} : EffectValue{};
    }
    case OptionOwnerKind::Ring:
      return owned(rules::RingRow(tables, owner.item));
    case OptionOwnerKind::Costume: {
      const auto* row = tables.Costume_DataTable.CostumeData.Find(&cCostumeData::ItemType, owner.item);
      return row ? EffectValue{row->OptionOwnedEffectType, row->OptionOwnedEffectValue} : EffectValue{};
    }
    case OptionOwnerKind::Companion: {
      const auto* row =
          tables.Companion_DataTable.CompanionBaseStat.Find(&cCompanionBaseStat::CompanionType, owner.companion);
      return row ? EffectValue{row->OptionEffectType, row->OptionEffectTypeValue} : EffectValue{};
    }
    case OptionOwnerKind::Pet:
      return owned(tables.Pet_DataTable.PetOptionConversion.Find(&cPetOptionConversion::ItemType, owner.item));
    case OptionOwnerKind::UpgradeDungeonItem:
      return owned(tables.UpgradeDungeonItem_DataTable.UpgradeDungeonItem.Find(
          &cUpgradeDungeonItem::UpgradeDungeonItemType, owner.item));
    // Research has no effect of its own and ends at the empty value below.
    case OptionOwnerKind::Research:
      break;
  }
  return {};
}

}  // namespace

// Runs once per component, so the handlers are added here and not in UI_Init, which runs at each
// opening and would stack them. Every lock button of a row reports that row's index, captured by
// value.
void ENCHANT_POPUP_UI_Panel::OnCreate() {
  BackKey::Listen(this, [this] { OnPress_Exit(); });
  for (size_t row = 0; row < Enchant_List.size(); ++row) {
    for (Button* lock : Enchant_List[row]->ButtonEvents) {
      lock->clicked.Add(this, [this, row] { OnClick_Lock(static_cast<int>(row)); });
    }
  }
}

// Prepares the screen for a new owner. The order matters: price, pool, effects and open slots all
// derive from Owner, and the drawing below reads them. `del_void` is kept and called when the
// screen closes.
void ENCHANT_POPUP_UI_Panel::UI_Init(Delegate_Void del_void) {
  Del_Void = std::move(del_void);
  Owner = OwnerFromHub();
  Price = rules::CostOf(Tables(), Owner).value_or(rules::OptionCost{});
  Option_List = rules::OptionPool(Tables(), Price.pool);
  Effect_List = rules::PoolEffects(Option_List);
  Open_Count = rules::OpenOptionSlots(Tables(), Store(), Owner);
  // Zero means that no grade has been aimed at yet; the settings popup then picks its first one.
  Aim_Rarity = 0;
  Random_List.clear();
  // Cleared before OnClick_Tab, which refuses to act while an automatic run is marked as going.
  Auto_Progress = Auto_Delay = Time_Delay = AutoPopup_On = changing = false;
  EndHold();
  const bool slots_label = Owner.kind == OptionOwnerKind::Research || Owner.kind == OptionOwnerKind::Costume;
  Equip_Own_Shift_Text->SetText(UiText(slots_label ? ui_text::kSlotsLabelText : ui_text::kOptionsLabelText));
  Title_Text->SetText(Localize::Format("UI", 11900));
  const cItem* currency = rules::ItemRow(Tables(), Price.currency);
  for (Image* icon : Require_Img) {
    if (currency) icon->SetSprite(currency->ItemImg);
  }
  AutoScript->node()->SetActive(false);
  // Stays set until Close takes it back, so every way out has to pass through Close.
  Hub().Enchant_Progress = true;
  UI_Manager_Script::DisturbEffect_OFF();
  node()->SetActive(true);
  node()->MoveToLast();
  OnClick_Tab(0);
  // Show_Own_Effect has to come before Own_Effect_Open_Check, which does nothing while the own
  // effect's panel is hidden.
  Show_Rows();
  Show_Own_Effect();
  Own_Effect_Open_Check();
  Show_Cost();
  Init_Info_Tab();
  Show_Controls();
}

// Looked up afresh at each call instead of being kept, so a reply that changes the account is seen
// at once. It is null when the account lacks the owner, and callers must test for that.
const std::vector<OptionEffect>* ENCHANT_POPUP_UI_Panel::Options() const { return rules::OptionsOf(Store(), Owner); }

// The price depends on the current options, so it is worked out again whenever it is needed.
// Without options the plain price of a change stands.
int32_t ENCHANT_POPUP_UI_Panel::Return_TotalRequire() const {
  const auto* options = Options();
  return options ? rules::RerollPrice(Price, *options) : Price.change;
}

// Research is paid from the common items, the other owners from the currencies; both the price
// line and the affordability test go through here.
int64_t ENCHANT_POPUP_UI_Panel::Owned() const {
  return Owner.kind == OptionOwnerKind::Research ? Store().Get_CommonItemData(Price.currency)
                                                 : Store().Get_Currency(Price.currency);
}

std::string ENCHANT_POPUP_UI_Panel::CostLine() const { return screens::CostText(Owned(), Return_TotalRequire()); }

bool ENCHANT_POPUP_UI_Panel::AvailableCheck() const {
  // A slot that is open but never rolled counts as an unlocked option.
  const auto* options = Options();
  if (!options) return false;
  bool unlocked = false;
  // With three open slots and two stored options, both locked, slot 2 lies past the stored ones
  // and makes the check pass. If all three were stored and locked, or no slot were open, there
  // would be nothing to re-roll and the check fails whatever the balance.
  for (int slot = 0; slot < Open_Count; ++slot) {
    unlocked |= static_cast<size_t>(slot) >= options->size() || !(*options)[static_cast<size_t>(slot)].IsLocked;
  }
  return unlocked && Owned() >= Return_TotalRequire();
}

void ENCHANT_POPUP_UI_Panel::Show_Rows() {
  // A slot holds its option, or waits for its first re-roll once open, or says when it opens.
  const auto* options = Options();
  const std::vector<SlotRow> layout = SlotRowsOf(Owner, Store());
  // Result also uses this count, so it must be set before the effects are replayed.
  Active_Count = static_cast<int>(std::min(layout.size(), Enchant_List.size()));
  for (size_t row = 0; row < Enchant_List.size(); ++row) {
    ENCHANT_LIST_Script& line = *Enchant_List[row];
    const bool shown = static_cast<int>(row) < Active_Count;
    line.node()->SetActive(shown);
    if (!shown) continue;
    const bool open = static_cast<int>(row) < Open_Count || layout[row].text == 0;
    // The line gets its own copy; a slot that has nothing stored gets a blank option, which also
    // wipes the one shown before.
    line.Option = options && row < options->size() ? (*options)[row] : OptionEffect{};
    // An option that is already there is shown even if its slot does not count as open.
    if (open || line.Option.EffectType != eEffectType::ET_None) {
      line.Init_Listing();
    } else {
      line.Init_No_Data(layout[row].text, layout[row].arg);
    }
  }
}

// Hidden both for an owner that has no such effect and for one that the account lacks.
void ENCHANT_POPUP_UI_Panel::Show_Own_Effect() const {
  const EffectValue own = OwnEffectOf(Owner);
  const bool shown = own.Type != eEffectType::ET_None && Options() != nullptr;
  Own_Effect_Main_OJ->SetActive(shown);
  Additional_Open_Info_OJ->SetActive(shown);
  if (!shown) return;
  Own_Effect->Own_Data(own.Type, own.Value);
  OwnEffect_Block_Text[0]->SetText(EffectName(own.Type));
  OwnEffect_Block_Text[1]->SetText(screens::OptionValueText(own.Type, own.Value));
}

// The hero judges whether the owner's options earn its own effect; the cover shows until they do.
void ENCHANT_POPUP_UI_Panel::Own_Effect_Open_Check() const {
  if (!Own_Effect_Main_OJ->active()) return;
  // Companions are identified by their own type, everything else by its item, hence the two calls.
  const bool earned = Owner.kind == OptionOwnerKind::Companion
                          ? Hero().Return_OptionPossesion_Possiblity(Owner.companion)
                          : Hero().Return_OptionPossesion_Possiblity(Owner.item);
  OwnEffect_Block_Img_OJ->SetActive(!earned);
}

void ENCHANT_POPUP_UI_Panel::Show_Cost() const {
  Require_Text->SetText(CostLine());
  AutoAmount->SetText(CostLine());
}

void ENCHANT_POPUP_UI_Panel::Init_Info_Tab() const {
  for (size_t row = 0; row < Option_Info_Probability_OJs.size(); ++row) {
    Enchant_Option_Rank_Info_List& line = *Option_Info_Probability_OJs[row];
    const bool shown = row < Option_List.size();
    line.node()->SetActive(shown);
    if (!shown) continue;
    line.Grade_Text->SetText(screens::OptionGradeName(Option_List[row]->RandomOptionRarity));
    line.Grade_Text->SetColor(screens::OptionGradeColor(Option_List[row]->RandomOptionRarity));
    // The factor turns the table's number into a percentage: 2500000 becomes 25.00.
    line.Probability_Text->SetText(UiText(
        ui_text::kRateText, String_Script::Format(STRING_FORMAT::FLOAT_2, Option_List[row]->ConversionProb * 0.00001)));
  }
  // Each effect with its value at every grade, the lowest grade first, read from the effect's own column.
  const std::vector<size_t> columns = rules::PoolColumns(Option_List);
  // Effect_List and `columns` share one index: entry `row` names the effect and the ability column
  // that holds its values.
  for (size_t row = 0; row < Option_Info_Text_List.size(); ++row) {
    EFFECT_LIST_Script& line = *Option_Info_Text_List[row];
    if (row >= Effect_List.size()) {
      line.node()->SetActive(false);
      continue;
    }
    const eEffectType effect = Effect_List[row];
    // Writes the name to which the values are appended below, so it must run first.
    line.Show_Effect(effect, true);
    const bool flat = UI_Manager_Script::Effect_EnumChecker(effect);
    // A flat value as it stands, a share as a percentage with two decimals.
    std::array<std::string, 6> values{};
    // Six grades are always filled in, because the text takes six arguments. A grade missing from
    // the pool stays at 0. A share of 0.125 is written as 12.50.
    for (size_t grade = 0; grade < values.size(); ++grade) {
      float value = 0;
      if (grade < Option_List.size() && row < columns.size())
        value = Option_List[grade]->RandomAbility[columns[row]].Value;
      values[grade] = flat ? fmt::format("{}", value) : String_Script::Format(STRING_FORMAT::FLOAT_2, value * 100);
    }
    // Spreads the array into separate arguments of UiText.
    const std::string list = std::apply(
        [&](auto... each) { return UiText(flat ? ui_text::kFlatValuesText : ui_text::kPercentValuesText, each...); },
        values);
    // The values follow the effect's name in the same text, two spaces apart.
    line.Effect_Name->SetText(line.Effect_Name->text() + "  " + list);
    line.Current_Effect->SetText({});
    line.Next_Effect->SetActive(false);
  }
}

// Has to be called after each change of Auto_Progress or Aim_Rarity, as the widgets do not follow
// the fields by themselves.
void ENCHANT_POPUP_UI_Panel::Show_Controls() const {
  type[0]->SetActive(!Auto_Progress);
  type[1]->SetActive(Auto_Progress);
  Autotext->SetText(UiText(Aim_Rarity == 5 ? ui_text::kAimFiveText : ui_text::kAimSixText));
}

// Tabs cannot be changed during an automatic run. The rows' effects are switched off, and the
// tutorial is told of the tab even if it is already open.
void ENCHANT_POPUP_UI_Panel::OnClick_Tab(int num) {
  if (Auto_Progress) return;
  for (size_t row = 0; row < Enchant_List.size(); ++row) Enchant_List[row]->Effect->SetActive(false);
  Tutorial_On_Tab(num);
  for (size_t tab = 0; tab < Tab_OJs.size(); ++tab) {
    Tab_OJs[tab]->SetActive(static_cast<int>(tab) == num);
    if (tab < Tab_Imgs.size()) {
      if (Node* mark = Tab_Imgs[tab]->Find("On")) mark->SetActive(static_cast<int>(tab) == num);
    }
  }
}

// Looks for an option of rarity 5 or more that the next re-roll would replace. Locked ones are
// kept by a re-roll and do not count.
bool ENCHANT_POPUP_UI_Panel::Grade_Check() const {
  const auto* options = Options();
  return options && std::ranges::any_of(
                        *options, [](const OptionEffect& option) { return !option.IsLocked && option.Rarity >= 5; });
}

// Both taps and the repeats of a held button come through here, so neither replaces a high option
// unasked.
void ENCHANT_POPUP_UI_Panel::OnClick_Grade_Check() {
  if (!Grade_Check()) return OnClick_Conversion_Button();
  // Pauses the held button while the notice is open; otherwise OnUpdate would go on to open
  // another. Declining leaves it paused, and a new press is needed.
  pressDelay = false;
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(NoticePopup::kTitleText, ui_text::kHighGradeWarningText);
  notice.ButtonMode(true);
  notice.InitAction({}, {this, [this] { OnClick_Conversion_Button(); }});
}

void ENCHANT_POPUP_UI_Panel::OnClick_Conversion_Button() {
  // Tested again here, as the balance or the locks may have changed while the notice was waiting.
  if (!AvailableCheck()) return;
  Send(false);
}

void ENCHANT_POPUP_UI_Panel::Send(bool automatic) {
  // The owner is copied because the reply may arrive after UI_Init has replaced Owner, or after
  // the component is gone; the callback tests for both.
  const rules::OptionOwner asked = Owner;
  const ErrorCode verdict =
      account::AskReroll(asked, [ref = Ref(this), asked, automatic](ErrorCode result, const rules::Paid&) {
        if (ref && ref->Owner == asked) return ref->Result(result, automatic);
        // The screen has moved on to another owner; the rolled one's stats and a refusal's notice still follow.
        if (result != ErrorCode::Success) return PopupUIManager::ErrorNotice(result);
        stats::AfterRandomOptions(Hero(), asked);
      });
  if (verdict != ErrorCode::Success) {
    // No reply will come for a step that never went out, so nothing is awaited any more.
    if (automatic) {
      Auto_Progress = Auto_Delay = false;
      Show_Controls();
    }
    // A refusal of a manual step returns with `changing` untouched, since an earlier step may
    // still be out.
    return;
  }
  // Holds back the next repeat until Result sets the flag again, so a held button waits for one
  // reply before sending another request.
  pressDelay = false;
  // Keeps OnClick_Exit from closing the screen while the reply is awaited.
  changing = true;
}

// Handles the reply to a step of the owner on screen. A failed step ends the automatic run, and a
// held button stops repeating as well, because pressDelay is set again only at the successful end.
void ENCHANT_POPUP_UI_Panel::Result(ErrorCode verdict, bool automatic) {
  // Lets OnUpdate send the next automatic step once the time between steps is over too.
  if (automatic) Auto_Delay = false;
  if (verdict != ErrorCode::Success) {
    // The notice's re-entry closes the screen; one that brings none leaves it closable once nothing is awaited.
    changing = account::RerollsAwaited(Owner) > 0;
    PopupUIManager::ErrorNotice(verdict);
    if (automatic) Auto_Progress = false;
    Show_Controls();
    return;
  }
  // Each result frees the close button, even while a later tap's re-roll is still out: its reply reaches the owner
  // after the screen has closed.
  changing = false;
  // The hero's stats are rebuilt first, since Own_Effect_Open_Check asks the hero about the new
  // options.
  stats::AfterRandomOptions(Hero(), Owner);
  Show_Rows();
  // Reads the options that Show_Rows has just copied into the lines. Only slots that were not
  // locked replay their effect, as the locked ones kept their option.
  for (size_t row = 0; row < Enchant_List.size() && static_cast<int>(row) < Active_Count; ++row) {
    const OptionEffect& option = Enchant_List[row]->Option;
    if (!option.IsLocked && option.EffectType != eEffectType::ET_None) screens::Replay(Enchant_List[row]->Effect);
  }
  Show_Own_Effect();
  Own_Effect_Open_Check();
  Show_Cost();
  if (!automatic && tutorial::Running() == kRerollTutorial) tutorial::End_Tutorial_Check();
  // May end the run, so it comes before Show_Controls draws the buttons.
  if (automatic) Option_Check();
  // Still set only if the button has not been released meanwhile; the pause before the next repeat
  // starts here.
  if (OnClick_Conversion_Check) pressDelay = true;
  Show_Controls();
}

void ENCHANT_POPUP_UI_Panel::Option_Check() {
  const auto* options = Options();
  if (!options) return;
  const bool typed = !Random_List.empty();
  // One and the same option must meet both aims. With grade 5 and two effects chosen, a rarity 6
  // option of another effect does not stop the run, nor does a chosen effect at rarity 4. With no
  // effect chosen the grade alone decides.
  const bool met = std::ranges::any_of(*options, [&](const OptionEffect& option) {
    return !option.IsLocked && option.Rarity >= Aim_Rarity &&
           (!typed || std::ranges::find(Random_List, option.EffectType) != Random_List.end());
  });
  // A step still out when the run was stopped by hand is judged all the same.
  if (!met) return;
  Auto_Progress = false;
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(NoticePopup::kTitleText, typed ? ui_text::kAimedTypeText : ui_text::kAimedGradeText);
}

void ENCHANT_POPUP_UI_Panel::OnClick_Lock(int index) {
  // A lock changed between two automatic steps would alter their price and what they replace, so
  // it is refused until the run has stopped.
  if (Auto_Progress || Auto_Delay) return;
  if (account::AskLock(Owner, index) != ErrorCode::Success) return;
  Show_Rows();
  // Locks enter into the price, so the cost is redrawn along with the rows.
  Show_Cost();
}

void ENCHANT_POPUP_UI_Panel::OnUpdate() {
  const float delta = Clock::Delta();
  // The minimum time between automatic steps, counted apart from the wait for the reply.
  if (Time_Delay) {
    Time_Count += delta;
    if (Time_Count >= GameConst::AUTO_CONVERSION_RANDOMOPTION_TIME) {
      Time_Count = 0;
      Time_Delay = false;
    }
  }
  // A step goes out only when the previous reply is in and the minimum time has passed, so the
  // slower of the two sets the pace.
  if (Auto_Progress && !Auto_Delay && !Time_Delay) {
    if (Owned() < Return_TotalRequire()) {
      Auto_Progress = false;
      screens::ShowShortageToast();
      Show_Controls();
    } else {
      // Raised before Send, because a request refused on the spot clears Auto_Delay and
      // Auto_Progress inside it; set afterwards, the flag would wait for a reply that never comes.
      Auto_Delay = Time_Delay = true;
      Show_Controls();
      Send(true);
    }
  }
  // First stage of a hold: after half a second the press turns into a repeating one and the timer
  // starts again for the repeats.
  if (OnClick_Check) {
    Conversion_Time += delta;
    if (Conversion_Time >= kHoldStart) {
      OnClick_Check = false;
      OnClick_Conversion_Check = pressDelay = true;
      Conversion_Time = 0;
    }
  }
  // Second stage: time counts only while pressDelay is set, so the interval runs from the last
  // reply and not from the last request.
  if (OnClick_Conversion_Check && pressDelay) {
    Conversion_Time += delta;
    // The hold ends by itself when the currency runs out or all open slots are locked.
    if (!AvailableCheck()) {
      EndHold();
    } else if (Conversion_Time >= GameConst::AUTO_CONVERSION_RANDOMOPTION_TIME) {
      Conversion_Time = 0;
      OnClick_Grade_Check();
    }
  }
}

void ENCHANT_POPUP_UI_Panel::Conversion_Button_Down() {
  // Only arms the timer; nothing is sent until the hold has lasted long enough.
  if (AvailableCheck()) OnClick_Check = true;
}

void ENCHANT_POPUP_UI_Panel::Conversion_Button_Up() { EndHold(); }

// Resets both stages and their shared timer, so the next press starts counting from zero.
void ENCHANT_POPUP_UI_Panel::EndHold() {
  OnClick_Check = OnClick_Conversion_Check = pressDelay = false;
  Conversion_Time = 0;
}

void ENCHANT_POPUP_UI_Panel::OnClick_AutoPopup() {
  if (Auto_Progress) return;
  // Blocks closing the screen until the settings popup is left; both its Apply and its Exit clear
  // the flag.
  AutoPopup_On = true;
  AutoScript->UI_Init(this);
}

// Stops further steps but cannot call back one already sent. `changing` is left alone, so the
// screen stays open until that reply arrives.
void ENCHANT_POPUP_UI_Panel::OnClick_Exit_Auto() {
  Auto_Progress = Auto_Delay = Time_Delay = false;
  Show_Controls();
}

void ENCHANT_POPUP_UI_Panel::OnClick_Exit() {
  // Refuses while a run, a reply or the settings popup is pending. The tutorial moves on only for
  // a close that really happens.
  if (Auto_Progress || Auto_Delay || AutoPopup_On || changing) return;
  Tutorial_On_Close();
  Close();
}

void ENCHANT_POPUP_UI_Panel::OnPress_Exit() {
  // A popup in front takes the key itself, so only the screen's own guards are left to test.
  OnClick_Exit();
}

// Closes regardless of what is pending, without the tutorial step of OnClick_Exit. The first test
// keeps a screen that is already closed from calling its callback again.
void ENCHANT_POPUP_UI_Panel::Force_Exit() {
  if (!node()->active()) return;
  AutoScript->node()->SetActive(false);
  EndHold();
  Auto_Progress = Auto_Delay = Time_Delay = AutoPopup_On = changing = false;
  Close();
}

// Common end of both exits. The screen is hidden and the hub's flag lowered before the callback
// runs, so the opener finds it closed.
void ENCHANT_POPUP_UI_Panel::Close() {
  Show_Controls();
  node()->SetActive(false);
  Hub().Enchant_Progress = false;
  if (Del_Void) Del_Void();
  screens::RestoreEffectsIfUncovered();
}

void ENCHANT_POPUP_UI_Panel::Tutorial_On_Tab(int num) const {
  if (tutorial::Running() != kRerollTutorial) return;
  // The tutorial can go on only from the first tab; on another it waits until the player returns.
  num == 0 ? tutorial::Move_Tutorial(2) : tutorial::Pause_Tutorial();
}

void ENCHANT_POPUP_UI_Panel::Tutorial_On_Close() const {
  if (tutorial::Running() != kRerollTutorial) return;
  tutorial::SetFreezing(false);
  // Where the tutorial resumes depends on the growth panel behind: step 3 if its Promotion tab is
  // open, otherwise step 2, which leads there again.
  tutorial::Move_Tutorial(screens::hooks::growth::Current_Tab() == kPromotionGrowthTab ? 3 : 2);
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnCreate() {
  BackKey::Listen(this, [this] { OnClick_Exit(); });
  for (size_t row = 0; row < Selection_List.size(); ++row) {
    // A selection row without a button below it is passed over and stays unselectable.
    if (auto* button = Selection_List[row]->GetBelow<Button>()) {
      button->clicked.Add(this, [this, row] { OnClick_OptionSelection(static_cast<int>(row)); });
    }
  }
  for (size_t grade = 0; grade < Grade_Buttons.size(); ++grade) {
    Grade_Buttons[grade]->clicked.Add(this, [this, grade] { OnClick_Grade(static_cast<int>(grade)); });
  }
}

// Shows the choices kept in the screen, so reopening the popup brings back the earlier marks. They
// last until the screen's own UI_Init clears them for the next owner.
void AUTO_CHANGE_SETTING_POPUP_Script::UI_Init(ENCHANT_POPUP_UI_Panel* screen) {
  Option_Change_UI = Ref(screen);
  node()->SetActive(true);
  node()->MoveToLast();
  const auto& effects = screen->Effect_List;
  for (size_t row = 0; row < Selection_List.size(); ++row) {
    Node& line = *Selection_List[row];
    line.SetActive(row < effects.size());
    if (row >= effects.size()) continue;
    if (auto* name = line.Find<Text>("Effect_Text")) name->SetText(EffectName(effects[row]));
    if (Node* mark = line.Find("On_Image")) {
      mark->SetActive(std::ranges::find(screen->Random_List, effects[row]) != screen->Random_List.end());
    }
  }
  // Picks the first grade only if none has been aimed at since the screen opened; an earlier
  // choice is kept.
  if (screen->Aim_Rarity == 0) OnClick_Grade(0);
  ShowChosenCount();
  Cost->SetText(screens::PlainCostText(screen->Owned(), screen->Return_TotalRequire()));
}

void AUTO_CHANGE_SETTING_POPUP_Script::ShowChosenCount() const {
  if (Option_Change_UI) OptionSet_text->SetText(UiText(ui_text::kChosenText, Option_Change_UI->Random_List.size()));
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Grade(int num) {
  if (!Option_Change_UI) return;
  // Button 0 aims at rarity 5 and above, any other at 6 and above. The value goes straight into
  // the screen, without waiting for Apply.
  Option_Change_UI->Aim_Rarity = num != 0 ? 6 : 5;
  for (size_t mark = 0; mark < option_OJ.size(); ++mark) option_OJ[mark]->SetActive(static_cast<int>(mark) == num);
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_OptionSelection(int idx) {
  if (!Option_Change_UI) return;
  auto& chosen = Option_Change_UI->Random_List;
  const eEffectType effect = Option_Change_UI->Effect_List.at(static_cast<size_t>(idx));
  const bool was_chosen = std::ranges::find(chosen, effect) != chosen.end();
  // With four effects chosen, a tap on a fifth does nothing, while a tap on a chosen one still
  // removes it and makes room.
  if (!was_chosen && static_cast<int>(chosen.size()) >= kMaxChosen) return;
  if (was_chosen) {
    std::erase(chosen, effect);
  } else {
    chosen.push_back(effect);
  }
  // The mark follows the state from before the change, so the tap always flips it.
  if (Node* mark = Selection_List[static_cast<size_t>(idx)]->Find("On_Image")) mark->SetActive(!was_chosen);
  ShowChosenCount();
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Apply() {
  node()->SetActive(false);
  if (!Option_Change_UI) return;
  Option_Change_UI->AutoPopup_On = false;
  // Starts the run only if a re-roll is possible now. Nothing is sent from here: the screen's next
  // OnUpdate sees the flag and sends the first step.
  Option_Change_UI->Auto_Progress = Option_Change_UI->AvailableCheck();
  Option_Change_UI->Show_Controls();
}

// Leaves without starting a run; grade and effects keep the values set by the taps.
void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Exit() {
  node()->SetActive(false);
  if (Option_Change_UI) Option_Change_UI->AutoPopup_On = false;
}
