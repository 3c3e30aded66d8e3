/*
 * Shows the skill, companion or pet deck of one mode and turns taps into edits of its presets.
 * DeckBase draws the equipped slots and the list of candidates; DeckController decides what a tap
 * means and which preset it changes. An edit works on a copy of the presets and is sent with
 * RedrawHere, whose callback, OnDeck, draws the deck again if that preset is still on screen. The
 * kind must be set with SetCurType before the list is sized and filled, since both steps read it.
 */
#include "screens/companions/deck_editor.h"

#include <algorithm>

#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/dungeon_model.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/templates/attributes.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "protocol/messages/companions.h"
#include "rules/decks.h"
#include "screens/hooks.h"
#include "screens/hud/main_screen_calls.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT_AS(decks::DeckBase, "DeckBase");
REGISTER_COMPONENT_AS(decks::DeckController, "DeckController");
REGISTER_ACTIONS(&decks::DeckController::OnCloseSelect, &decks::DeckController::OnClickChangeDeck,
                 &decks::DeckController::OnClickDeck);

namespace decks {
namespace {

constexpr std::string_view kSlotTemplate = "DeckEditorSlot";
// The skill tutorial that leads from the skill screen into this editor.
constexpr int kSkillEquipTutorial = 7;
constexpr std::string_view kEquipSound = "Sound_Equip";

// Titles: the main layout's name, the explanation, the notice that the item is not owned.
struct KindTexts {
  int name;
  int explain;
  int notice;
};
KindTexts TextsOf(DeckType type) {
  switch (type) {
    case DeckType::Companion:
      return {567, 305, 502};
    case DeckType::Pet:
      return {573, 334, 622};
    default:
      return {570, 274, 429};
  }
}

// The key's type picks the kind, so template code can turn a preset's slot into slot data. An
// empty key still carries its kind, which is how empty slots are drawn.
template <class Key>
DeckSlotType SlotOf(Key key);
template <>
DeckSlotType SlotOf(eSkillNumberIDX key) {
  return {.type = DeckType::Skill, .skill = key};
}
template <>
DeckSlotType SlotOf(eCompanionType key) {
  return {.type = DeckType::Companion, .companion = key};
}
template <>
DeckSlotType SlotOf(eItemType key) {
  return {.type = DeckType::Pet, .item = key};
}

// The slot type of the preset selects which key is compared. An empty key would match an empty
// slot, so callers rule out empty items before they trust the answer.
bool InDeck(const std::vector<eSkillNumberIDX>& slots, const DeckSlotType& item) {
  return std::ranges::count(slots, item.skill) > 0;
}
bool InDeck(const std::vector<eCompanionType>& slots, const DeckSlotType& item) {
  return std::ranges::count(slots, item.companion) > 0;
}
bool InDeck(const std::vector<eItemType>& slots, const DeckSlotType& item) {
  return std::ranges::count(slots, item.item) > 0;
}

bool Empty(const DeckSlotType& item) {
  return item.skill == eSkillNumberIDX::SN_None && item.companion == eCompanionType::CT_None &&
         item.item == eItemType::IT_None;
}

// The preset that the editor shows and edits: the main stage's selected one, preset 0 elsewhere.
int ShownSkillIdx(eKlvModeType mode) {
  // The clamp keeps a saved index inside the presets: -1 becomes 0, and DECK_MAX becomes DECK_MAX
  // - 1. Modes other than the main stage use preset 0 whatever is saved.
  return mode == eKlvModeType::KMT_MainMode ? std::clamp(Store().MainStageData->SkillDeckIdx, 0, DECK_MAX - 1) : 0;
}
int ShownCompanionIdx(eKlvModeType mode) {
  return mode == eKlvModeType::KMT_MainMode ? std::clamp(Store().MainStageData->CompanionDeckIdx, 0, DECK_MAX - 1) : 0;
}
// Pet decks are not kept per mode; the selected preset comes from the player's data.
int ShownPetIdx() { return std::clamp(Store().sPlayerData->PetDeckIdx, 0, DECK_MAX - 1); }

std::vector<DeckSlotType> BuildCandidates(DeckType type) {
  std::vector<DeckSlotType> rows;
  // Sorts a copy, and stably, so rows with the same OderId keep the order of the table.
  const auto sorted = [](auto list, auto order) {
    std::ranges::stable_sort(list, {}, order);
    return list;
  };
  switch (type) {
    case DeckType::Skill: {
      std::vector<const cActiveSkillDisplay*> skills;
      for (const auto& row : Tables().Skill_DataTable.ActiveSkillDisplay) {
        // Rows whose rarity is the default value are left out of the list.
        if (row.SkillRarity != eSkillRarity{}) skills.push_back(&row);
      }
      for (const auto* row : sorted(skills, [](const auto* r) { return r->OderId; }))
        rows.push_back(SlotOf(row->SkillNumberIDX));
      break;
    }
    case DeckType::Pet:
      for (const auto& row : Tables().Pet_DataTable.PetBase) {
        // Only the rows of grade level 0 become candidates, and they stay in table order.
        if (row.PetGradeLevel == 0) rows.push_back(SlotOf(row.ItemType));
      }
      break;
    case DeckType::Companion: {
      std::vector<const cCompanionDisplay*> companions;
      for (const auto& row : Tables().Companion_DataTable.CompanionDisplay) companions.push_back(&row);
      for (const auto* row : sorted(companions, [](const auto* r) { return r->OderId; }))
        rows.push_back(SlotOf(row->CompanionType));
      break;
    }
    default:
      break;
  }
  return rows;
}

// Visits a node before its children and the children in order, so the position in `found` follows
// the layout. The tab and preset buttons are addressed by that position.
void CollectNamed(Node& node, std::string_view name, std::vector<Ref<Node>>& found) {
  if (node.name() == name) found.emplace_back(&node);
  for (Node* child : node.children()) CollectNamed(*child, name, found);
}

void PlayEquip() { SoundManager::i().Sound_SE_Play(kEquipSound); }

}  // namespace

// ---- the view

void DeckBase::Configure(const Attributes& attributes) {
  Component::Configure(attributes);
  isMain = attributes.GetBool("is-main");
}

void DeckBase::OnCreate() {
  CollectNamed(*node(), "deckIdxBtn", deckIdxBtn);
  CollectNamed(*node(), "deckTypeBtn", deckTypeBtn);
  CollectNamed(*node(), "deckTypeVovDot", deckTypeVovDot);
}

void DeckBase::SetCurType(DeckType type) {
  curType = type;
  // Binds references to the table and limit of the chosen kind, so the lines below fill the
  // members themselves.
  auto&& [table, limit] = [&]() -> std::pair<std::vector<DeckSlotType>&, int&> {
    if (type == DeckType::Pet) return {petTable, petLimit};
    if (type == DeckType::Companion) return {companionTable, companionLimit};
    return {skillTable, skillLimit};
  }();
  // A limit that is not negative marks a kind already built; its candidates are made once and
  // reused whenever the tab comes back.
  if (limit >= 0) return;
  table = BuildCandidates(type);
  // Rounds up to whole lines: 13 candidates with five to a line would give (13 + 4) / 5 * 5 = 15,
  // and 15 candidates stay at 15.
  limit = (std::ssize(table) + ONE_LINE_COUNT - 1) / ONE_LINE_COUNT * ONE_LINE_COUNT;
}

const std::vector<DeckSlotType>& DeckBase::Candidates() const {
  if (curType == DeckType::Pet) return petTable;
  if (curType == DeckType::Companion) return companionTable;
  return skillTable;
}

int DeckBase::Limit() const {
  if (curType == DeckType::Pet) return petLimit;
  if (curType == DeckType::Companion) return companionLimit;
  return skillLimit;
}

// The kinds share one pool of list slots, which only grows. What a shorter kind does not need is
// hidden by InitList.
void DeckBase::CheckSlot() {
  if (std::ssize(listSlot) < Limit()) AddSlot(Limit() - static_cast<int>(listSlot.size()));
}

void DeckBase::AddSlot(int count) {
  for (int i = 0; i < count; ++i) {
    Node* made = Instantiate(kSlotTemplate, scroll->content()->node());
    listSlot.emplace_back(made->Get<DeckSlot>());
  }
}

template <class Key>
void DeckBase::EquipDeckInit(const std::vector<Key>& slots) {
  const KindTexts texts = TextsOf(curType);
  const std::string mode_name = DungeonDataModel::DungeonName(curMode);
  if (deckName) {
    // The dungeon's name is used only outside the main layout, for kinds other than pets, and if
    // the mode has one; otherwise the title is the general one of the kind.
    deckName->SetText(isMain || mode_name.empty() || curType == DeckType::Pet ? Localize::Format("UI", texts.name)
                                                                              : mode_name);
  }
  if (deckExplain) deckExplain->SetText(Localize::Format("UI", texts.explain));
  // A preset that was never saved has no slots yet: its slots are drawn empty.
  for (int i = 0; i < std::ssize(equipSlot); ++i) {
    equipSlot[i]->Initialize(SlotOf(i < std::ssize(slots) ? slots[static_cast<size_t>(i)] : Key{}), i);
  }
}

// Gives each pooled slot its role. With 13 candidates, a limit of 15 and 20 slots, 0 to 12 show
// candidates, 13 and 14 are blank fillers of the last line, and 15 to 19 are hidden.
void DeckBase::InitList() {
  scroll->SetNormalizedPosition({0, 1});
  const auto& candidates = Candidates();
  const int limit = Limit();
  for (int i = 0; i < std::ssize(listSlot); ++i) {
    DeckSlot& slot = *listSlot[i];
    slot.node()->SetActive(i < limit);
    if (i < std::ssize(candidates)) {
      slot.Initialize(candidates[static_cast<size_t>(i)], i);
    } else if (i < limit) {
      slot.Initialize({.type = curType}, i);
      slot.SetVoid(true);
    }
  }
}

template <class Key>
void DeckBase::UpdateList(const std::vector<Key>& slots) {
  // Besides the mark, the tap is swapped: an equipped item is removed by a tap and any other is
  // equipped. This must run after each change of the deck, or a tap would still do what suited the
  // old one.
  for (const Ref<DeckSlot>& slot : listSlot) {
    if (!slot->node()->active()) continue;
    slot->UpdateUI();
    // The test for emptiness comes first, because a blank filler would otherwise match an empty
    // slot of the deck and appear equipped.
    const bool marked = !Empty(slot->data) && InDeck(slots, slot->data);
    slot->SetActive(marked);
    slot->SetAction(marked ? unEquipAction : equipAction);
  }
}

// Refreshes the slots on display without touching their marks or taps, for events that leave the
// deck itself unchanged.
void DeckBase::UpdateList() {
  for (const Ref<DeckSlot>& slot : listSlot) {
    if (slot->node()->active()) slot->UpdateUI();
  }
}

void DeckBase::DeckUpdate() {
  for (const Ref<DeckSlot>& slot : equipSlot) slot->UpdateUI();
}

void DeckBase::DeckIdx(int i, bool on) const {
  // Only the main layout has a choice of presets, so elsewhere the call does nothing, and callers
  // need not check the layout.
  if (isMain && i >= 0 && i < std::ssize(deckIdxBtn)) deckIdxBtn[i]->SetActive(on);
}

void DeckBase::DeckTypeId(bool companion) const {
  if (deckTypeBtn.size() < 2) return;
  deckTypeBtn[0]->SetActive(companion);
  deckTypeBtn[1]->SetActive(!companion);
}

void DeckBase::InputSlot(const DeckSlotType& item) {
  if (!isMain || !selectPanel) return;
  // A companion is shown in a slot of its own, while pets and skills share the widgets of
  // normalPanel. Exactly one of the two is on afterwards.
  if (item.type == DeckType::Companion) {
    if (normalPanel) normalPanel->SetActive(false);
    if (companitonSlot) {
      companitonSlot->node()->SetActive(true);
      companitonSlot->Initialize(item, 0);
    }
  } else {
    if (item.type == DeckType::Pet) {
      const auto pet = Store().FindPet(item.item);
      const cItem* row = ItemDataModel::ItemTable(item.item);
      if (!pet || pet->Amount == 0 || !row) return;
      selectIcon->SetSprite(row->ItemImg);
      selectRarity->SetSprite(UILoader::LoadRarityImage(row->ItemBackGroundColorCode));
      selectName->SetText(Localize::Format("ITEM", row->ItemName));
      // Lights as many stars as the grade, from the left: grade 3 of five children lights 0, 1 and
      // 2.
      for (int i = 0; i < selectStars->child_count(); ++i) selectStars->child(i)->SetActive(i < pet->Grade);
      // Pets have no level here. The text is emptied because a skill shown earlier wrote its own
      // into the same widget; the skill branch clears the stars for the same reason.
      selectLevel->SetText("");
    } else {
      const auto skill = Store().FindSkill(item.skill);
      const auto* row =
          Tables().Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX, item.skill);
      if (!skill || !row) return;
      selectIcon->SetSprite(row->SkillIcon);
      selectRarity->SetSprite(UILoader::LoadRarityImage(row->SkillRarity));
      selectName->SetText(Localize::Format("SKILL", row->SkillNameKey));
      selectLevel->SetText(Localize::Format("UI", 289, skill->Grade));
      for (int i = 0; i < selectStars->child_count(); ++i) selectStars->child(i)->SetActive(false);
    }
    if (normalPanel) normalPanel->SetActive(true);
    if (companitonSlot) companitonSlot->node()->SetActive(false);
  }
  for (const Ref<DeckSlot>& slot : equipSlot) slot->SetArrow(true);
  selectPanel->SetActive(true);
  if (mainButton) mainButton->SetActive(true);
}

