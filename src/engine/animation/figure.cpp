/*
 * Draws a jointed figure from the flat pictures of a skin. A skin is a list of parts, each hanging
 * from another or from the root; on each Paint the animator on the same node gives every part a
 * pose, and the poses are multiplied up the chain of parents into one transform to the screen. A
 * weapon is a second skin that lends a single picture. Skins are held by plain pointer and not
 * freed here.
 */
#include "engine/animation/figure.h"

#include "base/format.h"
#include "engine/resources.h"
#include "engine/world/definitions.h"

namespace engine {

struct Skin {
  static constexpr std::string_view kFolder = "skins";

  struct Part {
    std::string name;
    // None for a part that hangs from the root.
    const Part* parent;
    Vec2 pivot;
    Picture picture;
  };

  // The parents are found in a second pass, because a growing vector moves its parts and because a
  // part may be listed before its parent. The pointers lead into this skin's own list, so a copied
  // Skin would still point into the original.
  explicit Skin(const TemplateElement& root)
      : clips(root.attributes.GetString("clips")),
        scale(root.attributes.GetFloat("size", 1) / Picture::kPixelsPerUnit),
        height(root.attributes.GetFloat("height") * scale),
        shadow_radius(root.attributes.GetFloat("shadow") * scale) {
    for (const TemplateElement& part : root.children) {
      const Attributes& attributes = part.attributes;
      parts.push_back({attributes.GetString("name"), nullptr, attributes.GetVec2("pivot"), ReadPicture(attributes)});
    }
    for (size_t i = 0; i < parts.size(); ++i) parts[i].parent = Find(root.children[i].attributes.GetString("parent"));
  }

  const Part* Find(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found != parts.end() ? &*found : nullptr;
  }

  std::string clips;
  // Units to a pixel of its drawings.
  float scale;
  // This and the shadow's radius are computed from `scale`, so they must be declared after it.
  float height;
  float shadow_radius;
  // From back to front.
  std::vector<Part> parts;
};

}  // namespace engine

namespace {

using engine::Skin;

constexpr std::string_view kRootPart = "root";
constexpr std::string_view kWeaponPart = "weapon";
constexpr Color kShadowColor{0.1f, 0.05f, 0.2f, 0.4f};

const Skin* LoadSkin(std::string_view name) { return name.empty() ? nullptr : engine::LoadDefinition<Skin>(name); }

// Reads from right to left: the pivot goes to the origin, the part is stretched and turned there,
// then moved back with the pose's offset. With pivot (10, 0), width 2 and no turn or offset, the
// point (12, 0) lands on (14, 0), while the pivot stays put.
Affine Posed(const Pose& pose, Vec2 pivot) {
  return Affine::Moved(pivot + Vec2{pose.x, pose.y}) * Affine::Turned(pose.turn) *
         Affine::Scaled({pose.width, pose.height}) * Affine::Moved(-pivot);
}

// The parent's transform is applied after the part's own, so turning an arm carries the hand with
// it. The chain of parents must end in a part without one.
template <class Poses>
Affine ToRoot(const Skin::Part& part, const Poses& pose_of) {
  const Affine to_parent = Posed(pose_of(part.name), part.pivot);
  return part.parent ? ToRoot(*part.parent, pose_of) * to_parent : to_parent;
}

}  // namespace

REGISTER_ELEMENT(
    "figure", +[](Node& node, const Attributes& attributes) { node.Add<Figure>()->Configure(attributes); });

void Figure::Configure(const Attributes& attributes) {
  SetSkin(attributes.GetString("skin"));
  SetWeapon(attributes.GetString("weapon"));
  tint = attributes.GetColor("tint");
  shadow = attributes.GetBool("shadow", true);
  animator().Configure(attributes);
}

void Figure::CopyFrom(const Component& original) {
  const auto& figure = static_cast<const Figure&>(original);
  // Going through the setters by name also finds the skins and gives the clips to this node's own
  // animator.
  SetSkin(figure.skin_name_);
  SetWeapon(figure.weapon_name_);
  tint = figure.tint;
}

