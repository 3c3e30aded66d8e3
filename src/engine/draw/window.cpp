/*
 * Opens an SDL window, turns SDL's events into input events and shows draw lists in one of two
 * ways. The constructor chooses the way for good: with a renderer, the atlas pages become textures
 * and the batches are drawn as triangles; without one, renderer_ stays null and the list is
 * painted on the processor into the window's surface. Either way, a list of another size than the
 * window is scaled to fill it. After each picture Show notes the time and the scene, by which
 * Translate later tells which scene a press was aimed at.
 */
#include "engine/draw/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <future>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw/compose.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// In window units rather than pixels: where a unit is two pixels across, the smallest window is
// 960 by 540 pixels.
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

// Hands the pointer back so that it can wrap a call in an initialiser. It must wrap the SDL call
// directly, as SDL_GetError tells only of the latest failure.
template <class T>
T* Checked(T* made) {
  if (!made) throw std::runtime_error(std::string("Cannot draw to a window: ") + SDL_GetError());
  return made;
}

// Returns null when either the video subsystem or the window fails, so that the caller's Checked
// reports both. The hints are set first because SDL looks some of them up while it makes the
// window.
SDL_Window* OpenWindow(const std::string& title, int width, int height) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // With high DPI allowed the window may have more pixels than units, which is why event positions
  // go through ToPixels.
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The first binding that fits wins. Ctrl+C gives Copy, while C alone passes over its binding and
// ends as Other; None tells Translate to drop the event.
InputKey KeyOf(const SDL_KeyboardEvent& event) {
  struct Binding {
    SDL_Keycode code;
    InputKey key;
    bool with_control = false;
  };
  static constexpr Binding kBindings[] = {
      {SDLK_ESCAPE, InputKey::Back},    {SDLK_AC_BACK, InputKey::Back},        {SDLK_RETURN, InputKey::Enter},
      {SDLK_KP_ENTER, InputKey::Enter}, {SDLK_BACKSPACE, InputKey::Backspace}, {SDLK_DELETE, InputKey::Delete},
      {SDLK_LEFT, InputKey::Left},      {SDLK_RIGHT, InputKey::Right},         {SDLK_HOME, InputKey::Home},
      {SDLK_END, InputKey::End},        {SDLK_c, InputKey::Copy, true},        {SDLK_x, InputKey::Cut, true},
      {SDLK_v, InputKey::Paste, true}};
  const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
  for (const Binding& binding : kBindings) {
    if (binding.code != event.keysym.sym || (binding.with_control && !control)) continue;
    // A held Escape must not close one popup after another.
    return binding.key == InputKey::Back && event.repeat ? InputKey::None : binding.key;
  }
  return InputKey::Other;
}

}  // namespace

// The window, its pixel size and the display's DPI are settled before `meanwhile` starts, and the
// renderer is then made on this thread beside it. If that throws, the future's destructor still
// waits for the other thread, as std::async's futures do.
Window::Window(const std::string& title, int width, int height, const std::function<void(Vec2)>& meanwhile)
    : window_(Checked(OpenWindow(title, width, height)), SDL_DestroyWindow),
      renderer_(nullptr, SDL_DestroyRenderer),
      reduced_page_(nullptr, SDL_DestroyTexture),
      reduced_surface_(nullptr, SDL_FreeSurface) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  // SDL 2 begins with text input on where there is no on-screen keyboard, and would send text
  // events from the start.
  SDL_StopTextInput();
  int pixels_across = width, pixels_down = height;
  SDL_GetWindowSizeInPixels(window_.get(), &pixels_across, &pixels_down);
  // When SDL does not know the DPI, Screen keeps the value it had. Writing it before the other
  // thread starts keeps that thread's reads from racing with this.
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
    Screen::Get().dpi = dpi;
  }
  // Waits for `meanwhile` however this ends.
  std::future<void> other_work =
      meanwhile ? std::async(std::launch::async, meanwhile,
                             Vec2{static_cast<float>(pixels_across), static_cast<float>(pixels_down)})
                : std::future<void>();
  // The first test spares loading a driver at all; the second can only be made by asking a
  // renderer that exists, which is then let go again.
  if (HasGraphicsDevice()) renderer_.reset(Checked(SDL_CreateRenderer(window_.get(), -1, 0)));
  if (renderer_ && DrawsInSoftware()) renderer_.reset();
  if (!renderer_) {
    // SDL would show the window's pixels through a renderer of its own, which is the driver left out here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Asked for now so that a window without a surface fails here and not at the first frame. The
    // hint has to come before it, since SDL reads it when it first makes the surface.
    Checked(SDL_GetWindowSurface(window_.get()));
  } else {
    // Every frame draws from the first page, and making one takes a while.
    pages_.push_back(NewPage());
    PrepareBlends();
  }
  // Without `meanwhile` the future has no state, and get() must not be called on it. Otherwise
  // this waits, and throws here what the other thread threw.
  if (other_work.valid()) other_work.get();
}