// Takes back the arrows and panels that InputSlot switched on. It does not change what a tap on a
// deck slot does; the controller resets that with WireDeckSlots.
void DeckBase::CloseSlot() const {
  if (!isMain) return;
  for (const Ref<DeckSlot>& slot : equipSlot) slot->SetArrow(false);
  if (selectPanel) selectPanel->SetActive(false);
  if (mainButton) mainButton->SetActive(false);
}

void DeckBase::SetEuqipAction(SlotAction action) {
  for (const Ref<DeckSlot>& slot : equipSlot) slot->SetAction(action);
}

// The actions are stored as well as applied, since slots added to the pool later get theirs from
// UpdateList.
void DeckBase::SetListAction(SlotAction equip, SlotAction unequip) {
  equipAction = std::move(equip);
  unEquipAction = std::move(unequip);
  for (const Ref<DeckSlot>& slot : listSlot) slot->SetAction(equipAction);
}

void DeckBase::ShowNotice(bool on) {
  if (!on) {
    noticeObj->SetActive(false);
    // Stopping the routine keeps a wait begun earlier from hiding a notice that is shown
    // afterwards.
    noticeRoutine.Stop();
    isShow = false;
    return;
  }
  noticeObj->SetActive(true);
  // Further taps while the notice is up do not extend it: it goes 0.7 seconds after the first one.
  if (isShow) return;
  noticeText->SetText(Localize::Format("UI", TextsOf(curType).notice));
  isShow = true;
  noticeRoutine = StartRoutine(HideNotice());
}

