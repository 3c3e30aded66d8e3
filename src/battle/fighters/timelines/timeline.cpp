/*
 * Reads attack timelines from XML into sets that are looked up by id. The library's constructor
 * reads all the files, checks the moments of an attack against its length, makes one entry for
 * each listed time and sorts them, which the player's running counters rely on. TimelineSet::Named
 * hands out pointers into that library, and Find picks the attack of a type from a set.
 */
#include "battle/fighters/timelines/timeline.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/resources.h"
#include "engine/world/definitions.h"

namespace {

void ReadMoment(ATK_ANI_INFO& attack, const engine::TemplateElement& element, float at) {
  const Attributes& attributes = element.attributes;
  if (element.tag == "hit") {
    attack.Hit_Info.push_back({at});
  } else if (element.tag == "effect") {
    attack.Particle_Info.push_back({at, attributes.GetString("name"), attributes.GetVec3("position"),
                                    Quat::FromAngles(attributes.GetVec3("angles")),
                                    attributes.GetVec3("scale", {1, 1, 1}), attributes.GetBool("detached")});
  } else if (element.tag == "bullet") {
    attack.Bullet_Info.push_back({at,
                                  {attributes.GetString("effect"), attributes.GetString("explosion")},
                                  attributes.GetVec3("position"),
                                  {attributes.GetFloat("flight"), attributes.GetCurve("curve")}});
  } else if (element.tag == "sound") {
    attack.Sound_Info.push_back({at, attributes.GetFloat("every"), attributes.GetString("name")});
  } else {
    attributes.Fail(Format("unknown element <{0}>", element.tag));
  }
}

// Elements and their times may be written in any order: at="0.3 0.1" followed by at="0.2" ends as
// 0.1, 0.2, 0.3. The sort is stable, so moments of the same time keep the order of the file.
template <class... Moments>
void SortByTime(std::vector<Moments>&... lists) {
  (std::ranges::stable_sort(lists, {}, &Moments::Play_Time), ...);
}

ATK_ANI_INFO ReadAttack(const engine::TemplateElement& element) {
  ATK_ANI_INFO attack;
  attack.Ani_Total_Time = element.attributes.GetFloat("length");
  attack.clip_time = element.attributes.GetFloat("clip", attack.Ani_Total_Time);
  if (attack.Ani_Total_Time <= 0) element.attributes.Fail("an attack needs a length");
  for (const engine::TemplateElement& moment : element.children) {
    if (!moment.attributes.Has("at")) moment.attributes.Fail("a moment needs a time");
    for (const float at : moment.attributes.GetFloats("at")) {
      // A moment exactly at the end is allowed, because the player fires what is due before it
      // tests for the end.
      if (at > attack.Ani_Total_Time) moment.attributes.Fail("the attack is over before this moment");
      ReadMoment(attack, moment, at);
    }
  }
  SortByTime(attack.Hit_Info, attack.Particle_Info, attack.Bullet_Info, attack.Sound_Info);
  return attack;
}

// Every set of every file, by its id.
struct TimelineLibrary {
  TimelineLibrary() {
    for (const std::filesystem::path& file : Resources::List("timelines", ".xml")) {
      const std::optional<engine::TemplateElement> root = engine::ReadDefinition(file);
      if (!root) continue;
      if (root->tag == "timelines") {
        ReadSet(*root);
      } else {
        for (const engine::TemplateElement& set : root->children) ReadSet(set);
      }
      engine::ReportUnread(*root);
    }
  }

  void ReadSet(const engine::TemplateElement& element) {
    TimelineSet set;
    for (const engine::TemplateElement& child : element.children) {
      ATK_ANI_INFO attack = ReadAttack(child);
      for (const std::string_view name : child.attributes.GetWords("type")) {
        const std::optional<ANI_TYPE> type = ParseEnum<ANI_TYPE>(name);
        if (!type) child.attributes.FailValue("type");
        // The attack is read once and copied for each type it lists, so two types give two entries
        // that differ only in Ani_Type. The fallback value is never stored, as an unknown type is
        // not pushed.
        attack.Ani_Type = type.value_or(ANI_TYPE::ATK_NORMAL);
        if (type) set.Atk_Ani_Info.push_back(attack);
      }
    }
    for (const std::string_view id : element.attributes.GetWords("id")) {
      // emplace leaves an existing entry alone, so the first set with an id is kept. An element
      // with several ids stores a copy under each.
      if (!sets.emplace(id, set).second) element.attributes.Fail(Format("a second set of timelines \"{0}\"", id));
    }
  }

  // The nodes of a map do not move, so pointers from Named hold as long as the library does.
  // std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, TimelineSet, std::less<>> sets;
};

}  // namespace

const TimelineSet* TimelineSet::Named(std::string_view name) {
  const auto& sets = RunLocal<TimelineLibrary>().sets;
  if (const auto found = sets.find(name); found != sets.end()) return &found->second;
  ReportFault(Format("Missing timelines: {0}", name));
  return nullptr;
}

const ATK_ANI_INFO* TimelineSet::Find(ANI_TYPE type) const {
  // If a set has the same type twice, the first entry is the one found.
  const auto found = std::ranges::find(Atk_Ani_Info, type, &ATK_ANI_INFO::Ani_Type);
  return found == Atk_Ani_Info.end() ? nullptr : &*found;
}
