/*
 * Reports the 2D colliders under a pointer as raycast results. The pointer's pixel position
 * becomes a world point through the camera on the same object, and what overlaps that point is
 * appended to the caller's list with its depth and sorting values. Nothing is sorted or removed
 * here.
 */
#include "engine/ui/events/physics2d_raycaster.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer_component.h"
#include "engine/render/screen.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
  Camera* camera = eventCamera();
  // A camera that draws into a texture is skipped, since its pixels are not at the pointer's place
  // on the screen.
  if (camera == nullptr || !camera->isActiveAndEnabled() || camera->targetTexture() != nullptr) return;
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (!camera->view().PixelRect(screen).Contains(eventData.position)) return;

  const Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
  const float cameraZ = camera->transform()->position().z;
  int index = 0;
  for (Collider2D* collider : Physics2D::OverlapPointAll({world.x, world.y}, _eventMask)) {
    RaycastResult result;
    result.gameObject = collider->gameObject();
    result.module = this;
    const float z = collider->transform()->position().z;
    // Signed depth from the camera: with the camera at z -10, a collider at z 0 gets 10 and one at
    // z -12 gets -2.
    result.distance = z - cameraZ;
    result.index = static_cast<float>(index++);
    if (const RendererComponent* renderer = collider->GetComponent<RendererComponent>()) {
      const SortingKey key = renderer->sortingKey();
      result.sortingLayer = key.layer;
      result.sortingOrder = key.order;
    }
    result.worldPosition = {world.x, world.y, z};
    result.worldNormal = {0, 0, -1};
    result.screenPosition = eventData.position;
    resultAppendList.push_back(std::move(result));
  }
}

}  // namespace engine
