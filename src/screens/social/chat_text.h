// How other players' chat is shown: as plain text whatever it holds, cut only between whole characters.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

class Text;

namespace social {

// The text without the control and direction characters, which could move or hide what stands around them.
std::string PlainChatText(std::string_view text);
// Shows `text` on one line no wider than `width`, or else the longest start of it that is, cut between whole visible
// characters and followed by "...".
void ShowCut(Text& label, const std::string& text, float width);
// The colours of a main-stage and an arena ranking; the last row stands for every ranking that no row holds.
Color StageRankColor(int ranking);
Color ArenaRankColor(int ranking);
// "+5000" outside 1 to 4999.
std::string RankText(int ranking);

}  // namespace social
