/*
 * Runs the dungeon lobby: a row of slots, one per kind, and an info area for the stage of the kind
 * picked. A tap on a slot goes to the lobby, which checks the lock, records the kind in curDungeon
 * and has the info area draw it; arrows, pet chapters and data updates then redraw the same area.
 * The stage count is read through curDungeon, so it has to be set before the info area is drawn.
 * While serverDelay is set, slots, arrows and the entry buttons do nothing.
 */
#include "screens/dungeons/dungeon_lobby.h"

#include "screens/dungeons/deck_check.h"
#include "screens/dungeons/dungeon_info.h"
#include "screens/dungeons/dungeon_stages.h"
#include "screens/hud/stages/stage_info.h"

#include <algorithm>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/item_model.h"
#include "account/model_support.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "openers/dungeons.h"
#include "openers/hud.h"
#include "rules/dungeons.h"
#include "screens/hooks.h"
#include "screens/hud/badges.h"
#include "screens/hud/shorthand.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(DungeonSlotUI);
REGISTER_COMPONENT(DungeonInfoManager);
REGISTER_COMPONENT(DungeonUIManager);
REGISTER_ACTIONS(&DungeonInfoManager::OnClickButton, &DungeonInfoManager::OnClickAutoEnter,
                 &DungeonInfoManager::OpenCompanionDeck, &DungeonInfoManager::OpenDungeonInfo);
REGISTER_ACTIONS(&DungeonUIManager::OpenSkillDeck, &DungeonUIManager::OpenAllDecks, &DungeonUIManager::OpenAllFinan);

using enum eKlvModeType;
using account::ServerNow;
using hud::Hub;
using hud::Store;
using hud::Tables;

namespace {

constexpr int kTutorialDungeon = 15;
constexpr int kTutorialEntry = 16;
constexpr float kArrowSeconds = 0.06f;
constexpr float kAndroidArrowSeconds = 0.05f;

const cDungeon* DungeonRow(eKlvModeType mode) {
  return Tables().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode);
}

// The number alone is not enough: the hub must also have a tutorial in progress.
bool TutorialRunning(int number) { return Hub().Tutorial_Progress && screens::hooks::tutorial::Running() == number; }

// Slots skip the upgrade dungeon and the arena, which have screens of their own.
eKlvModeType SlotMode(eKlvModeType previous) {
  // Steps by one except after 0, 6 and 8, where it steps by two; starting from 0 the modes run 2,
  // 3, 4, 5, 6, 8, 10.
  const int t = ToInt(previous);
  return static_cast<eKlvModeType>(t == 0 || t == 6 || t == 8 ? t + 2 : t + 1);
}

