/*
 * Runs the companion screen: the list, the detail of the chosen companion with its tabs,
 * recruiting, and the ways into other popups. Open builds the list the first time and refreshes it
 * later; a tap on a row goes to OnClick_Companion, which stores the choice, settles the tab and
 * redraws the detail. The choice is kept here and in the Hub, from where UI_Init takes it up
 * again. Choosing another companion, changing the tab and leaving all release a held level-up
 * press. Popups that change a companion receive callbacks that redraw or reopen the screen.
 */
#include "screens/companions/companion_screen.h"

#include "openers/companions.h"
#include "openers/equipment.h"
#include "openers/hud.h"
#include "rules/decks.h"
#include "screens/companions/deck_editor.h"
#include "screens/companions/shorthand.h"
#include "screens/companions/skill_texts.h"
#include "screens/hooks.h"
#include "screens/hud/popups/scene_popups.h"
#include "stats/rebuilds.h"

REGISTER_COMPONENT(COMPANION_POPUP_UI_Panel_Script);
REGISTER_ACTIONS(&COMPANION_POPUP_UI_Panel_Script::OnClick_RightTaps, &COMPANION_POPUP_UI_Panel_Script::OnClick_Acquire,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_GradeUp, &COMPANION_POPUP_UI_Panel_Script::OnClick_SkillUp,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_Lack, &COMPANION_POPUP_UI_Panel_Script::OnClick_SkillNumUp,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_SkillNumDown,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_GrowthStoneExplain_Popup,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_PromotionStoneExplain_Popup,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_SkillStoneExplain_Popup,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_ConversionPopup,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_Equip_Companion,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_Deck_Setting,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_Exchange, &COMPANION_POPUP_UI_Panel_Script::OnClick_Profile,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_GradeInfo,
                 &COMPANION_POPUP_UI_Panel_Script::Onclick_SkillDetail,
                 &COMPANION_POPUP_UI_Panel_Script::OnClick_Attribute_Bonus_Detail);

using namespace companions;

namespace {

// Null for a companion without a condition row; both callers check for that before they build a
// condition text.
const cCompanionAcquisitionConditions* ConditionOf(eCompanionType companion) {
  return Tables().Companion_DataTable.CompanionAcquisitionConditions.Find(
      &cCompanionAcquisitionConditions::CompanionType, companion);
}

}  // namespace

// Empty while the chosen companion is not owned, which is how the detail tells an owned companion
// from one still to be recruited.
std::shared_ptr<CompanionData> COMPANION_POPUP_UI_Panel_Script::Selected() const {
  return Store().FindCompanion(Selected_Companion);
}

void COMPANION_POPUP_UI_Panel_Script::Open(const PopupRequest& request, bool first) {
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::COMPANION;
  if (first) {
    UI_Init();
  } else {
    On_Update();
  }
  // Runs after the list is drawn, so a companion named in the request wins over the one remembered
  // in the Hub. CT_None leaves the selection as it is.
  if (request.companion != eCompanionType::CT_None) OnClick_Companion(request.companion);
}

// Runs on the first opening and again whenever the grade or skill popup closes, so each step here
// has to bear repeating.
void COMPANION_POPUP_UI_Panel_Script::UI_Init() {
  Effect_Off();
  Top_UI_Script->Mode_Init(UI_TYPE::UT_COMPANION);
  GrowthStone_Img->SetSprite(ItemIcon(eItemType::IT_Growthstone));
  Init_Companion_List();
  if (Hub().Selected_Companion != eCompanionType::CT_None) OnClick_Companion(Hub().Selected_Companion);
  HoldButton& hold = *Companion_Upgrade_button->node()->Get<HoldButton>();
  // The handlers are assigned, not added, so a further UI_Init replaces them. A press first clears
  // old effects, the progress glow follows the repeating, each step asks Companion_Upgrade_Check,
  // and the end goes either to Companion_Upgrade_Success or to DropLevels.
  hold.pressed = {this, [this] { Effect_Off(); }};
  hold.repeating = {this, [this](bool repeating) { LevelUp_Progress_Effect->SetActive(repeating); }};
  hold.step = {this, [this] { return Companion_Upgrade_Check(); }};
  hold.finished = {this, [this](int) { Companion_Upgrade_Success(); }};
  hold.dropped = {this, [this] { DropLevels(); }};
  Dot_Operation();
}