Routine DeckBase::HideNotice() {
  co_await Seconds(0.7);
  noticeObj->SetActive(false);
  // Clearing the flag lets the next call set the text again and start a new wait.
  isShow = false;
}

void DeckBase::DrawBadges() const {
  if (isMain || deckTypeVovDot.size() < 2) return;
  // The first preset is enough here, because the layouts with these dots show preset 0 for modes
  // other than the main stage. The lists must not be empty, as front() requires an element.
  const auto& companions = CompanionPresets(curMode).front().Slot;
  const auto& skills = SkillPresets(curMode).front().Slot;
  const auto free_companions = std::ranges::count_if(
      Store().sCompanionData, [&](const auto& owned) { return std::ranges::count(companions, owned->Type) == 0; });
  const bool companion_room = std::ranges::count(companions, eCompanionType::CT_None) > 0;
  const auto free_skills = std::ranges::count_if(Store().sSkillData, [&](const auto& owned) {
    const int number = static_cast<int>(owned->SkillIdx);
    // Only skills numbered 1 to 17 can light the dot; an owned skill with the number 18 is not
    // counted as free.
    return number >= 1 && number <= 17 && std::ranges::count(skills, owned->SkillIdx) == 0;
  });
  bool skill_room = false;
  for (int i = 0; i < std::ssize(skills); ++i) {
    // An empty slot that is still locked is no room, so it does not light the skill dot on its
    // own.
    skill_room = skill_room || (skills[static_cast<size_t>(i)] == eSkillNumberIDX::SN_None && SkillSlotOpen(i));
  }
  // A dot needs both an unused owned item and a place to put it; a full deck shows none however
  // many items are left over.
  deckTypeVovDot[0]->SetActive(free_companions > 0 && companion_room);
  deckTypeVovDot[1]->SetActive(free_skills > 0 && skill_room);
}