// These positions must agree with the order in which Initialize hands out modes through SlotMode.
// A kind not listed falls to slot 0.
int SlotIndex(eKlvModeType mode) {
  switch (mode) {
    case KMT_VovMineDungeon:
      return 1;
    case KMT_MachineDungeon:
      return 2;
    case KMT_PetDungeon:
      return 3;
    case KMT_ResearchCenterDungeon:
      return 4;
    case KMT_UnjuHeavyIndustryDungeon:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

// ---- slots

void DungeonSlotUI::InitUI() {
  const cDungeon* row = DungeonRow(data);
  // A mode without a table row hides its slot.
  node()->SetActive(row != nullptr);
  if (!row) return;
  const auto& stages = Tables().MainStage_DataTable.MainStage;
  if (const cMainStage* stage = stages.Find(&cMainStage::StageNumber, row->StageOpenNumber)) {
    chapterIdx = stage->ChapterIDX;
    stageIdx = stage->ChapterStageIDX;
  } else if (stages.size() > 0) {
    // The opening stage lies outside the table, so the lock text names the chapter after the last
    // one: with 20-10 as the last stage it reads 21-10.
    const cMainStage& last = *(stages.end() - 1);
    chapterIdx = last.ChapterIDX + 1;
    stageIdx = last.ChapterStageIDX;
  }
  for (size_t i = 0; i < 2 && i < dungeonNameText.size(); ++i)
    dungeonNameText[i]->SetLocalize("NAME", row->DungeonName);
  for (size_t i = 0; i < 2 && i < explainText.size(); ++i)
    explainText[i]->SetLocalize("EXPLAIN", row->DungeonRewardExplain);
  const Sprite icon = UI_Manager_Script::Load(SPRITE_LINK::BASIC, row->DungeonIcon);
  for (const auto& image : slotIcon) image->SetSprite(icon);
  lockText->SetLocalize("UI", ui_text::kStageLockText, chapterIdx, stageIdx);
  // Both are read by UpdateUI below, so they are set before it runs; the lobby also tests stageNum
  // when the slot is tapped.
  ticket = row->SweepTicket;
  stageNum = row->StageOpenNumber;
  SetVovDot(false);
  SetActive(false);
  UpdateUI();
}

void DungeonSlotUI::UpdateUI() {
  // A locked slot returns before the ticket test and leaves its dot as it was.
  if (BestMainStage() < stageNum) {
    lockObj->SetActive(true);
    return;
  }
  lockObj->SetActive(false);
  // A ticket is of use only once a stage has been cleared, as a sweep repeats the best one. A kind
  // without a sweep ticket is left alone here, so a dot set through SlotVovDot stays.
  if (ticket != eItemType::IT_None && DungeonDataModel::GetDungeonData(data)->MaxClearId > 0)
    SetVovDot(ItemDataModel::CompareItemAmount(ticket, 1));
}

// ---- the info area

void DungeonInfoManager::Initialize(DungeonUIManager* ui) {
  // Set before anything else, since UpdateVovDot at the end reaches the first slot's dot through
  // it.
  uiManager = ui;
  curStage = 1;
  sort->isInfoEnable = true;  // a tap on a reward says what it is
  // Each step returns whether the stage really moved, which is false at either end and while the
  // server is awaited.
  leftArrow->step = {this, [this] { return MoveStage(true); }};
  rightArrow->step = {this, [this] { return MoveStage(false); }};
  for (const cDungeon& row : Tables().Dungeon_DataTable.Dungeon) ticket.emplace(row.KlvModeType, row.SweepTicket);
  petInfo->Initialize({this, [this](int stage) { SetStage(stage); }});
  UpdateVovDot();
}

// The stage is taken as given, without a check against the stage count, so the caller has to pass
// one that exists.
void DungeonInfoManager::SetStage(int stage) {
  if (ServerDelay()) return;
  curStage = stage;
  CheckStageButton();
  ShowInfo(curType);
}

// An info area without a lobby never counts as waiting.
bool DungeonInfoManager::ServerDelay() const { return uiManager && uiManager->serverDelay; }

// Starts at the stage after the best one. With 7 of 10 cleared it shows 8; with all 10 cleared, 11
// is brought back to 10; a kind without stages shows 1.
void DungeonInfoManager::ShowInfoPanel(eKlvModeType type) {
  curType = type;
  curStage = DungeonDataModel::GetDungeonData(type)->MaxClearId + 1;
  const int count = CheckStageButton();
  if (count < curStage) curStage = std::max(count, 1);
  // Repeated because stageLimit depends on curStage, which the line above may have lowered.
  CheckStageButton();
  ShowInfo(type);
  if (type == KMT_PetDungeon) petInfo->ScrollToStage(curStage);
}

// Redraws the area for the current stage and never picks another one, so it can be called after a
// step or a data update without moving the player.
void DungeonInfoManager::ShowInfo(eKlvModeType type) {
  curType = type;
  const int best = DungeonDataModel::GetDungeonData(type)->MaxClearId;
  autoButton->SetActive(type != KMT_AndroidDungeon);
  autoImage->SetActive(DungeonDataModel::instance().GetDungeonAuto(type));
  stageText->SetText(Localize::Format("UI", ui_text::kStepText, curStage));
  const cDungeon* dungeon = DungeonRow(type);
  // The pet dungeon's chapter list names its stages instead.
  stageNameText->node()->SetActive(type != KMT_PetDungeon && dungeon);
  if (dungeon) stageNameText->SetLocalize("NAME", dungeon->DungeonName);
  ShowPower(type, curStage);
  // The same test guards MoveStage, so an arrow is visible exactly when a step would be possible,
  // server delay aside.
  leftArrow->node()->SetActive(CheckStage(true));
  rightArrow->node()->SetActive(CheckStage(false));
  const bool sweeps = rules::SweepDungeon(Tables(), type) != nullptr;
  leftButtonText->SetText(
      Localize::Format("UI", type == KMT_AndroidDungeon ? ui_text::kDailyText : ui_text::kSweepText));
  rightButtonText->SetText(Localize::Format("UI", ui_text::kEnterText));
  const bool android = type == KMT_AndroidDungeon;
  leftButton->node()->SetActive(sweeps || android);
  androidInfo->node()->SetActive(android);
  // The android dungeon's steps pass a little faster under a held arrow.
  for (HoldButton* arrow : {leftArrow.get(), rightArrow.get()})
    arrow->SetInterval(android ? kAndroidArrowSeconds : kArrowSeconds);
  // The reminder of a due daily reward lights the left button until the android step is drawn again, or a kind of
  // the power panel takes the button.
  if (android) {
    effect->SetActive(androidInfo->ShowInfo(curStage));
  } else {
    androidInfo->HideInfo();
    effect->SetActive(false);
  }
  // Only the next stage can be entered; the android dungeon, once wholly cleared, replays its last one.
  const bool open = dungeon && BestMainStage() >= dungeon->StageOpenNumber;
  const int count = rules::DungeonStageCount(Tables(), type);
  // With 50 of 50 cleared the next stage would be 51, which does not exist; this keeps stage 50
  // open to enter. An empty record never counts as a replay.
  const bool replay = type == KMT_AndroidDungeon && best != 0 && curStage == best && best == count;
  // The daily reward's screen opens at any time, and says when it is due.
  SetButtonInteract(android || (open && best > 0), open && (curStage == best + 1 || replay));
  // Past stages show whether their first-clear reward is taken, and the last one whether the kind is done. The android
  // dungeon pays no first-clear reward: its steps show the daily reward instead, and no mark.
  const bool past = !android && open && best > 0 && curStage != best + 1;
  // With a best of 5, stage 3 shows the mark, stage 6 is the next one and shows none, and stage 7
  // is not past either because 5 is below it.
  receiveReward->SetActive(past && best >= curStage);
  allClear->SetActive(past && best >= curStage && curStage >= count);
  // The pet dungeon's chapters and stage buttons stand in for the arrows.
  stageObj->SetActive(type != KMT_PetDungeon);
  petInfo->node()->SetActive(type == KMT_PetDungeon);
  if (type == KMT_PetDungeon) petInfo->ShowInfo(curStage);
  if (dungeon) bannerImage->SetSprite(dungeon->DungeonOpenImage);
  UpdateVovDot();
}

// The android dungeon previews the daily reward that the step shown pays, reckoned as the claim reckons it; the
// other kinds show the stage's first-clear reward, and its recommended power with how hard it is for the hero.
void DungeonInfoManager::ShowPower(eKlvModeType type, int stage) {
  sort->SortInit();
  if (type == KMT_AndroidDungeon) {
    powerObj->SetActive(false);
    clearText->SetText(Localize::Format("UI", ui_text::kDailyText));
    const cMainStage* main = rules::AndroidRewardStage(Tables(), Store());
    const cAndroidDungeon* step = rules::AndroidRow(Tables(), stage);
    // The preview needs both the main stage that sets the amounts and the step's own row; if
    // either is absent the reward area is hidden.
    rewardObj->SetActive(main && step);
    if (!main || !step) return;
    sort->SortAndroid(*main, *step, true);
    sort->SortReward(step->DailyRewardIDX, RewardType::Fix, false);
    return;
  }
  clearText->SetText(Localize::Format("UI", ui_text::kFirstClearRewardText));
  const int first_clear = StageField(type, stage, [](const auto& row) { return row.FirstClearReward; });
  // A reward index of 0 stands for none, whether the stage has no reward or no row.
  rewardObj->SetActive(first_clear != 0);
  if (first_clear != 0) sort->SortReward(first_clear, RewardType::Fix, true);
  const cDungeonRecommendedPower* row = RecommendedPowerRow(type, stage);
  // Without a recommended-power row the whole power panel is hidden and its texts are left alone.
  powerObj->SetActive(row != nullptr);
  if (!row) return;
  powerText->SetText(Localize::Format("UI", ui_text::kRecommendedPowerText,
                                      BigInteger_Script::BigInteger_Text_1(row->RecommendedPower_BigInteger())));
  // The pet dungeon shows only the power in units; the others also show it as the table writes it.
  recommandText->node()->SetActive(type != KMT_PetDungeon);
  recommandText->SetText(Localize::Format("UI", ui_text::kRecommendedPowerText, row->RecommendedPower));
  const int grade = screens::ClearGrade(screens::ClearEstimate(*row));
  // At most one grade mark is lit; a grade outside the list lights none.
  for (size_t i = 0; i < recommandGrade.size(); ++i) recommandGrade[i]->SetActive(static_cast<int>(i) == grade);
}

void DungeonInfoManager::OpenDungeonInfo() {
  if (!ServerDelay()) DungeonInfoPopup::Open(curType, curStage);
}

int DungeonInfoManager::CheckStageButton() {
  // Counts the stages of the lobby's kind rather than curType when there is a lobby, which is why
  // callers set curDungeon first.
  const int count = rules::DungeonStageCount(Tables(), uiManager ? uiManager->curDungeon : curType);
  // Stage 1 is tested first, so a kind with a single stage is Left, not Right. With 10 stages, 9
  // is Middle and 10 is Right.
  stageLimit = curStage == 1 ? ButtonType::Left : curStage < count ? ButtonType::Middle : ButtonType::Right;
  return count;
}

bool DungeonInfoManager::CheckStage(bool left) const {
  const eKlvModeType mode = uiManager ? uiManager->curDungeon : curType;
  // The pet dungeon's stage buttons take the arrows' place.
  if (mode == KMT_PetDungeon) return false;
  const int count = rules::DungeonStageCount(Tables(), mode);
  // The right side also asks for curStage below the count, so that a kind with no stages, shown at
  // 1, cannot step on.
  return left ? curStage != 1 : curStage != count && curStage < count;
}

bool DungeonInfoManager::MoveStage(bool left) {
  // Checked on every step, since a held arrow can reach the end or meet a server delay midway.
  if (ServerDelay() || !CheckStage(left)) return false;
  curStage += left ? -1 : 1;
  CheckStageButton();
  ShowInfo(uiManager->curDungeon);
  return true;
}

void DungeonInfoManager::OnClickButton(bool value) {
  if (ServerDelay()) return;
  // True stands for the left button, false for the right one.
  value ? LeftAction() : RightAction();
}

// A button that cannot be pressed is shaded darker, its label as it is.
void DungeonInfoManager::SetButtonInteract(bool left, bool right) {
  constexpr float kShade = 142 / 255.f;
  // Tints only the button's own image, and sets white again when it becomes usable, so the two
  // states can alternate freely.
  for (const auto& [button, interact] : {std::pair{leftButton.get(), left}, std::pair{rightButotn.get(), right}}) {
    button->SetInteractable(interact);
    button->image()->SetColor(interact ? Color{1, 1, 1, 1} : Color{kShade, kShade, kShade, 1});
  }
}

// The left button sweeps the kind's best stage; the android dungeon's daily reward has its own screen.
void DungeonInfoManager::LeftAction() {
  if (curType == KMT_AndroidDungeon) {
    DungeonDailyRewardUI::Open();
    return;
  }
  const int best = rules::SweepStage(Store(), curType);
  // Below 1 there is no cleared stage to sweep.
  if (best < 1) return;
  openers::Dungeons.Sweep(curType, best);
}

void DungeonInfoManager::RightAction() {
  // When a deck is lacking, the check has already put up its notice, and the entry ends here with
  // no flag set.
  if (!dungeons::DecksReady(this, curType)) return;
  UI_Manager_Script& hub = Hub();
  // While a stage's result is still on its way the hub only keeps the entry, and starts it once the result is in.
  const bool staged = hub.Delay_Stage;
  // The flag goes up before the hub is asked, so a second tap cannot send another entry. A kept
  // entry leaves it down, and the return below also skips the tutorial and dot updates. The state
  // is read once, before the call, so both tests agree.
  if (!staged) uiManager->serverDelay = true;
  hub.EnterDungeon(curType, curStage);
  if (staged) return;
  if (TutorialRunning(kTutorialEntry)) screens::hooks::tutorial::Pause_Tutorial();
  if (uiManager) VovDotManager::DungeonVovDot();
}

// The first slot is lit by the model's own flag or by a due daily reward, whichever kind is open;
// the left button's dot follows the open kind.
void DungeonInfoManager::UpdateVovDot() {
  const auto android = DungeonDataModel::GetDungeonData(KMT_AndroidDungeon);
  // The daily reward is due only after a first android clear and once the server's clock has
  // reached its time.
  const bool daily = android->MaxClearId != 0 && ServerNow() >= android->AndroidDailyRewardTime;
  if (uiManager) uiManager->SlotVovDot(0, DungeonDataModel::instance().isVovDot || daily);
  bool left = daily;
  if (curType == KMT_None) {
    left = false;
  } else if (curType != KMT_AndroidDungeon) {
    const auto found = ticket.find(curType);
    // A sweep needs a cleared stage and at least one ticket; a kind missing from the ticket map
    // gets no dot.
    left = DungeonDataModel::GetDungeonData(curType)->MaxClearId >= 1 && found != ticket.end() &&
           ItemDataModel::CompareItemAmount(found->second, 1);
  }
  leftVovDot->SetActive(left);
}

// The setting is kept per kind in the model, and the mark is drawn from the value just stored.
void DungeonInfoManager::OnClickAutoEnter() {
  auto& model = DungeonDataModel::instance();
  const bool value = !model.GetDungeonAuto(curType);
  model.SetDungeonAuto(curType, value);
  autoImage->SetActive(value);
}

void DungeonInfoManager::OpenCompanionDeck() {
  if (ServerDelay()) return;
  openers::Companions.OpenCompanionDeck(uiManager->curDungeon);
  if (TutorialRunning(kTutorialDungeon)) screens::hooks::tutorial::Exit_Tutorial();
}

// ---- the lobby

DungeonUIManager* DungeonUIManager::Open(eKlvModeType type) {
  auto* lobby = PopupUIManager::OpenUI<DungeonUIManager>(PopupEnum::Dungeon_Popup_UI);
  // KMT_None asks for no particular kind and leaves the lobby's own choice in place.
  if (lobby && type != KMT_None) lobby->OpenDungeon(type);
  return lobby;
}

void DungeonUIManager::OnCreate() {
  PopupUIBase::OnCreate();
  // Both registrations are undone in OnDestroy; a new one added here needs its removal there, or
  // the model would keep a listener that is gone.
  DataModelManager::Instance().AddUpdateReward(&rewards);
  DataModelManager::Instance().AddStageClear(this);
  DungeonDataModel::instance().SetUI(Ref<IDataModel>(this));
  Initialize();
}

void DungeonUIManager::OnDestroy() {
  DataModelManager::Instance().RemoveUpdateReawrd(&rewards);
  DataModelManager::Instance().RemoveStageClear(this);
  PopupUIBase::OnDestroy();
}

void DungeonUIManager::Initialize() {
  eKlvModeType mode = KMT_None;
  for (size_t i = 0; i < slotUIList.size(); ++i) {
    // Each mode is derived from the one before it, so the number of slot widgets decides how far
    // the sequence runs.
    mode = SlotMode(mode);
    DungeonSlotUI& slot = *slotUIList[i];
    slot.Initialize(mode, static_cast<int>(i));
    slot.SetAction([this](eKlvModeType type, int num) { ShowDungeonInfo(type, num); });
  }
  infoUI->Initialize(this);
}

void DungeonUIManager::OpenUI() {
  // Lets ShowDungeonInfo pass even when the first slot's kind is already the current one, so that
  // reopening the lobby draws it afresh. The flag drops once a kind has been shown.
  isOpen = true;
  if (!slotUIList.empty()) ShowDungeonInfo(slotUIList.front()->data, 0);
  // Until a kind is open there is no stage to show.
  infoUI->node()->SetActive(curDungeon != KMT_None);
  OnRewardUpdate();
  OnEvent();
  PopupUIBase::OpenUI();
}

void DungeonUIManager::MoveMarker(int num) {
  // The cast turns a negative index into a huge one, so a single comparison covers both ends. The
  // old marker goes off before the new one goes on, which keeps it lit when both are the same
  // slot.
  if (static_cast<size_t>(prevIdx) < slotUIList.size()) slotUIList[prevIdx]->SetActive(false);
  if (static_cast<size_t>(num) < slotUIList.size()) slotUIList[num]->SetActive(true);
  prevIdx = num;
}

// Goes straight to a kind, without the lock notice, the sound or the tutorial steps of a tap. The
// kind is read back from the slot, so an unlisted one opens whatever the first slot holds.
void DungeonUIManager::OpenDungeon(eKlvModeType type) {
  const int slot = SlotIndex(type);
  curDungeon = static_cast<size_t>(slot) < slotUIList.size() ? slotUIList[slot]->data : KMT_AndroidDungeon;
  infoUI->ShowInfoPanel(curDungeon);
  MoveMarker(slot);
}

void DungeonUIManager::ShowDungeonInfo(eKlvModeType type, int num) {
  // A second tap on the open kind is ignored, which keeps the stage the player has stepped to.
  if (serverDelay || (type == curDungeon && !isOpen)) return;
  if (static_cast<size_t>(num) >= slotUIList.size()) return;
  const DungeonSlotUI& slot = *slotUIList[num];
  // A best stage equal to the opening one is enough: with an opening stage of 40, 39 brings the
  // notice and 40 opens the kind.
  if (BestMainStage() < slot.stageNum) {
    PopupUIManager::Notice().Text("UI", ui_text::kStageLockText, slot.chapterIdx, slot.stageIdx);
    return;
  }
  SoundManager::i().Sound_SE_Play(ui::kCloseSound);
  // Set ahead of ShowInfoPanel, which counts stages by it; otherwise the previous kind's count
  // would limit the new one.
  curDungeon = type;
  infoUI->node()->SetActive(true);
  infoUI->ShowInfoPanel(type);
  MoveMarker(num);
  isOpen = false;
  if (TutorialRunning(kTutorialDungeon)) {
    // Only the android dungeon carries this tutorial on; picking another kind pauses it.
    if (type == KMT_AndroidDungeon) {
      screens::hooks::tutorial::Move_Tutorial(2);
    } else {
      screens::hooks::tutorial::Pause_Tutorial();
    }
  }
}

void DungeonUIManager::OnRewardUpdate() {
  // A hidden lobby skips the work; OpenUI calls this again.
  if (!node()->active_in_hierarchy()) return;
  // The order must match ticketImage, because the loop pairs each item with the image of the same
  // index.
  const std::pair<Text*, eItemType> counts[] = {{redminText, eItemType::IT_VovMineSweepTicket},
                                                {petText, eItemType::IT_PetSweepTicket},
                                                {researchText, eItemType::IT_ResearchCenterSweepTicket},
                                                {unjuText, eItemType::IT_UnjuHeavyIndustrySweepTicket}};
  for (size_t i = 0; i < std::size(counts); ++i) {
    const auto [text, item] = counts[i];
    text->SetText(std::to_string(ItemDataModel::GetItemAmount(item)));
    const cItem* row = ItemDataModel::ItemTable(item);
    if (row && i < ticketImage.size()) ticketImage[i]->SetSprite(row->ItemImg);
  }
}

void DungeonUIManager::OnDataUpdate() {
  // Keeps the stage being viewed and redraws only its state; before any kind is open, just the
  // slots are refreshed.
  if (curDungeon != KMT_None) infoUI->ShowInfo(curDungeon);
  OnEvent();
}

void DungeonUIManager::OnEvent() {
  if (!node()->active_in_hierarchy()) return;
  // Tests every slot's lock and ticket again, so a newly reached stage unlocks its slot without
  // rebuilding it.
  for (const auto& slot : slotUIList) slot->UpdateUI();
}

void DungeonUIManager::UpdateUI() { OnEvent(); }

void DungeonUIManager::CloseUI() {
  VovDotManager::DungeonVovDot();
  PopupUIBase::CloseUI();
}

void DungeonUIManager::SlotVovDot(int idx, bool value) {
  // An index without a slot is ignored, so the info area may report a dot whatever the number of
  // slots.
  if (static_cast<size_t>(idx) < slotUIList.size()) slotUIList[idx]->SetVovDot(value);
}

void DungeonUIManager::OpenSkillDeck() {
  openers::Companions.OpenCompanionDeck(curDungeon);
  // Opening the deck editor ends this tutorial only; another one in progress is left running.
  if (TutorialRunning(kTutorialDungeon)) screens::hooks::tutorial::Exit_Tutorial();
}

void DungeonUIManager::OpenAllDecks() { openers::Companions.OpenAllDecks(curDungeon, {}); }

void DungeonUIManager::OpenAllFinan() { openers::Hud.Resource_Popup_Init({}); }
