/*
 * Builds a list of dungeon buttons and leaves the drawing, editing and copying of decks to one
 * shared DeckController beside it. OnCreate makes a button for each row of DungeonRows, and a tap
 * reaches OnClickDungeon, which marks the button and opens that dungeon's companion deck in the
 * controller. Buttons are addressed by their position in slotList, which follows the rows, and
 * prevIdx remembers the marked one. Being registered for stage clears, the popup uncovers newly
 * opened dungeons in OnEvent.
 */
#include "screens/companions/deck_all.h"

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/shorthand.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "screens/hooks.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT_AS(decks::DeckDungeonSlot, "DeckDungeonSlot");
REGISTER_COMPONENT_AS(decks::DeckManager, "DeckManager");
REGISTER_ACTIONS(&decks::DeckManager::OpenCopyPanel, &decks::DeckManager::OnClickCopy,
                 &decks::DeckManager::OnClickMainCopy);

namespace decks {
namespace {

constexpr std::string_view kSlotTemplate = "DeckDungeonSlot";
// The skill tutorial that leads from the skill screen to the decks.
constexpr int kSkillEquipTutorial = 7;
constexpr size_t kShownButtons = 6;

// The dungeons whose decks the popup edits, in table order.
std::vector<const cDungeon*> DungeonRows() {
  using enum eKlvModeType;
  // Holds pointers into the loaded table, so the rows are used at once and only their modes are
  // kept in the buttons.
  std::vector<const cDungeon*> rows;
  for (const cDungeon& row : Tables().Dungeon_DataTable.Dungeon) {
    const eKlvModeType mode = row.KlvModeType;
    if (mode != KMT_None && mode != KMT_MainMode && mode != KMT_UpgradeDungeon && mode != KMT_Arena &&
        mode != KMT_GuildBossDungeon) {
      rows.push_back(&row);
    }
  }
  return rows;
}

}  // namespace

void DeckDungeonSlot::InitUI() {
  const cDungeon* row = Tables().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, data);
  // A mode without a table row hides its button before any text is set.
  if (!row) return node()->SetActive(false);
  lockStage = row->StageOpenNumber;
  if (iconImage) iconImage->SetSprite(row->DungeonIcon);
  dungeonName->SetText(Localize::Format("NAME", row->DungeonName));
  explain->SetText(Localize::Format("EXPLAIN", row->DungeonRewardExplain));
  lockLocal->SetText(StageLockText(lockStage));
  UpdateUI();
}

// The cover doubles as the lock state, as GetLock reads whether it is active. With a lockStage of
// 100, a best stage of 99 is locked and 100 is open.
void DeckDungeonSlot::UpdateUI() { lockObj->SetActive(Store().MainStageData->MaxClearId < lockStage); }

DeckManager* DeckManager::Open(eKlvModeType mode, Delegate_Void close) {
  auto* popup = PopupUIManager::OpenUI<DeckManager>(EnumName(PopupEnum::DeckAll_Popup_UI), std::move(close));
  if (popup) popup->OpenDeck(mode);
  return popup;
}

void DeckManager::OnCreate() {
  DataModelManager::Instance().AddStageClear(this);
  // The copy panel is of one kind: another kind's tab closes it and names its own.
  deckControl->kind_shown = {this, [this](DeckType type) { ChangeType(type == DeckType::Companion); }};
  const std::vector<const cDungeon*> rows = DungeonRows();
  // Only missing buttons are made, so slotList can be longer than `rows` but not shorter, which
  // the loop below relies on.
  while (slotList.size() < rows.size()) {
    slotList.emplace_back(Instantiate(kSlotTemplate, scroll->content()->node())->Get<DeckDungeonSlot>());
  }
  for (int i = 0; i < std::ssize(rows); ++i) {
    DeckDungeonSlot& slot = *slotList[static_cast<size_t>(i)];
    slot.Initialize(rows[static_cast<size_t>(i)]->KlvModeType, i);
    slot.SetAction([this](eKlvModeType mode, int idx) { OnClickDungeon(mode, idx); });
  }
  // Six buttons fit the list; only a longer one scrolls.
  scroll->vertical = rows.size() > kShownButtons;
}

// The dungeons' names and rewards, and the deck beside them.
void DeckManager::OnLanguage() {
  for (const Ref<DeckDungeonSlot>& slot : slotList) {
    // Initializing a button again with its own mode and index is what renews its name, reward and
    // lock texts.
    if (slot && slot->data != eKlvModeType::KMT_None) slot->Initialize(slot->data, slot->idx);
  }
  ChangeType(deckControl->CurType() == DeckType::Companion);
  deckControl->OnLanguage();
}

