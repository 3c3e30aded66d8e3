#include <gtest/gtest.h>

#include "engine/draw/screen.h"
#include "engine/templates/templates.h"
#include "engine/widgets/ui_rect.h"
#include "screens/hud/hud_widgets.h"
#include "ui/ui_test.h"

namespace {

class SafeAreaStrip : public UiTest {
 protected:
  ~SafeAreaStrip() override {
    Screen::Get().safe_area.reset();
    Screen::Get().size = Screen::kDesignSize;
  }

  // Anchors as fractions of the screen, from its bottom left corner.
  static void ExpectAnchors(const UiRect& strip, Vec2 min, Vec2 max) {
    EXPECT_FLOAT_EQ(strip.anchor_min().x, min.x);
    EXPECT_FLOAT_EQ(strip.anchor_min().y, min.y);
    EXPECT_FLOAT_EQ(strip.anchor_max().x, max.x);
    EXPECT_FLOAT_EQ(strip.anchor_max().y, max.y);
  }
};

// The strip starts at the safe area's right edge, is one screen wide, and reaches from the bottom to the area's top.
TEST_F(SafeAreaStrip, LiesBesideTheSafeAreaAndFollowsIt) {
  Screen::Get().size = {2000, 1000};
  Screen::Get().safe_area = Rect{100, 50, 1500, 900};
  Node* strip = Instantiate("TestSafeAreaStrip", canvas);
  ASSERT_NE(strip->Get<Reverse_SafeArea>(), nullptr);
  ExpectAnchors(*strip->rect(), {0.8f, 0}, {1.8f, 0.95f});

  // A whole screen of safe area puts the strip off its right side.
  Screen::Get().safe_area.reset();
  driver.Step();
  ExpectAnchors(*strip->rect(), {1, 0}, {2, 1});

  // Switching the banner lays the strip out on the area last seen, without looking at the screen again.
  Screen::Get().safe_area = Rect{0, 0, 1000, 500};
  strip->Get<Reverse_SafeArea>()->SetUseBanner(true);
  EXPECT_TRUE(strip->Get<Reverse_SafeArea>()->UseBanner());
  ExpectAnchors(*strip->rect(), {1, 0}, {2, 1});
  driver.Step();
  ExpectAnchors(*strip->rect(), {0.5f, 0}, {1.5f, 0.5f});
}

}  // namespace
