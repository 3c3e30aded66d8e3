/*
 * Fills in the arena battle's screen and handles its speed and skill buttons. UI_Init draws both
 * fighters' cards, applies the speed and resets the decks' shared cooldowns. Current_Speed holds
 * the chosen speed, and Init_Speed carries it to the clock and the widgets, so a tap and a new
 * battle take the same path.
 */
#include "screens/hud/arena_hud.h"

#include <algorithm>

#include "account/battle_events.h"
#include "account/user/user_model.h"
#include "engine/scene/clock.h"
#include "screens/hud/shorthand.h"
#include "stats/opponent.h"

using namespace hud;

REGISTER_COMPONENT(Arena_UI_Script);
REGISTER_ACTIONS(&Arena_UI_Script::OnClick_Speed, &Arena_UI_Script::OnClick_Active_Skill);

namespace {

// Gives IT_None when the player has no entry for that slot, the same value an opponent from the AI
// table gets.
eItemType Mounted(const PlayerInfoData& player, eEquipmentSlotType type) {
  const auto slot = rules::FindBy(player.EquipSlotData, &EquipSlotData::SlotType, type);
  return slot ? slot->ItemType : eItemType::IT_None;
}

}  // namespace

void Arena_UI_Script::UI_Init() const {
  Init_PlayerSet();
  Init_OpponentSet();
  Devil_OJ_Root->Init_Vuravuri();
  Camera_Button->Init_CameraAngle();
  Init_Speed();
  Decks->ResetGlobalCooldowns();
}

void Arena_UI_Script::Init_PlayerSet() const {
  Player_Card->NickName_Text->SetText(UserDataModel::ConvertName(Store().NickName));
  Player_Card->SetLevel(Level());
  Player_Card->SetOwnPortrait();
}

// A PvP opponent whose record isn't found for the current difficulty is drawn from the AI table's
// row instead. With neither, the card keeps what it showed before.
void Arena_UI_Script::Init_OpponentSet() const {
  const auto& opponent = AI_Attribute_Script::instance();
  const auto player = Store().arenaMatchData.ValueOr(Store().sArenaDifficultyLevelType);
  const auto* row = Tables().AIPlayer_DataTable.AIPlayer.Find(&cAIPlayer::AIPlayerIDX, opponent.Current_Idx);
  if (opponent.PVP_Type && player) {
    Opponent_Card->NickName_Text->SetText(UserDataModel::ConvertName(player->NickName));
    Opponent_Card->SetLevel(player->CharacterLevel);
    Opponent_Card->SetPortrait(Mounted(*player, eEquipmentSlotType::EST_ProfileItem),
                               Mounted(*player, eEquipmentSlotType::EST_ProfileFrameItem));
  } else if (row) {
    Opponent_Card->NickName_Text->SetText(Localize::Format("NAME", row->NickName));
    Opponent_Card->SetLevel(row->PlayerLv);
    Opponent_Card->SetPortrait(eItemType::IT_None, eItemType::IT_None);
  }
}

void Arena_UI_Script::Init_Speed() const {
  const bool doubled = Current_Speed == 1;
  Clock::SetScale(doubled ? 2 : 1);
  Speed_OJ->SetActive(doubled);
  // Current_Speed is also the index of the label, so the list needs one for 0 and one for 1.
  SetAllActive(SpeedText_OJ, false);
  SpeedText_OJ[Current_Speed]->SetActive(true);
}

void Arena_UI_Script::OnClick_Speed() {
  Current_Speed = 1 - Current_Speed;
  Init_Speed();
}

void Arena_UI_Script::OnClick_Active_Skill(int idx) const {
  // A tap during the shared cooldown is dropped, not kept for later.
  if (Decks->Skill_Global_Cooldown <= 0) Events().Skill_Active_Gameplay(idx);
}
