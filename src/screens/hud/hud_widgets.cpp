/*
 * Draws and animates the small parts of the main screen. The spent gold, the banner and the pulse
 * move by themselves in OnUpdate, from a state that is reset at each showing. The fighter card,
 * the gauge and the run timer change only when a caller passes new values. The camera button works
 * directly on the saved settings and announces the preset through Events().
 */
#include "screens/hud/hud_widgets.h"

#include <algorithm>
#include <cmath>

#include "account/battle_events.h"
#include "engine/draw/screen.h"
#include "engine/scene/clock.h"
#include "engine/templates/attributes.h"
#include "openers/hud.h"
#include "screens/hud/shorthand.h"

using namespace hud;

REGISTER_COMPONENT(Finance_Assist_Script);
REGISTER_COMPONENT(Gold_Deduct_Text_Script);
REGISTER_COMPONENT(Reverse_SafeArea);
REGISTER_COMPONENT(PositionDifference_Script);
REGISTER_COMPONENT(HudBanner);
REGISTER_COMPONENT(HudPulse);
REGISTER_COMPONENT(FighterCard);
REGISTER_COMPONENT(VurAvuriGauge);
REGISTER_COMPONENT(RunTimer);
REGISTER_COMPONENT(CameraButton);
REGISTER_ACTIONS(&Finance_Assist_Script::ClickEvent, &CameraButton::OnClick_AngleChange);

namespace {

// The floating gold text.
constexpr float kStartHeight = 10;
constexpr float Height_Max = 50;
constexpr float Move_Speed = 30;
constexpr float Alpha_Value = 0.75f;
constexpr float First_localScale = 1.1f;

void SetScale(Node& node, float scale) { node.local_scale = {scale, scale, 1}; }

void ShowItem(Image& image, eItemType item, eItemType fallback) {
  // An item of IT_None or without a row gets the fallback's picture. If the fallback has no row
  // either, the image keeps its sprite.
  const cItem* row = item == eItemType::IT_None ? nullptr : rules::ItemRow(Tables(), item);
  if (!row) row = rules::ItemRow(Tables(), fallback);
  if (row) image.SetSprite(row->ItemImg);
}

}  // namespace

void Finance_Assist_Script::ClickEvent() const { openers::Hud.ItemExplanation_Popup_Init(Type); }

void Finance_Assist_Script::Refresh() const {
  const int64_t amount = Store().Get_Currency(Type);
  const bool in_full = Type == eItemType::IT_Dia || Type == eItemType::IT_Mileage;
  Resource_Amount->SetText(in_full ? UiText(239, amount) : UiText(239, BigInteger_Script::BigInteger_Text_1(amount)));
}

void Gold_Deduct_Text_Script::Text_Input(const BigInteger& amount) {
  SetActive(true);
  node()->local_position = {0, kStartHeight, 0};
  SetScale(*node(), First_localScale);
  node()->MoveToLast();
  Target_Pos_Index = 0;
  for (size_t stop = 0; stop < Target_Pos.size(); ++stop) {
    // With a height of 50 and three stops, the targets are about 16.7, 33.3 and 50. The text
    // starts at 10, so its first leg is the shortest.
    Target_Pos[stop] = {0, Height_Max / static_cast<float>(Target_Pos.size()) * static_cast<float>(stop + 1), 0};
  }
  // Comes after the position and the stops are set, so that a node without a text still rises.
  if (!text_) return;
  text_->SetText(BigInteger_Script::BigInteger_Text_1(amount));
  text_->SetAlpha(1);
}

void Gold_Deduct_Text_Script::OnUpdate() {
  if (Target_Pos_Index < 0) return;
  constexpr float kArrived = 1e-10f;
  const Vec3 target = Target_Pos[Target_Pos_Index];
  Vec3& at = node()->local_position;
  at = StepTowards(at, target, Move_Speed * Clock::Delta());
  // The alpha is 0.55 at the starting height of 10 and reaches 0 at 37.5, so the last quarter of
  // the height is climbed unseen. The whole rise of 40 takes about 1.3 seconds at 30 a second.
  if (text_) text_->SetAlpha(std::max(Alpha_Value - at.y / Height_Max, 0.f));
  if ((at - target).LengthSquared() >= kArrived) return;
  if (++Target_Pos_Index < CountOf(Target_Pos)) return;
  // Marks the text as idle, so that updates return at once until the next Text_Input.
  Target_Pos_Index = -1;
  SetActive(false);
}

