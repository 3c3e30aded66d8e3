#include "base/strings.h"

#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

int Utf16Units(char32_t code_point) { return code_point > 0xFFFF ? 2 : 1; }

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

char32_t NextCodePoint(std::string_view text, size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;

  const size_t followers = std::countl_one(lead) - 1;
  if (followers < 1 || followers > 3 || position + followers > text.size()) return kReplacement;
  char32_t code_point = lead & (0x3F >> followers);
  for (const char follower : text.substr(position, followers)) {
    if ((follower & 0xC0) != 0x80) return kReplacement;
    code_point = code_point << 6 | (follower & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  if (code_point < kLeast[followers] || code_point > 0x10FFFF || surrogate) return kReplacement;
  position += followers;
  return code_point;
}

void AppendUtf8(std::string& text, char32_t code_point) {
  const int followers = (code_point >= 0x80) + (code_point >= 0x800) + (code_point >= 0x10000);
  constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[followers] | code_point >> (6 * followers));
  for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code_point >> (6 * i) & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  for (size_t position = 0; position < text.size();) result += NextCodePoint(text, position);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code_point : text) AppendUtf8(result, code_point);
  return result;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (size_t position = 0; position < text.size();) units += Utf16Units(NextCodePoint(text, position));
  return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
  size_t end = 0;
  for (size_t position = 0; position < text.size(); end = position) {
    units -= Utf16Units(NextCodePoint(text, position));
    if (units < 0) break;
  }
  return text.substr(0, end);
}
