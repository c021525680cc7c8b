// Gives a set of interface graphics one material at once (a locked item turned grey).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class Graphic;
}

namespace isle {

class MaterialAssetSettings;
enum class MaterialType : std::int32_t;

class MaterialSetter : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetGraphics(std::vector<engine::Graphic*> graphics);

  // None does nothing; a type the table lacks is logged and changes nothing.
  void SetMaterial(MaterialType materialType);
  // Applied to every graphic in order; graphics that are gone are skipped.
  void SetMaterial(const MaterialAssetSettings& materialAssetSettings);

 private:
  std::vector<engine::ObjectRef<engine::Graphic>> _graphics;
};

}  // namespace isle
