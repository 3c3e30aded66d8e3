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
  WIDGET(Image, profileRarity);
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
  // Shows or hides every slot of the pool.
  void SetSlot(bool value);

 protected:
  float OnHeight(int idx) override;

 private:
  LINKED_WIDGET(Text, testText);  // as wide as a line's message, and never seen
};

// The widgets of the chat popup, on the popup's own object: the panel and its two sides, the tabs, the channel
// selector with its drop-down, the list and the input.
class ChatingView : public Component {
 public:
  static constexpr float SMALL_INPUTFIELD = 468;
  static constexpr float LARGE_INPUTFIELD = 611;
  static constexpr float INPUTFIELD_HEIGHT = 46;

  void Channel(bool shown);
  void SetInputFieldSize(bool small);
  // Channel buttons 0 to max - 1 are offered; the drop-down closes.
  void ChannelCount(int max);
  // Marks channel button `channel` (from 0) as the current one; -1 marks none.
  void ChannelEnable(int channel);
  void ScrollInit();
  void SetLineChating(bool value);
  void SetInputLimit(int len);
  void InitPanelPosition();
  void SetPanelPosition(bool left);
  void ServerTab(bool isAll);
  void ChannelPanel(bool shown);
  void ToggleChannelList();
  void InitScroll();
  bool ContainData(uint64_t id) const;
  void InputChating(const ChatData& line);
  void InputChating(const std::vector<ChatData>& lines);
  void InitData();
  void SetChatList(bool shown);
  void InputEnable(bool value);
  void EraseChating(uint64_t accID);
  std::string GetInputText() const;
  void EraseInputText();
  void EnableGuildChat(bool value);
  // Shown while there is no line to read.
  void ShowVoid() const;

  ChatScroll& list() { return *scroll; }

 private:
  Routine SortSoon();

  WIDGET(Node, panel);
  WIDGET(Node, chatAllEnable);
  WIDGET(Node, guildzEnable);
  WIDGET(Node, guildPanel);
  WIDGET(Node, oneLineChatObj);
  WIDGET(Node, layoutObj);
  WIDGET(Node, leftPanel);
  WIDGET(Node, middlePanel);
  WIDGET(ChatScroll, scroll);
  WIDGET(Node, channelObj);
  WIDGET(Node, channelPanel);
  WIDGET_LIST(Button, channelArray);
  WIDGET_LIST(Node, channelEnableArray);
  WIDGET(TextInput, inputField);
  OPTIONAL_WIDGET(Node, voidObj);
  float time = 0;
  float width = 0;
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

  void Configure(const Attributes& attributes) override;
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
  void RecvChat(int) {}

  void OnClickChatKind(bool isAll);
  void OpenChatingBlock();
  void OnClickLineChating();
  void OnClickMoveUIPosition();
  void OnClickChannelList();
  void OnClickChannel(int i);
  void OnClickSendChat();

  // The channel selector and the input's width, for a chat that keeps every player in one room (1) or offers
  // channels (anything else). The first frame sets them up from the game's constant.
  void ChannelSetUp(int channel_use);

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<ChatingView> ui;
  bool safeArea = false;
  bool isInit = false;
  bool offersChannels = false;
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
