/*
 * Fills a fixed pool of cards from the companion display table and keeps their state current.
 * Init_Companion_List writes what depends on the table and the language, then On_Update has
 * ShowCondition add what depends on the player's account. ShowCondition also leaves the Available
 * flag on the card, which UpdatePosition reads from OnUpdate to decide which glows show while the
 * list scrolls. A tap closes the open popup and leads to the companion's own, and the two buttons
 * lead to the exchange and the decks.
 */
#include "screens/companions/gallery.h"

#include "rules/companions.h"
#include "screens/companions/shorthand.h"
#include "screens/companions/skill_texts.h"
#include "screens/hooks.h"
#include "screens/hud/popups/scene_popups.h"

REGISTER_COMPONENT(Companion_select_list_Script);
REGISTER_COMPONENT(COMPANION_SELECT_POPUP_UI_Panel_Script);
REGISTER_ACTIONS(&COMPANION_SELECT_POPUP_UI_Panel_Script::OnClick_Exchange,
                 &COMPANION_SELECT_POPUP_UI_Panel_Script::OnClick_Deck_Setting);

using namespace companions;

void COMPANION_SELECT_POPUP_UI_Panel_Script::Open(const PopupRequest& /*request*/, bool /*first*/) {
  Hub().OptionChange_Type = OPTION_CHANGE_TYPE::COMPANION;
  Top_UI_Script->Mode_Init(UI_TYPE::UT_COMPANION);
  Init_Companion_List();
  TutorialAt({kRecruitTutorial, kLevelTutorial, kGrowthTutorial}, 2);
}

void COMPANION_SELECT_POPUP_UI_Panel_Script::Init_Companion_List() {
  for (const Ref<Companion_select_list_Script>& entry : Main_List) entry->SetActive(false);
  size_t place = 0;
  for (const cCompanionDisplay& display : Tables().Companion_DataTable.CompanionDisplay) {
    // Companions beyond the number of cards in the template get no card; unused cards stay hidden
    // from the loop above.
    if (place >= Main_List.size()) break;
    Companion_select_list_Script& entry = *Main_List[place++];
    entry.CompanionType = display.CompanionType;
    entry.Debuff_Img->SetSprite(SkillTextsOf(display.CompanionType, 0).debuff_icon);
    entry.Companion_Img->SetSprite(display.CompanionFullImage_Select);
    entry.Background_Img->SetSprite(display.CompanionBackGroundColor);
    entry.Companion_Name->SetText(Localize::Format("NAME", display.CompanionName));
    // The list is built again on each opening and language change, so the old handler must go or
    // one tap would run several. `place` has already moved on, so 1 means the first card.
    entry.Button_React->clicked.Clear();
    // The first card is where the allies' tutorials point, and a tap on it there is the tutorial's own.
    entry.Button_React->clicked.Add(this, [this, type = display.CompanionType, first = place == 1] {
      if (first && TutorialPointsAtFirstCard()) return OnClick_Tutorial_Process();
      Choose(type);
    });
    entry.SetActive(true);
  }
  On_Update();
}

void COMPANION_SELECT_POPUP_UI_Panel_Script::On_Update() {
  for (const Ref<Companion_select_list_Script>& entry : Main_List) {
    if (entry->node()->active()) ShowCondition(*entry);
  }
}

void COMPANION_SELECT_POPUP_UI_Panel_Script::ShowCondition(Companion_select_list_Script& entry) const {
  const auto companion = Store().FindCompanion(entry.CompanionType);
  // A card is in one of three states: joined, ready to be acquired, or limited. A companion that
  // has not joined is grey, without a level and at grade 1; the limitation shows only when it
  // cannot be acquired either.
  const rules::CompanionChances chances = rules::ChancesOf(Tables(), Store(), entry.CompanionType);
  entry.Dot->SetActive(chances.any());
  entry.Companion_Img->SetGrey(!companion);
  entry.Available_Text->SetActive(chances.acquire);
  entry.Limitation_OJ->SetActive(!companion && !chances.acquire);
  entry.Available = chances.acquire;
  entry.Companion_Level->SetText(companion ? LevelText(companion->Level) : std::string{});
  entry.Companion_Grade->Show(companion ? companion->Grade : 1);
  // Just the limited state needs the condition texts below. If either table row is missing, they
  // stay as they were.
  if (companion || chances.acquire) return;
  const cCompanionDisplay* display = DisplayRow(entry.CompanionType);
  const auto* condition = Tables().Companion_DataTable.CompanionAcquisitionConditions.Find(
      &cCompanionAcquisitionConditions::CompanionType, entry.CompanionType);
  if (!display || !condition) return;
  entry.Limitation_Text->SetText(UiText(display->ConditionExplainString));
  entry.Limitation_Data_Text->SetText(ConditionText("UI", display->ConditionExplain, *condition));
}

