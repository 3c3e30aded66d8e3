// The guild's research page: its level with six effects, and five decks of random options of which one counts. A deck
// has as many option rows as the research's table gives it slots.
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "screens/guild/guild_popup.h"
#include "screens/widgets/option_rows.h"
#include "screens/widgets/widget_pool.h"

// One effect of the research: its name, its value now and at the next level.
class GuildEffectSlot : public Component {
 public:
  void Effect(eEffectType effect);
  void Value(float cur, float next);

 private:
  WIDGET(Text, nameText);
  WIDGET(Text, curValue);
  WIDGET(Text, nextValue);
  bool isType = false;  // a flat number rather than a fraction
};

class GuildResearchPage : public GuildPage {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void UpdatePage() override;

  void OnClickTab(int idx);
  void UpdateOption(int idx);
  void OnClickLevelUP();
  // Asks to switch to an option deck of the guild's research, at once.
  static ErrorCode AskDeck(int idx);
  // Asks the research's next level, which the account takes once the server agrees; `page` shows it while it is
  // there.
  static ErrorCode AskLevelUp(Ref<GuildResearchPage> page);
  void OnClickOption();

 private:
  WIDGET(Text, level);
  WIDGET(Text, levelCost);
  WIDGET(Image, costImage);
  WIDGET(Button, levelButotn);
  WIDGET(Node, levelVovDot);
  WIDGET_LIST(GuildEffectSlot, effects);
  WIDGET(Node, effectObj);
  WIDGET_LIST(Node, maxLevelObj);
  WIDGET_LIST(Node, deckTab);
  WIDGET(ScrollView, optionScroll);
  WIDGET(Node, optionList);
  WidgetPool<ENCHANT_LIST_Script> options{optionList, "OptionRow"};  // one a slot of a deck
  WIDGET(Button, optionButton);

  std::map<int, int> openDic;  // slot number from 1 -> the research level that opens it
  int prevTab = 0;
  eItemType costItem{};
  int costAmount = 0;
  int maxDeckSlot = 0;
  int minLevel = 0;
  std::vector<int> slotLevel;  // the levels at which another slot opens
  bool isEffect = false;
  bool isOffMaxObj = false;
};
