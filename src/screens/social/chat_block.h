// The players whose lines are not shown, and the newest line of the chat on the main screen.
#pragma once

#include "account/chat/chat_server.h"
#include "account/listeners.h"
#include "engine/widgets/widgets.h"
#include "foundation/save_data.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/popups/popup_base.h"

class BlockSlotUI : public ScrollButtonSlot<BlockData> {
 protected:
  void InitUI() override;

 private:
  WIDGET(Text, nickNameText);
};

class ChatBlockScroll : public mirel::InfiniteVerticalScroll<BlockData> {};

// "Chating_Blocklist_Popup_UI": a tap on a player lets his lines be shown again.
class ChatBlockVC : public PopupUIBase, public IBlockChat {
 public:
  void OpenUI() override;
  void OnBlock(const BlockData&) override {}
  void OnRelease(uint64_t id) override;

 private:
  void OnCreate() override;
  void ShowCount();

  WIDGET(Text, curBlockText);
  WIDGET(Node, voidObj);
  WIDGET(ChatBlockScroll, scroll);
};

// The one-line ticker of the main screen: the newest line of the current chat. A tap opens the chat.
class LobbyChatingVC : public Component, public IChating, public IEnable, public IBlockChat {
 public:
  static constexpr float kWidth = 455;  // the line; a cut one is followed by "..."

  void OnMessage(const std::vector<ChatData>& data) override;
  void OnMessage(const ChatData& data) override;
  void OnReset() override;
  void OnEnabled(bool value) override;
  void OnBlock(const BlockData& data) override;
  void OnRelease(uint64_t) override {}
  void OpenChatingUI();

 private:
  void OnCreate() override;
  void Show(const ChatData& data);
  void Clear();

  WIDGET(Node, lineRoot);
  WIDGET(Text, rankText);
  WIDGET(Text, nameText);
  WIDGET(Text, messageText);
  std::vector<ChatData> dataList;
  std::optional<ChatData> curData;
};