// The order matters: SDL destroys a renderer's textures along with it, so the owners of the
// textures must let go first. The renderer goes before its window, and both before the video
// subsystem, which the members' own destructors would come too late for.
Window::~Window() {
  reduced_page_.reset();
  reduced_surface_.reset();
  pages_.clear();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// An SDL event adds one input event or none: a right click or a repeated Escape leaves no trace,
// and a request to quit only sets close_requested_.
std::vector<InputEvent> Window::Poll() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  return events;
}

bool Window::focused() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) != 0; }

// A hidden window counts too, as no picture in it can be seen.
bool Window::minimised() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// The size stays 1 by 1 if SDL cannot tell it, so that callers do not divide by zero.
Vec2 Window::PixelSize() const {
  int width = 1, height = 1;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_MOUSEMOTION:
      // Kept because wheel events below are placed where the pointer was last seen.
      pointer_ = ToPixels(event.motion.x, event.motion.y);
      events.push_back({.kind = Kind::PointerMove, .position = pointer_});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      pointer_ = ToPixels(event.button.x, event.button.y);
      // The time stamp, not the moment of polling, decides the scene: a press may have waited in
      // the queue while a new picture came up.
      events.push_back({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                        .position = pointer_,
                        .scene = SceneShownAt(event.button.timestamp)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      events.push_back({.kind = event.type == SDL_FINGERDOWN ? Kind::TouchDown : Kind::TouchUp,
                        .finger = static_cast<int64_t>(event.tfinger.fingerId)});
      break;
    case SDL_MOUSEWHEEL:
      // preciseY keeps the fractions of a notch that touchpads and fine wheels send.
      events.push_back({.kind = Kind::Wheel, .position = pointer_, .wheel = event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
      if (const InputKey key = KeyOf(event.key); key != InputKey::None)
        events.push_back({.kind = Kind::Key, .key = key});
      break;
    case SDL_TEXTINPUT:
      events.push_back({.kind = Kind::Text, .text = event.text.text});
      break;
    case SDL_TEXTEDITING:
      events.push_back({.kind = Kind::Composition, .text = event.edit.text});
      break;
  }
}

// Scales window units to pixels by the ratio of the widths, used for both axes. In a window 1000
// units and 2000 pixels wide, (300, 100) becomes (600, 200).
Vec2 Window::ToPixels(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  const float density = PixelSize().x / width;
  return {x * density, y * density};
}

// An X server drives a graphics card through its direct rendering extensions; without them the OpenGL driver can only
// fill pixels on the processor, and loading it would cost memory for nothing.
bool Window::HasGraphicsDevice() const {
  const char* video = SDL_GetCurrentVideoDriver();
  if (!video || std::string_view(video) != "x11") return true;
  // SDL has the X library loaded already.
  void* library = SDL_LoadObject("libX11.so.6");
  // Whatever keeps the question from being answered counts as a device being there, so that the
  // renderer is still tried.
  if (!library) return true;
  using OpenDisplay = void* (*)(const char*);
  using CloseDisplay = int (*)(void*);
  using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
  const auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(library, "XOpenDisplay"));
  const auto close = reinterpret_cast<CloseDisplay>(SDL_LoadFunction(library, "XCloseDisplay"));
  const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(library, "XQueryExtension"));
  // Opens a connection of its own to the default display, only when all three functions were
  // found.
  void* display = open && close && query ? open(nullptr) : nullptr;
  // Without a display this starts true, so the loop below never calls `query`, which may be null
  // then.
  bool direct = !display;
  for (const char* extension : {"DRI3", "DRI2"}) {
    int opcode = 0, event = 0, error = 0;
    direct = direct || query(display, extension, &opcode, &event, &error) != 0;
  }
  // The connection must be closed before the library is let go, as `close` is code inside it.
  if (display) close(display);
  SDL_UnloadObject(library);
  return direct;
}

bool Window::DrawsInSoftware() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  // Only OpenGL drivers are asked further; any other that does not carry the software flag is
  // taken to use a graphics card.
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  // The renderer's context is current, so the driver can say what it is.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kRendererName) : nullptr;
  if (!name) return false;
  const std::string_view driver(reinterpret_cast<const char*>(name));
  // Looks for a part of the name, since drivers add details such as versions around it.
  return std::ranges::any_of(std::array<std::string_view, 4>{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"},
                             [&](std::string_view software) { return driver.find(software) != driver.npos; });
}

// Only one earlier scene is remembered, so Poll has to run between two calls: a press left waiting
// over both would be given to the wrong scene.
void Window::Show(DrawList& list, int scene) {
  Draw(list);
  if (renderer_) {
    SDL_RenderPresent(renderer_.get());
  } else {
    SDL_UpdateWindowSurface(window_.get());
  }
  // SDL stamps an event when it takes it from the system, so what happened before the picture appeared is taken now,
  // and only what comes later is taken as aimed at this picture.
  SDL_PumpEvents();
  scene_before_ = std::exchange(shown_scene_, scene);
  // A press stamped in this very millisecond may have been taken by the pump above, so the picture
  // counts from the next one. Shown at 5000, a press stamped 5000 belongs to the scene before and
  // one stamped 5001 to this one.
  shown_at_ = SDL_GetTicks() + 1;
}

// 1 means that as many pixels were filled as the list has: 1,843,200 of them for a list of 1280 by
// 720 give 2. Without a renderer the count rests on what the last painting repainted, so another
// list would give a wrong figure.
double Window::ScreensFilled(const DrawList& list) const {
  const double filled = renderer_ ? PixelsFilled(list) : PixelsFilled(list, software_.repainted());
  return filled / (static_cast<double>(list.size().x) * list.size().y);
}

// The picture has the window's size, not the list's, as it is read after scaling. When the pixels
// cannot be read, an empty bitmap comes back.
Bitmap Window::Picture(DrawList& list) {
  Draw(list);
  if (!renderer_) {
    // What the window's own pixels hold, read back as SDL reads them.
    SDL_Surface* surface = Checked(SDL_GetWindowSurface(window_.get()));
    Bitmap picture(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                          surface->w * static_cast<int>(sizeof(Pixel))) != 0) {
      return {};
    }
    return picture;
  }
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  Bitmap picture(width, height);
  // DrawBatches leaves the last batch's clip set when it draws straight to the window.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           width * static_cast<int>(sizeof(Pixel))) != 0) {
    return {};
  }
  return picture;
}

