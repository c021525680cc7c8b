#include "src/builder/building_renderer/building_image.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_renderer/building_image_definition.h"

namespace isle {

void BuildingImage::SetTemplateFields(float maxWidth, bool allowUpscale, engine::RectTransform* root,
                                      engine::RectTransform* buildingRoot) {
  _maxWidth = maxWidth;
  _allowUpscale = allowUpscale;
  _root = root;
  _buildingRoot = buildingRoot;
}

bool BuildingImage::IsRootLayoutGroup() const {
  engine::Transform* parent = transform()->parent();
  if (parent == nullptr) return true;
  for (engine::UIBehaviour* behaviour : parent->gameObject()->GetComponents<engine::UIBehaviour>()) {
    if (dynamic_cast<engine::ILayoutGroup*>(behaviour) != nullptr) return false;
  }
  return true;
}

void BuildingImage::Initialize(const BuildingImageDefinition* definition, bool hasStoep, std::optional<float> maxWidth) {
  Deinitialize();
  if (definition == nullptr) return;
  const auto dimensions = BuildingImageUtilities::GetSpriteDimensions(definition->MainImage().Sprite());
  _spriteWidth = dimensions.width;
  _spriteHeight = dimensions.height;
  const float limit = maxWidth.value_or(_maxWidth);
  const float factor = limit > 0 && _spriteWidth > 0 && (_allowUpscale || _spriteWidth > limit) ? limit / _spriteWidth : 1;
  _preferredWidth = factor * _spriteWidth;
  _preferredHeight = factor * _spriteHeight;
  _buildingOffsetY = hasStoep ? 5.0f : 0.0f;

  std::vector<const BuildingImageChildDefinition*> parts;
  for (const BuildingImageChildDefinition& child : definition->ChildImages()) parts.push_back(&child);
  parts.push_back(&definition->MainImage());
  std::stable_sort(parts.begin(), parts.end(), [](const auto* a, const auto* b) {
    return a->SortingOrderOffset() < b->SortingOrderOffset();
  });
  engine::Transform* under = _buildingRoot != nullptr ? _buildingRoot->transform() : transform();
  for (const BuildingImageChildDefinition* part : parts) {
    engine::GameObject* object = engine::GameObject::Create(part->Sprite().name(), under);
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(part->Sprite());
    const auto size = BuildingImageUtilities::GetSpriteDimensions(part->Sprite());
    const engine::Rect spriteRect = part->Sprite().rect();
    if (spriteRect.width > 0 && spriteRect.height > 0) {
      rect->SetPivot({part->Sprite().pivot().x / spriteRect.width, part->Sprite().pivot().y / spriteRect.height});
    }
    // From the centre horizontally and from the bottom of the main picture's box vertically.
    const engine::Vector2 anchor{_spriteWidth > 0 ? part->Position().x / _spriteWidth + 0.5f : 0.5f,
                                 _spriteHeight > 0 ? part->Position().y / _spriteHeight : 0.0f};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition({0, 0});
    const engine::Vector3 scale = part->LocalScale();
    object->transform()->SetLocalScale({part->FlipX() ? -scale.x : scale.x, part->FlipY() ? -scale.y : scale.y, scale.z});
    _childImages.push_back(image);
    _parts.push_back({image, size.width, size.height});
  }
  _initialized = true;
  if (auto* own = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(own);
}

void BuildingImage::Deinitialize() {
  for (engine::Image* image : _childImages) {
    image->gameObject()->SetActive(false);
    engine::Destroy(image->gameObject());
  }
  _childImages.clear();
  _parts.clear();
  _initialized = false;
  _spriteWidth = _spriteHeight = _preferredWidth = _preferredHeight = 0;
}

void BuildingImage::SetLayoutHorizontal() {
  if (!_initialized || !IsRootLayoutGroup()) return;
  if (auto* own = rectTransform()) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, _preferredWidth);
}

void BuildingImage::SetLayoutVertical() {
  if (!_initialized) return;
  engine::RectTransform* own = rectTransform();
  if (own == nullptr) return;
  if (IsRootLayoutGroup()) own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _preferredHeight);
  const engine::Rect box = own->rect();
  const float scale = _spriteWidth > 0 && _spriteHeight > 0
                          ? std::min(box.width / _spriteWidth, box.height / _spriteHeight)
                          : 0.0f;
  if (_root != nullptr) {
    _root->SetSizeDelta({scale * _spriteWidth, scale * _spriteHeight});
    _root->SetAnchoredPosition({0, 0});
  }
  if (_buildingRoot != nullptr) _buildingRoot->SetAnchoredPosition({0, _buildingOffsetY});
  for (const Part& part : _parts) {
    if (auto* rect = part.image->rectTransform()) rect->SetSizeDelta({part.spriteWidth * scale, part.spriteHeight * scale});
  }
}

void BuildingImage::OnDestroy() {
  _childImages.clear();
  _parts.clear();
}

}  // namespace isle
