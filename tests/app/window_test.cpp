#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/window_loop.h"
#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "engine/draw/offscreen_renderer.h"
#include "engine/draw/scale_up.h"
#include "engine/draw/screen.h"
#include "engine/draw/window.h"
#include "engine/resources.h"
#include "engine/templates/templates.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widgets.h"

namespace {

constexpr double kPatience = 60;

// A program that runs for as long as this object lives.
class Process {
 public:
  explicit Process(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&id_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
      throw std::runtime_error("cannot start " + words[0]);
    }
  }
  Process(const Process&) = delete;
  ~Process() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

 private:
  pid_t id_ = 0;
};

// Starts Xvfb on a free display and makes that the display of this process.
std::unique_ptr<Process> StartDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  auto server = std::make_unique<Process>(std::vector<std::string>{
      "Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
  close(ends[1]);
  std::string display = ":";
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
#ifdef __SANITIZE_ADDRESS__
  // The system's OpenGL driver keeps memory that the leak check would blame on the game.
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
#endif
  return server;
}

// The window shows the picture scaled to fill it.
std::string ClickOn(const Node& node) {
  const Screen& screen = Screen::Get();
  const Vec2 point = node.rect()->ScreenBounds().Center();
  return Format("mousemove {0} {1} click 1", static_cast<int>(point.x * screen.display.x / screen.size.x),
                static_cast<int>(point.y * screen.display.y / screen.size.y));
}

// Also where the game is drawn at a lower resolution than the window's.
class WindowClicks : public testing::TestWithParam<float> {};

TEST_P(WindowClicks, TakesRealClicksAndKeyPresses) {
  const std::unique_ptr<Process> display = StartDisplay();
  const TemporaryDirectory data;
  Game game(data.path(), {});
  Resources::AddRoot(SourceDirectory() / "tests/app");
  const Node& gallery = *Instantiate("Gallery");
  const float share = GetParam();

  int clicks = 0;
  bool went_back = false;
  std::unique_ptr<Process> player;
  const auto play = [&](const std::string& steps) {
    player = std::make_unique<Process>(std::vector<std::string>{"sh", "-c", "exec xdotool " + steps});
  };
  gallery.Find<Button>("Buy")->clicked.Add(&gallery, [&] { ++clicks; });
  bool typing = false;
  game.engine.frame_ended.Add(&gallery, [&] {
    if (Clock::Frame() == 2) engine::SetResolution(Screen::Get().display * share);
    if (Clock::Frame() == 3) {
      play(ClickOn(*gallery.Find("Buy")) + " " + ClickOn(*gallery.Find("Name")));
    }
    if (TextInput::Focused() && !std::exchange(typing, true)) play("key h i x BackSpace Return Escape");
    went_back |= Input::BackPressed();
    if (went_back || Clock::RealNow() > kPatience) game.engine.Quit();
  });
  app::RunInWindow(game);

  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(gallery.Find<TextInput>("Name")->text(), "hi");
  EXPECT_TRUE(went_back);
}

INSTANTIATE_TEST_SUITE_P(AtTheWindowsResolutionAndAtHalf, WindowClicks, testing::Values(1.f, 0.5f));

// A press that the system gave while the last picture of a scene was on screen passes over the scene that replaces
// it; one given once the new picture is shown reaches it.
TEST(WindowPresses, MadeOnAScenesLastPictureMissTheNextScene) {
  const std::unique_ptr<Process> display = StartDisplay();
  const TemporaryDirectory data;
  Game game(data.path(), {});
  Resources::AddRoot(SourceDirectory() / "tests/app");
  Node* keeper = Node::Create("Keeper");
  keeper->KeepAcrossScenes();

  const auto click = [] {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 200, .y = 200};
      SDL_PushEvent(&event);
    }
  };
  int clicks = 0;
  int changed_at = 0;
  game.engine.frame_ended.Add(keeper, [&] {
    if (Clock::Frame() == 3) game.engine.LoadScene("PressTarget");
    if (const Node* target = changed_at == 0 ? Node::FindActive("Target") : nullptr) {
      changed_at = Clock::Frame();
      target->Get<Button>()->clicked.Add(keeper, [&] { ++clicks; });
      click();  // before the new scene's first picture
    }
    if (changed_at != 0 && Clock::Frame() == changed_at + 10) click();
    if (Clock::Frame() == changed_at + 20 || Clock::RealNow() > kPatience) game.engine.Quit();
  });
  app::RunInWindow(game);

  EXPECT_NE(changed_at, 0);
  EXPECT_EQ(clicks, 1);
}

