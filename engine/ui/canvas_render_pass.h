// Draws the canvases into a frame: brings them up to date (CanvasUpdateRegistry), turns each
// canvas's graphics into as few draw calls as their textures, materials and clipping allow, and
// draws them: world canvases among the world's renderers by their sorting key, screen-camera
// canvases after their camera's world, overlays after every camera. The frame renderer owns one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/affine2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Material;
class Renderer;
class RectTransform;

class CanvasRenderPass {
 public:
  // After the frame began (the screen's size is current), before anything is drawn.
  void Prepare(Renderer& renderer);
  // World canvases join the world's draw list.
  void SubmitWorld(DrawList& list, Renderer& renderer);
  // Screen-camera canvases of this camera, over what it drew.
  void AfterCamera(const Camera& camera, Renderer& renderer);
  // Overlay canvases, over everything.
  void AfterCameras(Renderer& renderer);

  // Draw calls of the last frame's canvases, for tests and benchmarks.
  int lastBatchCount() const { return _lastBatchCount; }
  // Builds the draw list of one separately drawn canvas, in its world units.
  void BuildCanvas(Canvas& canvas, Renderer& renderer, DrawList& list, SortingKey key);

 private:
  struct State {
    Affine2D world;
    float alpha = 1;
    std::optional<Rect> clip;  // world units
  };
  struct Batch {
    std::shared_ptr<Geometry> geometry;
    std::shared_ptr<Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip;
  };

  void Visit(RectTransform& rect, const State& state, bool isUnitRoot, Canvas& unit, Renderer& renderer);
  void Emit(Graphic& graphic, const State& state, Renderer& renderer);
  void Flush(DrawList& list, SortingKey key);
  std::shared_ptr<Geometry> NewGeometry();
  State StartState(Canvas& canvas) const;

  std::vector<std::shared_ptr<Geometry>> _pool;
  std::vector<Batch> _batches;
  int _depth = 0;
  int _order = 0;
  int _lastBatchCount = 0;
  int _batchCount = 0;
  std::vector<Canvas*> _sorted;
};

}  // namespace engine