void DeckManager::OnDestroy() { DataModelManager::Instance().RemoveStageClear(this); }

void DeckManager::OpenUI() {
  PopupUIBase::OpenUI();
  // Each opening starts from the companion label with the copy panel closed and the list at its
  // top.
  ChangeType(true);
  scroll->SetNormalizedPosition({0, 1});
  deckControl->CloseNotice();
  OnEvent();
}

void DeckManager::CloseUI() {
  // The skill tutorial held its deck step while the decks were up; the skill screen may move it again.
  if (screens::hooks::tutorial::Running() == kSkillEquipTutorial) screens::hooks::tutorial::SetFreezing(false);
  PopupUIBase::CloseUI();
}

// Moves the highlight. The range checks cover the start, when prevIdx is -1 and no button is
// marked.
void DeckManager::Mark(int idx) {
  if (prevIdx >= 0 && prevIdx < std::ssize(slotList)) slotList[static_cast<size_t>(prevIdx)]->SetActive(false);
  prevIdx = idx;
  if (idx >= 0 && idx < std::ssize(slotList)) slotList[static_cast<size_t>(idx)]->SetActive(true);
}

void DeckManager::OpenDeck(eKlvModeType mode) {
  curMode = mode;
  const auto found =
      std::ranges::find_if(slotList, [&](const Ref<DeckDungeonSlot>& slot) { return slot->data == mode; });
  // A mode that has no button, such as the arena, sets curMode back to the default and leaves the
  // mark and the deck as they were.
  if (found == slotList.end()) {
    curMode = eKlvModeType::KMT_AndroidDungeon;
    return;
  }
  Mark(static_cast<int>(found - slotList.begin()));
  deckControl->OpenDeck(mode, DeckType::Companion);
  ChangeType(true);
}

void DeckManager::OnClickDungeon(eKlvModeType mode, int idx) {
  if (mode == eKlvModeType::KMT_None) return;
  const DeckDungeonSlot& slot = *slotList.at(static_cast<size_t>(idx));
  // A locked dungeon answers with the stage it needs and keeps the current selection.
  if (slot.GetLock()) return PopupUIManager::Notice().Text(StageLockText(slot.lockStage));
  curMode = mode;
  Mark(idx);
  deckControl->OpenDeck(mode, DeckType::Companion);
  ChangeType(true);
}

// Closing the panel matters as much as the label: its buttons were enabled for the presets of one
// kind and would be wrong for the other.
void DeckManager::ChangeType(bool companion) const {
  copyText->SetText(Localize::Format("UI", companion ? ui_text::kCopyAllyDeckText : ui_text::kCopySkillDeckText));
  copyPanel->SetActive(false);
}

void DeckManager::OpenCopyPanel() const {
  // The same button toggles the panel. The presets are examined anew on each opening, so edits
  // made in between count.
  if (copyPanel->active()) return copyPanel->SetActive(false);
  const bool companions = deckControl->CurType() == DeckType::Companion;
  copyText->SetText(Localize::Format("UI", companions ? ui_text::kCopyAllyDeckText : ui_text::kCopySkillDeckText));
  const auto empty = [](const auto& deck) {
    return std::ranges::all_of(deck.Slot, [](auto key) { return key == decltype(key){}; });
  };
  for (size_t j = 0; j < copyButotn.size(); ++j) {
    bool blank = true;
    if (companions) {
      const auto& presets = CompanionPresets(eKlvModeType::KMT_MainMode);
      // A preset can be copied only if it exists and has a filled slot: with two presets, the
      // third button is disabled.
      blank = j >= presets.size() || empty(presets[j]);
    } else {
      const auto& presets = SkillPresets(eKlvModeType::KMT_MainMode);
      blank = j >= presets.size() || empty(presets[j]);
    }
    copyButotn[j]->SetInteractable(!blank);
    if (j < copyEnable.size()) copyEnable[j]->SetActive(!blank);
  }
  copyPanel->SetActive(true);
}

void DeckManager::OnClickCopy(int idx) const { deckControl->CopyDeck(eKlvModeType::KMT_MainMode, idx); }

// The -1 asks the controller for the preset that is selected on the main stage, in place of a
// numbered one.
void DeckManager::OnClickMainCopy() const { deckControl->CopyDeck(eKlvModeType::KMT_MainMode, -1); }

void DeckManager::OnEvent() {
  if (!node()->active()) return;
  for (const Ref<DeckDungeonSlot>& slot : slotList) slot->UpdateUI();
}

}  // namespace decks
