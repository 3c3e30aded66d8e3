#include "screens/equipment/reroll_screen.h"

#include <algorithm>

#include "account/random_options.h"
#include "engine/scene/clock.h"
#include "engine/widgets/actions.h"
#include "screens/equipment/shorthand.h"
#include "screens/widgets/cost_text.h"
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

constexpr int kSlotsLabelText = 218;
constexpr int kOptionsLabelText = 224;
constexpr int kChosenText = 232;
constexpr int kAimedTypeText = 521;
constexpr int kHighGradeWarningText = 522;
constexpr int kAimFiveText = 529;
constexpr int kAimSixText = 530;
constexpr int kAimedGradeText = 644;
constexpr int kChanceText = 11901;
constexpr int kMaxChosen = 4;
constexpr float kHoldStart = 0.5f;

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
    case OPTION_CHANGE_TYPE::NONE:
      owner.kind = OptionOwnerKind::Research;
      owner.research = hub.Selected_Research;
      owner.deck = hub.Selected_ResearchIDX;
      break;
  }
  return owner;
}

std::string EffectName(eEffectType effect) { return Localize::Format("ET", UI_Manager_Script::ET_EffectNum(effect)); }

}  // namespace

void ENCHANT_POPUP_UI_Panel::OnCreate() {
  for (size_t row = 0; row < Enchant_List.size(); ++row) {
    for (Button* lock : Enchant_List[row]->ButtonEvents) {
      lock->clicked.Add(this, [this, row] { OnClick_Lock(static_cast<int>(row)); });
    }
  }
}

void ENCHANT_POPUP_UI_Panel::UI_Init(Delegate_Void del_void) {
  Del_Void = std::move(del_void);
  Owner = OwnerFromHub();
  Price = rules::CostOf(Tables(), Owner).value_or(rules::OptionCost{});
  Option_List = rules::OptionPool(Tables(), Price.pool);
  Effect_List = rules::PoolEffects(Option_List);
  Active_Count = rules::OpenOptionSlots(Tables(), Store(), Owner);
  Aim_Rarity = 0;
  Random_List.clear();
  Auto_Progress = Auto_Delay = Time_Delay = AutoPopup_On = changing = false;
  EndHold();
  const bool slots_label = Owner.kind == OptionOwnerKind::Research || Owner.kind == OptionOwnerKind::Costume;
  Equip_Own_Shift_Text->SetText(UiText(slots_label ? kSlotsLabelText : kOptionsLabelText));
  Title_Text->SetText(Localize::Format("UI", 11900));
  AutoScript->node()->SetActive(false);
  Hub().Enchant_Progress = true;
  node()->SetActive(true);
  node()->MoveToLast();
  OnClick_Tab(0);
  Show_Rows();
  Show_Cost();
  Show_Info();
  Show_Controls();
}

const std::vector<OptionEffect>* ENCHANT_POPUP_UI_Panel::Options() const { return rules::OptionsOf(Store(), Owner); }

int32_t ENCHANT_POPUP_UI_Panel::Return_TotalRequire() const {
  const auto* options = Options();
  return options ? rules::RerollPrice(Price, *options) : Price.change;
}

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
  for (int slot = 0; slot < Active_Count; ++slot) {
    unlocked |= static_cast<size_t>(slot) >= options->size() || !(*options)[static_cast<size_t>(slot)].IsLocked;
  }
  return unlocked && Owned() >= Return_TotalRequire();
}

void ENCHANT_POPUP_UI_Panel::Show_Rows() {
  const auto* options = Options();
  for (size_t row = 0; row < Enchant_List.size(); ++row) {
    ENCHANT_LIST_Script& line = *Enchant_List[row];
    const bool open = static_cast<int>(row) < Active_Count;
    line.node()->SetActive(open);
    if (!open) continue;
    line.Option = options && row < options->size() ? (*options)[row] : OptionEffect{};
    line.Init_Listing();
  }
}

void ENCHANT_POPUP_UI_Panel::Show_Cost() const {
  Require_Text->SetText(CostLine());
  AutoAmount->SetText(CostLine());
  Change_Button->SetInteractable(AvailableCheck());
}

void ENCHANT_POPUP_UI_Panel::Show_Info() const {
  for (size_t row = 0; row < Option_Info_Probability_OJs.size(); ++row) {
    Enchant_Option_Rank_Info_List& line = *Option_Info_Probability_OJs[row];
    const bool shown = row < Option_List.size();
    line.node()->SetActive(shown);
    if (!shown) continue;
    line.Grade_Text->SetText(Localize::Format("ETC", Option_List[row]->RandomOptionRarity - 1));
    line.Probability_Text->SetText(UiText(kChanceText, Option_List[row]->ConversionProb * 0.00001));
  }
}

