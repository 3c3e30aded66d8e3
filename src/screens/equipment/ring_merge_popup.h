// Merging every ring of the rarities picked, of all colours, at once.
#pragma once

#include <map>
#include <vector>

#include "account/ask.h"
#include "engine/widgets/widgets.h"
#include "screens/hud/popups/scene_popup.h"

// One rarity of the ring merge-all popup.
class Rarity_Selection : public Component {
 public:
  WIDGET(Text, Rarity_Text);
  WIDGET(Text, InHand_Text);
  WIDGET(Node, On_Image);
  WIDGET(Button, Button_Self);
  WIDGET(Node, On_Off_OJ);
};

class RING_MERGE_POPUP_Script : public ScenePopup {
 public:
  void Open(const PopupRequest& /*request*/, bool /*first*/) override { UI_Init(); }
  void UI_Init();
  void OnClick_RaritySelection(eEquipmentRarity rarity);
  void OnClick_Apply();

  // Merges the rings of those rarities, once the server agrees; `settled` hears of it.
  static ErrorCode AskMergeAll(std::vector<eEquipmentRarity> rarities, account::Settled settled = {});

 private:
  void OnCreate() override;
  void Classify_Rings();
  void ShowRows() const;
  void MergeAll_Result(bool accepted);

  WIDGET(Text, ObtainText);
  WIDGET(Button, ApplyButton);
  WIDGET_LIST(Rarity_Selection, Selection_List);

  std::map<eEquipmentRarity, int64_t> Rarities;     // rings owned
  std::map<eEquipmentRarity, int64_t> MergeAmount;  // rings that merging them gives
  std::vector<eEquipmentRarity> RarityList;         // picked, in the order picked
  int64_t Obtain = 0;
};
