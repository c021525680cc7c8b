// The icon beside a generic popup's texts: a large picture with or without its backing, and an
// optional small picture on its corner.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class Image;
}

namespace isle {

class BuildingImage;
class IIconSettings;

class GenericPopupImage : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    engine::GameObject* iconRoot = nullptr;
    engine::Image* smallImage = nullptr;
    engine::GameObject* imageWithBackgroundRoot = nullptr;
    engine::Image* imageWithBackground = nullptr;
    engine::GameObject* imageWithoutBackgroundRoot = nullptr;
    engine::Image* imageWithoutBackground = nullptr;
    engine::GameObject* buildingRoot = nullptr;
    BuildingImage* buildingImage = nullptr;
  };
  void SetParts(const Parts& parts);

  // Whether an icon shows. Settings of a kind this popup cannot draw are logged and show none.
  bool ApplySettings(const std::shared_ptr<const IIconSettings>& settings);

 private:
  engine::ObjectRef<engine::GameObject> _iconRoot;
  engine::ObjectRef<engine::Image> _smallImage;
  engine::ObjectRef<engine::GameObject> _imageWithBackgroundRoot;
  engine::ObjectRef<engine::Image> _imageWithBackground;
  engine::ObjectRef<engine::GameObject> _imageWithoutBackgroundRoot;
  engine::ObjectRef<engine::Image> _imageWithoutBackground;
  engine::ObjectRef<engine::GameObject> _buildingRoot;
  engine::ObjectRef<BuildingImage> _buildingImage;
};

}  // namespace isle
