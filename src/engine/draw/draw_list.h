#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/affine.h"
#include "engine/draw/atlas.h"
#include "engine/draw/sprite.h"
#include "engine/math.h"

enum class Blend : uint8_t { Normal, Additive };

// How a sprite is coloured.
struct SpritePaint {
  Color tint{1, 1, 1, 1};
  // Covers the sprite's shape with this colour, as far as its alpha says: a hit flash.
  Color flash{1, 1, 1, 0};
  Blend blend = Blend::Normal;
  bool grey = false;
};

// One frame's picture as batches of textured triangles. Coordinates are pixels from the top left corner, y down. A
// batch is one page, blend and clip; a draw joins an earlier batch of its kind when nothing drawn since overlaps it, so
// the picture is the same as if everything were drawn in the order it was added. Keep additive things together.
class DrawList {
 public:
  // The corners that get a picture's top left, top right, bottom right and bottom left.
  using Quad = std::array<Vec2, 4>;

  struct Vertex {
    Vec2 position;
    engine::Pixel color;
    Vec2 uv;
  };
  struct Batch {
    int page;
    Blend blend;
    Rect clip;
    int first_vertex;
    int first_index;
    int index_count;
    // Where, among the batch's indices, what lies over the world begins (see MarkOverlay); index_count if nothing.
    int overlay_index = 0;
  };
  // What lies over the world and was drawn before index `index` of batch `batch` (counted among the batch's
  // indices) is hidden inside `rect`, by an opaque draw that starts there (see AddOccluder).
  struct Cover {
    Rect rect;
    int batch;
    int index;
  };

  // Empties the list for a frame of this many pixels.
  void Begin(Vec2 size);
  Vec2 size() const { return size_; }

  // `rect` is in the coordinates that `transform` turns into pixels; its x and y are the picture's top left corner.
  void AddSprite(Sprite sprite, const Affine& transform, const Rect& rect, const SpritePaint& paint = {});
  // `part` is the piece of the picture to show, in fractions of it from its top left corner.
  void AddSprite(Sprite sprite, const Quad& corners, const SpritePaint& paint = {}, const Rect& part = {0, 0, 1, 1});
  // Only `piece` of the picture, in fractions of it, where it lies on the quad that the whole picture covers.
  void AddSpritePiece(Sprite sprite, const Quad& whole, const Rect& piece, const SpritePaint& paint = {});

  // Plain colour, blended from corner to corner.
  void AddQuad(const Quad& corners, const std::array<Color, 4>& colors, Blend blend = Blend::Normal);
  void AddRect(const Rect& rect, const Color& top, const Color& bottom);
  // A convex polygon of one colour.
  void AddPolygon(std::span<const Vec2> points, const Color& color, Blend blend = Blend::Normal);

  // Says that everything drawn so far that lies inside the rectangle is hidden by the draw just made, which must be
  // opaque there. Such draws are left out; over the world, a renderer that keeps it may leave out their pixels.
  void AddOccluder(const Rect& rect);

  // Names the part of the picture that what is drawn from now on belongs to, until the next call or frame, so that
  // the pixels of a frame can be counted by layer (see FillByLayer).
  void SetLayer(std::string_view name);
  // Says that what is drawn from now on, until the frame ends, lies over the world: the vignette and the interface,
  // which change little from one frame to the next, so that a renderer may keep them apart. Later calls change
  // nothing.
  void MarkOverlay();

  // Clips nest: only what lies inside all of them is drawn.
  void PushClip(const Rect& rect);
  void PopClip() { clips_.pop_back(); }
  bool IsVisible(const Rect& bounds) const;

