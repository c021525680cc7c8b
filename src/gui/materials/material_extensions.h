// Giving an interface graphic one of the game's named materials from the material table.
#pragma once

#include <cstdint>

namespace engine {
class Graphic;
}

namespace isle {

class MaterialAssetSettings;
enum class MaterialType : std::int32_t;

struct MaterialExtensions {
  // None does nothing; a type the table lacks is logged and changes nothing.
  static void ApplyMaterial(engine::Graphic& graphic, MaterialType materialType);
  // Sets the material, and the maskable flag when the graphic can be masked.
  static void ApplyMaterial(engine::Graphic& graphic, const MaterialAssetSettings& settings);
};

}  // namespace isle
