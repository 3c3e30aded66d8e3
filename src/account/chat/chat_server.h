#pragma once

#include "account/chat/chat_line.h"
#include "account/listeners.h"
#include "account/store.h"
#include "base/callback.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "foundation/step_order.h"

// A view of the current chat.
class IChating {
 public:
  virtual ~IChating() = default;
  virtual void OnMessage(const ChatData& data) = 0;
  virtual void OnMessage(const std::vector<ChatData>& data) = 0;
  // Forget what is shown.
  virtual void OnReset() = 0;
};

class IChatUI {
 public:
  virtual ~IChatUI() = default;
  virtual void OnChannel(int channel) = 0;
};

// The client side of chat: it keeps the normal and the guild chat logged in, holds their lines, and tells the views
// about the one that is current. One lives for the whole run.
class ChatServer : public Component {
 public:
  static constexpr float HEART_TIME = 60;  // seconds
  static constexpr size_t MAX_DATA = 40;   // lines

  // One of the two chats.
  struct Data {
    int id = 0;               // the channel that the login gave
    bool isCanLogin = false;  // it logs in again by itself
    ServerLoginState loginState = ServerLoginState::Disconnected;
    double next_login = 0;              // in real seconds: a refused login waits until then
    std::vector<ChatData> chatData;     // oldest first; a pushed line beyond MAX_DATA pushes out the oldest
    std::vector<RspChatRecv> chatList;  // as received, for reports, bounded alike
  };

  static ChatServer& Instance();
  static bool IsBlocked(uint64_t account_id);

  // Starts afresh after the game login, on the server of the player's language.
  void Init();
  void EnterGame() { isDelay = false; }

  void SendChatLogin() { SendLogin(false); }
  void SendGuildLogin() { SendLogin(true); }
  void SendLogout(bool isGuild);
  // Whether that chat is logged in. Asks for a connection when there is none.
  bool CheckServer(bool isGuild);

  void ReqChatingList(bool isGuild);
  void Send_MoveChannel(int i);
  void ChangeServerTab(bool isGuild);

  // False when the line was not sent. A line that was comes back like any other.
  bool SendChating(const std::string& message);
  void ReportChating(uint64_t id);

  // The lines of the current chat, without those of blocked senders.
  std::vector<ChatData> GetChatData() const;
  void UpdateChat() const;

  template <class View>
  void AddIChating(View* view) {
    chating.Add(view);
  }
  // The popup also hears `OnEvent` after logins, logouts and changes of tab.
  template <class Popup>
  void SetChatUI(Popup* chat) {
    chatUI = chat;
    chatUpdate = chat;
  }
  void SetLobbyChat(Ref<IEnable> enable) { lobbyChatUI = enable; }
  void SetLineChating(bool value) const;

  Data normalChat;
  Data guildChat;
  eChatServerType curServer{};
  int curChannel = 0;         // 0 until a move has succeeded
  bool isTryConnect = false;  // a lost connection is opened again

 protected:
  void OnCreate() override;
  int StepOrder() const override { return ::StepOrder(SceneStep::kChat); }
  void OnUpdate() override;

 private:
  Data& Record(bool isGuild) { return isGuild ? guildChat : normalChat; }
  bool ShowsGuild() const { return curServer == eChatServerType::CST_Guild; }
  eChatServerType ServerOf(bool isGuild) const { return isGuild ? eChatServerType::CST_Guild : basicChatServer; }

  void KeepAlive();
  void Reconnect();
  void DisConnect();
  void SendLogin(bool isGuild);
  void RecvChatLogin(bool isGuild, const RspChatLogin& reply);
  void RecvLogout(bool isGuild);
  void ResetViews() const;
  void TellPopup() const;

  bool CheckAbuse(const std::string& message);
  void AgeAbuseRecord();
  void Recv_Chat(const RspChatRecv& chat);
  void RecvChatingList(bool isGuild, const RspGetRecentChat& reply);

  eChatServerType basicChatServer{};
  int tempChannel = 0;   // the channel last asked for
  bool isDelay = false;  // a report waits for its reply

  std::vector<std::string> chatRecord;  // what the player has sent lately
  DateTime blockTime;                   // on the device's clock: nothing may be sent before it

  // Timers, in seconds.
  float pingTime = 0;
  float abuseRecordTime = 0;
  float serverReconnectTime = 0;

  Listeners<IChating> chating;
  Ref<IChatUI> chatUI;
  Ref<IEvent> chatUpdate;
  Ref<IEnable> lobbyChatUI;
};