// ---- the popup

DeckController* DeckController::Open(eKlvModeType mode, DeckType type) {
  // The main stage has a layout of its own and all other modes share the small one. The result is
  // null if the popup did not open.
  const bool main = mode == eKlvModeType::KMT_MainMode;
  auto* popup =
      PopupUIManager::OpenUI<DeckController>(main ? PopupEnum::DeckMain_PopupUI : PopupEnum::DeckMini_Popup_UI);
  if (popup) popup->OpenDeck(mode, type);
  return popup;
}

void DeckController::OnCreate() {
  DataModelManager::Instance().AddStageClear(this);
  WireDeckSlots(false);
  deckUI->SetListAction([this](DeckSlotType item, int index) { EquipDeck(item, index); },
                        [this](DeckSlotType item, int index) { UnEquipDeck(item, index); });
}

void DeckController::OnDestroy() { DataModelManager::Instance().RemoveStageClear(this); }

// A tap on a deck slot has two meanings: normally it removes what is in the slot, and while an
// item is being placed it puts that item there. Every way out of placing has to set the first
// meaning again.
void DeckController::WireDeckSlots(bool placing) {
  if (placing) return deckUI->SetEuqipAction([this](DeckSlotType item, int index) { EquipMainDeck(item, index); });
  deckUI->SetEuqipAction([this](DeckSlotType item, int index) { UnEquipDeck(item, index); });
}

