// Chat lines. The chat server relays only text, so the sender packs how the line is to look into that text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/messages/chat.h"

// The unpacked text of a line.
struct ChatPlayerData {
  // Ten fields between commas; only the message, which is the last, may hold commas itself.
  static std::optional<ChatPlayerData> DeSerialize(std::string_view text);
  std::string Serialize() const;

  // Sprite names.
  std::string profileIdx;
  std::string profileRarity;
  std::string frameIdx;

  int title = 0;  // an ITEM text key
  int mainRanking = 0;
  int pvpRanking = 0;
  std::string nickName;
  std::string guildName = "none";
  std::string guildIdx = "none";  // the sprite of the guild's mark
  std::string message;
};

// A received line.
struct ChatData {
  // Unpacks and censors; nothing when the text is not a line.
  static std::optional<ChatData> ConvertData(const RspChatRecv& chat);

  uint64_t chatID = 0;
  uint64_t accID = 0;
  eChatServerType serverType{};
  DateTime chatTime;
  ChatPlayerData Message;
};

// Stars out the words of the abuse table.
std::string CensorMessage(std::string message);
