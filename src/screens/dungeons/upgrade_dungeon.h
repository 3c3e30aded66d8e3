// The upgrade dungeon, the Promotion tab of the growth panel: a ladder of duels, one for each rank item. A stage is
// offered while its item is not owned; an owned item can be worn, and its options re-rolled.
#pragma once

#include <vector>

#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/localizer.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/ids.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/priv_slot_ui.h"

inline namespace nDataTables {
struct cMainStage;
struct cUpgradeDungeonItem;
}  // namespace nDataTables

// One rank of the ladder: its item, its frame, and whether it is owned, worn or waiting for its duel.
class UpgradeDungeonSlotUI : public PrivSlotUI<eItemType> {
 public:
  void Initialize(eItemType item, int num) override;
  void UpdateSlot() override;
  bool CheckOwnItem() const { return isHave; }
  bool CheckVovDot() const { return vovDotObj->active(); }
  void Check(bool value) const { checkImage->SetActive(value); }

  bool isHave = false;
  int openStage = 0;
  int prevStage = 0;

 private:
  WIDGET(Image, backImage);
  WIDGET(Image, lockIcon);
  WIDGET(Node, lockImage);
  WIDGET(Node, equipObj);
  WIDGET(Node, vovDotObj);
  WIDGET(Node, checkImage);
};

class UpgradeDungeonUIManager : public BasicUIBase, public IEvent {
 public:
  // The HUD, back on the main stage after a won duel: the panel celebrates and shows the new rank.
  static void UpgradeSuccess();

  void Initialize();
  // A slot's action: shows the item of the slot `num`, whose stage is `num` + 1.
  void SelectItem(eItemType type, int num);
  void UpdateUI(bool first) override;
  void InitUI() override;
  void OnEvent() override { UpdateUI(false); }

  void EnterDungeon();
  void OpenDeckSetting();
  void OpenCompDeck();
  void OpenSkillDeck();
  void EquipItem();
  // Asks to wear an item, which the account wears once the server agrees; `view` hears of it while it is there.
  static ErrorCode AskMount(eItemType item, Ref<UpgradeDungeonUIManager> view);
  void ChangeOption();
  void ChangeInfo();
  void ShootParticle();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ShowEffects(const cUpgradeDungeonItem& row);
  void ShowProgress(int stage, int entry, bool owned, const cMainStage& gate);
  void Equipped(eItemType item, ErrorCode verdict);
  void Tutorial(bool owned);
  bool Locked() const;

  WIDGET(Node, vovDotImage);
  WIDGET(Node, lockTab);
  WIDGET(Node, bodyObj);
  WIDGET(Image, iconImage);
  WIDGET(Image, rarityImage);
  WIDGET(Localizer, nameText);
  WIDGET_LIST(Localizer, effectType);
  WIDGET_LIST(Text, effectValue);
  WIDGET(Localizer, ownEffectType);
  WIDGET(Text, ownEffectValue);
  WIDGET(Node, ownPanel);
  WIDGET(Node, ownInfo);
  WIDGET(Node, equipInfo);
  WIDGET(Node, equipObj);
  WIDGET(Node, changeButton);
  WIDGET(Localizer, lockCondiText);
  WIDGET(Node, lockPanel);
  WIDGET(Node, challengePanel);
  WIDGET(Node, buttonPanel);
  WIDGET(Button, equipButton);
  WIDGET(Node, upgradeEffect);
  WIDGET(Node, slotParent);
  WIDGET(ScrollView, slotScroll);

  std::vector<Ref<UpgradeDungeonSlotUI>> slotUIList;
  int maxAmount = 0;
  eItemType curItem = eItemType::IT_None;
  eItemType equipItem = eItemType::IT_None;
  int curStage = 0;
  bool updateInfo = false;
  // The running tutorial has been sent on to the re-roll, and must not be sent back while it is there.
  bool tutorialAtOptions = false;
};