void DeckController::OpenUI() {
  PopupUIBase::OpenUI();
  // The popup may be shown again with the state of its last use, so the notice and the selection
  // panel are put away on each opening.
  deckUI->ShowNotice(false);
  deckUI->CloseSlot();
}

void DeckController::CloseUI() {
  // The skill tutorial held its deck step while the editor was up; the skill screen may move it again.
  if (screens::hooks::tutorial::Running() == kSkillEquipTutorial) screens::hooks::tutorial::SetFreezing(false);
  PopupUIBase::CloseUI();
}

// The account under the editor has been replaced: everything is drawn again from the new one.
void DeckController::InitUI() {
  // Before a kind has been chosen there is nothing to draw. The rebuild also fills the list again,
  // not just the marks.
  if (CurType() != DeckType::None) ShowDeck(CurType(), true);
}

void DeckController::OnLanguage() { InitUI(); }

void DeckController::OnEvent() {
  if (node()->active()) deckUI->UpdateList();
}

void DeckController::OpenDeck(eKlvModeType mode, DeckType type) {
  deckUI->curMode = mode;
  // Opening without an item drops a placement that was left unfinished. The overloads below end in
  // SelectDeck instead, which starts one.
  WireDeckSlots(false);
  OpenDeckType(type);
}

void DeckController::OpenDeck(eKlvModeType mode, DeckType type, eSkillNumberIDX skill) {
  deckUI->curMode = mode;
  OpenDeckType(type);
  // Comes last: the selection panel and the arrows belong to the deck that OpenDeckType has just
  // drawn.
  SelectDeck(SlotOf(skill));
}

void DeckController::OpenDeck(eKlvModeType mode, DeckType type, eCompanionType companion) {
  deckUI->curMode = mode;
  OpenDeckType(type);
  SelectDeck(SlotOf(companion));
}

void DeckController::OpenDeck(eKlvModeType mode, DeckType type, eItemType pet) {
  deckUI->curMode = mode;
  OpenDeckType(type);
  SelectDeck(SlotOf(pet));
}

void DeckController::OpenDeckType(DeckType type) {
  // The old kind is read before SetCurType replaces it. The list is filled again only if the kind
  // changed, so opening another mode of the same kind keeps the scroll position.
  const DeckType before = CurType();
  deckUI->SetCurType(type);
  // The old preset button goes dark before ShowDeck moves curDeckIdx, and the new one is lit after
  // it. In another order the old button would stay lit.
  deckUI->DeckIdx(curDeckIdx, false);
  deckUI->CheckSlot();
  ShowDeck(type, type != before);
  deckUI->DeckIdx(curDeckIdx, true);
}

