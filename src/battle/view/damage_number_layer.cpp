// How the floating numbers look.
#include "battle/field.h"
#include "battle/hub/lookups.h"
#include "battle/view/camera_move.h"
#include "battle/view/damage_numbers.h"
#include "battle/view/effect_budgets.h"
#include "engine/draw/text_layout.h"
#include "engine/widgets/graphic.h"
#include "foundation/debug.h"
#include "foundation/number_text.h"
#include "ui/hub/ui_manager.h"

namespace {

using enum eDamageFontType;

// The critical and super critical kinds do not use the icon of their row; theirs follows the added
// debuff.
struct Look {
  eDamageFontType font;
  std::string_view icon{};
};

// By DAMAGE_NUM_KIND.
constexpr Look kLooks[] = {
    {DFT_BaseAttack},
    {DFT_CriticalAttack},
    {DFT_SuperAttack},
    {DFT_Miss},
    {DFT_ArmorPiercingDearth, "icon_ArmorPiercingDearth"},
    {DFT_AssaultDamage},
    {DFT_Recovery, "icon_Recovery"},
    {DFT_Burn, "icon_BurnDmg"},
    {DFT_Poison, "icon_PoisonDmg"},
    {DFT_Bleed, "icon_BleedDmg"},
    {DFT_Venom, "icon_VenomDmg"},
    {DFT_Blast, "icon_BlastDmg"},
    {DFT_ElectricShock, "icon_ElectircDmg"},
    {DFT_LevelUp},
    {DFT_Freezing, "icon_FreezingDmg"},
    {DFT_Petrification, "icon_PetrificationDmg"},
};

// By DAMAGE_DEBUFF_ADD_Kind.
constexpr std::string_view kCriticalIcons[] = {"icon_CriticalDmg", "icon_Critical_Burn", "icon_Critical_Bleeding",
                                               "icon_Critical_Poison", "icon_Critical_Venom"};
// Has to keep the order of the table above: both are indexed, unchecked, by the same debuff value,
// so a new debuff needs an entry in each.
constexpr std::string_view kSuperCriticalIcons[] = {"icon_SuperCriticalDmg", "icon_SuperCritical_Burn",
                                                    "icon_SuperCritical_Bleeding", "icon_SuperCritical_Poison",
                                                    "icon_SuperCritical_Venom"};

}  // namespace

std::string DAMAGE_TEXT_Script::Content::Text() const {
  // The game's own words, alike in every language.
  if (kind == DAMAGE_NUM_KIND::LevelUp) return "LEVEL UP";
  if (kind == DAMAGE_NUM_KIND::Miss) return "MISS";
  return BigInteger_Script::BigInteger_Text_3(value);
}

std::string_view DAMAGE_TEXT_Script::Content::Icon() const {
  if (kind == DAMAGE_NUM_KIND::CriticalDmg) return kCriticalIcons[ToInt(added_debuff)];
  if (kind == DAMAGE_NUM_KIND::SuperCriticalDmg) return kSuperCriticalIcons[ToInt(added_debuff)];
  return kLooks[ToInt(kind)].icon;
}

// No value means that the text keeps the colour it has. That is so for a level-up, and for a code
// that does not parse, which is logged unless it is empty.
std::optional<Color> DAMAGE_TEXT_Script::Content::TextColor() const {
  if (kind == DAMAGE_NUM_KIND::LevelUp) return std::nullopt;
  const eDamageFontType font = kLooks[ToInt(kind)].font;
  const std::string_view code = type == DAMAGE_PLAYER_TYPE::PLAYER ? MAPPING_INIT_Script::Font_Color_Code_Player(font)
                                                                   : MAPPING_INIT_Script::Font_Color_Code_Enemy(font);
  const std::optional<Color> color = Color::Parse(code);
  if (!color && !code.empty())
    Debug::LogFormat("<color=#FF00FF>{0}, 폰트 컬러 없다 : {1}</color>", EnumName(kind), code);
  return color;
}

void DAMAGE_TEXT_Script::Text_Color_Setting() {
  if (const std::optional<Color> own = content.TextColor()) color = *own;
}

// Draws every number that the budgets know to be shown, the newest on top. Where the numbers of neighbouring fighters
// would pile up, an older one mostly covered by a newer one is left out, so that those drawn can be read.
class DamageNumberLayer : public Graphic {
 public:
  // Works in three passes: place the numbers, decide from the newest back which are drawn, then
  // paint from the oldest on so that newer ones land on top. The passes share one list, whose
  // order stands for age.
  void Paint(const PaintContext& context) const override {
    if (UI_Manager_Script::BattleCovered()) return;
    const BattleField& hub = *BattleField::Instance();
    const Camera& camera = *hub.Camera_Rig()->GamePlay_Camera;
    // The camera rig switches its camera off while power saving is on, and the numbers go with it.
    if (!camera.enabled()) return;
    const Projection projection = camera.projection();
    const OPTIMIZE_PLAY_Script& budgets = *hub.Effect_Budgets();
    std::vector<Placed> placed;
    for (const auto* texts : {&budgets.debuff_texts(), &budgets.hit_numbers()}) {
      for (const DAMAGE_TEXT_Script* text : *texts) {
        // Place reads the anchor's position unchecked, so a text without an anchor has to be
        // dropped here.
        if (text && text->shown() && text->anchor) placed.push_back(Place(projection, *text));
      }
    }
    // The newest of each overlapping pair wins; hit numbers come after debuff ticks.
    std::vector<Rect> kept;
    for (auto entry = placed.rbegin(); entry != placed.rend(); ++entry) {
      // Only numbers that are drawn join the kept boxes. If A hides B, and B alone would have
      // hidden C, then C is still drawn.
      entry->drawn = std::ranges::none_of(kept, [&](const Rect& box) { return Hides(box, entry->box); });
      if (entry->drawn) kept.push_back(entry->box);
    }
    for (const Placed& entry : placed) {
      if (entry.drawn) PaintNumber(context, entry);
    }
  }

