/*
 * Runs the game frame by frame, feeds it input events and turns the faults in its log into thrown
 * Failures. Waits, presses, drags, typing and keys all go through Step, which settles the server,
 * advances the game by a sixtieth of a second and checks for faults. A tap turns a path into a
 * node, scrolls it into view, looks for a point where hit testing reaches it, and posts a press
 * and a release with frames between. Record collects faults under a mutex until TakeFaults empties
 * the list. Relaunch and RestartServer replace one side while the other stays.
 */
#include "drive/driver.h"

#include <cmath>
#include <iostream>

#include "base/strings.h"
#include "drive/commands.h"
#include "drive/node_search.h"
#include "engine/draw/screen.h"
#include "engine/input/pointer.h"
#include "engine/resources.h"
#include "engine/templates/templates.h"
#include "engine/world/camera.h"
#include "foundation/build_settings.h"
#include "foundation/localize.h"
#include "server/server.h"

namespace drive {
namespace {

using Kind = InputEvent::Kind;

constexpr int kDragFrames = 12;
// The calendar's time is kept in the data folder this often, so that a game started again on it, after a kill as well,
// goes on from about then rather than from the start: what the server dated meanwhile, as a ban's end, stays ahead.
constexpr int kCalendarFrames = 600;
constexpr std::string_view kCalendarFile = "calendar";
constexpr int kOpenedCanvasOrder = 1000;
// Where on a node a press is tried: the middle first; a dimmer is reached near its corner.
constexpr float kAimShares[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

std::vector<std::function<void(Driver&)>>& Preparations() {
  static std::vector<std::function<void(Driver&)>> preparations;
  return preparations;
}

// Rounds to the nearest frame: 0.5 s is 30 frames, while 0.005 s is none at all.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)); }

// A button must get the press itself. Any other node may be a container of what is hit, or a label on a button.
bool Reaches(Vec2 point, const Node& node) {
  const Node* receiver = engine::Pointer::ReceiverAt(point);
  if (node.Get<Button>()) return receiver == &node;
  const Node* hit = Canvas::NodeAt(point);
  // The second half admits a label on a button: the button is hit, takes the press itself and
  // contains the label. Comparing with the receiver first also keeps a null receiver away from
  // IsWithin.
  return hit && (hit->IsWithin(&node) || (hit == receiver && node.IsWithin(receiver)));
}

}  // namespace

Preparation::Preparation(std::function<void(Driver&)> prepare) { Preparations().push_back(std::move(prepare)); }

Driver::Driver(Options options)
    : options_(std::move(options)), log_sink_([this](LogLevel level, std::string_view line) { Record(level, line); }) {
  // Settled before StartGame, since both the kept calendar and the game's saves are looked for
  // under this path.
  if (options_.data_directory.empty()) options_.data_directory = scratch_.path();
  StartGame({options_.seed, StartOfCalendar()});
  if (!options_.extra_content.empty()) Resources::AddRoot(options_.extra_content);
  if (options_.bare) {
    Localize::SetSupportLangugaList({options_.language});
    Localize::SetLanguage(options_.language);
  } else {
    StartServer();
  }
  for (const auto& prepare : Preparations()) prepare(*this);
  if (!options_.bare) game_->Start();
}

// Defined here because unique_ptr needs the complete Server, which the header only declares.
// Members go in reverse order: the game before the server, and the log sink after both but before
// the list and mutex that Record uses. Keep that order when adding members.
Driver::~Driver() = default;

DateTime Driver::StartOfCalendar() const {
  const std::optional<std::string> saved = ReadFile(options_.data_directory / kCalendarFile);
  const std::optional<DateTime> kept = saved ? DateTime::Parse(*saved) : std::nullopt;
  // A kept time counts only when it is later than the start asked for: with a start of 03:00, a
  // kept 05:00 gives 05:00 and a kept 02:00 gives 03:00. A missing or unreadable file gives the
  // start as well.
  return kept && *kept > options_.start ? options_.start + (*kept - options_.start) : options_.start;
}

// A bare driver writes nothing, so looking at templates on a data folder does not move the
// calendar kept there. Step calls this every 600 frames, which is ten seconds of play.
void Driver::KeepCalendar() const {
  if (!options_.bare) WriteFileAtomically(options_.data_directory / kCalendarFile, Clock::UtcNow().ToString());
}

void Driver::StartGame(const EngineOptions& options) {
  game_ = std::make_unique<Game>(options_.data_directory, options);
  // Set anew for each game, so Relaunch has to put back a country that was changed since.
  game_->services.device.country = "US";
  game_->services.device.language = options_.language;
  engine::ResizeScreen(options_.screen_size);
}

void Driver::Relaunch() {
  if (!server_) throw Failure("a bare driver has no game to launch again");
  // Read while the old game still lives and passed on as the new one's start, so that the calendar
  // does not fall back to the start of the options.
  const DateTime now = Clock::UtcNow();
  KeepCalendar();
  const std::string country = game_->services.device.country;
  // The old game's atlas goes with it, so the pictures start afresh.
  draw_list_ = {};
  renderer_ = {};
  // Destroyed before StartGame: the assignment there would build the new game while the old one
  // still existed.
  game_.reset();
  // Each launch has its own chance, yet the same in every run: seed 7 is followed by 8 at the
  // first relaunch and 9 at the second.
  StartGame({options_.seed + static_cast<uint64_t>(launches_++), now});
  game_->services.device.country = country;
  if (!options_.extra_content.empty()) Resources::AddRoot(options_.extra_content);
  ClientSettings::Instance().content_address = server_->content.Address();
  game_->Start();
}

void Driver::StartServer() {
  server_ = std::make_unique<server::Server>(server::Options{
      .data_directory = options_.data_directory / "server", .seed = options_.seed, .utc_now = &Clock::UtcNow});
  ClientSettings::Instance().content_address = server_->content.Address();
}

void Driver::RestartServer(double down_seconds) {
  server::Server& old = server();
  // Everything needed from the old server is copied before the reset below, after which `old`
  // refers to nothing. The same ports let the game find the new server where the old one was.
  server::Options options{.data_directory = options_.data_directory / "server",
                          .content_port = old.content.port(),
                          .game_port = old.game_port(),
                          .chat_port = old.chat_port(),
                          .seed = options_.seed,
                          .utc_now = &Clock::UtcNow};
  // What the operator has set, a hot time or notices among it, holds across the restart.
  const server::Conditions conditions = old.conditions;
  server_.reset();
  // Meanwhile server_ is null: Step skips Settle, and a call of server() from a before_frame
  // listener would throw.
  if (down_seconds > 0) Wait(down_seconds);
  server_ = std::make_unique<server::Server>(std::move(options));
  server_->Announce(conditions);
}

server::Server& Driver::server() {
  if (!server_) throw Failure("a bare driver has no server");
  return *server_;
}

std::string Driver::Run(std::string_view script) {
  std::string printed;
  for (const std::string_view line : Split(script, '\n')) printed += RunCommand(*this, line);
  return printed;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    before_frame();
    if (server_) server_->Settle(game_->services);
    game_->Step(kFrameSeconds);
    // Counts first, so the first write comes after 600 frames and not at the start.
    if (++frames_ % kCalendarFrames == 0) KeepCalendar();
    FailOnFaults();
  }
  // Nothing is drawn between shots, yet a missing text must fail the step that shows it.
  ReadVisibleTexts();
  FailOnFaults();
}

void Driver::Wait(double seconds) { Step(FramesIn(seconds)); }

void Driver::Until(const std::function<bool()>& condition, double seconds, std::string_view what) {
  // The condition is tested before the first step and again after the last: one second allows 60
  // steps and 61 tests, and zero seconds a single test without a step.
  for (int frames_left = FramesIn(seconds); !condition(); --frames_left) {
    if (frames_left <= 0) throw Failure("waited in vain for " + std::string(what));
    Step();
  }
}

Node& Driver::Until(std::string_view path, double seconds) {
  Until([&] { return Find(path) != nullptr; }, seconds, path);
  // No frame has run since the condition held, so the node is still there to get.
  return Get(path);
}

Node* Driver::Find(std::string_view path) const { return FindVisible(path); }

Node* Driver::FindLit(std::string_view path) const {
  Node* node = Find(path);
  const Button* button = node ? node->Get<Button>() : nullptr;
  // Only a button on the node itself counts; a label or container without one is returned as it
  // is.
  return button && !button->interactable() ? nullptr : node;
}

Node& Driver::Get(std::string_view path) const {
  Node* node = Find(path);
  if (!node) throw Failure("no visible node " + std::string(path));
  return *node;
}

std::string Driver::TextOf(std::string_view path) const {
  const Text* text = FirstText(Get(path));
  if (!text) throw Failure("no text on " + std::string(path));
  return text->text();
}

std::optional<Vec2> Driver::PointOn(const Node& node) {
  if (!node.rect()) return std::nullopt;
  const Rect bounds = node.rect()->ScreenBounds();
  // One share serves both axes, so the points lie on a diagonal. On a node of 200 by 100 they are
  // (100, 50), (50, 25), (150, 75), (6, 3) and (194, 97) from its corner.
  for (const float share : kAimShares) {
    const Vec2 point{bounds.x + bounds.width * share, bounds.y + bounds.height * share};
    if (Reaches(point, node)) return point;
  }
  return std::nullopt;
}

Vec2 Driver::Aim(std::string_view path) {
  const Ref<Node> node = &Get(path);
  if (!node->rect()) throw Failure(std::string(path) + " has no rectangle");
  // Goes outwards from the parent, so with nested scroll views the inner one is moved first.
  for (const Node* above = node->parent(); above; above = above->parent()) {
    if (ScrollView* scroll = above->Get<ScrollView>()) scroll->Reveal(*node->rect());
  }
  // Looked for only after the scrolling, which may have moved the node.
  if (const std::optional<Vec2> point = PointOn(*node)) return *point;
  const Rect bounds = node->rect()->ScreenBounds();
  // From here on only the failure's wording is at stake: the first of the same points that hits
  // anything names the cover.
  const Node* cover = nullptr;
  for (const float share : kAimShares) {
    cover = Canvas::NodeAt({bounds.x + bounds.width * share, bounds.y + bounds.height * share});
    if (cover) break;
  }
  throw Failure(std::string(path) +
                (cover ? " is covered by " + cover->Path() + " (" + cover->Origin() + ")" : " takes no taps"));
}

void Driver::PressAt(Vec2 point, double seconds) {
  Input::Post({.kind = Kind::PointerDown, .position = point});
  // At least one frame passes between press and release, even for Tap, which asks for zero
  // seconds.
  Step(std::max(FramesIn(seconds), 1));
  Input::Post({.kind = Kind::PointerUp, .position = point});
  Step();
}

void Driver::DragFrom(Vec2 from, Vec2 distance) {
  // The distance is in canvas units and the start in pixels: at a scale of 2, 100 units are 200
  // pixels.
  const Vec2 to = from + distance * Screen::Get().CanvasScale();
  Input::Post({.kind = Kind::PointerDown, .position = from});
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // One move a frame in twelve equal parts: a drag of 240 pixels stands at 60 after the third
    // and exactly at its end after the twelfth, where it is released.
    Input::Post(
        {.kind = Kind::PointerMove, .position = from + (to - from) * (static_cast<float>(frame) / kDragFrames)});
    Step();
  }
  Input::Post({.kind = Kind::PointerUp, .position = to});
  Step();
}

