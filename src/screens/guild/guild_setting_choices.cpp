/*
 * Turns left and right steps and typed text into a guild's join settings, keeping no state of its
 * own. A choice number links the level functions: LevelChoiceOf makes one from a required level,
 * StepLevelChoice moves it, and ShowLevelChoice draws it and gives the level back. When that gives
 * nothing for a typed choice, the level comes from ReadTypedLevel.
 */
#include "screens/guild/guild_setting_choices.h"

#include <algorithm>

#include "base/strings.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"

eGuildJoinType StepJoinType(eGuildJoinType type, bool left) {
  // Relies on the join types being numbered 1 to 3: left from 1 gives 0, which becomes 3.
  int next = static_cast<int>(type) + (left ? -1 : 1);
  if (next < 1) next = 3;
  if (next > 3) next = 1;
  return static_cast<eGuildJoinType>(next);
}

int StepLevelChoice(int choice, int count, bool left) {
  choice += left ? -1 : 1;
  // With a count of 5 the choices are 0 to 5: left from 0 gives 5, right from 5 gives 0.
  if (choice < 0) return count;
  if (choice > count) return 0;
  return choice;
}

int LevelChoiceOf(int level, int count) {
  if (level == 0) return 0;
  const auto& levels = DataTables::instance().GuildSystemTable.Guild_PlayerLevelSetting;
  for (int choice = 1; choice < count && choice < static_cast<int>(levels.size()); ++choice) {
    if (levels[choice].PlayerLevel == level) return choice;
  }
  return count;
}

std::optional<int> ShowLevelChoice(int choice, int count, Text& shown, TextInput& typed) {
  // With a count of 0, choice 0 equals the count too; the second test keeps the input hidden then.
  typed.node()->SetActive(choice == count && count > 0);
  shown.node()->SetActive(!typed.node()->active());
  if (choice == 0) {
    shown.SetText(Localize::Format("UI", ui_text::kNoLevelText));
    return 0;
  }
  if (choice >= count) return std::nullopt;
  const int level = DataTables::instance().GuildSystemTable.Guild_PlayerLevelSetting[choice].PlayerLevel;
  shown.SetText(Localize::Format("UI", ui_text::kNumberText, level));
  return level;
}

std::optional<int> ReadTypedLevel(const std::string& text, TextInput& typed) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int64_t value = 0;
  // The cap at 2^40 after each digit keeps a very long text from overflowing 64 bits.
  for (const char c : digits) value = std::min<int64_t>(value * 10 + (c - '0'), int64_t{1} << 40);
  if (value > GameConst::GUILD_JOIN_LIMIT_PLAYER_LEVEL_MAX) {
    value = GameConst::GUILD_JOIN_LIMIT_PLAYER_LEVEL_MAX;
    digits = std::to_string(value);
  }
  // Leading zeros are kept: "007" counts as 7, and the input isn't rewritten while 7 is within the
  // maximum.
  if (digits != text) typed.SetText(digits);
  if (digits.empty()) return std::nullopt;
  return static_cast<int>(value);
}

std::string Counted(const std::string& text, int most) {
  return Localize::Format("UI", ui_text::kLengthText, Utf16Length(text), most);
}
