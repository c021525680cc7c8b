/*
 * Hooks into the loop's render event and draws each frame from one shared list. Collect works out
 * what the cameras show, then lets renderers and world canvases fill the list; DrawFrame passes
 * that list to every camera, adds the remaining canvases, takes a requested screenshot and
 * presents.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_index.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_render_pass.h"

namespace engine {

FrameRenderer::FrameRenderer(Loop& loop, Renderer& renderer)
    : _loop(loop), _renderer(renderer), _canvases(std::make_unique<CanvasRenderPass>()) {
  // The handler captures this, so the destructor has to remove it.
  _handle = _loop.RenderEvent.Add([this] {
    if (_drawing) DrawFrame();
  });
  // Pictures are made for the renderer that shows them.
  SpriteLibrary::SetRenderer(&_renderer);
}

FrameRenderer::~FrameRenderer() {
  _loop.RenderEvent.Remove(_handle);
  // The library is cleared only if it still points at this renderer; another one set since then
  // stays.
  if (SpriteLibrary::renderer() == &_renderer) SpriteLibrary::SetRenderer(nullptr);
}

// One request is held at a time: a second call before the next frame replaces both path and
// callback.
void FrameRenderer::RequestScreenshot(std::string path, std::function<void(bool)> done) {
  _screenshotPath = std::move(path);
  _screenshotDone = std::move(done);
}

namespace {

// The world areas the cameras show, each with a margin for rounding to pixels; none without cameras.
// The targets are measured as the renderer draws into them.
std::optional<std::vector<Rect>> ShownAreas(const Renderer& renderer) {
  std::vector<Rect> shown;
  for (const Camera* camera : Camera::allCameras()) {
    const Texture* texture = camera->targetTexture().get();
    const Vector2 target = texture != nullptr
                               ? Vector2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                               : renderer.size();
    const OrthographicView view = camera->view();
    const Rect pixels = view.PixelRect(target);
    const Vector2 a = view.ScreenToWorldPoint({pixels.x - 2, pixels.y - 2}, target);
    const Vector2 b = view.ScreenToWorldPoint({pixels.xMax() + 2, pixels.yMax() + 2}, target);
    // Minimum and absolute difference give a proper rectangle whichever way the screen axes run
    // against the world's.
    shown.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
  }
  // An empty list would hide every quad, so having no cameras is reported as no list.
  if (shown.empty()) return std::nullopt;
  return shown;
}

}  // namespace

void FrameRenderer::Collect(DrawList& list, CanvasRenderPass& canvases, Renderer& renderer) {
  canvases.Prepare(renderer);
  list.Clear();
  // Nothing is drawn without a camera; then every quad stays, for whoever reads the list.
  std::optional<std::vector<Rect>> shown = ShownAreas(renderer);
  // Quads are tested as they are added, so the areas must be set before anything is submitted;
  // Clear does not reset them.
  list.SetShownAreas(shown);
  RendererIndex::Submit(list, renderer, shown);
  canvases.SubmitWorld(list, renderer);
}

void FrameRenderer::DrawFrame() {
  _renderer.BeginFrame();
  Collect(_list, *_canvases, _renderer);
  for (Camera* camera : Camera::allCameras()) {
    std::optional<Color> clear;
    // Stays empty for a camera with other clear flags.
    if (camera->clearFlags() == CameraClearFlags::SolidColor) clear = camera->backgroundColor();
    _renderer.Render(_list, camera->view(), clear, camera->targetTexture().get());
    _canvases->AfterCamera(*camera, _renderer);
  }
  _canvases->AfterCameras(_renderer);
  if (!_screenshotPath.empty()) {
    const bool written = _renderer.Screenshot(_screenshotPath);
    // Path and callback are both taken out before the call, so done may request another screenshot
    // for the next frame.
    _screenshotPath.clear();
    if (auto done = std::exchange(_screenshotDone, {})) done(written);
  }
  _renderer.Present();
}

}  // namespace engine