void Window::Draw(DrawList& list) {
  if (renderer_) {
    DrawBatches(list);
  } else {
    DrawOnSurface(list);
  }
}

// SDL's own software renderer crashes on large triangles from a texture the size of an atlas page, and an OpenGL
// driver that fills pixels on the processor costs several times what painting them here does.
void Window::DrawOnSurface(DrawList& list) {
  // The window makes its surface again when its size has changed.
  SDL_Surface* window = Checked(SDL_GetWindowSurface(window_.get()));
  const int width = static_cast<int>(list.size().x), height = static_cast<int>(list.size().y);
  if (width == window->w && height == window->h) {
    reduced_surface_.reset();
    return PaintOnSurface(list, window);
  }
  // The direct way needs one of two 32-bit formats and a window at least as large as the list in
  // both directions; anything else goes through a reduced surface below.
  const Uint32 format = window->format->format;
  if ((format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && width <= window->w &&
      height <= window->h) {
    // Scaled up straight into the window's own pixels by the thread that painted each band, as soon as it is done.
    // The rows of the window between the last row of one band and the first of the next are made by whichever of
    // the two threads finishes second.
    reduced_surface_.reset();
    scale_up_.Prepare(width, height, window->w, window->h);
    auto* const pixels = static_cast<uint8_t*>(window->pixels);
    // `rows` are rows of the window, from the first up to but not including the last, so the
    // output starts that many pitches down.
    const auto scale = [&](std::array<int, 2> rows) {
      scale_up_.Rows(painted_, rows[0], rows[1], pixels + static_cast<ptrdiff_t>(rows[0]) * window->pitch,
                     window->pitch);
    };
    // One count for each edge between rows, from 0 to height. Atomics cannot be moved, so the
    // vector is replaced whole instead of resized.
    if (std::ssize(bands_met_) != height + 1) bands_met_ = std::vector<std::atomic<uint8_t>>(height + 1);
    for (std::atomic<uint8_t>& met : bands_met_) met.store(0, std::memory_order_relaxed);
    // fetch_add returns the count before it, so the thread that gets 1 is the second to finish.
    // For bands 0 to 64 and 64 to 128 it scales the seam from rows 63 and 64. The top and bottom
    // edges have one band only and are left out. The acquire and release order lets the second
    // thread see the pixels that the first one wrote.
    const auto met = [&](int row) {
      if (row > 0 && row < height && bands_met_[row].fetch_add(1, std::memory_order_acq_rel) == 1) {
        scale(scale_up_.Within(row - 1, row + 1));
      }
    };
    software_.RenderInto(painted_, list, OffscreenRenderer::Filtering::Quick,
                         [&](const PixelRows& picture, const Bitmap* over, int top, int bottom) {
                           // What lies over the world goes in first, because both the scaling and
                           // the neighbour's seam read the finished rows; for the same reason the
                           // edges are marked as met last.
                           if (over) software_.LayOverRows(picture, top, bottom);
                           scale(scale_up_.Within(top, bottom));
                           met(top);
                           met(bottom);
                         });
    return;
  }
  SDL_Surface* reduced = ReducedSurface(list.size(), *window);
  PaintOnSurface(list, reduced);
  // SDL's linear stretch takes 32-bit pixels only. Both stretches want the same format on each
  // side, which ReducedSurface sees to.
  if (window->format->BytesPerPixel == 4) {
    SDL_SoftStretchLinear(reduced, nullptr, window, nullptr);
  } else {
    SDL_SoftStretch(reduced, nullptr, window, nullptr);
  }
}

SDL_Surface* Window::ReducedSurface(Vec2 size, const SDL_Surface& window) {
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  if (width == window.w && height == window.h) {
    reduced_surface_.reset();
    return nullptr;
  }
  const SDL_Surface* kept = reduced_surface_.get();
  // The surface is kept from frame to frame and made again only when the list's size or the
  // window's format changes.
  if (!kept || kept->w != width || kept->h != height || kept->format->format != window.format->format) {
    reduced_surface_.reset(
        Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, window.format->BitsPerPixel, window.format->format)));
  }
  return reduced_surface_.get();
}

