/*
 * Turns the effect definitions into Effect values that can be looked up by name. The library first
 * gathers the raw elements of all the files, then builds an effect when its name is first asked
 * for, along with the one it is modelled on, and keeps the result. The pointers handed out stay
 * good as long as the library does, since a std::map does not move its entries.
 */
#include "engine/animation/effects.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/resources.h"
#include "engine/world/definitions.h"

namespace engine {
namespace {

// Each attribute name is paired with the field it fills, so ReadEmitter can go through them in one
// loop. A new number needs an entry here besides its field.
constexpr std::pair<std::string_view, float Emitter::*> kNumbers[] = {
    {"alpha", &Emitter::alpha},     {"delay", &Emitter::delay},   {"span", &Emitter::span},   {"life", &Emitter::life},
    {"radius", &Emitter::radius},   {"rise", &Emitter::rise},     {"burst", &Emitter::burst}, {"fall", &Emitter::fall},
    {"revolve", &Emitter::revolve}, {"aspect", &Emitter::aspect}, {"turn", &Emitter::turn},   {"spin", &Emitter::spin}};
constexpr std::pair<std::string_view, bool Emitter::*> kSwitches[] = {
    {"add", &Emitter::add}, {"steady", &Emitter::steady}, {"tumble", &Emitter::tumble}, {"align", &Emitter::align},
    {"aim", &Emitter::aim}, {"flat", &Emitter::flat},     {"level", &Emitter::level}};

Emitter ReadEmitter(const Attributes& attributes) {
  Emitter emitter;
  emitter.sprite = Sprite::Load("fx_" + attributes.GetString("sprite"));
  // Left empty without the attribute, which is how Particles knows to use the effect's colour.
  if (attributes.Has("color")) emitter.color = attributes.GetColor("color");
  emitter.count = attributes.GetInt("count", 1);
  emitter.at = attributes.GetVec3("at");
  emitter.move = attributes.GetVec3("move");
  emitter.orbit = attributes.GetVec2("orbit");
  emitter.size = attributes.GetVec2("size", emitter.size);
  for (const auto& [name, field] : kNumbers) emitter.*field = attributes.GetFloat(name, emitter.*field);
  for (const auto& [name, field] : kSwitches) emitter.*field = attributes.GetBool(name);
  // Particles divides by the life, so a life of 0 becomes 0.01.
  emitter.life = std::max(emitter.life, 0.01f);
  return emitter;
}

class EffectLibrary {
 public:
  EffectLibrary() {
    for (const std::filesystem::path& file : Resources::List("effects", ".xml")) {
      // A file that gives no definition counts as an empty one and adds no effects.
      TemplateElement root = ReadDefinition(file).value_or(TemplateElement{});
      for (TemplateElement& element : root.children) {
        const std::string name = element.attributes.GetString("name");
        // The name is copied out first because the element is moved from here. Of two elements
        // with one name, the first is kept.
        unread_.emplace(name, std::move(element));
      }
    }
  }

  const Effect* Load(std::string_view name) {
    if (const auto known = effects_.find(name); known != effects_.end()) return &known->second;
    // Taking the element out first ends a chain of likenesses that leads back to itself.
    const auto element = unread_.extract(std::string(name));
    if (element) return &effects_.emplace(name, Read(element.mapped())).first->second;
    ReportFault(Format("Missing effect: {0}", name));
    return nullptr;
  }

 private:
  Effect Read(const TemplateElement& element) {
    const Attributes& attributes = element.attributes;
    // If A is like B and B like A, loading A loads B, which finds A already taken out: that is
    // reported, and B starts from a blank effect.
    const Effect* like = attributes.Has("like") ? Load(attributes.GetString("like")) : nullptr;
    Effect effect = like ? *like : Effect{};
    effect.color = attributes.GetColor("color", effect.color);
    // Scales multiply, where the other values replace: 1.5 on top of an inherited 2 gives 3.
    effect.scale *= attributes.GetFloat("scale", 1);
    effect.at = attributes.GetVec3("at", effect.at);
    effect.loop = attributes.GetBool("loop", effect.loop);
    // Its own emitters come after the inherited ones, which cannot be dropped.
    for (const TemplateElement& child : element.children) effect.emitters.push_back(ReadEmitter(child.attributes));
    ReportUnread(element);
    return effect;
  }

  std::map<std::string, TemplateElement, std::less<>> unread_;
  std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace

const Effect* Effect::Load(std::string_view name) { return RunLocal<EffectLibrary>().Load(name); }

float Effect::Length() const {
  float length = 0;
  // This allows for a birth at the very end of the span: delay 0.5, span 1 and life 2 give 3.5.
  // Without emitters the length is 0.
  for (const Emitter& emitter : emitters) length = std::max(length, emitter.delay + emitter.span + emitter.life);
  return length;
}

}  // namespace engine
