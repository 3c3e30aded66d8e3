/*
 * Packs a chat line into comma-separated text, unpacks it again and stars out abusive words. A
 * received line is split, has its numbers checked and its message censored before it becomes a
 * ChatData; a failure on the way yields nothing. Packing and unpacking share one field order by
 * position, so a change to one needs the same change to the other.
 */
#include "account/chat/chat_line.h"

#include "base/format.h"
#include "base/strings.h"
#include "foundation/tables/data_tables.h"

namespace {

constexpr size_t kFieldCount = 10;

}  // namespace

std::optional<ChatPlayerData> ChatPlayerData::DeSerialize(std::string_view text) {
  const auto fields = Split(text, ',');
  // Commas inside the message only add fields, so more than ten is accepted and fewer is not.
  if (fields.size() < kFieldCount) return std::nullopt;
  const auto title = ParseNumber<int>(fields[3]);
  const auto main_rank = ParseNumber<int>(fields[4]);
  const auto arena_rank = ParseNumber<int>(fields[5]);
  if (!title || !main_rank || !arena_rank) return std::nullopt;
  // The message runs from the start of the tenth field to the end of the text, so "hi, all" comes
  // back whole although the split cut it in two.
  return ChatPlayerData{
      .profileIdx = std::string(fields[0]),
      .profileRarity = std::string(fields[1]),
      .frameIdx = std::string(fields[2]),
      .title = *title,
      .mainRanking = *main_rank,
      .pvpRanking = *arena_rank,
      .nickName = std::string(fields[6]),
      .guildName = std::string(fields[7]),
      .guildIdx = std::string(fields[8]),
      .message = std::string(fields[9].data(), text.data() + text.size()),
  };
}

std::string ChatPlayerData::Serialize() const {
  return Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9}", profileIdx, profileRarity, frameIdx, title, mainRanking,
                pvpRanking, nickName, guildName, guildIdx, message);
}

std::optional<ChatData> ChatData::ConvertData(const RspChatRecv& chat) {
  auto text = ChatPlayerData::DeSerialize(chat.Message);
  if (!text) return std::nullopt;
  text->message = CensorMessage(text->message);
  return ChatData{chat.ChatId, chat.AccId, chat.Server, chat.RecTime, *text};
}

std::string CensorMessage(std::string message) {
  for (const auto& [word] : DataTables::instance().Abuse_DataTable.ChatAbuseList) {
    // One star stands for each UTF-16 unit, so a four-letter word becomes four stars.
    if (!word.empty()) message = ReplaceAll(message, word, std::string(static_cast<size_t>(Utf16Length(word)), '*'));
  }
  return message;
}