// A refresh leaves the detail and the skill level being browsed as they are; a selection redraws them.
void COMPANION_POPUP_UI_Panel_Script::On_Update() {
  Reset_Companion_List();
  if (Selected_Companion != eCompanionType::CT_None) {
    Init_Companion_Upgrade_Tap();
    Init_Companion_SkillUp_Button_Info();
  }
  Dot_Operation();
}

void COMPANION_POPUP_UI_Panel_Script::OnLanguage() {
  On_Update();
  // On_Update leaves the name and the detail texts alone, so they are redrawn here in the new
  // language. This also sets the browsed skill level back to the companion's own.
  if (Selected_Companion != eCompanionType::CT_None) Init_Companion_Info();
}

void COMPANION_POPUP_UI_Panel_Script::Init_Companion_List() {
  const bool chosen = Hub().Selected_Companion != eCompanionType::CT_None;
  Right_Taps[0]->SetActive(chosen);
  Right_Taps[1]->SetActive(!chosen);
  // Hiding all rows first leaves those beyond the last companion hidden, and Reset_Companion_List
  // then passes over them.
  for (const Ref<Companion_List_Script>& row : Main_List) row->SetActive(false);
  std::vector<const cCompanionDisplay*> displays;
  for (const cCompanionDisplay& display : Tables().Companion_DataTable.CompanionDisplay) displays.push_back(&display);
  // The sort is stable, so companions with the same OderId keep their table order.
  std::ranges::stable_sort(displays, {}, &cCompanionDisplay::OderId);
  size_t place = 0;
  for (const cCompanionDisplay* display : displays) {
    if (place >= Main_List.size()) break;
    Companion_List_Script& row = *Main_List[place++];
    // Has to come before ShowRow, because it sets the row's CompanionType, by which ShowRow looks
    // up the companion.
    row.ShowPicture(display->CompanionType);
    row.SetActive(true);
    // The rows are reused when UI_Init runs again. Without clearing, each run would leave one more
    // handler on the button, and a single tap would select several times.
    row.Companion_Button->clicked.Clear();
    row.Companion_Button->clicked.Add(this, [this, type = display->CompanionType] { OnClick_Companion(type); });
    ShowRow(row);
  }
}

void COMPANION_POPUP_UI_Panel_Script::Reset_Companion_List() {
  for (const Ref<Companion_List_Script>& row : Main_List) {
    if (row->node()->active()) ShowRow(*row);
  }
}

