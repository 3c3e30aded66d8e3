// "MERGE_PET_POPUP_UI_Panel": the merges that the pieces of each pet rarity allow, and merging every piece of the
// rarities chosen at once.
#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "foundation/tables/enums.h"
#include "protocol/messages/ids.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

// The pet screen's merge badge: whether the pieces that some merge group can give, added up, pay for one merge. The
// groups are read from the table once.
class PetPieceCaculate {
 public:
  void Initialize();
  bool CheckMerge() const;

 private:
  struct MergeRarity {
    std::vector<eItemType> pieceList;  // a piece listed twice counts twice
  };
  std::vector<MergeRarity> mergeList;  // in group order
};

class PetMergeSlotUI : public ButtonSlotUI<eEquipmentRarity> {
 public:
  void UpdateUI() override { InitUI(); }
  void ToggleAction();
  bool ToggleEnable() const { return checkObj->active(); }
  int GetCount() const { return resultCount; }

 protected:
  void InitUI() override;

 private:
  WIDGET(Text, gradeText);
  WIDGET(Text, countText);
  WIDGET(Node, checkObj);
  WIDGET(Node, onObj);
  WIDGET(Button, button);
  int resultCount = 0;
};

class PetMergeUI : public PopupUIBase {
 public:
  void OpenUI() override;
  void CloseUI() override;
  void OnClickMerge();
  // Merges all the pieces of the rarities, whose yield the server draws; `popup` hears of it while it is there.
  static ErrorCode AskMergeAll(std::vector<eEquipmentRarity> rarities, Ref<PetMergeUI> popup);
  void Toggle(int slot);

 private:
  void UpdateInit();
  void ShowTotal();

  WIDGET(Text, totalText);
  WIDGET(Button, mergeButton);
  WIDGET_LIST(PetMergeSlotUI, toggleList);
  std::vector<eEquipmentRarity> sendRarity;  // in the order chosen
};
