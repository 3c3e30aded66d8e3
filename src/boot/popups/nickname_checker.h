#pragma once

#include <string_view>

// The client's own rules for the names of players and guilds.
class NickNameChecker {
 public:
  enum class ErroType { Wait, Success, Void, OverLength, Duplicate, SpecialCharacter, AbuseName };

  // A name that passes gives `Wait`: the server has the last word.
  static ErroType CheckNickName(std::string_view name);
  // Whether it holds anything but letters and digits.
  static bool CheckSpecial(std::string_view name);
  // Whether it holds a forbidden word, in the same letter case.
  static bool CheckAbuse(std::string_view name);
};