void COMPANION_POPUP_UI_Panel_Script::ShowRow(Companion_List_Script& row) const {
  const auto companion = Store().FindCompanion(row.CompanionType);
  row.Check_Img_OJ->SetActive(row.CompanionType == Selected_Companion);
  if (companion) {
    row.Block_Img_OJ->SetActive(false);
    row.Companion_Level->SetText(LevelText(companion->Level));
    row.Companion_Grade->Show(companion->Grade);
    row.Equip_Icon_OJ->SetActive(rules::InMainDeck(Store(), row.CompanionType));
    return;
  }
  row.Companion_Level->SetText({});
  // Grade 1 shows no marks, since a grade shows one mark fewer than its number; this clears what
  // the row showed before.
  row.Companion_Grade->Show(1);
  row.Equip_Icon_OJ->SetActive(false);
  row.Block_Img_OJ->SetActive(true);
  const auto* condition = ConditionOf(row.CompanionType);
  const cCompanionDisplay* display = DisplayRow(row.CompanionType);
  // True only when both table rows exist, so the text below can use them. A companion that can
  // already be recruited stays covered but shows neither lock nor condition.
  const bool locked = condition && display && !rules::IsCompanionAvailable(Tables(), Store(), row.CompanionType);
  row.Lock_Icon_OJ->SetActive(locked);
  row.Block_Comment->SetActive(locked);
  if (locked) row.Block_Comment->SetText(ConditionText("EXPLAIN", display->ConditionExplainShort, *condition));
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Companion(eCompanionType companion) {
  const bool same = companion == Selected_Companion;
  if (!same) {
    // Ends the press while Selected_Companion still names the companion that it was raising.
    HoldButton::ReleasePress();
    Effect_Off();
    // No tab has this number, so OnClick_RightTaps does not return early and sets up the level tab
    // for the new companion.
    current_type = -1;
  }
  Selected_Companion = companion;
  Hub().Selected_Companion = companion;
  // Of what a row shows, only the check mark depends on the choice, so the rows need no full
  // redraw.
  for (const Ref<Companion_List_Script>& row : Main_List) row->Check_Img_OJ->SetActive(row->CompanionType == companion);
  Right_Taps[0]->SetActive(true);
  Right_Taps[1]->SetActive(false);
  // Choosing the same companion again keeps its open tab: with the skill tab open, 1 is passed and
  // the call returns at once. Another companion starts on the level tab.
  OnClick_RightTaps(same && current_type >= 0 ? current_type : kLevelTab);
  Init_Companion_Info();
  // OnClick_RightTaps places the tutorial only when the tab changes. The same companion chosen
  // again on another tab would otherwise leave the growth tutorial running there.
  if (current_type != kLevelTab && screens::hooks::tutorial::Running() == kGrowthTutorial) {
    screens::hooks::tutorial::Pause_Tutorial();
  }
  ShowTabStones();
  Right_Dot_Check();
}

// The basic info goes first because it sets SkillUp_GradeNum, the browsed skill level, before the
// skill parts are drawn.
void COMPANION_POPUP_UI_Panel_Script::Init_Companion_Info() {
  Init_Companion_Basic_Info();
  Init_Companion_Upgrade_Tap();
  Init_Companion_SkillUp_Info_Tap();
  Init_Companion_SkillUp_Button_Info();
  Init_Companion_Enchant_Tap();
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_RightTaps(int tab) {
  if (tab == current_type) return;
  Effect_Off();
  HoldButton::ReleasePress();
  // Both lists are indexed by tab, so the selected-button list needs at least as many entries as
  // the menu list. Tab 1 shows entry 1 of each and hides the rest.
  for (size_t each = 0; each < Right_Menu_UI_OJ.size(); ++each) {
    Right_Menu_UI_OJ[each]->SetActive(static_cast<int>(each) == tab);
    Right_Selected_Button_Img_OJ[each]->SetActive(static_cast<int>(each) == tab);
  }
  current_type = tab;
  ShowTabStones();
  if (tab == kLevelTab) {
    TutorialAt({kGrowthTutorial}, 3);
  } else {
    TutorialAt({}, 0);
  }
}

void COMPANION_POPUP_UI_Panel_Script::ShowTabStones() const { Top_UI_Script->Companion_Stone_Support(current_type); }

// Starts from the covered look and then opens what the companion allows, so nothing of the
// previous one remains. An owned companion returns first, then one that can be recruited; the rest
// show their condition.
void COMPANION_POPUP_UI_Panel_Script::Init_Companion_Basic_Info() {
  Grey_Block_OJ->SetActive(false);
  Acquire_Button_OJ->SetActive(false);
  // The deck button stays covered until the companion is owned or can be recruited.
  Equip_Block_Img_OJ->SetActive(true);
  const cCompanionDisplay* display = DisplayRow(Selected_Companion);
  if (display) Companion_Img->SetSprite(display->CompanionFullImage_Large);
  Companion_Name_Text->SetText(NameOf(Selected_Companion));
  Companion_Grade->Show(1);
  for (const Ref<Node>& part : Acquire_Root) part->SetActive(false);
  if (const auto companion = Selected()) {
    // The dot stays on an owned companion until its IsGetReward is set.
    Profile_Dot->SetActive(!companion->IsGetReward);
    SkillUp_GradeNum = companion->SkillLv;
    Equip_Button->SetInteractable(true);
    Equip_Block_Img_OJ->SetActive(false);
    Companion_Level->SetText(LevelText(companion->Level));
    Companion_Grade->Show(companion->Grade);
    TutorialAt({kLevelTutorial, kGrowthTutorial}, 3);
    return;
  }
  Equip_Button->SetInteractable(false);
  Profile_Dot->SetActive(false);
  SkillUp_GradeNum = 0;
  Companion_Level->SetText({});
  Grey_Block_OJ->SetActive(true);
  const auto* condition = ConditionOf(Selected_Companion);
  // Without both rows the companion stays grey and its deck button covered, with neither the
  // acquire button nor a condition text.
  if (!condition || !display) return;
  // A CharacterLv of 20 counts as joining by level, while 1 or less counts as having no level
  // condition.
  const bool by_level = condition->CharacterLv > 1;
  if (rules::IsCompanionAvailable(Tables(), Store(), Selected_Companion)) {
    Acquire_Root[1]->SetActive(true);
    Acquire_Button_OJ->SetActive(true);
    Equip_Block_Img_OJ->SetActive(false);
    // The recruiting tutorial leads to the companion that joins at a level; one that joins by stage puts it aside.
    if (!by_level) return TutorialAt({}, 0);
    const int running = screens::hooks::tutorial::Running();
    if (running == kRecruitTutorial) screens::hooks::tutorial::Move_Tutorial(3);
    if (running == kLevelTutorial) screens::hooks::tutorial::Pause_Tutorial();
    return;
  }
  TutorialAt({}, 0);
  Acquire_Root[0]->SetActive(true);
  Acquire_Condition_Text[0]->SetText(ConditionText("UI", display->ConditionExplain, *condition));
  Acquire_Condition_Text[1]->SetText(UiText(display->ConditionExplainString));
}

void COMPANION_POPUP_UI_Panel_Script::Effect_Off() const {
  LevelUp_Effect->SetActive(false);
  LevelUp_Progress_Effect->SetActive(false);
  RightPanel_Effect->SetActive(false);
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Acquire() {
  Effect_Off();
  // Success here means that the request is on its way, not that the companion has joined. The
  // button is then hidden so that it cannot be pressed again before the reply; on failure it stays
  // for another try.
  if (AskAcquire(Selected_Companion, this) != ErrorCode::Success) return;
  Acquire_Button_OJ->SetActive(false);
  Equip_Block_Img_OJ->SetActive(true);
}

// The reply speaks of the companion that was asked for, whichever is chosen by then.
ErrorCode COMPANION_POPUP_UI_Panel_Script::AskAcquire(eCompanionType asked,
                                                      Ref<COMPANION_POPUP_UI_Panel_Script> screen) {
  const auto settled = [screen, asked](ErrorCode verdict, const rules::Paid&) {
    // The reply may come after the screen is gone.
    if (!screen) return;
    if (verdict == ErrorCode::Success) {
      PlaySound("Sound_Companion_Get");
      Replay(screen->RightPanel_Effect);
      stats::AfterCompanions(Hero());
      screens::hooks::tutorial::End_Tutorial_Check();
    }
    // Runs after a refusal too: selecting the companion redraws its detail, which brings back the
    // acquire button that OnClick_Acquire has hidden if it can still be recruited.
    screen->Reset_Companion_List();
    screen->OnClick_Companion(asked);
    screen->Dot_Operation();
  };
  return account::AskThenApply(ReqGetCompanion{asked}, settled);
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_GradeUp() {
  Effect_Off();
  // The popup gets two ways back: closing it rebuilds this screen in place, while Reopening serves
  // the case where it sent the player elsewhere.
  Popups().On_POPUP(POPUP_ENUM::PE_COMPANION_GRADE,
                    {.close = {this, [this] { UI_Init(); }}, .companion = Selected_Companion, .popup = Reopening()});
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_SkillUp() {
  Effect_Off();
  Popups().On_POPUP(POPUP_ENUM::PE_COMPANION_SKILL,
                    {.close = {this, [this] { UI_Init(); }}, .companion = Selected_Companion, .popup = Reopening()});
}

// A popup that sent the player elsewhere and comes back: whatever scene popup still stands on top closes as the exit
// button closes it, and the screen opens again on its companion before the popup opens itself over it.
Delegate_Void COMPANION_POPUP_UI_Panel_Script::Reopening() {
  return {this, [this] {
            OnClick_Exit();
            Popup_restart();
          }};
}

void COMPANION_POPUP_UI_Panel_Script::Popup_restart() {
  Reopen(POPUP_ENUM::PE_COMPANION, {.companion = Selected_Companion});
}

// Both bring the screen back on the same companion when they close.
void COMPANION_POPUP_UI_Panel_Script::OnClick_Deck_Setting() {
  // The screen leaves only if the deck list did open. Otherwise no callback would follow to bring
  // it back.
  if (OpenAllDecks({this, [this] { Popup_restart(); }})) OnClick_Exit();
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Exchange() {
  Effect_Off();
  OpenExchange({this, [this] { Popup_restart(); }});
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Profile() {
  Effect_Off();
  // The profile dot depends on IsGetReward, which may have changed while the popup was open, so
  // the basic info and the badges are redrawn on closing.
  Popups().On_POPUP(POPUP_ENUM::PE_COMPANION_PROFILE, {.close = {this,
                                                                 [this] {
                                                                   Init_Companion_Basic_Info();
                                                                   Dot_Operation();
                                                                 }},
                                                       .companion = Selected_Companion});
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_GradeInfo() {
  Effect_Off();
  Popups().On_POPUP(POPUP_ENUM::PE_COMPANION_GRADE_INFO, {.companion = Selected_Companion});
}

void COMPANION_POPUP_UI_Panel_Script::Onclick_SkillDetail() {
  Effect_Off();
  // Passes the browsed skill level, which starts at the companion's own level, or at 0 for one
  // that is not owned.
  Popups().On_POPUP(POPUP_ENUM::PE_COMPANION_SKILL_INFO, {.number = SkillUp_GradeNum});
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Attribute_Bonus_Detail() {
  Popups().On_POPUP(POPUP_ENUM::PE_COMPANION_TOTAL);
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_GrowthStoneExplain_Popup() const {
  openers::Hud.ItemExplanation_Popup_Init(eItemType::IT_Growthstone);
}

// Growth stones are one fixed item, but the stones for grade and skill are read from
// gradeStoneType and skillStoneType, which must be set before these buttons are used.
void COMPANION_POPUP_UI_Panel_Script::OnClick_PromotionStoneExplain_Popup() const {
  openers::Hud.ItemExplanation_Popup_Init(gradeStoneType);
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_SkillStoneExplain_Popup() const {
  openers::Hud.ItemExplanation_Popup_Init(skillStoneType);
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_ConversionPopup() {
  Effect_Off();
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::COMPANION;
  // When the conversion closes, the option tab and the badges are redrawn; the rest of the detail
  // stays as it is.
  openers::Equipment.Conversion_Popup_Init({this, [this] {
                                              Init_Companion_Enchant_Tap();
                                              Dot_Operation();
                                            }});
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Equip_Companion() {
  Effect_Off();
  if (screens::hooks::tutorial::Running() == kDeckTutorial) {
    screens::hooks::tutorial::Move_Tutorial(3);
    screens::hooks::tutorial::SetFreezing(true);
  }
  // The chosen companion waits for its slot; the list's deck marks follow what the editor left.
  auto* editor = PopupUIManager::OpenUI<decks::DeckController>(EnumName(PopupEnum::DeckMain_PopupUI),
                                                               {this, [this] { Reset_Companion_List(); }});
  if (editor) editor->OpenDeck(eKlvModeType::KMT_MainMode, decks::DeckType::Companion, Selected_Companion);
}

// Leaving the screen by this way must end a held press as well, or the button would go on raising
// levels for a screen no longer shown.
void COMPANION_POPUP_UI_Panel_Script::OnExit_Check() { HoldButton::ReleasePress(); }

// While a dungeon's opening is announced over the screen, its effects and the recruit glow stand down.
void COMPANION_POPUP_UI_Panel_Script::OnUpdate() {
  const bool announcing = Hub().DungeonOpen_progress;
  if (announcing) Effect_Off();
  // The glow follows the acquire button on each update, so the methods that show or hide the
  // button need not touch the glow.
  Acquire_Effect->SetActive(!announcing && Acquire_Button_OJ->active());
}

void COMPANION_POPUP_UI_Panel_Script::OnClick_Exit() {
  // The press ends before the base class closes the popup, while the screen and its selection are
  // still there for the handlers that UI_Init bound.
  HoldButton::ReleasePress();
  Effect_Off();
  ScenePopup::OnClick_Exit();
}
