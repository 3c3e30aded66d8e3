#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "base/callback.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/draw/offscreen_renderer.h"
#include "engine/widgets/widgets.h"

namespace server {
class Server;
}

namespace drive {

// A command that could not be carried out, or a fault that the game reported meanwhile.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  // "new", "mid" or "late".
  std::string account = "new";
  uint64_t seed = 1;
  DeviceLanguage language = DeviceLanguage::English;
  // Where the virtual calendar clock starts.
  DateTime start{2025, 3, 12, 3, 0, 0, DateTimeKind::Utc};
  // Empty for a scratch folder.
  std::filesystem::path data_directory;
  // Starts with no scene and no server, for looking at single templates.
  bool bare = false;
  // A folder laid out like content/, searched before it.
  std::filesystem::path extra_content;
  Vec2 screen_size{1920, 1080};
  // Also passes the game's ordinary log lines to standard error.
  bool verbose = false;
};

// Plays the real game without a window, on a virtual clock. Whatever goes wrong is thrown as a Failure.
// A node is named by its id, or by ids joined with "/" of which each lies somewhere below the one before;
// "Row[2]" is the third visible match.
class Driver : public Tracked {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Driver(Options options = {});
  ~Driver();

  const Options& options() const { return options_; }
  Game& game() { return *game_; }
  // The local server, which shares the virtual clock. A bare driver has none.
  server::Server& server();
  // Drops the server as if its process had died, and starts another on the same ports and data; the game plays on
  // for `down_seconds` in between, with nothing listening.
  void RestartServer(double down_seconds = 0);
  // Stops the game, as a player closes it, and starts it again on the same data folder and device; the server runs
  // on, and the calendar goes on from where it was. The new game is at its launch: no frame has run.
  void Relaunch();

  // Runs commands, one a line, and returns what they print.
  std::string Run(std::string_view script);

  void Step(int frames = 1);
  void Wait(double seconds);
  // Steps until the condition holds; `what` names it in the failure.
  void Until(const std::function<bool()>& condition, double seconds, std::string_view what);
  Node& Until(std::string_view path, double seconds = 30);

  // The topmost visible match. Find gives null and Get fails when there is none.
  Node* Find(std::string_view path) const;
  // The same, but only where a tap would act on it: a button that is not interactable gives null.
  Node* FindLit(std::string_view path) const;
  Node& Get(std::string_view path) const;
  // The text on the node, or the first one below it.
  std::string TextOf(std::string_view path) const;

  // These scroll the node into view and go through real hit testing, so they fail on a covered node.
  void Tap(std::string_view path) { Hold(path, 0); }
  // Where a tap on the node lands, in pixels, y down.
  Vec2 Aim(std::string_view path);
  void Hold(std::string_view path, double seconds) { PressAt(Aim(path), seconds); }
  // In canvas units, y down.
  void Drag(std::string_view path, Vec2 distance) { DragFrom(Aim(path), distance); }
  // A screen point where a press reaches the node as it lies now, without scrolling; none when it is covered.
  static std::optional<Vec2> PointOn(const Node& node);
  void PressAt(Vec2 point, double seconds);
  void DragFrom(Vec2 point, Vec2 distance);
  // Into the text input that was tapped.
  void Type(std::string_view text);
  void Press(InputKey key);
  void Back() { Press(InputKey::Back); }

  // Shows a template the way the game would, or else on a canvas of its own.
  void Open(std::string_view name);

  // The draw list of the present frame, and its picture.
  DrawList& Draw();
  // The list that the driver's pictures are drawn into, for drawing as the window does.
  DrawList& draw_list() { return draw_list_; }
  engine::Bitmap Picture();
  void Shot(const std::filesystem::path& file);
  // The visible nodes with their texts.
  std::string Tree() const;

  // The faults reported since the last step, for a test that expects some. They then fail nothing.
  std::vector<std::string> TakeFaults();
  void FailOnFaults();

  Event<> before_frame;
  // Opens a template as a popup of the game; false leaves it to the driver.
  Callback<bool(std::string_view)> open_popup;

 private:
  void Record(LogLevel level, std::string_view message);
  void StartServer();
  void StartGame(const EngineOptions& options);
  // Where the calendar of a new game starts: at the start of the options, or later where a game before kept it.
  DateTime StartOfCalendar() const;
  void KeepCalendar() const;

  Options options_;
  TemporaryDirectory scratch_;
  std::mutex faults_mutex_;
  std::vector<std::string> faults_;
  ScopedLogSink log_sink_;
  std::unique_ptr<server::Server> server_;
  std::unique_ptr<Game> game_;
  int launches_ = 1;
  int64_t frames_ = 0;
  DrawList draw_list_;
  engine::OffscreenRenderer renderer_;
};

// Declared at namespace scope in any file of the driver: runs for each new Driver once the services and the server
// exist and before its first scene loads.
struct Preparation {
  explicit Preparation(std::function<void(Driver&)> prepare);
};

}  // namespace drive
