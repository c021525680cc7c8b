// Films the opening show's chest with its own camera into a texture of the screen's size, which the
// chest popup shows. One chest at a time; the texture is made again when the screen size changes
// and released when the chest is removed.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace engine {
class AnimationLibrary;
class Camera;
class RectTransform;
class Texture;
class Transform;
}  // namespace engine

namespace isle {

class SpawnedParticlesTemplate;
class Tweener;

// The burst where the chest is tapped, in the chest's world units.
inline constexpr std::string_view TreasureChestTapParticlesPath = "ui/treasure_chest_tap_particles.json";

class TreasureChestRenderer : public engine::Component {
 public:
  TreasureChestRenderer();
  ~TreasureChestRenderer() override;

  // Makes the camera and the place of the chest under a new object at the scene's root, far from
  // anything else the game draws; the renderer starts inactive.
  static TreasureChestRenderer* Create();

  // The chest now shown, or a new one of the type with the rewards.
  TreasureChestView* Show(TreasureChestType type, std::vector<std::optional<TreasureChestRewardItem>> rewards);
  void Remove();

  const std::shared_ptr<engine::Texture>& ChestRenderTexture() const { return _chestRenderTexture; }
  engine::Camera* ChestCamera() const { return _camera; }
  Tweener* CameraTweener() const { return _cameraTweener; }
  // Where a screen point over the picture that shows the texture lies in the chest's world, at the
  // chest's depth; none outside the picture or without a camera.
  std::optional<engine::Vector3> ChestWorldPoint(const engine::RectTransform& picture, engine::Vector2 screenPoint) const;
  engine::Event<const std::shared_ptr<engine::Texture>&> RenderTextureChangedEvent;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Initialize(engine::Camera& camera, engine::Transform& chestParent);
  void UpdateTexture();
  TreasureChestView* BuildChest(TreasureChestType type);

  engine::Camera* _camera = nullptr;
  Tweener* _cameraTweener = nullptr;
  engine::Transform* _chestParent = nullptr;
  engine::ObjectRef<TreasureChestView> _chestInstance;
  float _resolutionX = 0;
  float _resolutionY = 0;
  std::shared_ptr<engine::Texture> _chestRenderTexture;
  std::shared_ptr<const SpawnedParticlesTemplate> _tapParticles;
  std::unique_ptr<engine::AnimationLibrary> _animations;
};

}  // namespace isle