void Window::PaintOnSurface(DrawList& list, SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  const bool usual = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  // Each band is laid together and shown by the thread that painted it: in the usual window's own pixels, where the
  // world is painted and then given their order in place, else copied from a picture of its own.
  if (usual && surface->pitch % static_cast<int>(sizeof(Pixel)) == 0 && surface->w == static_cast<int>(list.size().x) &&
      surface->h == static_cast<int>(list.size().y)) {
    // Nothing is painted apart from the window here, so the separate picture gives its memory
    // back.
    painted_ = {};
    // The view steps from row to row in whole pixels, which is why the pitch had to be a multiple
    // of a pixel's size.
    const PixelRows own(static_cast<Pixel*>(surface->pixels), surface->w, surface->h,
                        surface->pitch / static_cast<int>(sizeof(Pixel)));
    software_.RenderOnto(own, list, [&](const PixelRows& picture, const Bitmap* over, int top, int bottom) {
      for (int y = top; y < bottom; ++y) {
        Pixel* row = &picture.At(0, y);
        // `shown` is the same memory as `row`: the pixels are read in one order and written back
        // in the other, so each must be read before it is overwritten.
        auto* shown = reinterpret_cast<uint32_t*>(row);
        if (!over) {
          SwapRedAndBlue(row, picture.width, shown);
          continue;
        }
        // Where nothing lies over the world, it is shown as it is.
        software_.repainted().RowRuns(y, picture.width, [&](int left, int right, bool clear) {
          clear ? SwapRedAndBlue(row + left, right - left, shown + left)
                : LayOverSwapped(row + left, &over->At(left, y), right - left, shown + left);
        });
      }
    });
    return;
  }
  software_.RenderInto(
      painted_, list, OffscreenRenderer::Filtering::Quick,
      [&](const PixelRows& picture, const Bitmap* over, int top, int bottom) {
        const int width = std::min(surface->w, picture.width);
        // Cuts the band off at the surface's end: with 700 rows, a band from 680 to 720 copies 20,
        // and one from 720 on gives none or fewer and is skipped.
        const int rows = std::min(surface->h, bottom) - top;
        if (width <= 0 || rows <= 0) return;
        auto* to = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(top) * surface->pitch;
        if (usual) {
          for (int row = 0; row < rows; ++row) {
            auto* pixels = reinterpret_cast<uint32_t*>(to + row * surface->pitch);
            const Pixel* below = &picture.At(0, top + row);
            if (!over) {
              SwapRedAndBlue(below, width, pixels);
              continue;
            }
            software_.repainted().RowRuns(top + row, width, [&](int left, int right, bool clear) {
              clear ? SwapRedAndBlue(below + left, right - left, pixels + left)
                    : LayOverSwapped(below + left, &over->At(left, top + row), right - left, pixels + left);
            });
          }
          return;
        }
        // Bands are painted on several threads, so each has its own row to lay together in, which
        // keeps its memory from band to band.
        thread_local std::vector<Pixel> laid;
        for (int row = 0; row < rows; ++row) {
          const Pixel* below = &picture.At(0, top + row);
          if (over) {
            laid.resize(width);
            LayOver(below, &over->At(0, top + row), width, laid.data());
            below = laid.data();
          }
          SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, below, width * static_cast<int>(sizeof(Pixel)), format,
                            to + row * surface->pitch, surface->pitch);
        }
      });
}

