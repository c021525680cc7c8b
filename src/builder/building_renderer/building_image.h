// A building pictured in the interface (popups, shop and warehouse items, rewards): its parts as
// interface images, fitted into the box a layout gives it with its proportions kept, or sized by
// itself when nothing lays it out, with the decorations its template lists.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/services/object_pools/global_pool_loan.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImageComponent;
class BuildingImageDefinition;
class BuildingReward;
class IBuildingImageData;
class IGridTileProperties;
enum class MaterialType : std::int32_t;

class BuildingImage final : public engine::UIBehaviour, public engine::ILayoutElement, public engine::ILayoutGroup {
 public:
  BuildingImage();
  ~BuildingImage() override;

  // The buildings' look as their grid view templates draw them, with the variant and level of the
  // data (none: the default variant at level 0). Null when the template has no main part.
  static std::unique_ptr<BuildingImageDefinition> MakeDefinition(const IGridTileProperties& properties,
                                                                 const IBuildingImageData* imageData);

  // Template fields: without a limit (not positive) the picture keeps its size in world units.
  // The components are shown in list order.
  void SetTemplateFields(float maxWidth, bool allowUpscale, engine::RectTransform* root,
                         engine::RectTransform* buildingRoot, std::vector<BuildingImageComponent*> components = {});

  // Without properties the picture is empty and every component hidden. The image data may be null
  // (the default variant at level 0); maxWidth replaces the template's limit.
  void Initialize(const IGridTileProperties* properties, const IBuildingImageData* imageData, MaterialType materialType,
                  std::optional<float> maxWidth = {});
  void Initialize(const BuildingReward& buildingReward, MaterialType materialType, std::optional<float> maxWidth = {});
  // The same from a definition the caller made (or null for an empty picture).
  void Initialize(const IGridTileProperties* properties, const IBuildingImageData* imageData,
                  const BuildingImageDefinition* definition, MaterialType materialType,
                  std::optional<float> maxWidth = {});
  void Deinitialize();

  float minWidth() const override { return 0; }
  float preferredWidth() const override { return _preferredWidth; }
  float flexibleWidth() const override { return 0; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override { return _preferredHeight; }
  float flexibleHeight() const override { return 0; }
  int layoutPriority() const override { return 1; }

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  // The parts in drawing order.
  const std::vector<BuildingImageChild*>& ChildImages() const { return _childImages.Items(); }
  const std::vector<BuildingImageComponent*>& Components() const { return _components; }
  engine::RectTransform* Root() const { return _root; }
  engine::RectTransform* BuildingRoot() const { return _buildingRoot; }
  bool IsInitialized() const { return _initialized; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool IsRootLayoutGroup() const;
  void Build(const IGridTileProperties& properties, const IBuildingImageData* imageData,
             const BuildingImageDefinition* definition, MaterialType materialType, std::optional<float> maxWidth);
  void ApplyMaterial(MaterialType materialType);
  void MarkForRebuild();

  float _maxWidth = -1;
  bool _allowUpscale = false;
  engine::RectTransform* _root = nullptr;
  engine::RectTransform* _buildingRoot = nullptr;
  std::vector<BuildingImageComponent*> _components;
  GlobalPoolLoan<BuildingImageChild> _childImages;
  std::unique_ptr<BuildingImageDefinition> _ownDefinition;
  bool _initialized = false;
  float _spriteWidth = 0;
  float _spriteHeight = 0;
  float _preferredWidth = 0;
  float _preferredHeight = 0;
  float _buildingOffsetX = 0;
  float _buildingOffsetY = 0;
};

}  // namespace isle
