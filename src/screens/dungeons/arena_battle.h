// The arena's opponents, one for each difficulty, and the start of a battle against one of them.
#pragma once

#include <vector>

#include "base/big_integer.h"
#include "engine/widgets/widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/records.h"
#include "screens/widgets/player_portrait.h"
#include "ui/popups/popup_base.h"
#include "ui/slots/button_slots.h"

// One companion of a side: its picture, level and grade; empty for `CT_None`.
class ArenaCompanionIcon : public Component {
 public:
  void Show(eCompanionType type, int level, int grade);

 private:
  WIDGET(Node, iconObj);
  WIDGET(Image, Companion_Icon);
  WIDGET(Image, Icon_Background);
  WIDGET(Text, Companion_Level);
  WIDGET(Text, Companion_Grade);
};

// A difficulty's opponent, or the player himself where he leads the season. Its first button fights, its second
// settles.
class ArenaMatchSlot : public ButtonSlotUI<eArenaDifficultyLevelType> {
 public:
  void InitUI() override;
  void UpdateUI() override;
  void BattleButton(bool value);
  void MatchEffect(bool value);
  void SetPanel(bool value);

 private:
  void ShowOpponent(const ArenaPlayerInfoData& opponent);
  void ShowFirstRank();
  void ShowPoints();

  WIDGET(PlayerPortrait, portrait);
  WIDGET_LIST(ArenaCompanionIcon, companion);
  WIDGET(Text, battlePointText);
  WIDGET(Image, difficultColor);
  WIDGET(Text, difficultyText);
  WIDGET(Text, levelText);
  WIDGET(Text, powerText);
  WIDGET(Text, nameText);
  WIDGET(Text, winPointText);
  WIDGET(Text, defeatPointText);
  WIDGET(Node, battleBtn);
  WIDGET(Node, resultBtn);
  WIDGET(Node, firstRankObj);
  WIDGET(Node, emptyObj);
  WIDGET(Node, panel);
  WIDGET(Node, matchEffect);
};

// "ARENA_OPPONENT_SELECTION_UI_Panel".
class ArenaMatchVC : public PopupUIBase {
 public:
  static ArenaMatchVC* Open();
  // The open popup, or null.
  static ArenaMatchVC* FindOpen();

  void OpenUI() override;
  void GetMatchInfo();
  void EnterBattle(eArenaDifficultyLevelType type, int idx);
  void ResultBattle(eArenaDifficultyLevelType type, int idx);
  void OpenCompDeck();
  void OpenSkillDeck();

  // A computer opponent of the table.
  struct Data {
    int idx = 0;
    int aiIdx = 0;
    int point = 0;
    BigInteger power;
    int name = 0;
    int level = 0;
    Records<CompanionData> compDeck;
  };

  // The power step of the hero: the last of the hard opponents that he is at least as strong as, else the first.
  static int StepOf(const std::vector<Data>& hard, const BigInteger& power);

 private:
  void OnCreate() override;
  void OnLanguage() override;
  void OnMatched(const RspGetArenaMatchingInfo& reply);
  void FillComputerOpponents();
  bool TicketHeld() const;
  void EnterArena(eArenaDifficultyLevelType type);
  void OnStarted(eArenaDifficultyLevelType type, ErrorCode error);
  void StartFight(eArenaDifficultyLevelType type);
  void RedrawSlots();

  WIDGET_LIST(ArenaMatchSlot, slotArray);

  std::vector<Data> hellList;
  std::vector<Data> hardList;
  std::vector<Data> normalList;
  eArenaDifficultyLevelType arenaType{};
  int arenaIdx = 0;
  OrderedMap<eArenaDifficultyLevelType, bool> isAiEnemy;
};

namespace arena {
// Whether a difficulty's slot shows the player himself, as the season's leader, in place of an opponent.
bool ShowsFirstRank(eArenaDifficultyLevelType type);
}  // namespace arena
