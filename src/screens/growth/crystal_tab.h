#pragma once

#include "protocol/messages/ids.h"
#include "screens/growth/crystal_widgets.h"

// The six coloured crystals round the vov crystal. Unlike the other tabs it waits for the server, which decides
// whether an upgrade of the vov crystal succeeds.
class VURAVURI_UPGRADE_Panel_Script : public Component {
 public:
  // Brings the lock, the stones, the open detail and the badge up to date.
  void On_Update() const;
  // The reply to an upgrade that was under way will not come.
  void Reconnect_Init();
  void Off_Effect() const;
  // Told whether the tab's badge shows, whenever it is brought up to date.
  Callback<void(bool)> badge_changed;

  // `num` is the crystal's number.
  void OnClick_Material(int num);
  void OnClick_Close();
  void OnClick_Upgrade();
  // Asks the next level of a crystal, whose outcome the server draws; `tab` shows it while it is there.
  static ErrorCode AskUpgrade(eCrystalType crystal, Ref<VURAVURI_UPGRADE_Panel_Script> tab);
  // `num` is the material's place in the row of amounts.
  void OnClick_ResourceExplain_Popup(int num) const;
  void OnClick_InfoPopup() const;
  void OnClick_VovAbilityPopup() const;

  WIDGET(Node, Block_OJ);
  WIDGET(CrystalDetail, Detail_OJ);

 private:
  void OnCreate() override;
  void Result(eCrystalType crystal, bool promoted);

  WIDGET(Text, Block_Text);
  WIDGET(Node, Overview);
  WIDGET_LIST(Text, Resource_Text);
  WIDGET_LIST(CrystalStone, Stone);
  // Blue, green and purple.
  WIDGET_LIST(Node, Level_Up_Effect);
  WIDGET(Node, Pristine_Try_Effect);
  WIDGET(Node, Pristine_Up_Effect);
  WIDGET(Node, Pristine_Fail_Effect);
  // The chance that a failure adds to the next attempt.
  WIDGET(Text, Pristine_Fail_ADD_Effect);
  WIDGET(Node, Pristine_Fail_ADD_Lack_Effect);

  bool waiting_ = false;
  // The stones' glows stop while a crystal's detail is open, and play again when the stones are drawn anew: on
  // closing it, and after each upgrade.
  bool glows_playing_ = true;
};
