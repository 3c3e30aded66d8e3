// "GuildInformation_Popup_UI": another guild as the server sent it, its members, and the way to ask to join.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/localizer.h"
#include "protocol/messages/guild.h"
#include "screens/widgets/player_portrait.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"

using GuildMemberEntry = std::shared_ptr<GuildMember>;

// When the member was last seen: "UI" 695 while online, else the minutes, hours or days since, at most a week.
std::string GuildMemberState(const GuildMember& member, DateTime now);

// A member of a guild: name, level, rank and when last seen.
class GuildInfoMemberSlot : public ScrollButtonSlot<GuildMemberEntry> {
 protected:
  void InitUI() override;

 private:
  OPTIONAL_WIDGET(Text, state);
  OPTIONAL_WIDGET(PlayerPortrait, portrait);
  WIDGET(Text, nameText);
  WIDGET(Text, levelText);
  WIDGET(Image, gradeImage);
};

class GuildInfoMemberScroll : public mirel::InfiniteScroll<GuildMemberEntry> {};

class GuildInfoVC : public PopupUIBase {
 public:
  static GuildInfoVC* Open(const GuildInfoData& data, const Records<GuildMember>& members);

  void InputData(const GuildInfoData& data, const Records<GuildMember>& members);
  void OnClickJoin();

 private:
  void OnCreate() override;
  void InitGuildInfo(const GuildInfoData& data);
  void OpenUserInfo(const GuildMemberEntry& member);
  void RecvJoin(ErrorCode verdict);

  WIDGET(Text, guildName);
  WIDGET(Text, guildLevel);
  WIDGET(Text, introduce);
  WIDGET(Text, joinType);
  WIDGET(Text, reqLevel);
  WIDGET(Text, memberCount);
  WIDGET(Text, curRank);
  WIDGET(Text, prevRank);
  WIDGET(Image, guildMark);
  WIDGET(Node, joinButton);
  WIDGET(Localizer, joinText);  // a guild that takes anyone is joined at once; the others are asked
  WIDGET(GuildInfoMemberScroll, scroll);
  int id = 0;
};