// The window shows the picture that is painted without one, whether a graphics driver or the window itself paints it;
// a picture drawn at a lower resolution fills the window all the same.
class WindowPicture : public testing::TestWithParam<float> {};

TEST_P(WindowPicture, ShowsWhatTheSoftwareRendererPaints) {
  const std::unique_ptr<Process> display = StartDisplay();
  const TemporaryDirectory data;
  Game game(data.path(), {});
  Resources::AddRoot(SourceDirectory() / "tests/app");
  Instantiate("Gallery");
  engine::Window window("Kalvoran", 640, 360);
  engine::ResizeScreen(window.PixelSize());
  const float share = GetParam();
  engine::SetResolution(window.PixelSize() * share);
  for (int frame = 0; frame < 3; ++frame) game.Step(1.0 / 60);

  // Each renderer takes the atlas's uploads, so each gets a list of its own. A first page full of something else puts
  // the gallery on the second.
  DrawList shown_list, painted_list, quick_list;
  for (DrawList* list : {&shown_list, &painted_list, &quick_list}) {
    list->Begin(Screen::Get().size);
    for (uint32_t id = 0; id < 2; ++id) {
      list->atlas().Get({engine::Atlas::Kind::Sprite, 1u << 31 | id, 0, 0}, [] {
        return engine::Stamp{{engine::Atlas::kLargestBitmap, engine::Atlas::kLargestBitmap, {0, 0, 0, 255}}};
      });
    }
    engine::DrawCompleteFrame(*list);
  }
  const engine::Bitmap shown = window.Picture(shown_list);
  const engine::Bitmap painted = engine::OffscreenRenderer().Render(painted_list);
  ASSERT_EQ(std::pair(shown.width, shown.height), std::pair(640, 360));
  ASSERT_EQ(std::pair(painted.width, painted.height),
            std::pair(static_cast<int>(640 * share), static_cast<int>(360 * share)));
  // Each painted pixel against the pixels that show it, on average.
  const int block = static_cast<int>(1 / share);
  const auto shown_at = [&](int x, int y, int channel) {
    int sum = 0;
    for (int dy = 0; dy < block; ++dy) {
      for (int dx = 0; dx < block; ++dx) {
        const engine::Pixel pixel = shown.At(x * block + dx, y * block + dy);
        sum += channel == 0 ? pixel.r : channel == 1 ? pixel.g : pixel.b;
      }
    }
    return sum / (block * block);
  };
  int differing = 0;
  for (int y = 0; y < painted.height; ++y) {
    for (int x = 0; x < painted.width; ++x) {
      const engine::Pixel b = painted.At(x, y);
      differing += std::max({std::abs(shown_at(x, y, 0) - b.r), std::abs(shown_at(x, y, 1) - b.g),
                             std::abs(shown_at(x, y, 2) - b.b)}) > 40;
    }
  }
  // Filtering and edges differ a little between the two.
  EXPECT_LT(differing, std::ssize(painted.pixels) / 50);
  if (share == 1) return;

  // Scaled up band by band as the threads paint them, the window shows just what the whole picture scaled up at once
  // does, the rows between two bands included.
  const engine::Bitmap quick =
      engine::OffscreenRenderer().Render(quick_list, engine::OffscreenRenderer::Filtering::Quick);
  engine::ScaleUp scale;
  scale.Prepare(quick.width, quick.height, shown.width, shown.height);
  std::vector<uint32_t> scaled(shown.pixels.size());
  scale.Rows(quick, 0, shown.height, reinterpret_cast<uint8_t*>(scaled.data()), shown.width * 4);
  int unlike = 0;
  for (size_t i = 0; i < scaled.size(); ++i) {
    const engine::Pixel pixel = shown.pixels[i];
    unlike += (scaled[i] & 0xffffff) != (uint32_t{pixel.b} | uint32_t{pixel.g} << 8 | uint32_t{pixel.r} << 16);
  }
  EXPECT_EQ(unlike, 0);
}

INSTANTIATE_TEST_SUITE_P(AtTheWindowsResolutionAndAtHalf, WindowPicture, testing::Values(1.f, 0.5f));

}  // namespace

// SDL leaves its connection to the desktop bus open when it quits.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
