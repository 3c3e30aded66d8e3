// The popups of the main screen, which the HUD answers while the game scene lives. Each closer does nothing when
// its popup is not showing.
#pragma once

#include "base/big_integer.h"
#include "foundation/tables/enums.h"
#include "openers/opener.h"
#include "protocol/messages/records.h"

namespace openers {

struct HudOpeners {
  // The currency bar's resource button: every currency with its amount.
  Opener<void(Callback<void()> close)> Resource_Popup_Init{"hud.Resource_Popup_Init"};
  Hook<void()> Resource_Close{"hud.Resource_Close"};
  // An item's or a currency's icon on any screen: what it is and where to get more.
  Opener<void(eItemType)> ItemExplanation_Popup_Init{"hud.ItemExplanation_Popup_Init"};
  Hook<void()> Currency_Close{"hud.Currency_Close"};
  // The buff bar's hot-time badge.
  Opener<void(Callback<void()> close)> Hottime_Popup_Init{"hud.Hottime_Popup_Init"};
  Hook<void()> Hottime_Close{"hud.Hottime_Close"};
  // The buff bar, and the shop model once a trial may be offered.
  Opener<void(Callback<void()> close)> Free_Trial_Popup_Init{"hud.Free_Trial_Popup_Init"};
  Hook<void()> Free_Trial_Popup_Close{"hud.Free_Trial_Popup_Close"};
  // The quest bar and the support panel, at the quests that ask for a review.
  Opener<void()> Review_Popup_Init{"hud.Review_Popup_Init"};
  Hook<void()> Review_Popup_Close{"hud.Review_Popup_Close"};
  // The UI hub, when the hero's combat power has changed.
  Opener<void(const BigInteger& previous, const BigInteger& next)> CombatPower_Popup_Init{"hud.CombatPower_Popup_Init"};
  Hook<void()> CombatPower_Off{"hud.CombatPower_Off"};
  // The account, when a stage clear opens a dungeon, and the tutorial that held that announcement back.
  Opener<void(eKlvModeType)> Dungeon_Open_Popup_Init{"hud.Dungeon_Open_Popup_Init"};
  Hook<void()> Dungeon_Open_Popup_Close{"hud.Dungeon_Open_Popup_Close"};
  // The support panel, when the hero reaches a new chapter.
  Opener<void(int chapter)> Chapter_Open_Popup_Init{"hud.Chapter_Open_Popup_Init"};
  Hook<void()> Chapter_Open_Popup_Close{"hud.Chapter_Open_Popup_Close"};
  // The HUD's stage button: the list of main stages.
  Opener<void()> Stage_UI_Panel_Init{"hud.Stage_UI_Panel_Init"};
  // The stage list's information button.
  Opener<void(int stage)> Stage_Info_Popup_Init{"hud.Stage_Info_Popup_Init"};
  // The HUD's online-reward button.
  Opener<void(Callback<void()> close)> Online_Reward_Popup_Init{"hud.Online_Reward_Popup_Init"};
  // The HUD's power-saving button, and the popup manager once the player has been idle long enough.
  Opener<void(Callback<void()> close)> PowerSave_Popup_Init{"hud.PowerSave_Popup_Init"};
  Hook<void()> Close_PowerSave_Popup{"hud.Close_PowerSave_Popup"};
  // A quest's, an offer's or an item's "go" button: closes what is open and takes the player to that screen.
  Opener<void(eNaviPositionType)> Navigation_Move{"hud.Navigation_Move"};

  // The results of a run, raised by the account and the battle when its reply has come.
  Opener<void()> MainStage_Fail_Panel_Init{"hud.MainStage_Fail_Panel_Init"};
  Opener<void(const RewardData&)> BOSS_Reward_Open_Popup_Init{"hud.BOSS_Reward_Open_Popup_Init"};
  Opener<void(const RewardData&)> Dungeon_Reward_Popup_Init{"hud.Dungeon_Reward_Popup_Init"};
  Opener<void(int step, int kill, int tempKill)> Android_Kill_Popup_Init{"hud.Android_Kill_Popup_Init"};
  Opener<void(const BigInteger& before, const BigInteger& after)> GuildDungeon_Popup_Init{
      "hud.GuildDungeon_Popup_Init"};
};

inline HudOpeners Hud;

}  // namespace openers