 private:
  static constexpr float kFontSize = 27;
  static constexpr float kIconSize = 27;
  // What the digits cover of a line, outline included.
  static constexpr float kDigitHeight = 22;
  // World units to one unit of lettering.
  static constexpr float kHeroUnit = 0.012f;
  static constexpr float kMonsterUnit = 0.017f;
  // How much of a number may lie under newer ones before it is left out.
  static constexpr float kMostlyHidden = 0.05f;

  // The placing of one text for a single paint. It points to the text and does not own it, so it
  // must not be kept beyond that paint.
  struct Placed {
    const DAMAGE_TEXT_Script* text;
    Affine transform;
    TextLayout layout;
    Sprite icon;
    // Half the icon's width, or 0 without one: how far the digits move right so that icon and
    // digits are centred together.
    float shift;
    // On the screen.
    Rect box;
    bool drawn = true;
  };

  static Placed Place(const Projection& projection, const DAMAGE_TEXT_Script& text) {
    const float unit = text.content.type == DAMAGE_PLAYER_TYPE::PLAYER ? kHeroUnit : kMonsterUnit;
    // Applied from right to left: the text's own scale comes first, then its offset, then the
    // world unit. The offset therefore does not grow with the scale; 10 units are 0.17 in the
    // world on a monster. Its y is negated because lettering runs downwards while the offset
    // counts upwards.
    const Affine transform = projection.Billboard(text.anchor->position()) * Affine::Scaled({unit, unit}) *
                             Affine::Moved({text.offset.x, -text.offset.y}) * Affine::Scaled({text.scale, text.scale});
    TextLayout layout(text.content.Text(), {.size = kFontSize, .rich = false});
    const Sprite icon = Sprite::Load(text.content.Icon());
    const float shift = icon ? kIconSize / 2 : 0;
    const Vec2 size = layout.size();
    // Digits 60 wide with an icon give a shift of 13.5 and a box from -43.5 to 43.5. The icon
    // fills it up to -16.5 and the digits fill the rest.
    const Rect box = transform.Bounds({-size.x / 2 - shift, -kDigitHeight / 2, size.x + 2 * shift, kDigitHeight});
    return {&text, transform, std::move(layout), icon, shift, box};
  }

  // Compares the shared area with that of the older box alone. An older box of 80 by 20 has an
  // area of 1600 and gives way once more than 80 of it is covered: an overlap of 10 by 8 leaves it
  // drawn, one of 10 by 9 does not.
  static bool Hides(const Rect& newer, const Rect& older) {
    const float across = std::min(newer.x + newer.width, older.x + older.width) - std::max(newer.x, older.x);
    const float down = std::min(newer.y + newer.height, older.y + older.height) - std::max(newer.y, older.y);
    // Both signs have to be tested before the product. Boxes that lie apart in both directions,
    // say by 30 and 10, would otherwise yield -30 * -10 = 300 and count as overlapping.
    return across > 0 && down > 0 && across * down > kMostlyHidden * older.width * older.height;
  }

  static void PaintNumber(const PaintContext& context, const Placed& entry) {
    const DAMAGE_TEXT_Script& text = *entry.text;
    // Starts at the left edge of the box worked out in Place, so the two have to change together.
    const Rect icon_box{-entry.layout.size().x / 2 - entry.shift, -kIconSize / 2, kIconSize, kIconSize};
    if (entry.icon)
      context.list.AddSprite(entry.icon, entry.transform, icon_box, {.tint = colors::kWhite.WithAlpha(text.alpha)});

    // Icon, letters and outline all take the text's alpha, so that a number fades as one piece.
    const TextPaint paint{.color = text.color.WithAlpha(text.alpha),
                          .outline = 2.5f,
                          .outline_color = {0.1f, 0.05f, 0.15f, text.alpha},
                          .shadow = 1.5f};
    // One size of glyphs serves every depth and zoom, so that they do not fill the atlas.
    entry.layout.Draw(context.list, entry.transform, {entry.shift, 0, 0, 0}, {0.5f, 0.5f}, paint,
                      2 * context.transform.Scale().y);
  }
};

REGISTER_COMPONENT(DamageNumberLayer);