  // For painters that bring their own geometry.
  engine::Atlas& atlas() { return atlas_; }
  // While the size asked for is being rasterised, another size of the same drawing, or an empty region. A trimmed
  // region holds only the part of the picture that is not clear (see Region::part).
  engine::Atlas::Region SpriteRegion(Sprite sprite, float longest_side, engine::Atlas::Kind kind, bool trimmed = false);
  // `part` of the picture on the corners, or where it lies on the corners that the whole covers when `in_place`.
  void AddSpriteOn(Sprite sprite, const Quad& corners, const SpritePaint& paint, const Rect& part, bool in_place);
  void AddTextured(int page, const Quad& corners, const Rect& uv, engine::Pixel color, Blend blend = Blend::Normal);
  // The piece `part` of the quad, in fractions of it from its first corner, placed as in the whole quad and showing
  // `uv`.
  void AddPiece(int page, const Quad& corners, const Rect& part, const Rect& uv, engine::Pixel color,
                Blend blend = Blend::Normal);
  void AddMesh(int page, std::span<const Vertex> vertices, std::span<const int> indices, Blend blend = Blend::Normal);
  static Quad Corners(const Affine& transform, const Rect& rect);
  static engine::Pixel Pack(const Color& color);

  // For renderers. A batch's indices count from its first vertex, and its vertices end where the next batch's begin.
  // The first of these calls after a change gathers the batches, so it belongs on one thread.
  const std::vector<Vertex>& vertices() const { return Assembled().vertices; }
  const std::vector<int>& indices() const { return Assembled().indices; }
  const std::vector<Batch>& batches() const { return Assembled().batches; }
  // In the order of the batches and their indices.
  const std::vector<Cover>& covers() const { return Assembled().covers; }

  // A draw that is shown, for counting: its layer, its sprite if it is one, its clip, and its triangles, whose
  // indices count from its first vertex.
  struct Shown {
    std::string_view layer;
    const engine::SpriteSource* source;
    Rect clip;
    std::span<const Vertex> vertices;
    std::span<const int> indices;
    // Whether it lies over the world (see MarkOverlay).
    bool over = false;
  };
  // In the order they were added.
  std::vector<Shown> ShownDraws() const;

 private:
  // Plain colour comes from a white spot that every page has, so it fits a batch of any page.
  static constexpr int kAnyPage = -1;

  struct Open {
    int page;
    Blend blend;
    Rect clip;
    // Holds everything the batch draws.
    Rect bounds;
    int vertex_count;
    int index_count;
  };
  // One draw into a batch. Its indices count from its first vertex.
  struct Run {
    int batch;
    int first_vertex;
    int first_index;
    int vertex_count;
    int index_count;
    // Where it draws, clipped.
    Rect bounds;
    int layer;
    const engine::SpriteSource* source;
  };
  struct Occluder {
    Rect rect;
    // It hides only the runs before this one.
    int first_run_after;
  };
  struct Output {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Cover> covers;
  };

  // The batch that a draw covering `bounds` (before clipping) goes into, where it draws, and the number that its
  // indices start from, for a draw of this many vertices and indices that is added at the end.
  int AddRun(int page, Blend blend, const Rect& bounds, size_t vertex_count, size_t index_count);
  bool Hidden(int run) const;
  const Output& Assembled() const;

  engine::Atlas atlas_;
  Vec2 size_{0, 0};
  std::vector<Rect> clips_;
  // Kept from frame to frame; the first is that of what no layer was named for.
  std::vector<std::string> layer_names_{""};
  int layer_ = 0;
  // The first run that lies over the world, or -1.
  int overlay_run_ = -1;
  const engine::SpriteSource* source_ = nullptr;
  // This frame's batches, and its draws in the order they came.
  std::vector<Open> open_;
  std::vector<Run> runs_;
  std::vector<Occluder> occluders_;
  // Every occluder over the world, however small, for renderers that keep what lies over the world.
  std::vector<Occluder> covering_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  // The draws gathered by batch.
  mutable Output output_;
  mutable std::vector<std::array<int, 2>> filled_;
  mutable std::vector<int> shown_batch_;
  mutable bool assembled_ = true;
};

// The piece of a rectangle that `part` gives in fractions of it.
inline Rect PartOf(const Rect& whole, const Rect& part) {
  return {whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
          part.height * whole.height};
}
