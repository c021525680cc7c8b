// A building pictured in the interface (popups, shop and warehouse items, rewards): its parts as
// interface images, fitted into the box a layout gives it with its proportions kept, or sized by
// itself when nothing lays it out.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImageDefinition;
class BuildingImageChildDefinition;

class BuildingImage final : public engine::UIBehaviour, public engine::ILayoutElement, public engine::ILayoutGroup {
 public:
  // Template fields: without a limit (not positive) the picture keeps its size in world units.
  void SetTemplateFields(float maxWidth, bool allowUpscale, engine::RectTransform* root,
                         engine::RectTransform* buildingRoot);

  // Without a definition the picture is empty. hasStoep lifts the building onto its sidewalk.
  void Initialize(const BuildingImageDefinition* definition, bool hasStoep, std::optional<float> maxWidth = {});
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
  const std::vector<engine::Image*>& ChildImages() const { return _childImages; }
  engine::RectTransform* Root() const { return _root; }
  engine::RectTransform* BuildingRoot() const { return _buildingRoot; }

 protected:
  void OnDestroy() override;

 private:
  struct Part {
    engine::Image* image;
    float spriteWidth;
    float spriteHeight;
  };
  bool IsRootLayoutGroup() const;

  float _maxWidth = -1;
  bool _allowUpscale = false;
  engine::RectTransform* _root = nullptr;
  engine::RectTransform* _buildingRoot = nullptr;
  std::vector<engine::Image*> _childImages;
  std::vector<Part> _parts;
  bool _initialized = false;
  float _spriteWidth = 0;
  float _spriteHeight = 0;
  float _preferredWidth = 0;
  float _preferredHeight = 0;
  float _buildingOffsetY = 0;
};

}  // namespace isle