void DeckController::ShowDeck(DeckType type, bool rebuild) {
  const eKlvModeType mode = CurMode();
  // The list is filled before it is marked, because UpdateList compares the data that InitList
  // puts into the slots.
  const auto show = [&](const auto& slots) {
    deckUI->EquipDeckInit(slots);
    if (rebuild) deckUI->InitList();
    deckUI->UpdateList(slots);
  };
  switch (type) {
    case DeckType::Companion:
      curDeckIdx = ShownCompanionIdx(mode);
      show(CompanionPresets(mode)[static_cast<size_t>(curDeckIdx)].Slot);
      deckUI->DeckTypeId(true);
      break;
    case DeckType::Pet:
      curDeckIdx = ShownPetIdx();
      show(PetPresets()[static_cast<size_t>(curDeckIdx)].Slot);
      break;
    case DeckType::Skill:
      curDeckIdx = ShownSkillIdx(mode);
      show(SkillPresets(mode)[static_cast<size_t>(curDeckIdx)].Slot);
      deckUI->DeckTypeId(false);
      break;
    // Without a kind there is no preset to show, and the badges are skipped too.
    default:
      return;
  }
  deckUI->DrawBadges();
}

decks::Redraw DeckController::RedrawHere() {
  // The callback can outlive the popup, so it holds a Ref and tests it before use instead of
  // capturing `this`.
  return [editor = Ref(this)](const DeckChange& change) {
    if (editor) editor->OnDeck(change);
  };
}

void DeckController::OnDeck(const DeckChange& change) {
  // A change is drawn only if it concerns the preset on screen. If the player has moved to preset
  // 2 before the change of preset 1 arrives, nothing is drawn and no sound plays.
  if (change.type != CurType() || change.idx != curDeckIdx) return;
  // Pet decks are shared by all modes, so the mode is compared only for the other kinds.
  if (change.type != DeckType::Pet && change.mode != CurMode()) return;
  ShowDeck(change.type, false);
  PlayEquip();
}

// ---- the edits

namespace {

// The generic edit of one preset: the written preset is copied, changed and sent with the rest of its list.
template <class Deck, class Key, class Send>
void Edit(std::vector<Deck> presets, int written, Key item, int deckIdx, bool equip,
          const std::function<bool(int)>& open, Send send) {
  // `presets` is a copy, so the account's own list is untouched whether or not the edit succeeds.
  if (written < 0 || written >= std::ssize(presets)) return;
  auto& slots = presets[static_cast<size_t>(written)].Slot;
  // If EditSlots returns false, nothing is sent and so no redraw follows.
  if (!EditSlots(slots, item, deckIdx, equip, open)) return;
  send(std::move(presets));
}

// Preset `idx` of `from` (-1: `selected`) over the preset shown of `to`; nothing when they already agree. Only the
// main stage has presets to choose from, and an index beyond them takes the first.
template <class Deck, class Send>
void CopyPreset(std::vector<Deck>& (*presets_of)(eKlvModeType), int selected, eKlvModeType from, int idx,
                eKlvModeType to, int shown_idx, Send send) {
  // Picks a valid index for a mode. With three presets of the main stage, 2 stays 2 and 5 becomes
  // 0; for a dungeon every index becomes 0.
  const auto index_in = [](const std::vector<Deck>& presets, eKlvModeType mode, int i) {
    return static_cast<size_t>(mode == eKlvModeType::KMT_MainMode && i >= 0 && i < std::ssize(presets) ? i : 0);
  };
  const std::vector<Deck>& sources = presets_of(from);
  const Deck source = sources[index_in(sources, from, idx == -1 ? selected : idx)];
  std::vector<Deck> destination = presets_of(to);
  const size_t written = index_in(destination, to, shown_idx);
  // Only the slots are compared and copied, so anything else the target preset holds stays its
  // own.
  if (destination[written].Slot == source.Slot) return;
  destination[written].Slot = source.Slot;
  send(std::move(destination), static_cast<int>(written));
}

}  // namespace