void Reverse_SafeArea::OnCreate() {
  Panel = node()->rect();
  Check();
}

void Reverse_SafeArea::SetUseBanner(bool use) {
  _useBanner = use;
  Apply(LastSafeArea);
}

void Reverse_SafeArea::Check() {
  const Rect area = Screen::Get().SafeArea();
  if (area != LastSafeArea) Apply(area);
}

void Reverse_SafeArea::Apply(const Rect& area) {
  // Noted even without a panel, so that Check does not call this again for the same area.
  LastSafeArea = area;
  if (!Panel) return;
  const Vec2 screen = Screen::Get().size;
  const float right = area.x + area.width;
  // Anchors are shares of the screen. On a screen 1000 wide whose safe area ends at 950, they run
  // from 0.95 to 1.95, which keeps the width at exactly one screen.
  Panel->SetAnchors({right / screen.x, 0}, {(right + screen.x) / screen.x, (area.y + area.height) / screen.y});
}

void HudBanner::Configure(const Attributes& attributes) { seconds_ = attributes.GetFloat("seconds", 0); }

void HudBanner::Replay() {
  // Hiding it first makes OnEnable run again, so a banner that is already on show starts over too.
  SetActive(false);
  SetActive(true);
}

void HudBanner::OnEnable() {
  group_ = node()->GetOrAdd<Group>();
  // Stays invisible until the first update has set the scale, so it does not flash at full
  // strength.
  group_->SetAlpha(0);
  age_ = 0;
}

void HudBanner::OnUpdate() {
  constexpr float kEnterSeconds = 0.18f;
  constexpr float kLeaveSeconds = 0.35f;
  age_ += Clock::Delta();
  const float entered = std::min(age_ / kEnterSeconds, 1.f);
  // With 2 seconds this stays 1 until 1.65, is 0.5 at 1.825 and 0 at 2. The fade is therefore part
  // of the `seconds`, not added to them.
  const float left = seconds_ > 0 ? std::clamp((seconds_ - age_) / kLeaveSeconds, 0.f, 1.f) : 1;
  // Shrinks from 1.5 to 1, slowing as it settles: halfway through the entry the scale is 1.125.
  SetScale(*node(), 1 + 0.5f * (1 - entered) * (1 - entered));
  group_->SetAlpha(entered * left);
  // The clamp yields exactly 0 at the end, so the comparison is dependable. Without `seconds`,
  // left is always 1 and the banner stays.
  if (left == 0) SetActive(false);
}

void HudPulse::Configure(const Attributes& attributes) {
  swell_ = attributes.GetFloat("pulse-scale", 0);
  fade_ = attributes.GetFloat("pulse-fade", 0);
}

void HudPulse::OnEnable() { shown_at_ = Clock::RealNow(); }

void HudPulse::OnUpdate() {
  constexpr double kRadiansPerSecond = 5;
  // The wave starts at 0, peaks at 1 after about 0.63 seconds and is back at 0 after about 1.26.
  // The times are subtracted as doubles, before the narrowing to float, so that a large clock
  // value does not cost precision.
  const auto wave = static_cast<float>(0.5 - 0.5 * std::cos((Clock::RealNow() - shown_at_) * kRadiansPerSecond));
  SetScale(*node(), 1 + swell_ * wave);
  if (group_) group_->SetAlpha(1 - fade_ * wave);
}

void FighterCard::Configure(const Attributes& attributes) { trail_ = attributes.GetBool("trail", true); }

void FighterCard::SetLevel(int level) const { Level_Text->SetText(UiText(27, level)); }

