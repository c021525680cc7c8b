/*
 * Keeps the list of enabled cameras and converts between world and screen points. Enabling adds a
 * camera to the list, and disabling or destroying removes it. Conversions build a fresh view from
 * the object's position and the size of the current target, so they follow changes to either.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// Few cameras exist, so a plain list in enable order serves.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

void Forget(Camera* camera) { std::erase(Enabled(), camera); }
}  // namespace

// Erasing a camera that is not listed does nothing, so this is harmless after OnDisable and leaves
// no dangling pointer.
Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
  // The search keeps a camera from being listed, and so returned, twice.
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

std::vector<Camera*> Camera::allCameras() {
  // Sorts a copy, so the shared list keeps its enable order, which settles equal depths.
  std::vector<Camera*> cameras = Enabled();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    const bool aTarget = a->_targetTexture != nullptr, bTarget = b->_targetTexture != nullptr;
    if (aTarget != bTarget) return aTarget;
    return a->_depth < b->_depth;
  });
  return cameras;
}

void Camera::SetOrthographicSize(float size) {
  if (!(std::isfinite(size) && size > 0)) {
    Log::ErrorFormat("Camera '{0}': orthographic size must be positive, got {1}", name(), size);
    return;
  }
  _orthographicSize = size;
}

void Camera::SetTargetTexture(std::shared_ptr<Texture> texture) {
  // Null is accepted and sends the camera back to the screen; a refused texture leaves the old
  // target in place.
  if (texture != nullptr && !texture->isRenderTarget()) {
    Log::ErrorFormat("Camera '{0}': texture '{1}' is not a render texture", name(), texture->name());
    return;
  }
  _targetTexture = std::move(texture);
}

Vector2 Camera::targetSize() const {
  if (_targetTexture != nullptr) {
    return {static_cast<float>(_targetTexture->width()), static_cast<float>(_targetTexture->height())};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

OrthographicView Camera::view() const {
  const Vector3 position = transform()->position();
  return {{position.x, position.y}, _orthographicSize, _rect};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(view().PixelRect(targetSize()).width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(view().PixelRect(targetSize()).height)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 screen = view().WorldToScreenPoint({world.x, world.y}, targetSize());
  // Depth is measured from the camera: with the camera at z -10, a point at z 2 gives 12.
  // ScreenToWorldPoint adds the camera's z back.
  return {screen.x, screen.y, world.z - transform()->position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 world = view().ScreenToWorldPoint({screen.x, screen.y}, targetSize());
  return {world.x, world.y, transform()->position().z + screen.z};
}

}  // namespace engine
