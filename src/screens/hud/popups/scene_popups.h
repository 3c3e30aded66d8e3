#pragma once

#include <map>
#include <set>
#include <vector>

#include "screens/hud/popups/scene_popup.h"
#include "screens/hud/results/dungeon_results.h"
#include "screens/hud/results/stage_clear_reward.h"
#include "screens/hud/results/stage_failed.h"

// Opens the popups placed in the game scene, and closes them from the top of its stack. The results of a run stand
// outside the stack and close by themselves. Each family binds the openers of its own scene popups (openers/), the
// HUD's in `HubPopupHost`.
class UI_POPUPMANAGER_Script : public Component {
 public:
  // Null outside the game scene.
  static UI_POPUPMANAGER_Script* Instance() { return InstanceOf<UI_POPUPMANAGER_Script>(); }

  // A kind that the scene does not have is a fault. A kind that is open is listed once more.
  void On_POPUP(POPUP_ENUM kind, const PopupRequest& request = {});
  // Null for a kind that the scene does not have.
  ScenePopup* Find(POPUP_ENUM kind) const;
  int Return_PopupCount() const { return static_cast<int>(PopupList.size()); }

  // Closes the top popup and says whether it did. It refuses while the blocker is up, a dungeon's result shows or
  // a popup of the hub holds the screen.
  bool Off_Popup(bool sound);
  // No refusal, sound or close callback.
  void Off_ForcePopup();
  void Close_All_Popup();
  void Close_All_Force();
  // The hub's popups and the popup layer as well.
  void All_Close();
  void Reconnect();

  // The results of a run, which stand outside the stack. The failed stage waits out power saving.
  void Fail_POPUP() const;
  void Dungeon_Clear_POPUP(const RewardData& reward);
  void Android_Clear_POPUP(int step, int kill, int tempKill);
  void Guild_Clear_POPUP(const BigInteger& before, const BigInteger& after);
  void Off_Fail() const;
  void Off_Dungeon_Clear() const;

  // Shields the popups while one of them waits for the server.
  void Block_UI_ON() const;
  void Block_UI_OFF() const { UI_Block->SetActive(false); }
  // Raises or lowers the blocker of the scene's popups, if there are any.
  static void Block_UI(bool on);

  // Tells the showing popups, and the hub's, after a reward, a ping or a spell of power saving.
  void Update_by_Stage() const;
  void Change_Portrait() const;
  // After a change of language.
  void Init_Langauge() const;
  // Calls that duty on the showing popups of the scene and of the UI hub, and with `kept_too` on every one that has
  // been opened.
  void Tell(ScreenDuty duty, bool kept_too) const;

 private:
  void OnCreate() override;
  void BindResults();
  // Clears the screen for a dungeon's result.
  void PresentResult(const Component& result);
  void HideResults() const;
  void RemoveTop();
  std::vector<ScenePopup*> ShowingPopups() const;

  WIDGET(Node, UI_Block);
  WIDGET(BOSS_REWARD_UI_Panel_Script, RewardUI);
  WIDGET(STAGE_FAILED_UI_Panel, Stage_Fail_Script);
  WIDGET(Dungeon_Clear_Popup_UI_Script, Dungeon_Clear_Script);
  WIDGET(Android_Dungeon_result_Popup_UI_Script, Android_Result_Script);
  WIDGET(Guild_Dungeon_result_Popup_UI_Script, Guild_Result_Script);

  std::map<POPUP_ENUM, Ref<ScenePopup>> UI_POPUPS;
  std::vector<POPUP_ENUM> PopupList;  // oldest first
  std::set<POPUP_ENUM> PopupRecord;   // opened at least once
  std::map<POPUP_ENUM, Delegate_Void> Close_Event;
};