// Pages come first, as the batches and uploads refer to them by number. With no reduced page the
// target is null, which is the window itself.
void Window::DrawBatches(DrawList& list) {
  UpdatePages(list.atlas());
  SDL_Renderer* renderer = renderer_.get();
  SDL_Texture* reduced = ReducedPage(list.size());
  SDL_SetRenderTarget(renderer, reduced);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);

  const std::vector<DrawList::Batch>& batches = list.batches();
  for (size_t i = 0; i < batches.size(); ++i) {
    const DrawList::Batch& batch = batches[i];
    // A batch's vertices run up to the first of the next batch, and the last one's to the end of
    // the list: starts at 0 and 400 among 1000 vertices give 400 and 600.
    const size_t end = i + 1 < batches.size() ? batches[i + 1].first_vertex : list.vertices().size();
    const DrawList::Vertex& first = list.vertices()[batch.first_vertex];
    const SDL_Rect clip{static_cast<int>(batch.clip.x), static_cast<int>(batch.clip.y),
                        static_cast<int>(batch.clip.width), static_cast<int>(batch.clip.height)};
    if (SDL_RectEmpty(&clip)) continue;
    SDL_Texture* page = pages_[batch.page].get();
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetTextureBlendMode(page, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // The pointers begin at the batch's first vertex, so its indices count from there and not from
    // the start of the list. Position, colour and texture place lie interleaved, each one vertex
    // apart from the next.
    SDL_RenderGeometryRaw(renderer, page, &first.position.x, sizeof first,
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof first, &first.uv.x, sizeof first,
                          static_cast<int>(end) - batch.first_vertex, &list.indices()[batch.first_index],
                          batch.index_count, sizeof(int));
  }
  if (!reduced) return;
  // The window must be the target again before anyone asks for the output size: with a texture as
  // target SDL gives the texture's size, and PixelSize, ToPixels and the next ReducedPage would go
  // by that.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, reduced, nullptr, nullptr);
}

