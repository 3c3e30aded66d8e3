// The deck editors: "DeckMain_PopupUI" for the main stage, with its presets and a panel for an item that waits for
// its slot, and "DeckMini_Popup_UI" for every other mode, with a tab for companions and one for skills. The all-decks
// popup holds a third.
#pragma once

#include <vector>

#include "account/listeners.h"
#include "engine/scene/routine.h"
#include "engine/widgets/widgets.h"
#include "screens/companions/deck_model.h"
#include "screens/companions/deck_slot.h"
#include "ui/popups/popup_base.h"

namespace decks {

// The view of both layouts: the title, the five deck slots, the grid of candidates, the tabs and the notice.
class DeckBase : public Component {
 public:
  using SlotAction = DeckSlot::Action;

  void Configure(const Attributes& attributes) override;

  DeckType CurType() const { return curType; }
  void SetCurType(DeckType type);
  eKlvModeType curMode = eKlvModeType::KMT_MainMode;
  bool isMain = false;

  // Binds the five deck slots, under the kind's titles.
  template <class Key>
  void EquipDeckInit(const std::vector<Key>& slots);
  // Binds the grid to the kind's candidates from the top.
  void InitList();
  // Marks the candidates that stand in the deck, whose tap takes them out.
  template <class Key>
  void UpdateList(const std::vector<Key>& slots);
  void UpdateList();
  void DeckUpdate();
  void DeckIdx(int i, bool on) const;
  void DeckTypeId(bool companion) const;
  void InputSlot(const DeckSlotType& item);
  void CloseSlot() const;
  void CheckSlot();
  bool CheckSlotLock(int i) const { return i >= 0 && i < std::ssize(equipSlot) && equipSlot[i]->isLock(); }
  void SetEuqipAction(SlotAction action);
  void SetListAction(SlotAction equip, SlotAction unequip);
  void ShowNotice(bool on);
  // The kind tabs' badges of a mode other than the main stage.
  void DrawBadges() const;

 private:
  void OnCreate() override;
  const std::vector<DeckSlotType>& Candidates() const;
  int Limit() const;
  void AddSlot(int count);
  Routine HideNotice();

  OPTIONAL_WIDGET(Text, deckName);
  OPTIONAL_WIDGET(Text, deckExplain);
  // The main layout has preset tabs, the other kind tabs with their badges.
  std::vector<Ref<Node>> deckIdxBtn, deckTypeBtn, deckTypeVovDot;
  WIDGET(Node, noticeObj);
  WIDGET(Text, noticeText);
  WIDGET_LIST(DeckSlot, equipSlot);
  OPTIONAL_WIDGET(Node, selectPanel);
  OPTIONAL_WIDGET(Node, normalPanel);
  OPTIONAL_WIDGET(Image, selectIcon);
  OPTIONAL_WIDGET(Image, selectRarity);
  OPTIONAL_WIDGET(Text, selectName);
  OPTIONAL_WIDGET(Text, selectLevel);
  OPTIONAL_WIDGET(Node, selectStars);
  OPTIONAL_WIDGET(DeckSlot, companitonSlot);
  OPTIONAL_WIDGET(Node, mainButton);
  WIDGET(ScrollView, scroll);

  static constexpr int ONE_LINE_COUNT = 6;

  DeckType curType = DeckType::None;
  std::vector<Ref<DeckSlot>> listSlot;
  std::vector<DeckSlotType> skillTable, petTable, companionTable;
  int skillLimit = -1, petLimit = -1, companionLimit = -1;
  SlotAction equipAction, unEquipAction;
  bool isShow = false;
  RoutineHandle noticeRoutine;
};

class DeckController : public PopupUIBase, public IEvent {
 public:
  // Opens the editor of the main stage or of another mode on a kind; null when it cannot be opened.
  static DeckController* Open(eKlvModeType mode, DeckType type);

  void OpenUI() override;
  void CloseUI() override;
  void InitUI() override;
  void OnLanguage() override;

  void OpenDeck(eKlvModeType mode, DeckType type);
  void OpenDeck(eKlvModeType mode, DeckType type, eSkillNumberIDX skill);
  void OpenDeck(eKlvModeType mode, DeckType type, eCompanionType companion);
  void OpenDeck(eKlvModeType mode, DeckType type, eItemType pet);
  DeckType CurType() const { return deckUI->CurType(); }
  eKlvModeType CurMode() const { return deckUI->curMode; }
  int CurDeckIdx() const { return curDeckIdx; }
  void CloseNotice() const { deckUI->ShowNotice(false); }

  // Equip, move or remove: the item goes into slot `deckIdx` (-1: the first open empty one) of the preset shown.
  void SendSkillDeck(eSkillNumberIDX skill, int deckIdx, eKlvModeType mode, bool equip);
  void SendCompanionDeck(eCompanionType companion, int deckIdx, eKlvModeType mode, bool equip);
  void SendPetDeck(eItemType pet, int deckIdx, bool equip);
  // Copies preset `idx` of `mode` (-1: the main stage's selected one) over the deck shown.
  void CopyDeck(eKlvModeType mode, int idx);

  // Taps.
  void EquipDeck(DeckSlotType item, int index);
  void UnEquipDeck(DeckSlotType item, int index);
  void EquipMainDeck(DeckSlotType item, int index);
  void SelectDeck(DeckSlotType item);
  void OnCloseSelect();
  void OnClickChangeDeck(int idx);
  void OnClickDeck(int companion);

  void OnEvent() override;

  // The kind tabs have shown another kind; the popup that holds the editor follows.
  Callback<void(DeckType)> kind_shown;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OpenDeckType(DeckType type);
  void ShowDeck(DeckType type, bool rebuild);
  // Redraws the deck shown when the change is of it, after the change and after its reply.
  void OnDeck(const DeckChange& change);
  decks::Redraw RedrawHere();
  void WireDeckSlots(bool placing);

  WIDGET(DeckBase, deckUI);
  int curDeckIdx = 0;
  DeckSlotType curSlot;
};

}  // namespace decks