void DeckController::SendSkillDeck(eSkillNumberIDX skill, int deckIdx, eKlvModeType mode, bool equip) {
  if (skill == eSkillNumberIDX::SN_None) return;
  // Choosing a skill that is not owned raises the notice and changes nothing.
  if (!Store().FindSkill(skill)) return deckUI->ShowNotice(true);
  const int written = ShownSkillIdx(mode);
  auto presets = SkillPresets(mode);
  const auto& before = presets[static_cast<size_t>(written)].Slot;
  // Must be worked out here: `before` refers into `presets`, which is moved away in the call
  // below. It is true when a skill is equipped on a main stage deck whose slots are all empty.
  const bool first = equip && mode == eKlvModeType::KMT_MainMode &&
                     std::ranges::count(before, eSkillNumberIDX::SN_None) == DECK_LENGTH;
  Edit(
      std::move(presets), written, skill, deckIdx, equip, [](int slot) { return SkillSlotOpen(slot); },
      [&](std::vector<SkillDeck> changed) {
        // Runs only if the edit went through. The saved Auto_Check flag makes the first-skill
        // event fire once, even if the deck is emptied and filled again.
        if (first && !SaveData_Script::Save_Data().Auto_Check) {
          DelegateManager_Script::instance().OnEquip_First_Skill();
          SaveData_Script::Save_Data().Auto_Check = true;
          SaveData_Script::Save(true);
        }
        SendSkillPresets(mode, written, std::move(changed), RedrawHere());
      });
}

void DeckController::SendCompanionDeck(eCompanionType companion, int deckIdx, eKlvModeType mode, bool equip) {
  if (companion == eCompanionType::CT_None) return;
  if (!Store().FindCompanion(companion)) return deckUI->ShowNotice(true);
  const int written = ShownCompanionIdx(mode);
  // Companions and pets pass an empty function for the slot test; only skills bring one, since
  // their slots can be locked.
  Edit(CompanionPresets(mode), written, companion, deckIdx, equip, {}, [&](std::vector<CompanionDeck> changed) {
    SendCompanionPresets(mode, written, std::move(changed), RedrawHere());
  });
}

void DeckController::SendPetDeck(eItemType pet, int deckIdx, bool equip) {
  if (pet == eItemType::IT_None) return;
  const auto owned = Store().FindPet(pet);
  // A pet record with an amount of 0 counts as not owned.
  if (!owned || owned->Amount == 0) return deckUI->ShowNotice(true);
  const int written = ShownPetIdx();
  Edit(PetPresets(), written, pet, deckIdx, equip, {},
       [&](std::vector<PetDeck> changed) { SendPetPresets(written, std::move(changed), RedrawHere()); });
}

void DeckController::CopyDeck(eKlvModeType mode, int idx) {
  const eKlvModeType shown = CurMode();
  // Copying a mode onto itself would change nothing, and the guild boss dungeon is not accepted as
  // a source. Pets fall through both branches below, as they have no decks per mode to copy.
  if (mode == shown || mode == eKlvModeType::KMT_GuildBossDungeon) return;
  if (CurType() == DeckType::Companion) {
    // The source is the numbered preset, or the selected one of the main stage for -1; the target
    // is the preset on screen, so the redraw that follows matches what OnDeck expects.
    CopyPreset(&CompanionPresets, Store().MainStageData->CompanionDeckIdx, mode, idx, shown, curDeckIdx,
               [&](std::vector<CompanionDeck> changed, int written) {
                 SendCompanionPresets(shown, written, std::move(changed), RedrawHere());
               });
  } else if (CurType() == DeckType::Skill) {
    CopyPreset(&SkillPresets, Store().MainStageData->SkillDeckIdx, mode, idx, shown, curDeckIdx,
               [&](std::vector<SkillDeck> changed, int written) {
                 SendSkillPresets(shown, written, std::move(changed), RedrawHere());
               });
  }
}

// ---- the taps

