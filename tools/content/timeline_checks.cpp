/*
 * Reads the XML timelines into a library of attack sets by id, then compares it with the attacks
 * that fighters need. ReadLibrary goes from file to set to attack and reports faults inside the
 * files on the way. CheckTimelines then calls Require for the hero, for each companion in the
 * tables, and last for the other ids in the library, which count as families of monsters.
 */
#include "content/timeline_checks.h"

#include <cstdlib>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <ranges>
#include <set>
#include <sstream>

#include "base/format.h"
#include "battle/fighters/core/attacks.h"

namespace {

constexpr char kHero[] = "Hero";

struct Attack {
  int hits = 0;
};

// By the set's id, then by the attack's type.
using Library = std::map<std::string, std::map<ANI_TYPE, Attack>, std::less<>>;

// Splits at white space. A missing XML attribute reads as an empty text and so gives no words.
std::vector<std::string> Words(const char* text) {
  std::istringstream stream{text};
  return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

void ReadAttack(Content& content, const std::string& where, const pugi::xml_node& element,
                std::map<ANI_TYPE, Attack>& set) {
  // A missing length reads as 0 and is reported like a written 0.
  const float length = element.attribute("length").as_float();
  if (length <= 0) content.problems.push_back(where + ": an attack needs a length, or it never ends");
  Attack attack;
  for (const pugi::xml_node& moment : element.children()) {
    for (const std::string& at : Words(moment.attribute("at").value())) {
      if (std::strtof(at.c_str(), nullptr) > length)
        content.problems.push_back(Format("{0}: a moment at {1} after the end", where, at));
      // Every child is held against the length, but only a hit is counted, once for each time in
      // its list: a hit at "0.2 0.5 0.9" adds 3.
      if (std::string_view(moment.name()) == "hit") ++attack.hits;
    }
  }
  for (const std::string& name : Words(element.attribute("type").value())) {
    const std::optional<ANI_TYPE> type = ParseEnum<ANI_TYPE>(name);
    if (!type || *type == ANI_TYPE::IDLE || *type == ANI_TYPE::RUN) {
      content.problems.push_back(Format("{0}: {1} cannot have a timeline", where, name));
    } else {
      // One element may name several types, which then share its hits. An attack with a bad length
      // or moment is stored all the same, so it is not reported a second time as missing.
      set[*type] = attack;
    }
  }
}

void ReadSet(Content& content, const std::string& file, const pugi::xml_node& element, Library& library) {
  std::map<ANI_TYPE, Attack> set;
  for (const pugi::xml_node& attack : element.children("attack")) {
    ReadAttack(content, Format("{0}:{1}", file, attack.attribute("type").value()), attack, set);
  }
  // Each id gets a copy of the set. An id that was read before has its whole set replaced, not
  // merged, so the later file wins.
  for (const std::string& id : Words(element.attribute("id").value())) library[id] = set;
}

Library ReadLibrary(Content& content) {
  Library library;
  for (const std::filesystem::path& path : content.timelines) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) {
      content.problems.push_back(path.string() + ": not readable XML");
      continue;
    }
    const pugi::xml_node root = document.document_element();
    // A file holds either one set as its root or several sets under a root of another name.
    if (std::string_view(root.name()) == "timelines") {
      ReadSet(content, path.string(), root, library);
    } else {
      for (const pugi::xml_node& set : root.children("timelines")) ReadSet(content, path.string(), set, library);
    }
  }
  return library;
}

// The default for least_hits asks for 0 hits, which no count falls below, so it sets no minimum. A
// fighter without a set gives one problem instead of one for each attack.
void Require(Content& content, const Library& library, std::string_view id, std::span<const ANI_TYPE> attacks,
             std::pair<ANI_TYPE, int> least_hits = {}) {
  const auto set = library.find(id);
  if (set == library.end()) return content.problems.push_back(Format("no timelines for {0}", id));
  for (const ANI_TYPE type : attacks) {
    const auto attack = set->second.find(type);
    if (attack == set->second.end()) {
      content.problems.push_back(Format("{0} would hang in {1}: it has no timeline", id, EnumName(type)));
    } else if (type == least_hits.first && attack->second.hits < least_hits.second) {
      content.problems.push_back(Format("{0} needs {1} hits in {2}", id, least_hits.second, EnumName(type)));
    }
  }
}

}  // namespace

void CheckTimelines(Content& content) {
  if (content.timelines.empty()) return;
  const Library library = ReadLibrary(content);
  Require(content, library, kHero, HeroAttacks(), {ANI_TYPE::ATK_SKILL_401, kTimeStopReleasingHit});

  std::set<std::string, std::less<>> companions;
  for (const cCompanionBaseStat& companion : content.tables.Companion_DataTable.CompanionBaseStat) {
    // The set's id is the enumerator without its prefix, so CT_Eri looks for "Eri".
    const std::string name = EnumName(companion.CompanionType).substr(std::string_view("CT_").size());
    const bool eri = companion.CompanionType == eCompanionType::CT_Eri;
    Require(content, library, name, kCompanionAttacks,
            eri ? std::pair{ANI_TYPE::ATK_SKILL_101, kEriFinishingHit} : std::pair<ANI_TYPE, int>{});
    // The names are collected before the loop below, which would otherwise hold companions to the
    // monsters' list of attacks.
    companions.insert(name);
  }
  // What remains are the families of monsters.
  for (const std::string& id : library | std::views::keys) {
    if (id != kHero && !companions.contains(id)) Require(content, library, id, kMonsterAttacks);
  }
}