void Driver::Type(std::string_view text) {
  if (!TextInput::Focused()) throw Failure("no text input is being edited");
  Input::Post({.kind = Kind::Text, .text = std::string(text)});
  Step();
}

void Driver::Press(InputKey key) {
  Input::Post({.kind = Kind::Key, .key = key});
  Step();
}

void Driver::Open(std::string_view name) {
  // The game's own popups come first; only a false answer leads to the separate canvas, whose high
  // order puts it over canvases of a lower one.
  if (!open_popup(name)) {
    Node* layer = Node::Create("Opened");
    layer->Add<Canvas>()->sort_order = kOpenedCanvasOrder;
    Node* opened = Instantiate(name, layer);
    // A piece of the world belongs behind the canvases.
    if (opened && opened->GetBelow<Camera>()) opened->SetParent(nullptr);
  }
  Step();
}

DrawList& Driver::Draw() {
  // Pictures are complete, and the same in every run.
  engine::DrawCompleteFrame(draw_list_);
  // A fault met while drawing throws here, so Shot writes no file for such a frame.
  FailOnFaults();
  return draw_list_;
}

engine::Bitmap Driver::Picture() { return renderer_.Render(Draw()); }

void Driver::Shot(const std::filesystem::path& file) {
  if (!Picture().SavePng(file)) throw Failure("cannot write " + file.string());
}

std::string Driver::Tree() const { return DescribeVisibleNodes(); }

std::vector<std::string> Driver::TakeFaults() {
  const std::lock_guard lock(faults_mutex_);
  // Empties the list, so each fault is reported once.
  return std::exchange(faults_, {});
}

void Driver::FailOnFaults() {
  if (const std::vector<std::string> faults = TakeFaults(); !faults.empty()) throw Failure(Join(faults, "\n"));
}

void Driver::Record(LogLevel level, std::string_view message) {
  // A fault is only stored, as this is called from within logging; FailOnFaults throws it later
  // from the driver's own code. Errors are printed even without verbose.
  if (level == LogLevel::Fault) {
    const std::lock_guard lock(faults_mutex_);
    faults_.emplace_back(message);
  } else if (options_.verbose || level == LogLevel::Error) {
    std::cerr << message << '\n';
  }
}

}  // namespace drive
