#include "screens/hud/boss_bar.h"

#include <algorithm>

#include "engine/scene/clock.h"

REGISTER_COMPONENT(BossBar);

void BossBar::Announce() {
  // It fills up from whatever it last showed: empty after a killed boss, part full after a lost fight.
  const float from = Boss_Gauge_Img->fill_amount();
  Set(1);
  SetActive(true);
  Boss_Gauge_Img->SetFillAmount(from);
  filling_ =
      StartTween(this, 0.3f, [this, from](float share) { Boss_Gauge_Img->SetFillAmount(from + (1 - from) * share); });
}

void BossBar::Set(float share) {
  filling_.Stop();
  Stop();
  Current_Boss_HP = Boss_Destination_HP = share;
  Boss_Gauge_Img->SetFillAmount(share);
}

void BossBar::GlideTo(float share) {
  constexpr float kCloseEnough = 0.01f;
  filling_.Complete();
  // An empty bar means that this is the next boss.
  if (Current_Boss_HP == 0) Set(1);
  if (Current_Boss_HP > share && share != Boss_Destination_HP) {
    Boss_Destination_HP = share;
    Boss_Deduction_Bool = true;
  }
  if (Current_Boss_HP <= share + kCloseEnough * Current_Boss_HP) Stop();
}

bool BossBar::SetTint(const Color& tint) const {
  if (Boss_Gauge_Img->color() == tint) return false;
  Boss_Gauge_Img->SetColor(tint);
  return true;
}

void BossBar::Stop() {
  Boss_Deduction_Bool = false;
  Boss_Deduction_Float = kFirstPace;
}

void BossBar::OnUpdate() {
  constexpr float kAcceleration = 0.05f;
  if (!Boss_Deduction_Bool) return;
  Boss_Deduction_Float += Clock::Delta() * kAcceleration;
  Current_Boss_HP += (Boss_Destination_HP - Current_Boss_HP) * std::min(Boss_Deduction_Float, 1.f);
  Boss_Gauge_Img->SetFillAmount(Current_Boss_HP);
}
