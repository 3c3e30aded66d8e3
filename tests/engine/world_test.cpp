/*
 * Exercises the camera, ground, painter, animators, particles, cutscenes and sound against the
 * content in the source tree. Drawing tests fill a draw list and either inspect its vertices or
 * render it to a bitmap to compare two ways of drawing the same thing. Timed tests let frames pass
 * through Wait and then look at the state or the events heard. The fixture's destructor adds a
 * check of its own: a fault logged during a test fails it, so some tests merely load things.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "base/log.h"
#include "base/paths.h"
#include "engine/animation/cutscene.h"
#include "engine/animation/effects.h"
#include "engine/animation/figure.h"
#include "engine/animation/particles.h"
#include "engine/audio/audio.h"
#include "engine/draw/fill_count.h"
#include "engine/draw/offscreen_renderer.h"
#include "engine/draw/screen.h"
#include "engine/resources.h"
#include "engine/scene/engine.h"
#include "engine/templates/templates.h"
#include "engine/widgets/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/definitions.h"
#include "engine/world/painter.h"
#include "engine/world/scenery.h"

namespace {

class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    Resources::AddRoot(SourceDirectory() / "tests/engine/world_content");
    // Sprites have to be in the atlas as soon as they are asked for, since the tests look at the
    // first drawing.
    list_.atlas().set_rasterising(engine::Atlas::Rasterising::AtOnce);
  }
  // Runs before the members are destroyed, so it sees what was logged during the test but not what
  // the engine may log while it goes down.
  ~WorldTest() override { EXPECT_EQ(faults_, std::vector<std::string>{}); }

  // Counts 60 frames to the second and rounds to whole frames: 1.1 seconds are 66 frames.
  void Wait(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) engine_.RunFrame();
  }

  // Starts the list afresh and returns the fixture's own one, so the next call overwrites what an
  // earlier result refers to. Take numbers out of it before drawing again.
  const DrawList& Draw() {
    list_.Begin(Screen::Get().size);
    Screen::Get().draw_world(list_);
    return list_;
  }

  std::vector<std::string> faults_;
  ScopedLogSink sink_{[this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Fault) faults_.emplace_back(line);
  }};
  Engine engine_;
  DrawList list_;
};

TEST_F(WorldTest, CameraMapsTheLaneToTheUpperRightAndBack) {
  const Camera* camera = Instantiate<Camera>("TestCamera");
  const Vec2 centre = camera->ToScreen({});
  // The world's origin may be off the middle of the screen by less than two pixels.
  EXPECT_LT(Distance(centre, Screen::Get().size / 2), 2);
  const Vec3 ahead{0, 0, 6};
  const Vec2 point = camera->ToScreen(ahead);
  EXPECT_GT(point.x, centre.x);
  // Screen rows count downwards, so a smaller y is higher up.
  EXPECT_LT(point.y, centre.y);
  // A screen point alone fits a whole line of places in the world. The depth of the original point
  // picks the one to return to.
  EXPECT_LT(Distance(camera->ToWorld(point, camera->projection().Depth(ahead)), ahead), 0.001f);
}

// The view starts black and the vignette leaves its middle clear, so neither is drawn where it would change nothing.
TEST_F(WorldTest, AnEmptyViewDrawsOnlyTheDarkenedRimOfTheVignette) {
  engine::ResizeScreen({320, 180});
  Instantiate<Camera>("TestCamera");
  const DrawList& view = Draw();
  float filled = 0;
  for (const DrawList::Batch& batch : view.batches()) {
    for (int i = 0; i < batch.index_count; i += 3) {
      // Indices count from the batch's first vertex, not from the start of the list, so that
      // offset is added for every corner.
      const int* corner = &view.indices()[batch.first_index + i];
      const Vec2 a = view.vertices()[batch.first_vertex + corner[0]].position;
      const Vec2 b = view.vertices()[batch.first_vertex + corner[1]].position;
      const Vec2 c = view.vertices()[batch.first_vertex + corner[2]].position;
      // Half the absolute cross product of two edges is the triangle's area, whichever way round
      // its corners go.
      filled += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  // One quad over the whole view would fill all 57600 pixels; the limit is 46080.
  EXPECT_LT(filled, 320 * 180 * 0.8f);
  const engine::Bitmap pieces = engine::OffscreenRenderer().Render(list_);

  DrawList whole;
  whole.atlas().set_rasterising(engine::Atlas::Rasterising::AtOnce);
  whole.Begin({320, 180});
  // The same vignette as one sprite across the view. Sprite and tint have to agree with what the
  // camera draws, or the comparison below fails.
  whole.AddSprite(Sprite::Load("fx_vignette"), {}, {0, 0, 320, 180}, {.tint = {0.08f, 0.04f, 0.2f, 0.5f}});
  const engine::Bitmap expected = engine::OffscreenRenderer().Render(whole);
  for (size_t i = 0; i < expected.pixels.size(); ++i) {
    const engine::Pixel a = pieces.pixels[i], b = expected.pixels[i];
    // A difference of one step in a channel is allowed for rounding where the pieces are blended.
    ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
        << "pixel " << i % 320 << ", " << i / 320;
  }
}

// The translucent band covers nothing, the narrower band's cells are longer than the one it lies on, and the last of
// the decals reaches past the band over them, so only what of them lies beside the band is drawn.
TEST_F(WorldTest, GroundThatALaterOpaqueBandCoversIsLeftOutAndTheRestLooksTheSame) {
  engine::ResizeScreen({320, 180});
  Instantiate<Camera>("TestCamera");
  Scenery* ground = Instantiate<Scenery>("TestGround");
  engine::OffscreenRenderer renderer;
  // Draws the ground at the given alpha and returns the area filled in each layer along with the
  // picture.
  const auto draw = [&](float alpha) {
    ground->tint = {1, 1, 1, alpha};
    Draw();
    std::map<std::string, double> filled;
    // Rows of the same layer are added up, so the result does not depend on how many there are.
    for (const engine::LayerFill& row : engine::FillByLayer(list_)) filled[row.layer] += row.screens;
    return std::pair(filled, renderer.Render(list_));
  };
  auto [cut_filled, cut] = draw(1);
  // Short of opaque, so that nothing is left out, though the picture is the same.
  auto [whole_filled, whole] = draw(0.999f);
  EXPECT_LT(cut_filled["ground"], whole_filled["ground"] * 0.9);
  // One column of nine reaches past the band, by a little more than half its width.
  EXPECT_LT(cut_filled["decals"], whole_filled["decals"] / 9 * 0.8);
  // Looking up a layer that is not there gives 0, which would pass the check above; this one rules
  // that out.
  EXPECT_GT(cut_filled["decals"], 0) << "the last decal shows";
  ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
  for (size_t i = 0; i < whole.pixels.size(); ++i) {
    const engine::Pixel a = cut.pixels[i], b = whole.pixels[i];
    ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1)
        << "pixel " << i % 320 << ", " << i / 320;
  }
}

// The quads are added near, far, then flat, and each one's x is the place it should end up in.
// With four vertices to a quad, the first vertex of each reads 1, 2, 3 once the painter has sorted
// them.
TEST_F(WorldTest, GroundIsDrawnFirstAndThenFarBeforeNear) {
  list_.Begin({100, 100});
  Painter painter(list_, Projection::Parallel({}, {}));
  const Sprite sprite = Sprite::Load("fx_dot");
  const auto square_at = [](float x) { return DrawList::Corners({}, {x, 0, 10, 10}); };
  painter.AddUpright(1, sprite, square_at(3), {});
  painter.AddUpright(9, sprite, square_at(2), {});
  painter.AddFlat(Painter::kShadowLayer, sprite, square_at(1), {});
  painter.Finish();
  ASSERT_EQ(list_.vertices().size(), 12u);
  for (int quad = 0; quad < 3; ++quad) EXPECT_EQ(list_.vertices()[quad * 4].position.x, quad + 1);
}

TEST_F(WorldTest, AStateFollowsItsSpeedAndStartsAgainOnlyWhenOver) {
  Animator& animator = Instantiate<Figure>("TestFigure")->animator();
  animator.Restart("ATK_NORMAL_1", 2);
  animator.SetFloat("Atk_Ani_Speed", 2);
  Wait(0.5f);
  // At speed 0 the state stands still, and the trigger must not take it away either. Half a second
  // at speed 2 has covered one second of a state that lasts two, so progress stays at 0.5, and
  // Play leaves a running state where it is.
  animator.SetFloat("Atk_Ani_Speed", 0);
  animator.SetTrigger("Hit_Trigger");
  Wait(1);
  animator.Play("ATK_NORMAL_1");
  EXPECT_NEAR(animator.progress(), 0.5, 0.001);

  animator.SetFloat("Atk_Ani_Speed", 1);
  // The second that was left has now run out, so the same call to Play starts the state from the
  // beginning.
  Wait(1);
  animator.Play("ATK_NORMAL_1");
  EXPECT_EQ(animator.progress(), 0);
}

TEST_F(WorldTest, EventsComeInOrderAndEndWithTheirState) {
  Animator* animator = Node::Create("door")->Add<Animator>();
  animator->SetClips("test_door");
  std::string heard;
  animator->on_event.Add(animator, [&](const std::string& event) { heard += event + ' '; });
  animator->SetTrigger("Open");
  Wait(1.1f);
  EXPECT_EQ(heard, "creak bang ");
  EXPECT_EQ(animator->state(), "IDLE");

  animator->SetTrigger("Open");
  Wait(0.5f);
  // Cuts the state off after the creak and before the bang. The two seconds that follow would be
  // long enough for the bang, which must not come.
  animator->Play("IDLE");
  Wait(2);
  EXPECT_EQ(heard, "creak bang creak ");
}

TEST_F(WorldTest, AStoppedLoopDiesAwayAndASpawnedBurstRemovesItself) {
  Instantiate("TestCamera");
  // The camera's view has vertices of its own, so this count is the mark to return to, not zero.
  const size_t empty = Draw().vertices().size();
  Particles* aura = Particles::Spawn("Aura", nullptr, {});
  // Held by a reference that empties when the burst removes itself. The aura loops until it is
  // stopped, so a plain pointer will do for it.
  const Ref<Particles> hit = Particles::Spawn("Hit", nullptr, {});
  Wait(10);
  EXPECT_FALSE(hit);
  aura->Stop();
  // Stopping ends the supply of new particles; those already in the air are still drawn until they
  // fade within the next second.
  EXPECT_GT(Draw().vertices().size(), empty);
  Wait(1);
  EXPECT_EQ(Draw().vertices().size(), empty);
}

TEST_F(WorldTest, ACutsceneCanBeSoughtAndStopsOnce) {
  const Node* scene = Instantiate("TestCutscene");
  Cutscene* cutscene = scene->GetBelow<Cutscene>();
  const Node* actor = scene->Find("Actor");
  int stops = 0;
  cutscene->stopped.Add(cutscene, [&] { ++stops; });
  cutscene->Play();
  EXPECT_FALSE(actor->active());
  // A jump must leave the scene as if it had been played up to that moment: the actor is shown,
  // moved and in its state at once, with no frame run in between.
  cutscene->Seek(3);
  EXPECT_TRUE(actor->active());
  EXPECT_FLOAT_EQ(actor->local_position.z, 6);
  EXPECT_EQ(actor->Get<Animator>()->state(), "DIE");
  cutscene->Seek(26.1f);
  // The end falls within this second, and the frames left after it must not announce the stop
  // again.
  Wait(1);
  EXPECT_EQ(stops, 1);
}

TEST_F(WorldTest, EverySkinMapAndEffectLoads) {
  Figure* figure = Instantiate<Figure>("TestFigure");
  const auto skins = Resources::List("skins", ".xml");
  // Without skins the loop below would pass without having tried one.
  ASSERT_FALSE(skins.empty());
  // The file's name without its extension is the name to load it by. Nothing is compared here:
  // whatever cannot be loaded has to log a fault, which the fixture then reports.
  for (const std::filesystem::path& skin : skins) figure->SetSkin(skin.stem().native());
  for (const std::filesystem::path& map : Resources::List("maps", ".xml")) Instantiate(map.stem().native());
  for (const std::filesystem::path& sheet : Resources::List("effects", ".xml")) {
    const engine::TemplateElement root = engine::ReadDefinition(sheet).value();
    for (const engine::TemplateElement& effect : root.children)
      engine::Effect::Load(effect.attributes.GetString("name"));
  }
}

TEST_F(WorldTest, SoundPlaysWithADeviceAndWithout) {
  for (const auto& [driver, opens] : {std::pair("dummy", true), std::pair("absent", false)}) {
    // Set before the audio object exists, so that the device is opened with this driver.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio audio;
    const Sound* music = audio.Find("14_Sound_File/BGM/Sound_Title_BGM");
    ASSERT_TRUE(music);
    // Asked for before there is a device. The loop must be remembered all the same, and still be
    // there at the end when the device could not be opened.
    audio.PlayLoop(2, music);
    EXPECT_EQ(audio.OpenDevice(), opens);
    audio.PlayEffect(audio.Find("14_Sound_File/SE/Sound_Equip"));
    // No such sound exists, and playing what the search returns must do no harm.
    audio.PlayEffect(audio.Find("14_Sound_File/SE/Nothing"));
    audio.StopEffects();
    EXPECT_EQ(audio.loop(2), music);
  }
}

// Sound goes to a device that plays nothing, for as long as it lives.
class DummyAudioDriver {
 public:
  DummyAudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  DummyAudioDriver(const DummyAudioDriver&) = delete;
  DummyAudioDriver& operator=(const DummyAudioDriver&) = delete;
  // A variable that was not set before is removed again, which is not the same as leaving it
  // empty.
  ~DummyAudioDriver() { before_ ? setenv("SDL_AUDIODRIVER", before_->c_str(), 1) : unsetenv("SDL_AUDIODRIVER"); }

 private:
  // Member initialisers run before the constructor's body, so the old value is read before it is
  // replaced. It is copied into a string because setting the variable may invalidate the pointer.
  std::optional<std::string> before_ = [] {
    const char* const value = std::getenv("SDL_AUDIODRIVER");
    return value ? std::optional<std::string>(value) : std::nullopt;
  }();
};

// Sound on a device that plays nothing, opened.
struct SilentAudio {
  // The order matters: the driver is chosen first, then the audio is made, then the device is
  // opened. Destruction runs backwards, so the audio is gone before the old driver is restored.
  DummyAudioDriver driver;
  Audio audio;
  bool opened = audio.OpenDevice();
};

// A loop's music is long and heard again only when its scene comes back, so none is held that no loop plays; effects
// are short and stay.
TEST_F(WorldTest, MusicThatNoLoopPlaysIsLetGo) {
  SilentAudio silent;
  Audio& audio = silent.audio;
  const Sound* title = audio.Find("14_Sound_File/BGM/Sound_Title_BGM");
  const Sound* boss = audio.Find("14_Sound_File/BGM/Sound_Boss_BGM");
  ASSERT_TRUE(silent.opened && title && boss);
  audio.PlayLoop(0, title);
  audio.PlayLoop(1, title);
  audio.PlayLoop(0, boss);
  // The title has lost loop 0 but still plays on loop 1, so it is held next to the boss music.
  EXPECT_EQ(audio.decoded_count(), 2);
  audio.StopLoop(1);
  EXPECT_EQ(audio.decoded_count(), 1);
  audio.PlayEffect(audio.Find("14_Sound_File/SE/Sound_Equip"));
  audio.StopLoop(0);
  // The boss music went with its last loop; what remains is the effect.
  EXPECT_EQ(audio.decoded_count(), 1);
  // The pointer found earlier stays good after its music was let go: playing it again decodes it
  // anew.
  audio.PlayLoop(2, boss);
  EXPECT_EQ(audio.decoded_count(), 2);
  EXPECT_EQ(audio.loop(2), boss);
}

// One effect asked for twice in a frame sounds twice, over another effect that still plays. Both last well over a
// second, so that neither ends before they are counted.
TEST_F(WorldTest, EffectsStartedTogetherAllSound) {
  SilentAudio silent;
  Audio& audio = silent.audio;
  const Sound* roulette = audio.Find("14_Sound_File/SE/Sound_Roulette");
  const Sound* duration = audio.Find("14_Sound_File/SE/Sound_VurAvuri_Duration");
  ASSERT_TRUE(silent.opened && roulette && duration);
  audio.PlayEffect(roulette);
  audio.PlayEffect(roulette);
  audio.PlayEffect(duration);
  EXPECT_EQ(audio.sounding_effects(), 3);
  audio.StopEffects();
  EXPECT_EQ(audio.sounding_effects(), 0);
}

}  // namespace