void ENCHANT_POPUP_UI_Panel::Show_Controls() const {
  type[0]->SetActive(!Auto_Progress);
  type[1]->SetActive(Auto_Progress);
  Autotext->SetText(UiText(Aim_Rarity == 5 ? kAimFiveText : kAimSixText));
}

void ENCHANT_POPUP_UI_Panel::OnClick_Tab(int num) {
  if (Auto_Progress) return;
  for (size_t tab = 0; tab < Tab_OJs.size(); ++tab) {
    Tab_OJs[tab]->SetActive(static_cast<int>(tab) == num);
    if (tab < Tab_Imgs.size()) {
      if (Node* mark = Tab_Imgs[tab]->Find("On")) mark->SetActive(static_cast<int>(tab) == num);
    }
  }
}

bool ENCHANT_POPUP_UI_Panel::Grade_Check() const {
  const auto* options = Options();
  return options && std::ranges::any_of(
                        *options, [](const OptionEffect& option) { return !option.IsLocked && option.Rarity >= 5; });
}

void ENCHANT_POPUP_UI_Panel::OnClick_Grade_Check() {
  if (!Grade_Check()) return OnClick_Conversion_Button();
  pressDelay = false;
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(NoticePopup::kTitleText, kHighGradeWarningText);
  notice.ButtonMode(true);
  notice.InitAction({}, {this, [this] { OnClick_Conversion_Button(); }});
}

void ENCHANT_POPUP_UI_Panel::OnClick_Conversion_Button() {
  if (!AvailableCheck()) return;
  Send(false);
}

void ENCHANT_POPUP_UI_Panel::Send(bool automatic) {
  const rules::OptionOwner asked = Owner;
  const ErrorCode verdict =
      account::AskReroll(asked, [ref = Ref(this), asked, automatic](ErrorCode result, const rules::Paid&) {
        if (ref && ref->Owner == asked) ref->Result(result, automatic);
      });
  if (verdict != ErrorCode::Success) {
    if (automatic) {
      Auto_Progress = false;
      Show_Controls();
    }
    return;
  }
  pressDelay = false;
  changing = true;
}

void ENCHANT_POPUP_UI_Panel::Result(ErrorCode verdict, bool automatic) {
  changing = account::RerollsAwaited(Owner) > 0;
  if (automatic) Auto_Delay = false;
  if (verdict != ErrorCode::Success) {
    PopupUIManager::ErrorNotice(verdict);
    if (automatic) Auto_Progress = false;
    Show_Controls();
    return;
  }
  Hero().SetPLSData();
  Show_Rows();
  for (size_t row = 0; row < Enchant_List.size() && static_cast<int>(row) < Active_Count; ++row) {
    if (!Enchant_List[row]->Option.IsLocked) screens::Replay(Enchant_List[row]->Effect);
  }
  Show_Cost();
  if (automatic) Option_Check();
  if (OnClick_Conversion_Check) pressDelay = true;
  Show_Controls();
}

void ENCHANT_POPUP_UI_Panel::Option_Check() {
  const auto* options = Options();
  if (!options) return;
  const bool typed = !Random_List.empty();
  const bool met = std::ranges::any_of(*options, [&](const OptionEffect& option) {
    return !option.IsLocked && option.Rarity >= Aim_Rarity &&
           (!typed || std::ranges::find(Random_List, option.EffectType) != Random_List.end());
  });
  if (!met || !Auto_Progress) return;
  Auto_Progress = false;
  NoticePopup& notice = PopupUIManager::OpenNotice();
  notice.InitContent(NoticePopup::kTitleText, typed ? kAimedTypeText : kAimedGradeText);
}

void ENCHANT_POPUP_UI_Panel::OnClick_Lock(int index) {
  if (Auto_Progress || Auto_Delay) return;
  if (account::AskLock(Owner, index) != ErrorCode::Success) return;
  Show_Rows();
  Show_Cost();
}

