// The pages of a player outside a guild: guilds recommended by language, a search by name, and founding one.
#pragma once

#include <memory>
#include <vector>

#include "protocol/messages/guild.h"
#include "screens/guild/guild_popup.h"
#include "ui/lists/infinite_scroll.h"

using GuildEntry = std::shared_ptr<GuildInfoData>;

// A guild of a list: mark, name, level, members, how it is joined and its introduction.
class GuildRecommandSlot : public ScrollButtonSlot<GuildEntry> {
 private:
  void InitUI() override;

  WIDGET(Image, guildMark);
  WIDGET(Text, guildName);
  WIDGET(Text, guildLevel);
  WIDGET(Text, memberCount);
  WIDGET(Text, joinType);
  WIDGET(Text, introduce);
};

class GuildInfoScroll : public mirel::InfiniteScroll<GuildEntry> {};

// A mark to choose.
class GuildMarkSlot : public ScrollSlot<eGuildMarkName> {
 public:
  void SetSelected(bool value) { selected->SetActive(value); }
  void SetAction(std::function<void(eGuildMarkName, int)> action);

 private:
  void InitUI() override;

  WIDGET(Image, markImage);
  WIDGET(Node, selected);
};

// The marks, with one chosen.
class GuildMarkScroll : public mirel::InfiniteGridScroll<eGuildMarkName> {
 public:
  void SlotActive(eGuildMarkName mark, int idx);
  void SetAction(std::function<void(eGuildMarkName, int)> action);
  eGuildMarkName prevMark{};

 protected:
  void UpdateSlotIdx(ScrollSlot<eGuildMarkName>& slot, int idx) override;
};

// Cuts an introduction that is wider than a slot shows, and marks the cut.
void ShortenIntroductions(Text& measure, std::vector<GuildEntry>& guilds);

class GuildRecommandPage : public GuildPage {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void SendGuildList();
  void OnClickListUpdate();

 private:
  void SendAgainGuildList();
  void AskGuildList(eGuildUserLanguagetype language);
  void RecvGuildList(const RspGetRecommendGuildList& reply);

  WIDGET(GuildInfoScroll, scroll);
  WIDGET(Text, testText);
  DateTime nextTime;  // on the device's clock
  std::vector<eGuildUserLanguagetype> langugageList;
  size_t langugageIdx = 0;
};

class GuildSearchPage : public GuildPage {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void ClosePage() override;
  void OnClickSearch();

 private:
  void SendSearchGuild();
  void RecvSearchGuild(const RspSearchGuild& reply);

  WIDGET(TextInput, inputText);
  WIDGET(Node, nonSearch);
  WIDGET(GuildInfoScroll, scroll);
  WIDGET(Text, testText);
  std::string prevStr;
};

class GuildCreatePage : public GuildPage {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void OnClickJoinType(int left);
  void OnClickLevel(int left);
  void InputName(const std::string& name);
  void InputIntroduce(const std::string& text);
  void InputLevel(const std::string& text);
  void OnClickCreate();

 private:
  void InitData();
  void SelectMark(eGuildMarkName mark, int idx);
  void CheckTypeButton();
  void CheckLevelButton();
  bool CalcGuilData() const;
  void RecvCreateGuild(ErrorCode verdict);

  WIDGET(Image, selectMark);
  WIDGET(Text, selectType);
  WIDGET(Text, selectLevel);
  WIDGET(TextInput, inputLevel);
  WIDGET(TextInput, inputName);
  WIDGET(TextInput, inputIntroduce);
  WIDGET(GuildMarkScroll, scroll);
  WIDGET(Text, nameLength);
  WIDGET(Text, introduceLength);
  WIDGET(Text, diaCost);
  WIDGET(Image, diaIcon);
  GuildInfoData info;
  int levelIdx = 0;
  int maxLevel = 0;
  eGuildMarkName baseMark{};
  int baseLevel = 0;
};

// The languages to ask for, the player's own first.
std::vector<eGuildUserLanguagetype> GuildLanguages();
