// The officers' popups over the member list: the guild's new name, the master's hand-over and the deputy, and
// banishing a member.
#pragma once

#include "screens/guild/guild_info_popup.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"

// A member as the delegation and banish popups show it: the base row with its medals.
class GuildMemberSlot : public GuildInfoMemberSlot {
 protected:
  void InitUI() override;

  OPTIONAL_WIDGET(Text, medal);
};

// Shows only the mark of a top-three row, or the last mark with the row's number for any other; `position` from 0.
void ShowRowPlace(const std::vector<Ref<Node>>& marks, Text& number, int position);

// A member on the guild's own member list: place, medals and comment, which the player edits on the own row, and
// the officers' button that banishes.
class GuildRankMemberSlot : public GuildMemberSlot {
 public:
  void Input();
  void End(const std::string& text);

 private:
  void OnCreate() override;
  void InitUI() override;

  WIDGET_LIST(Node, rankObj);  // the first three, then the others
  WIDGET(Text, rankText);
  WIDGET(Node, commentRow);  // the second line, left out for another member who has written nothing
  WIDGET(Text, comment);
  WIDGET(Node, toolButton);
  WIDGET(TextInput, inputText);
  WIDGET(Node, kickButotn);
  std::string prevComment;
};

// A member of the delegation popup, whose button hands over the guild or appoints or dismisses the deputy.
class GuildDelegationSlot : public GuildMemberSlot {
 public:
  void ChangeButton(bool value);

 private:
  void InitUI() override;
  void UpdateUI() override;

  WIDGET(Text, buttonText);
  WIDGET(Node, selected);
  bool isLeader = false;
};

class GuildDelegationScroll : public mirel::InfiniteScroll<GuildMemberEntry> {};

// "CHANGE_GUILDNAME_UI_Panel": a new name for the guild, for diamonds, once a week.
class GuildNameVC : public PopupUIBase {
 public:
  void OpenUI() override;
  void OnClickChange();

 private:
  void OnCreate() override;
  void RecvGuildName(ErrorCode error);

  WIDGET(Text, costText);
  WIDGET(Image, costIcon);
  WIDGET(TextInput, nameText);
  WIDGET(Button, confirm);
  std::string guildName;
};

// "GuildDelegation_Popup_UI": the master hands the guild over, or appoints or dismisses the deputy.
class GuildDelegationVC : public PopupUIBase {
 public:
  void OpenType(bool leader);
  void CloseUI() override;

 private:
  void LeaderDelegation(const GuildMemberEntry& member);
  void DeputiDelegation(const GuildMemberEntry& member);
  void DeputiRelegation(const GuildMemberEntry& member);
  void RecvLeader(ErrorCode error);
  void RecvDeputi(ErrorCode error);
  void RecvRelegation(ErrorCode error);
  void Refresh();

  WIDGET(Text, curName);
  WIDGET(GuildDelegationScroll, scroll);
  WIDGET(Node, voidPanel);
  GuildMemberEntry target;
  bool isLeader = false;
};

// "GuildMemeberDeportation_Popup_UI": sends a member away from the guild.
class GuildDeportVC : public PopupUIBase {
 public:
  void Init(const GuildMemberEntry& member);
  void OnClickDeport();

 private:
  void RecvDeport(ErrorCode error);

  WIDGET(GuildMemberSlot, slot);
  WIDGET(Button, confrimButton);
  uint64_t accId = 0;
  std::string nickName;
};
