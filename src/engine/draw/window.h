#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/offscreen_renderer.h"
#include "engine/draw/scale_up.h"
#include "engine/input/input_event.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

// The resizable desktop window: shows draw lists and collects what the player does.
class Window {
 public:
  // Throws when there is no display. Starting the renderer takes a good part of a launch, so `meanwhile` runs on
  // another thread in the mean time, with the window's size in pixels; what it throws comes out here.
  Window(const std::string& title, int width, int height, const std::function<void(Vec2)>& meanwhile = {});
  Window(const Window&) = delete;
  ~Window();

  // Takes the waiting events; the state below follows them.
  std::vector<InputEvent> Poll();
  bool close_requested() const { return close_requested_; }
  bool focused() const;
  bool minimised() const;
  Vec2 PixelSize() const;

  // `scene` is the number of the scene drawn in the list, which the presses made while it is shown are aimed at.
  void Show(DrawList& list, int scene = 0);
  // Draws the list as Show would, and reads the picture back instead of showing it.
  Bitmap Picture(DrawList& list);
  // The pixels filled to show the list that was shown last, over the pixels of the screen.
  double ScreensFilled(const DrawList& list) const;

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
  // The scene on screen when an event of that time stamp happened.
  int SceneShownAt(uint32_t time_stamp) const { return time_stamp >= shown_at_ ? shown_scene_ : scene_before_; }
  Vec2 ToPixels(int x, int y) const;
  bool HasGraphicsDevice() const;
  // Whether the renderer fills its pixels on the processor: SDL's own, or an OpenGL driver without a graphics card.
  bool DrawsInSoftware() const;
  void Draw(DrawList& list);
  void DrawBatches(DrawList& list);
  // Paints the list here and copies it to the window's own pixels.
  void DrawOnSurface(DrawList& list);
  void PaintOnSurface(DrawList& list, SDL_Surface* surface);
  // Where a list of another size than the window is drawn before it is scaled to fill it; none when the sizes agree.
  SDL_Texture* ReducedPage(Vec2 size);
  SDL_Surface* ReducedSurface(Vec2 size, const SDL_Surface& window);
  void UpdatePages(Atlas& atlas);
  Owned<SDL_Texture> NewPage();
  void PrepareBlends();

  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  std::vector<Owned<SDL_Texture>> pages_;
  Owned<SDL_Texture> reduced_page_;
  Owned<SDL_Surface> reduced_surface_;
  // Without a renderer the window is painted here, which keeps pixel filling cheap and no graphics driver in memory.
  OffscreenRenderer software_;
  // The world's picture where the window's own pixels cannot hold it, from which it is copied or scaled up to them.
  Bitmap painted_;
  ScaleUp scale_up_;
  // For each row of the picture to be scaled up, how many of the two bands of rows that meet there are done.
  std::vector<std::atomic<uint8_t>> bands_met_;
  Vec2 pointer_{0, 0};
  bool close_requested_ = false;
  // From when the last picture counts as shown (in SDL's milliseconds), the scene in it, and that of the picture
  // before it.
  uint32_t shown_at_ = 0;
  int shown_scene_ = 0;
  int scene_before_ = 0;
};

}  // namespace engine