void Figure::SetSkin(std::string_view name) {
  skin_name_ = name;
  skin_ = LoadSkin(name);
  // Without a skin the animator keeps the clips it had.
  if (skin_) animator().SetClips(skin_->clips);
}

void Figure::SetWeapon(std::string_view name) {
  weapon_name_ = name;
  weapon_ = LoadSkin(name);
}

void Figure::SetPartTurn(std::string_view part, float degrees) {
  part_turns_.insert_or_assign(std::string(part), degrees);
}

Pose Figure::PoseOf(std::string_view part, const Animator& animator) const {
  Pose pose = animator.PoseOf(part);
  // Only the turn is overridden; offset and stretch still come from the clip.
  if (const auto held = part_turns_.find(part); held != part_turns_.end()) pose.turn = held->second;
  return pose;
}

Pose Figure::PoseOf(std::string_view part) const {
  // Looks for an animator without adding one, unlike animator(), so asking for a pose does not
  // change the node.
  const Animator* animator = node()->Get<Animator>();
  return animator ? PoseOf(part, *animator) : Pose{};
}

bool Figure::HasSkin(std::string_view name) {
  return Resources::Find(Format("{0}/{1}.xml", Skin::kFolder, name)).has_value();
}

float Figure::height() const { return skin_ ? skin_->height : 0; }

void Figure::Flash(const Color& color, float seconds) {
  flash_ = color;
  flash_seconds_ = seconds;
  flash_end_ = Clock::Now() + seconds;
}

Color Figure::shown_cover() const {
  const double left = flash_end_ - Clock::Now();
  // Fades evenly: a flash of alpha 0.8 over 0.15 seconds has about 0.53 left after 0.05. The
  // division is reached only while time is left, so the duration is above 0 there.
  return left > 0 ? flash_.WithAlpha(flash_.a * left / flash_seconds_) : cover;
}

void Figure::Paint(Painter& painter, const Placement& placement) const {
  const Projection& view = painter.projection();
  const Animator* animator = node()->Get<Animator>();
  if (!skin_ || !animator || !view.IsInFront(placement.position)) return;
  if (shadow) PaintShadow(painter, placement);

  // A figure heading left on the screen is mirrored by a negative width; one heading straight in
  // or out counts as facing right.
  const float facing = view.Across(placement.rotation * kForward).x < 0 ? -1 : 1;
  const Vec2 scale = Vec2{placement.scale.x * facing, placement.scale.y} * skin_->scale;
  const auto pose_of = [&](std::string_view part) { return PoseOf(part, *animator); };
  // The root's pose moves the whole figure, about the node's origin.
  const Affine to_screen = view.Billboard(placement.position) * Affine::Scaled(scale) * Posed(pose_of(kRootPart), {});
  const float depth = view.Depth(placement.position);
  const SpritePaint paint{.tint = tint, .flash = shown_cover(), .grey = grey};
  for (const Skin::Part& part : skin_->parts) {
    // Only the picture is exchanged; place and pose remain those of the figure's own weapon part.
    // A weapon skin that lacks such a part leaves the figure's picture.
    const Skin::Part* held = weapon_ && part.name == kWeaponPart ? weapon_->Find(kWeaponPart) : nullptr;
    painter.AddUpright(depth, held ? held->picture : part.picture, to_screen * ToRoot(part, pose_of), paint);
  }
}

void Figure::PaintShadow(Painter& painter, const Placement& placement) const {
  static const Sprite kShadow = Sprite::Load("fx_shadow");
  // Needs a skin, which Paint has checked. A radius of 1 here gives an ellipse 2 wide and 0.8
  // high, centred below the node.
  const float radius = skin_->shadow_radius * placement.scale.x * 1.3f;
  const Affine on_ground = painter.projection().Billboard({placement.position.x, 0, placement.position.z});
  painter.AddFlat(Painter::kShadowLayer, kShadow,
                  DrawList::Corners(on_ground, {-radius, -radius * 0.4f, radius * 2, radius * 0.8f}),
                  {.tint = kShadowColor.WithAlpha(kShadowColor.a * tint.a)});
}
