// "GuildAwaitingApproval_Popup_UI": the players who ask to join the guild, for its master and deputy to accept or
// decline.
#pragma once

#include "protocol/messages/guild.h"
#include "screens/guild/guild_popup.h"
#include "screens/widgets/player_portrait.h"
#include "ui/lists/infinite_scroll.h"

using JoinRequestEntry = std::shared_ptr<GuildJoinRequest>;

// One applicant: name and level, with accept and decline.
class GuildRequestSlot : public ScrollButtonSlot<JoinRequestEntry> {
 private:
  void InitUI() override;

  WIDGET(PlayerPortrait, portrait);
  WIDGET(Text, nickName);
  WIDGET(Text, level);
};

class GuildJoinReqScroll : public mirel::InfiniteScroll<JoinRequestEntry> {
 public:
  void RemoveData(uint64_t reqId);
};

class GuildJoinRequestVC : public PopupUIBase {
 public:
  // `page` is redrawn after each answer.
  void Init(GuildPage* page);
  void OpenUI() override;
  void CloseUI() override;

 private:
  void OnCreate() override;
  void SendAcceptReq(const JoinRequestEntry& req);
  void SendCancel(const JoinRequestEntry& req);
  void RecvAccept(ErrorCode error);
  void RecvCancel(ErrorCode error);
  void Answered();

  WIDGET(GuildJoinReqScroll, scroll);
  WIDGET(Node, voidPanel);
  uint64_t id = 0;
  JoinRequestEntry target;
  int maxAmount = 0;
  Ref<GuildPage> page;
};
