// "DeckAll_Popup_UI": the ally and skill decks of every dungeon in one place, with a deck editor beside the list of
// dungeons and a panel that copies a preset of the main stage over the deck shown.
#pragma once

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "screens/companions/deck_editor.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

namespace decks {

// One dungeon; its cover shows the stage that opens it.
class DeckDungeonSlot : public IconButton<eKlvModeType> {
 public:
  void UpdateUI() override;
  bool GetLock() const { return lockObj->active(); }
  int lockStage = 0;

 protected:
  void InitUI() override;

 private:
  WIDGET(Text, dungeonName);
  WIDGET(Text, explain);
  WIDGET(Text, lockLocal);
  WIDGET(Node, lockObj);
};

class DeckManager : public PopupUIBase, public IEvent {
 public:
  // Opens the popup on a dungeon's decks, with `close` to run when it closes; null when it cannot be opened.
  static DeckManager* Open(eKlvModeType mode, Delegate_Void close = {});

  void OpenUI() override;
  void CloseUI() override;
  void OpenDeck(eKlvModeType mode);
  void OnClickDungeon(eKlvModeType mode, int idx);
  void ChangeType(bool companion) const;
  void OpenCopyPanel() const;
  void OnClickCopy(int idx) const;
  void OnClickMainCopy() const;
  void OnEvent() override;

  eKlvModeType curMode = eKlvModeType::KMT_AndroidDungeon;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLanguage() override;
  void Mark(int idx);

  WIDGET(DeckController, deckControl);
  WIDGET(ScrollView, scroll);
  WIDGET(Node, copyPanel);
  WIDGET_LIST(Button, copyButotn);
  WIDGET_LIST(Node, copyEnable);
  WIDGET(Text, copyText);

  std::vector<Ref<DeckDungeonSlot>> slotList;
  int prevIdx = -1;
};

}  // namespace decks
