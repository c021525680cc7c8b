// The decorations of a building picture (frame, shadow, floor, sidewalk, rays, icons and texts): each
// shows or hides itself by what the building is, and takes the picture's material where it draws.
// A picture's template lists them; the picture shows them in that order.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "src/buildings/building/building_state.h"
#include "src/buildings/properties/building_enums.h"
#include "src/builder/stoeps/stoep_ui_view.h"
#include "src/grid/surface_type.h"
#include "src/services/object_pools/global_pool_loan.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class FrameGradient;
class FrameViewBase;
class IBuildingImageData;
class IGridTileProperties;
class LumoText;
class MaterialAssetSettings;

class BuildingImageComponent : public engine::Component {
 public:
  // size: the picture's preferred width. The image data may be null (the default variant at level 0).
  virtual void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size);
  virtual void Hide();
  virtual void SetMaterial(const MaterialAssetSettings& materialAssetSettings) = 0;
};

// The pictures of each kind of ground that building pictures stand on and name.
struct SurfaceTypeStyle {
  engine::Sprite floorSprite;
  // None for a mask of several kinds.
  engine::Sprite iconSprite;
  static SurfaceTypeStyle Get(SurfaceType surfaceType);
};

// The default picture of what a building mainly gives: people, jobs or happiness (none for others).
engine::Sprite BuildingTypeDefaultIcon(BuildingType buildingType);

// A component over one image that it shows while its rule holds.
class BuildingImageImageComponent : public BuildingImageComponent {
 public:
  void SetImage(engine::Image* image) { _image = image; }
  engine::Image* Image() const { return _image; }
  void SetMaterial(const MaterialAssetSettings& materialAssetSettings) override;

 protected:
  engine::Image* _image = nullptr;
};

class BuildingImageTextComponent : public BuildingImageComponent {
 public:
  void SetText(LumoText* text) { _text = text; }
  LumoText* Text() const { return _text; }
  void SetMaterial(const MaterialAssetSettings& materialAssetSettings) override;

 protected:
  LumoText* _text = nullptr;
};

// Marks a building that a landmark boosts; legendary buildings show their boost otherwise.
class BuildingImageBoostedIcon final : public BuildingImageImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageBoostIcon final : public BuildingImageImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageGoldIcon final : public BuildingImageImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageBuildingTypeIcon final : public BuildingImageImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageShadow final : public BuildingImageImageComponent {
 public:
  static constexpr float OffsetFactor = 20;
  static constexpr float WidthFactor = 5;
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageSurfaceFloor final : public BuildingImageImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageSurfaceIcon final : public BuildingImageImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void Hide() override;
};

// Shown exactly for buildings of one rarity, state or type (a type compared for equality).
class BuildingImageBuildingRarityComponent final : public BuildingImageComponent {
 public:
  void SetRarity(BuildingRarity rarity) { _rarity = rarity; }
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void SetMaterial(const MaterialAssetSettings&) override {}

 private:
  BuildingRarity _rarity = BuildingRarity::Common;
};

class BuildingImageBuildingStateComponent final : public BuildingImageComponent {
 public:
  void SetState(BuildingState state) { _state = state; }
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void SetMaterial(const MaterialAssetSettings&) override {}

 private:
  BuildingState _state = BuildingState::Normal;
};

class BuildingImageBuildingTypeComponent final : public BuildingImageComponent {
 public:
  void SetType(BuildingType type) { _type = type; }
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void SetMaterial(const MaterialAssetSettings&) override {}

 private:
  BuildingType _type = BuildingType::Residential;
};

class BuildingImageRays final : public BuildingImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void SetMaterial(const MaterialAssetSettings&) override {}
};

// Stays shown once styled: the frame belongs to the item around the picture. The frame's picture,
// when given, takes the style's own frame picture.
class BuildingImageFrame final : public BuildingImageComponent {
 public:
  void SetFrameView(FrameViewBase* frameView) { _frameView = frameView; }
  void SetFrameImage(engine::Image* frameImage) { _frameImage = frameImage; }
  engine::Image* FrameImage() const { return _frameImage; }
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void Hide() override {}
  void SetMaterial(const MaterialAssetSettings&) override {}

 private:
  FrameViewBase* _frameView = nullptr;
  engine::Image* _frameImage = nullptr;
};

class BuildingImageSurfaceGradient final : public BuildingImageComponent {
 public:
  void SetGradient(FrameGradient* gradient) { _gradient = gradient; }
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void SetMaterial(const MaterialAssetSettings&) override {}

 private:
  FrameGradient* _gradient = nullptr;
};

class BuildingImageLevelText final : public BuildingImageTextComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageNameText final : public BuildingImageTextComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageRarityText final : public BuildingImageTextComponent {
 public:
  // The translation key of a rarity's name.
  static const char* RarityNameKey(BuildingRarity rarity);
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

class BuildingImageSizeText final : public BuildingImageTextComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
};

// The building's sidewalk, drawn under it from the game-wide pool of sidewalk tiles (made here
// when the scene has no pool).
class BuildingImageStoeps final : public BuildingImageComponent {
 public:
  void Show(const IGridTileProperties* properties, const IBuildingImageData* imageData, float size) override;
  void Hide() override;
  void SetMaterial(const MaterialAssetSettings& materialAssetSettings) override;
  BuildingImageStoeps();
  const std::vector<StoepUIView*>& StoepViews() const { return _stoepViews.Items(); }

 protected:
  void OnDestroy() override;

 private:
  GlobalPoolLoan<StoepUIView> _stoepViews;
};

}  // namespace isle
