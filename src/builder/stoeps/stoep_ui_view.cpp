/*
 * Shows one sidewalk tile as a pooled interface image: Template builds the object, Initialize
 * takes picture, place and size from a stoep, and Deinitialize drops the picture again.
 */
#include "src/builder/stoeps/stoep_ui_view.h"

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_definition.h"
#include "src/builder/stoeps/stoep.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

ObjectTemplate<StoepUIView> StoepUIView::Template() {
  return {"StoepUIView", [](engine::Transform* parent) {
            engine::GameObject* object = engine::GameObject::Create("StoepUIView", parent);
            object->AddComponent<engine::RectTransform>();
            auto* image = object->AddComponent<engine::Image>();
            image->SetRaycastTarget(false);
            auto* view = object->AddComponent<StoepUIView>();
            view->SetImage(image);
            return view;
          }};
}

void StoepUIView::Initialize(const Stoep& stoep, float scale) {
  gameObject()->SetName(engine::Format("Stoep {0}", stoep.Index().ToString()));
  const engine::Sprite sprite = StoepTileSettings::Load(stoep.SurfaceType()).GetSprite(stoep.StoepTile());
  if (_image != nullptr) _image->SetSprite(sprite);
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const engine::Rect spriteRect = sprite.rect();
  if (spriteRect.width > 0 && spriteRect.height > 0) {
    // The sprite's pivot is divided by its size to give a fraction: (64, 16) in a 128 by 64
    // picture becomes (0.5, 0.25). An empty sprite would divide by zero, so it keeps the old
    // pivot.
    rect->SetPivot({sprite.pivot().x / spriteRect.width, sprite.pivot().y / spriteRect.height});
  }
  // Both anchors sit at the middle of the parent's bottom edge, so the position counts from there
  // and the size delta is the full size.
  rect->SetAnchors({0.5f, 0}, {0.5f, 0});
  const engine::Vector3 position = IsometricGridView::GridIndexToLocalPosition(stoep.Index());
  rect->SetAnchoredPosition({position.x * scale, position.y * scale});
  const auto size = BuildingImageUtilities::GetSpriteDimensions(sprite);
  rect->SetSizeDelta({size.width * scale, size.height * scale});
}

void StoepUIView::Deinitialize() {
  // Name, place and size stay until the next Initialize overwrites them.
  if (_image != nullptr) _image->SetSprite({});
}

}  // namespace isle
