/*
 * Draws widgets from XML into a bitmap in memory and checks single pixels, counts of coloured
 * pixels or the bounds of nodes. Show does the whole trip: it writes the template, instantiates
 * it, runs one frame, draws into the list and renders that. The screen is half the design size, so
 * sizes in the XML are halved before they are compared with pixels. Positions in the XML count
 * upwards, while pixel rows count downwards from the top.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/draw/offscreen_renderer.h"
#include "engine/input/pointer.h"
#include "engine/resources.h"
#include "engine/scene/engine.h"
#include "engine/templates/templates.h"
#include "engine/widgets/widgets.h"

namespace {

using engine::Pixel;

// Widgets on a screen of half the design size, so that one pixel is two units.
class WidgetDrawTest : public testing::Test {
 protected:
  WidgetDrawTest() {
    Resources::AddRoot(content_.path());
    engine::ResizeScreen({960, 540});
  }

  // What it instantiates stays in the scene, so a test can go on to look up nodes by name or draw
  // the same canvas again after changing it.
  engine::Bitmap Show(std::string_view xml) {
    WriteFileAtomically(content_.path() / "templates/Shown.xml", xml);
    Instantiate("Shown");
    engine_.RunFrame();
    engine::DrawCompleteFrame(list_);
    return renderer_.Render(list_);
  }

  TemporaryDirectory content_;
  Engine engine_;
  DrawList list_;
  engine::OffscreenRenderer renderer_;
};

TEST_F(WidgetDrawTest, FillTintRotationSlicingClippingAndGroupAlphaShowOnScreen) {
  const engine::Bitmap picture = Show(R"(<canvas>
  <panel anchor="top-left" size="200 100" fill="#ffffff" color="#ff0000" amount="0.5"/>
  <panel anchor="top-left" pos="0 -200" size="200 100" fill="#00ff00" amount="0.5" fill-from="bottom"/>
  <box anchor="top-left" pos="400 0" size="100" alpha="0.5"><panel anchor="fill" fill="#ffffff"/></box>
  <panel anchor="top-left" pos="600 -100" size="200 20" pivot="0.5 0.5" angles="0 0 90" fill="#0000ff"/>
  <box anchor="bottom-left" size="100" clip="true"><panel anchor="bottom-left" size="400" fill="#ffffff"/></box>
  <image anchor="bottom-right" size="400 100" sprite="ui_square" color="#00ff00"/>
  <image anchor="bottom-right" pos="0 200" size="400 100" sprite="ui_square" slice="10" color="#00ff00"/>
</canvas>)");
  // The plain image spans x 760 to 960 and y 490 to 540. Stretched that wide, the sprite's left
  // edge still shows no green ten pixels in. The sliced one, a hundred pixels higher, keeps its
  // edges narrow, so the same spot is green, and so is one five pixels from its right end.
  EXPECT_EQ(picture.At(770, 515).g, 0);
  EXPECT_EQ(picture.At(770, 415), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(picture.At(955, 415), (Pixel{0, 255, 0, 255}));
  // The clipping box covers x 0 to 50 and y 490 to 540, while its child is 200 pixels square. The
  // next two points lie inside the child but to the right of the box and above it, so they stay
  // black.
  EXPECT_EQ(picture.At(25, 515).r, 255);
  EXPECT_EQ(picture.At(75, 515).r, 0);
  EXPECT_EQ(picture.At(25, 470).r, 0);
  // The panel is 100 by 50 pixels and half filled from the left, so x 25 is painted and x 75 is
  // not. White multiplied by the red tint gives red.
  EXPECT_EQ(picture.At(25, 25), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(75, 25).r, 0);
  // This panel starts at y 100 and is 50 high. Filled by half from the bottom, it is painted from
  // 125 to 150.
  EXPECT_EQ(picture.At(50, 110).g, 0);
  EXPECT_EQ(picture.At(50, 140), (Pixel{0, 255, 0, 255}));
  // White at half the group's alpha over black: 255 / 2, rounded to 128.
  EXPECT_EQ(picture.At(225, 25).r, 128);
  // The bar turns about its centre at (300, 50). Unturned it would reach from x 250 to 350; turned
  // it is ten pixels wide and 100 high, so (300, 20) is blue and (340, 50) is not.
  EXPECT_EQ(picture.At(300, 20).b, 255);
  EXPECT_EQ(picture.At(340, 50).b, 0);
}

// A list longer than its window shows a bar at the window's edge, which leaves taps to what lies under it; one
// that fits shows none.
TEST_F(WidgetDrawTest, AListThatScrollsShowsItsBar) {
  const engine::Bitmap picture = Show(R"(<canvas>
  <scroll anchor="top-left" size="200 200"><button id="Long" size="200 600"/></scroll>
  <scroll anchor="top-left" pos="400 0" size="200 200"><box size="200 100"/></scroll>
  <scroll anchor="bottom-left" size="200 200" direction="horizontal"><box size="600 200"/></scroll>
</canvas>)");
  EXPECT_GT(picture.At(99, 10).r, 60) << "down the right edge, at the top";
  // The window shows 200 of 600 units, so the bar takes a third of the 100 pixel edge, about 33
  // pixels from the top.
  EXPECT_EQ(picture.At(99, 60).r, 0) << "as long as the window's share of the list";
  EXPECT_EQ(picture.At(299, 10).r, 0) << "a list that fits";
  EXPECT_GT(picture.At(10, 539).r, 60) << "along the bottom of a sideways list";
  const Node* under = engine::Pointer::ReceiverAt({99, 10});
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->name(), "Long");
}

TEST_F(WidgetDrawTest, ColourTagsPaintTheirLettersAndALiteralTextShowsThem) {
  // Asking for one strong channel and one weak one leaves out white letters, in which both are
  // strong.
  const auto reds_and_greens = [](const engine::Bitmap& picture) {
    int red = 0;
    int green = 0;
    for (const Pixel& pixel : picture.pixels) {
      red += pixel.r > 200 && pixel.g < 60;
      green += pixel.g > 200 && pixel.r < 60;
    }
    return std::pair(red, green);
  };
  // The second colour tag is never closed and has to hold to the end of the text.
  const auto [red, green] = reds_and_greens(Show(R"(<canvas>
  <text anchor="center" size="800 200" font-size="120" text="&lt;color=vov&gt;HH&lt;/color&gt;&lt;color=#00ff00&gt;HH"/>
</canvas>)"));
  EXPECT_GT(red, 200);
  EXPECT_GT(green, 200);

  const Node* shown = Node::FindActive("Shown(Clone)");
  // The tags now appear as letters in the text's own colour, so neither count finds a pixel. No
  // frame runs in between: the change must show in the next drawing.
  shown->GetBelow<Text>()->SetLiteral(true);
  engine::DrawCompleteFrame(list_);
  EXPECT_EQ(reds_and_greens(renderer_.Render(list_)), std::pair(0, 0));
}

TEST_F(WidgetDrawTest, AnOutlineRingsTheLetters) {
  const engine::Bitmap picture = Show(R"(<canvas>
  <text anchor="left" size="400 200" font-size="120" text="HI" outline="6" outline-color="#0000ff"/>
  <text anchor="right" size="400 200" font-size="120" text="HI"/>
</canvas>)");
  const auto blue_in = [&](int from, int to) {
    int blue = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = from; x < to; ++x) blue += picture.At(x, y).b > 200 && picture.At(x, y).r < 60;
    }
    return blue;
  };
  // The halves are counted apart, so that an outline which leaked into the text without one would
  // be noticed.
  EXPECT_GT(blue_in(0, 480), 100);
  EXPECT_EQ(blue_in(480, 960), 0);
}

TEST_F(WidgetDrawTest, ATextShrinksToItsBoxAndSaysSoWhenItCannot) {
  Show(R"(<canvas>
  <text id="Fits" anchor="center" size="300 50" font-size="40" text="Rather a long label"/>
  <text id="Spills" anchor="top" size="300 50" font-size="40" shrink="0.9" text="Rather a long label that goes on and on"/>
</canvas>)");
  EXPECT_FALSE(Node::FindActive("Fits")->Get<Text>()->Overflows());
  // With shrink at 0.9 this longer text cannot get small enough for its box, and it has to say so.
  EXPECT_TRUE(Node::FindActive("Spills")->Get<Text>()->Overflows());
}

TEST_F(WidgetDrawTest, LayoutsSkipHiddenChildren) {
  Show(R"(<canvas>
  <grid id="Grid" anchor="top-left" columns="2" cell="100 100" justify="start">
    <box id="A"/><box id="B" active="false"/><box id="C"/><box id="D"/>
  </grid>
  <column id="Column" anchor="top-right" width="100" gap="10">
    <box id="E" height="50"/><box id="F" height="50" active="false"/><box id="G" height="50"/>
  </column>
</canvas>)");
  const auto bounds = [](const char* name) { return Node::FindActive(name)->rect()->ScreenBounds(); };
  // With B skipped, C takes the second column of the first row, one cell of 100 units or 50 pixels
  // along, and D begins the second row.
  EXPECT_EQ(bounds("C").x, bounds("A").x + 50);
  EXPECT_EQ(bounds("D").y, bounds("A").y + 50);
  // E's 50 units and one gap of 10 make 60, or 30 pixels. A hidden child brings no gap either, so
  // the column is 50 + 10 + 50 = 110 units high, or 55 pixels.
  EXPECT_EQ(bounds("G").y, bounds("E").y + 30);
  EXPECT_EQ(bounds("Column").height, 55);
}

}  // namespace