void ENCHANT_POPUP_UI_Panel::OnUpdate() {
  const float delta = Clock::Delta();
  if (Time_Delay) {
    Time_Count += delta;
    if (Time_Count >= GameConst::AUTO_CONVERSION_RANDOMOPTION_TIME) {
      Time_Count = 0;
      Time_Delay = false;
    }
  }
  if (Auto_Progress && !Auto_Delay && !Time_Delay) {
    if (Owned() < Return_TotalRequire()) {
      Auto_Progress = false;
      screens::ShowShortageToast();
      Show_Controls();
    } else {
      Auto_Delay = Time_Delay = true;
      Show_Controls();
      Send(true);
    }
  }
  if (OnClick_Check) {
    Conversion_Time += delta;
    if (Conversion_Time >= kHoldStart) {
      OnClick_Check = false;
      OnClick_Conversion_Check = pressDelay = true;
      Conversion_Time = 0;
    }
  }
  if (OnClick_Conversion_Check && pressDelay) {
    Conversion_Time += delta;
    if (!AvailableCheck()) {
      EndHold();
    } else if (Conversion_Time >= GameConst::AUTO_CONVERSION_RANDOMOPTION_TIME) {
      Conversion_Time = 0;
      OnClick_Grade_Check();
    }
  }
}

void ENCHANT_POPUP_UI_Panel::Conversion_Button_Down() {
  if (AvailableCheck()) OnClick_Check = true;
}

void ENCHANT_POPUP_UI_Panel::Conversion_Button_Up() { EndHold(); }

void ENCHANT_POPUP_UI_Panel::EndHold() {
  OnClick_Check = OnClick_Conversion_Check = pressDelay = false;
  Conversion_Time = 0;
}

void ENCHANT_POPUP_UI_Panel::OnClick_AutoPopup() {
  if (Auto_Progress || changing) return;
  AutoPopup_On = true;
  AutoScript->UI_Init(this);
}

void ENCHANT_POPUP_UI_Panel::OnClick_Exit_Auto() {
  Auto_Progress = Auto_Delay = Time_Delay = false;
  Show_Controls();
}

void ENCHANT_POPUP_UI_Panel::OnClick_Exit() {
  if (Auto_Progress || Auto_Delay || AutoPopup_On || changing) return;
  Close();
}

void ENCHANT_POPUP_UI_Panel::Force_Exit() {
  if (!node()->active()) return;
  AutoScript->node()->SetActive(false);
  EndHold();
  Auto_Progress = Auto_Delay = Time_Delay = AutoPopup_On = changing = false;
  Close();
}

void ENCHANT_POPUP_UI_Panel::Close() {
  Show_Controls();
  node()->SetActive(false);
  Hub().Enchant_Progress = false;
  if (Del_Void) Del_Void();
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnCreate() {
  for (size_t row = 0; row < Selection_List.size(); ++row) {
    if (auto* button = Selection_List[row]->GetBelow<Button>()) {
      button->clicked.Add(this, [this, row] { OnClick_OptionSelection(static_cast<int>(row)); });
    }
  }
  for (size_t grade = 0; grade < Grade_Buttons.size(); ++grade) {
    Grade_Buttons[grade]->clicked.Add(this, [this, grade] { OnClick_Grade(static_cast<int>(grade)); });
  }
}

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
  if (screen->Aim_Rarity == 0) OnClick_Grade(0);
  ShowChosenCount();
  Cost->SetText(screen->CostLine());
}

void AUTO_CHANGE_SETTING_POPUP_Script::ShowChosenCount() const {
  if (Option_Change_UI) OptionSet_text->SetText(UiText(kChosenText, Option_Change_UI->Random_List.size()));
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Grade(int num) {
  if (!Option_Change_UI) return;
  Option_Change_UI->Aim_Rarity = num != 0 ? 6 : 5;
  for (size_t mark = 0; mark < option_OJ.size(); ++mark) option_OJ[mark]->SetActive(static_cast<int>(mark) == num);
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_OptionSelection(int idx) {
  if (!Option_Change_UI) return;
  auto& chosen = Option_Change_UI->Random_List;
  const eEffectType effect = Option_Change_UI->Effect_List.at(static_cast<size_t>(idx));
  const bool was_chosen = std::ranges::find(chosen, effect) != chosen.end();
  if (!was_chosen && static_cast<int>(chosen.size()) >= kMaxChosen) return;
  if (was_chosen) {
    std::erase(chosen, effect);
  } else {
    chosen.push_back(effect);
  }
  if (Node* mark = Selection_List[static_cast<size_t>(idx)]->Find("On_Image")) mark->SetActive(!was_chosen);
  ShowChosenCount();
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Apply() {
  node()->SetActive(false);
  if (!Option_Change_UI) return;
  Option_Change_UI->AutoPopup_On = false;
  Option_Change_UI->Auto_Progress = Option_Change_UI->AvailableCheck();
  Option_Change_UI->Show_Controls();
}

void AUTO_CHANGE_SETTING_POPUP_Script::OnClick_Exit() {
  node()->SetActive(false);
  if (Option_Change_UI) Option_Change_UI->AutoPopup_On = false;
}
