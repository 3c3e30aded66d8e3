#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/world/visual.h"

namespace engine {
struct Skin;
}

// A fighter, pet or model: the parts of a skin of content/skins, posed by the animator on the same node. It stands
// on its node's origin and looks left or right as the node does.
// <figure skin="IT_CostumeBase" weapon="IT_WeaponCostumeBase" state="IDLE" shadow="true" tint="#fff"/>
class Figure : public Visual {
 public:
  void Configure(const Attributes& attributes) override;
  void CopyFrom(const Component& original) override;

  // The empty name shows nothing; an unknown one is a fault too.
  void SetSkin(std::string_view name);
  const std::string& skin() const { return skin_name_; }
  // A second skin, whose "weapon" part is held in place of the figure's own.
  void SetWeapon(std::string_view name);
  const std::string& weapon() const { return weapon_name_; }
  static bool HasSkin(std::string_view name);
  // Holds a part at this turn, in degrees, in place of the one its clips give it.
  void SetPartTurn(std::string_view part, float degrees);
  // The part as it is drawn now.
  Pose PoseOf(std::string_view part) const;

  Animator& animator() { return *node()->GetOrAdd<Animator>(); }
  // From the feet to the top, in units of the node.
  float height() const;

  // Covers the figure with this colour as far as its alpha says: for frost, stone, or fading to ash.
  Color cover{1, 1, 1, 0};
  // The same for a moment, fading by itself.
  void Flash(const Color& color = {1, 1, 1, 0.8f}, float seconds = 0.15f);
  // The cover as it is drawn now: a running flash, else `cover`.
  Color shown_cover() const;
  bool grey = false;
  // The shadow lies at height 0, wherever the node is.
  bool shadow = true;

 private:
  void Paint(Painter& painter, const Placement& placement) const override;
  void PaintShadow(Painter& painter, const Placement& placement) const;

  Pose PoseOf(std::string_view part, const Animator& animator) const;

  std::map<std::string, float, std::less<>> part_turns_;
  std::string skin_name_;
  std::string weapon_name_;
  const engine::Skin* skin_ = nullptr;
  const engine::Skin* weapon_ = nullptr;
  Color flash_;
  float flash_seconds_ = 0;
  double flash_end_ = 0;
};