SDL_Texture* Window::ReducedPage(Vec2 size) {
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  int across = 0, down = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &across, &down);
  // Null as well where the driver cannot draw into a texture.
  if ((width == across && height == down) || !SDL_RenderTargetSupported(renderer_.get())) {
    reduced_page_.reset();
    return nullptr;
  }
  // These stay 0 without a page, so the first call makes one.
  int kept_width = 0, kept_height = 0;
  if (reduced_page_) SDL_QueryTexture(reduced_page_.get(), nullptr, nullptr, &kept_width, &kept_height);
  if (kept_width != width || kept_height != height) {
    // Let go first, since the new texture is made before the reset below frees the old one, and
    // both would be held at once.
    reduced_page_.reset();
    reduced_page_.reset(
        Checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height)));
    // The finished picture replaces what is in the window instead of being blended with it.
    SDL_SetTextureBlendMode(reduced_page_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(reduced_page_.get(), SDL_ScaleModeLinear);
  }
  return reduced_page_.get();
}

void Window::UpdatePages(Atlas& atlas) {
  while (std::ssize(pages_) > atlas.page_count()) pages_.pop_back();
  while (std::ssize(pages_) < atlas.page_count()) pages_.push_back(NewPage());
  // An upload covers only its own rectangle of the page. Its rows lie end to end in the bitmap, so
  // the pitch is its width in bytes.
  for (const Atlas::Upload& upload : atlas.TakeUploads()) {
    const SDL_Rect area{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
    SDL_UpdateTexture(pages_[upload.page].get(), &area, upload.bitmap.pixels.data(), area.w * sizeof(Pixel));
  }
}

// The graphics driver readies itself for each way of blending on first use, which would hold up the first frame. A
// transparent triangle, cleared away before that frame, has it done while the frame is still being made.
void Window::PrepareBlends() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Texture* page = pages_.front().get();
  // Zero alpha lets both ways of blending run without changing a pixel.
  constexpr SDL_Color kClear{255, 255, 255, 0};
  const SDL_Vertex triangle[] = {{{0, 0}, kClear, {0, 0}}, {{4, 0}, kClear, {0, 0}}, {{0, 4}, kClear, {0, 0}}};
  const SDL_Rect clip{0, 0, 4, 4};
  SDL_RenderSetClipRect(renderer, &clip);
  for (const SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
    SDL_SetTextureBlendMode(page, blend);
    SDL_RenderGeometry(renderer, page, triangle, std::size(triangle), nullptr, 0);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // SDL gathers draw calls and sends them later; without the flush the driver would get these only
  // with the first frame.
  SDL_RenderFlush(renderer);
}

// RGBA32 means red, green, blue and alpha in that order in memory on any processor, so uploads
// need no conversion.
Window::Owned<SDL_Texture> Window::NewPage() {
  return {Checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    Atlas::kPageWidth, Atlas::kPageHeight)),
          SDL_DestroyTexture};
}

}  // namespace engine
