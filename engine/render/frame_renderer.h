// Draws the loop's frames: after LateUpdate, every active renderer of the loaded scenes (and every
// world-space canvas) goes into one draw list, which every camera then draws; screen-camera canvases
// follow their camera, and overlay canvases come last.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/render/draw_list.h"

namespace engine {

class CanvasRenderPass;
class Loop;
class Renderer;

class FrameRenderer {
 public:
  // Both must outlive this.
  FrameRenderer(Loop& loop, Renderer& renderer);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  void DrawFrame();
  // While off, the loop's frames are neither laid out nor drawn: for a stepped run that lets time
  // pass with nobody looking and nothing tapped.
  void SetDrawing(bool drawing) { _drawing = drawing; }
  // What a frame draws into the list: every active renderer and world-space canvas, leaving out the
  // quads no camera shows.
  static void Collect(DrawList& list, CanvasRenderPass& canvases, Renderer& renderer);
  // Written at the end of the next frame drawn, before it is shown; done learns whether it worked.
  void RequestScreenshot(std::string path, std::function<void(bool)> done = {});

  Renderer& renderer() { return _renderer; }
  CanvasRenderPass& canvases() { return *_canvases; }

 private:
  Loop& _loop;
  Renderer& _renderer;
  EventHandle _handle;
  DrawList _list;
  std::unique_ptr<CanvasRenderPass> _canvases;
  std::string _screenshotPath;
  std::function<void(bool)> _screenshotDone;
  bool _drawing = true;
};

}  // namespace engine
