#include "screens/social/chat_text.h"

#include <vector>

#include "base/strings.h"
#include "engine/widgets/text.h"
#include "foundation/tables/data_tables.h"
#include "rules/names.h"

namespace social {
namespace {

constexpr int kUnranked = 5000;

// What leans on the character before it and must not be left alone at the end of a cut.
bool JoinsPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0x1160 && c <= 0x11FF);
}

// The places between whole visible characters; a joiner also holds the next character to the one before.
std::vector<size_t> CharacterEnds(std::string_view text) {
  std::vector<size_t> ends;
  bool joined = false;
  for (size_t position = 0; position < text.size();) {
    const char32_t c = NextCodePoint(text, position);
    if ((JoinsPrevious(c) || joined) && !ends.empty()) {
      ends.back() = position;
    } else {
      ends.push_back(position);
    }
    joined = c == 0x200D;
  }
  return ends;
}

template <class Row>
Color RankColor(const Table<Row>& rows, int Row::*best, int Row::*worst, int ranking) {
  const Row* found = nullptr;
  for (const Row& row : rows) {
    if (row.*best <= ranking && ranking <= row.*worst) {
      found = &row;
      break;
    }
  }
  if (!found && rows.size() > 0) found = &rows[rows.size() - 1];
  return found ? Color::Parse(found->ColorCode).value_or(Color{1, 1, 1, 1}) : Color{1, 1, 1, 1};
}

}  // namespace

std::string PlainChatText(std::string_view text) { return rules::PlayerText(text); }

void ShowCut(Text& label, const std::string& text, float width) {
  label.SetLiteral(true);
  label.SetText(text);
  if (label.preferred_width() <= width) return;
  // The cut text itself fits, and "..." follows it.
  const std::vector<size_t> ends = CharacterEnds(text);
  std::string kept;
  // Every character but the last first, then one fewer at a time.
  for (size_t count = ends.size(); count-- > 1;) {
    label.SetText(text.substr(0, ends[count - 1]));
    if (label.preferred_width() <= width) {
      kept = label.text();
      break;
    }
  }
  label.SetText(kept + "...");
}

Color StageRankColor(int ranking) {
  const auto& rows = DataTables::instance().Color_DataTable.ChatStageRankColor;
  return RankColor(rows, &cChatStageRankColor::StageRankMax, &cChatStageRankColor::StageRankMin, ranking);
}

Color ArenaRankColor(int ranking) {
  const auto& rows = DataTables::instance().Color_DataTable.ChatArenaRankColor;
  return RankColor(rows, &cChatArenaRankColor::ArenaRankMax, &cChatArenaRankColor::ArenaRankMin, ranking);
}

std::string RankText(int ranking) { return ranking <= 0 || ranking >= kUnranked ? "+5000" : std::to_string(ranking); }

}  // namespace social
