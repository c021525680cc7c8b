#include "engine/render/frame_renderer.h"

#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_render_pass.h"

namespace engine {

FrameRenderer::FrameRenderer(Loop& loop, Renderer& renderer)
    : _loop(loop), _renderer(renderer), _canvases(std::make_unique<CanvasRenderPass>()) {
  _handle = _loop.RenderEvent.Add([this] { DrawFrame(); });
  // Pictures are made for the renderer that shows them.
  SpriteLibrary::SetRenderer(&_renderer);
}

FrameRenderer::~FrameRenderer() {
  _loop.RenderEvent.Remove(_handle);
  if (SpriteLibrary::renderer() == &_renderer) SpriteLibrary::SetRenderer(nullptr);
}

void FrameRenderer::RequestScreenshot(std::string path, std::function<void(bool)> done) {
  _screenshotPath = std::move(path);
  _screenshotDone = std::move(done);
}

void FrameRenderer::DrawFrame() {
  _renderer.BeginFrame();
  _canvases->Prepare(_renderer);
  _list.Clear();
  for (RendererComponent* renderer : RendererComponent::ActiveRenderers()) renderer->Submit(_list, _renderer);
  _canvases->SubmitWorld(_list, _renderer);
  for (Camera* camera : Camera::allCameras()) {
    std::optional<Color> clear;
    if (camera->clearFlags() == CameraClearFlags::SolidColor) clear = camera->backgroundColor();
    _renderer.Render(_list, camera->view(), clear, camera->targetTexture().get());
    _canvases->AfterCamera(*camera, _renderer);
  }
  _canvases->AfterCameras(_renderer);
  if (!_screenshotPath.empty()) {
    const bool written = _renderer.Screenshot(_screenshotPath);
    _screenshotPath.clear();
    if (auto done = std::exchange(_screenshotDone, {})) done(written);
  }
  _renderer.Present();
}

}  // namespace engine
