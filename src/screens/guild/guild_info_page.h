// The first page of a guild member: the guild, its members, and leaving it.
#pragma once

#include "account/listeners.h"
#include "screens/guild/guild_info_popup.h"
#include "screens/guild/guild_popup.h"

class GuildInfoPage : public GuildPage, public IEvent {
 public:
  void InitPage(IPageable* itr) override;
  void OpenPage() override;
  void UpdatePage() override;
  // Sets the badges; also when the join requests arrive.
  void OnEvent() override;
  void OnClickLeave();
  // For the master and the deputy.
  void OpenRequest();
  void OpenManagement();
  void OpenGuildName();
  void OnClicLevelUp();
  void OpenLevelEffect();
  // For the master: 1 hands the guild over, 0 appoints or dismisses the deputy.
  void OpenDelegation(int leader);
  // 1 on the ranking's tab, 0 on the rewards'.
  void OpenMemberRankPopup(int rank);

 private:
  void OpenUserInfo(const GuildMemberEntry& member);
  void OpenDeport(const GuildMemberEntry& member);
  void RecvLevelUp(ErrorCode error, int prev);

  WIDGET(Text, guildName);
  WIDGET(Image, guildMark);
  WIDGET(Text, guildNotice);
  WIDGET(Text, guildIntroduce);
  WIDGET(Text, joinType);
  WIDGET(Text, reqLevel);
  WIDGET(Text, guildRank);
  WIDGET(Text, guildMember);
  WIDGET(GuildInfoMemberScroll, scroll);
  WIDGET(Node, requestVovDot);
  WIDGET(Node, memberRewardVovDot);
  WIDGET_LIST(Node, managerTab);  // shown to the master and the deputy
  WIDGET_LIST(Node, leaderTab);   // shown to the master
};

// "LeaveGuild_Popup_UI": what leaving means for the player's rank, and the way out.
class GuildLeaveVC : public PopupUIBase, public IEnable {
 public:
  void OpenUI() override;
  void OnClickLeave();
  void OnEnabled(bool enabled) override;

 private:
  WIDGET(Text, contentText);
};