bool COMPANION_SELECT_POPUP_UI_Panel_Script::TutorialPointsAtFirstCard() {
  // This asks which tutorial is running, not which step it has reached.
  const int running = screens::hooks::tutorial::Running();
  return running == kRecruitTutorial || running == kLevelTutorial || running == kGrowthTutorial;
}

// Every scene popup goes at once, without a sound or the callbacks of their closing, for the tutorial's companion.
void COMPANION_SELECT_POPUP_UI_Panel_Script::OnClick_Tutorial_Process() {
  UI_POPUPMANAGER_Script& manager = *UI_POPUPMANAGER_Script::Instance();
  manager.Close_All_Force();
  manager.On_POPUP(POPUP_ENUM::PE_COMPANION, {.companion = eCompanionType::CT_Andy});
}

void COMPANION_SELECT_POPUP_UI_Panel_Script::Choose(eCompanionType companion) const {
  UI_POPUPMANAGER_Script& manager = *UI_POPUPMANAGER_Script::Instance();
  // When Off_Popup reports false, the companion popup is not opened.
  if (!manager.Off_Popup(true)) return;
  manager.On_POPUP(POPUP_ENUM::PE_COMPANION, {.companion = companion});
}

// The gallery comes back when the exchange closes.
void COMPANION_SELECT_POPUP_UI_Panel_Script::OnClick_Exchange() const {
  // No exit is needed here: OpenExchange closes the popups itself once its stage check passes.
  OpenExchange({this, [] { Reopen(POPUP_ENUM::PE_COMPANION_SELECT, {}); }});
}

// The gallery comes back when the decks close.
void COMPANION_SELECT_POPUP_UI_Panel_Script::OnClick_Deck_Setting() {
  // OpenAllDecks closes nothing itself, so the gallery leaves here, and only if the decks opened.
  // After a refused stage check it stays under the notice.
  if (OpenAllDecks({this, [] { Reopen(POPUP_ENUM::PE_COMPANION_SELECT, {}); }})) OnClick_Exit();
}

bool COMPANION_SELECT_POPUP_UI_Panel_Script::InStrip(float left, float right, float strip_left, float strip_right) {
  // For a strip from 0 to 400 and a card 100 wide, a left edge at -25 still passes (-25 + 25 = 0)
  // and -26 does not; on the right, an edge at 400 passes and 401 does not.
  return right <= strip_right && left + (right - left) / 4 >= strip_left;
}

void COMPANION_SELECT_POPUP_UI_Panel_Script::UpdatePosition() const {
  // The scroll offset is negated to get the strip in the list's coordinates: an offset of -200
  // with a viewport 600 wide gives 200 to 800.
  const float strip_left = -Scroll->offset().x;
  const float strip_right = strip_left + Scroll->viewport()->width();
  const bool announcing = UI_Manager_Script::instance().DungeonOpen_progress;
  for (const Ref<Companion_select_list_Script>& entry : Main_List) {
    if (!entry->node()->active()) continue;
    const UiRect& card = *entry->node()->rect();
    const float left = card.TopLeft().x;
    const bool shows = entry->Available && !announcing && InStrip(left, left + card.width(), strip_left, strip_right);
    // The node is switched only on a change, since this runs on every OnUpdate.
    if (entry->Available_Effect->active() != shows) entry->Available_Effect->SetActive(shows);
  }
}
