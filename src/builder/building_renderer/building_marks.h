// Marks drawn with a building: the coloured footprint under it (while grid tiles are hidden, and a
// landmark's boost area) and the level plate of a building at its highest level.
#pragma once

#include <cstdint>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace engine

namespace isle {

class BuildingUnderlay final : public engine::Component {
 public:
  static constexpr const char* PictureKey = "buildings/underlay";
  // An inactive underlay of one tile under parent.
  static BuildingUnderlay* Create(engine::Transform* parent);

  void SetSpriteRenderer(engine::SpriteRenderer* spriteRenderer) { _spriteRenderer = spriteRenderer; }
  engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }
  void SetColor(engine::Color color);
  // widthInTiles across, centred over a footprint buildingHeightInTiles deep.
  void SetSize(float widthInTiles, float buildingHeightInTiles, engine::Vector3 scaleOffset);
  void SetSortingOrder(std::int32_t sortingOrder);

 private:
  engine::SpriteRenderer* _spriteRenderer = nullptr;
};

class UpgradeSign final : public engine::Component {
 public:
  static constexpr engine::Color LowLevelColor{0.55f, 0.36f, 0.2f, 1};
  static constexpr engine::Color MidLevelColor{0.6f, 0.62f, 0.66f, 1};
  static constexpr engine::Color HighLevelColor{0.85f, 0.62f, 0.1f, 1};

  // An inactive sign under parent, standing over a building drawn spriteHeight units tall.
  static UpgradeSign* Create(engine::Transform* parent, float spriteHeight);

  struct SceneObjects {
    engine::GameObject* level0Root = nullptr;
    engine::SpriteRenderer* iconLevel0 = nullptr;
    engine::GameObject* upgradedRoot = nullptr;
    engine::SpriteRenderer* iconUpgraded = nullptr;
    engine::SpriteRenderer* plate = nullptr;
    engine::TextRenderer* currentLevelText = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }

  void Show(std::int32_t level, std::int32_t maximumLevel);
  void Hide();
  void UpdateLevel(std::int32_t level, std::int32_t maximumLevel);
  void UpdateSortingOrder(std::int32_t sortingOrder);
  const SceneObjects& Objects() const { return _objects; }

 private:
  SceneObjects _objects;
};

}  // namespace isle