void FighterCard::SetPortrait(eItemType portrait, eItemType frame) const {
  ShowItem(*Portrait_Img, portrait, eItemType::IT_ProfileItemBase);
  ShowItem(*Frame_Img, frame, eItemType::IT_ProfileFrame_Bronze);
}

void FighterCard::SetOwnPortrait() const {
  SetPortrait(Store().Equipped(eEquipmentSlotType::EST_ProfileItem),
              Store().Equipped(eEquipmentSlotType::EST_ProfileFrameItem));
}

void FighterCard::HP_Deduction(float hp) {
  constexpr float kSnapDistance = 0.005f;
  constexpr float kAcceleration = 0.05f;
  hp_gauge->SetFillAmount(hp);
  if (!trail_) return;
  // Healing, or a trail within 0.005 of the hit points, snaps the trail into place and resets its
  // speed. It starts at 0, so the first report snaps as well.
  if (hp >= MaxSave_Hp - kSnapDistance) {
    Deduction_Float = 0;
    MaxSave_Hp = hp;
  } else {
    // The share of the gap closed per call grows by 0.05 for each second of trailing, so the trail
    // starts slowly and speeds up. Another hit on the way does not reset it. The cap of 1 keeps
    // the trail from overshooting.
    Deduction_Float += Clock::Delta() * kAcceleration;
    MaxSave_Hp += (hp - MaxSave_Hp) * std::min(Deduction_Float, 1.f);
  }
  hp_Deduct_gauge->SetFillAmount(MaxSave_Hp);
}

void VurAvuriGauge::Init_Vuravuri() const {
  const bool owned = OwnsVovCrystal();
  SetActive(owned);
  if (owned) Events().Vuravuri_Available = true;
  Reset();
}

// The maximum is 1 because Show divides by it, so it must not be 0.
void VurAvuriGauge::Reset() const { Show(0, 1, true); }

void VurAvuriGauge::Show(float amount, float maximum, bool filling) const {
  Devil_Effect_OJ_a->SetActive(!filling);
  Vov_gauge->SetFillAmount(amount / maximum);
}

void RunTimer::Time_flow(float seconds) {
  constexpr float kUrgentSeconds = 10;
  const bool urgent = seconds <= kUrgentSeconds;
  // Negative while urgent, so that the change of look at ten seconds is not missed.
  const long hundredths = urgent ? -std::lround(seconds * 100) : std::lround(seconds) * 100;
  // Above ten seconds the text changes once a second: 12.4 and 12.3 both give 1200. From 10.2 to
  // 10.0 the value goes from 1000 to -1000, so the text is rewritten in red, and 9.87 gives -987.
  if (shown_hundredths_ == hundredths) return;
  shown_hundredths_ = hundredths;
  TimeText->SetColor(urgent ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
  const STRING_FORMAT format = urgent ? STRING_FORMAT::FLOAT_2 : STRING_FORMAT::INTEGER_1;
  TimeText->SetText(UiText(46, String_Script::Format(format, seconds)));
}

void CameraButton::Configure(const Attributes& attributes) { arena_ = attributes.GetBool("arena", false); }

int32_t& CameraButton::CameraNum() const {
  SAVE_DATA& settings = SaveData_Script::Save_Data();
  // A reference into the settings, so that OnClick_AngleChange can write the new preset through
  // it.
  return arena_ ? settings.PVPCameraNum : settings.CameraNum;
}

void CameraButton::Init_CameraAngle() const {
  // The clamp serves the sprite's name alone. Listeners get the stored number as it is.
  camera_Img->SetSprite("icon_camera_" + std::to_string(std::clamp(CameraNum(), 1, 3)));
  Events().OnChange_CameraAngle(CameraNum());
}

void CameraButton::OnClick_AngleChange() const {
  int32_t& preset = CameraNum();
  // Goes 1, 2, 3 and back to 1. Any other stored number also leads to 1.
  preset = preset == 1 || preset == 2 ? preset + 1 : 1;
  SaveData_Script::Save(true);
  Init_CameraAngle();
}