void DeckController::EquipDeck(DeckSlotType item, int) {
  // A tap in the list names an item but no slot, so -1 is passed as the position. An item that is
  // already in the deck is left alone.
  const eKlvModeType mode = CurMode();
  switch (CurType()) {
    case DeckType::Companion:
      if (item.companion == eCompanionType::CT_None) return;
      if (InDeck(CompanionPresets(mode)[static_cast<size_t>(ShownCompanionIdx(mode))].Slot, item)) return;
      return SendCompanionDeck(item.companion, -1, mode, true);
    case DeckType::Pet:
      if (item.item == eItemType::IT_None || InDeck(PetPresets()[static_cast<size_t>(ShownPetIdx())].Slot, item))
        return;
      return SendPetDeck(item.item, -1, true);
    case DeckType::Skill:
      if (item.skill == eSkillNumberIDX::SN_None) return;
      if (InDeck(SkillPresets(mode)[static_cast<size_t>(ShownSkillIdx(mode))].Slot, item)) return;
      return SendSkillDeck(item.skill, -1, mode, true);
    default:
      return;
  }
}

// The item identifies what to remove; the index of the tapped slot is ignored and a fixed 0 is
// passed.
void DeckController::UnEquipDeck(DeckSlotType item, int) {
  switch (CurType()) {
    case DeckType::Companion:
      return SendCompanionDeck(item.companion, 0, CurMode(), false);
    case DeckType::Pet:
      return SendPetDeck(item.item, 0, false);
    case DeckType::Skill:
      return SendSkillDeck(item.skill, 0, CurMode(), false);
    default:
      return;
  }
}

// Begins a placement: the item is remembered in curSlot, the panel opens, and the next tap on a
// deck slot goes to EquipMainDeck.
void DeckController::SelectDeck(DeckSlotType item) {
  if (Empty(item)) return;
  curSlot = item;
  deckUI->InputSlot(item);
  WireDeckSlots(true);
}

void DeckController::EquipMainDeck(DeckSlotType, int index) {
  // A tap on a locked slot is ignored and the placement stays open, so another slot can still be
  // chosen.
  if (deckUI->CheckSlotLock(index)) return;
  switch (CurType()) {
    case DeckType::Companion:
      if (curSlot.companion == eCompanionType::CT_None) return;
      // What is placed is curSlot, not the content of the tapped slot. The taps return to removing
      // before the edit is sent, and the panel closes even if the item turns out not to be owned.
      WireDeckSlots(false);
      SendCompanionDeck(curSlot.companion, index, CurMode(), true);
      break;
    case DeckType::Pet:
      if (curSlot.item == eItemType::IT_None) return;
      WireDeckSlots(false);
      SendPetDeck(curSlot.item, index, true);
      break;
    case DeckType::Skill:
      if (curSlot.skill == eSkillNumberIDX::SN_None) return;
      WireDeckSlots(false);
      SendSkillDeck(curSlot.skill, index, CurMode(), true);
      break;
    default:
      break;
  }
  deckUI->CloseSlot();
}

void DeckController::OnCloseSelect() {
  // Cancelling needs both steps: without the first, a later tap on a deck slot would still place
  // the remembered item.
  WireDeckSlots(false);
  deckUI->CloseSlot();
}

void DeckController::OnClickChangeDeck(int idx) {
  // The preset already shown is not selected again, and an index outside 0 to DECK_MAX - 1 is
  // ignored.
  if (idx == curDeckIdx || idx < 0 || idx >= DECK_MAX) return;
  deckUI->DeckIdx(curDeckIdx, false);
  switch (CurType()) {
    case DeckType::Companion:
      SwitchCompanionPreset(idx, CurMode());
      break;
    case DeckType::Pet:
      DataModelManager::SendPetDeck(idx);
      break;
    case DeckType::Skill:
      hud::MainScreen{}.Skill_Deck_Change(idx);
      break;
    default:
      break;
  }
  // ShowDeck reads the index back from the account instead of taking `idx`, so the button lit
  // below is the one for the preset really shown. The candidates are the same, so the list is not
  // rebuilt.
  ShowDeck(CurType(), false);
  deckUI->DeckIdx(curDeckIdx, true);
}

void DeckController::OnClickDeck(int companion) {
  // The layout passes a number: 0 means skills and anything else companions.
  const DeckType type = companion != 0 ? DeckType::Companion : DeckType::Skill;
  if (type == CurType()) return;
  OpenDeckType(type);
  // Told after the new deck is drawn, so a listener that asks for the current kind gets the new
  // one. DeckManager uses it to close its copy panel.
  kind_shown(type);
}

}  // namespace decks
