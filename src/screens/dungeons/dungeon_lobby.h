// The dungeon lobby: a slot for each dungeon kind, the sweep tickets owned, and the chosen kind's stage, which the
// player steps through, enters or sweeps.
#pragma once

#include <functional>
#include <map>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/localizer.h"
#include "foundation/tables/enums.h"
#include "screens/dungeons/android_dungeon.h"
#include "screens/dungeons/pet_dungeon.h"
#include "screens/widgets/reward_sort.h"
#include "screens/widgets/shop_goods.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"
#include "ui/widgets/hold_button.h"

class DungeonUIManager;

// A kind's slot: its name and reward, its icon, and the lock of a kind whose opening main stage is not cleared.
class DungeonSlotUI : public IconButton<eKlvModeType> {
 public:
  void UpdateUI() override;

  int chapterIdx = 0;
  int stageIdx = 0;
  int stageNum = 0;
  eItemType ticket = eItemType::IT_None;

 private:
  void InitUI() override;

  WIDGET_LIST(Image, slotIcon);
  WIDGET_LIST(Localizer, dungeonNameText);
  WIDGET_LIST(Localizer, explainText);
  WIDGET(Node, lockObj);
  WIDGET(Localizer, lockText);
};

// The chosen kind's stage: the arrows step it, the left button sweeps it and the right one enters it.
class DungeonInfoManager : public Component {
 public:
  enum class ButtonType { Left, Middle, Right };

  void Initialize(DungeonUIManager* ui);
  // A kind was chosen: its next uncleared stage, or its last one.
  void ShowInfoPanel(eKlvModeType type);
  // Redraws the kind at the stage shown.
  void ShowInfo(eKlvModeType type);
  // True when the stage moved; a held arrow stops at the first or last stage.
  bool MoveStage(bool left);
  // The pet dungeon's buttons: shows that stage of the kind.
  void SetStage(int stage);
  bool CheckStage(bool left) const;
  int CheckStageButton();
  void OnClickButton(bool value);
  void OnClickAutoEnter();
  void OpenCompanionDeck();
  void OpenDungeonInfo();
  void UpdateVovDot();

  int curStage = 1;
  ButtonType stageLimit = ButtonType::Left;

 private:
  void ShowPower(eKlvModeType type, int stage);
  void SetButtonInteract(bool left, bool right);
  void LeftAction();
  void RightAction();
  bool ServerDelay() const;

  WIDGET(Localizer, stageNameText);
  WIDGET(Text, stageText);
  WIDGET(Text, clearText);
  WIDGET(Node, powerObj);
  WIDGET(Text, powerText);
  WIDGET(Text, recommandText);
  WIDGET_LIST(Node, recommandGrade);
  WIDGET(Node, rewardObj);
  WIDGET(RewardSort, sort);
  WIDGET(HoldButton, leftArrow);
  WIDGET(HoldButton, rightArrow);
  WIDGET(Button, leftButton);
  WIDGET(Button, rightButotn);
  WIDGET(Text, leftButtonText);
  WIDGET(Text, rightButtonText);
  WIDGET(Node, autoButton);
  WIDGET(Node, autoImage);
  WIDGET(Node, leftVovDot);
  // Lights the left button, as the reminder of a daily reward does.
  WIDGET(Node, effect);
  WIDGET(DungeonAndroidInfoUI, androidInfo);
  WIDGET(DungeonPetInfoUI, petInfo);
  WIDGET(Node, receiveReward);
  WIDGET(Node, allClear);
  WIDGET(Image, bannerImage);
  WIDGET(Node, stageObj);

  DungeonUIManager* uiManager = nullptr;
  eKlvModeType curType = eKlvModeType::KMT_None;
  std::map<eKlvModeType, eItemType> ticket;
};

// "Dungeon_Popup_UI".
class DungeonUIManager : public PopupUIBase, public IDataModel, public IEvent {
 public:
  // Opens the lobby on a kind; `KMT_None` keeps the first.
  static DungeonUIManager* Open(eKlvModeType type);

  void OpenUI() override;
  void CloseUI() override;
  void UpdateUI() override;
  // Rewards or items have changed: the tickets owned.
  void OnRewardUpdate();
  void OnDataUpdate() override;
  void OnEvent() override;

  void OpenDungeon(eKlvModeType type);
  void ShowDungeonInfo(eKlvModeType type, int num);
  void SlotVovDot(int idx, bool value);
  void OpenSkillDeck();
  void OpenAllDecks();
  void OpenAllFinan();

  eKlvModeType curDungeon = eKlvModeType::KMT_None;
  bool isOpen = false;
  int prevIdx = 0;

 private:
  friend class DungeonInfoManager;

  void OnCreate() override;
  void OnDestroy() override;
  void Initialize();
  void MoveMarker(int num);

  RewardUpdates rewards{[this] { OnRewardUpdate(); }};

  WIDGET(DungeonInfoManager, infoUI);
  WIDGET_LIST(DungeonSlotUI, slotUIList);
  WIDGET(Button, closeButton);
  WIDGET(Text, redminText);
  WIDGET(Text, petText);
  WIDGET(Text, researchText);
  WIDGET(Text, unjuText);
  WIDGET_LIST(Image, ticketImage);
};
