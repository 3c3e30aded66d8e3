// The chat: the lines of the current chat, the guild tab, sending, and what can be done with another player's line.
#pragma once

#include "account/chat/chat_server.h"
#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"

// One line: the sender's picture, ranking, title, guild and name, the age of the line and its text, which is shown
// as it was typed.
class ChatSlotUI : public ScrollButtonSlot<ChatData> {
 public:
  void UpdateUI() override;
  void OpenUserInfo();

 protected:
  void InitUI() override;

 private:
  WIDGET(Image, profileImage);
  WIDGET(Image, frameImage);
  WIDGET_LIST(Node, mainRankArray);
  WIDGET_LIST(Node, pvpRakingArray);
  WIDGET(Button, infoButton);
  WIDGET(Text, guildText);
  WIDGET(Image, guildImage);
  WIDGET(Text, timeText);
  WIDGET(Text, titleText);
  WIDGET(Text, rankText);
  WIDGET(Text, nickNameText);
  WIDGET(Text, messageText);
  std::string rank;
};

// At most 40 lines, each as tall as its text.
class ChatScroll : public mirel::InfiniteVerticalScroll<ChatData> {
 public:
  static constexpr size_t kMostLines = 40;

  void AddData(ChatData line) override;
  void RemoveData(uint64_t accId);
  void ScrollSort();
  bool Contains(uint64_t chat_id) const;

 protected:
  float OnHeight(int idx) override;

 private:
  OPTIONAL_WIDGET(Text, testText);
};

// "Chating_Popup_UI".
class ChatingController : public PopupUIBase,
                          public IChating,
                          public IChatUI,
                          public IEvent,
                          public IEnable,
                          public IBlockChat {
 public:
  static ChatingController* Open();

  void OpenUI() override;
  void OnLanguage() override;

  void OnMessage(const std::vector<ChatData>& data) override;
  void OnMessage(const ChatData& data) override;
  void OnReset() override;
  void OnEvent() override;
  void OnChannel(int channel) override;
  void OnEnabled(bool val) override;
  void OnBlock(const BlockData& data) override;
  void OnRelease(uint64_t) override {}

  void OnClickChatKind(bool isAll);
  void OpenChatingBlock();
  void OnClickLineChating();
  void OnClickMoveUIPosition();
  void OnClickSendChat();

 private:
  void OnCreate() override;
  void ServerTab(bool isAll);
  void SetPanelPosition(bool left);
  void InitScroll();
  Routine SortSoon();
  void ShowVoid() const;

  WIDGET(Node, panel);
  WIDGET(Node, chatAllEnable);
  WIDGET(Node, guildzEnable);
  WIDGET(Node, guildPanel);
  WIDGET(Node, oneLineChatObj);
  WIDGET(ChatScroll, scroll);
  OPTIONAL_WIDGET(Node, voidObj);  // shown while there is no line to read
  WIDGET(TextInput, inputField);
  bool isInit = false;
};

// "Chating_UserChoose_Popup_UI": another player's line, with his info, blocking him and the two reports.
class ChatUserVC : public PopupUIBase {
 public:
  static constexpr int kMostBlocked = 100;

  void Initialize(uint64_t accID, const std::string& nickName, int rank, uint64_t chatID);
  void OpenUserInfo();
  void OnClickBlockUser();
  void OnClickChatReport();
  void OnClickUserReport();

 private:
  WIDGET(Text, nickNameText);
  uint64_t accID = 0;
  int rank = 0;
  uint64_t chatID = 0;
};
