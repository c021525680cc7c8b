// The materials of the game's pictures by MaterialType (transparent, clipped, grey, colour-added),
// and whether an interface mask may clip what uses them. Listed in
// data/asset_collections/materials.json.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/material.h"
#include "src/citylife/asset_collections/asset_collection.h"

namespace isle {

// The numbers are fixed by hand and follow no grouping: UI_TransparentGreyscale is 7, after
// several Sprite_ values. Give a new material the next free number instead of renumbering, and add
// it to the names below.
enum class MaterialType : std::int32_t {
  None = -1,
  UI_Transparent = 0,
  UI_Clip = 1,
  UI_ClipGreyscale = 2,
  Sprite_Transparent = 3,
  Sprite_GreyScale = 4,
  Sprite_AddColor = 5,
  Sprite_GreyscaleTint = 6,
  UI_TransparentGreyscale = 7,
  Sprite_TransparentColorable = 8,
};

// Ties each value to its text. The texts match the enumerators letter for letter, including the
// differing capitals of UI_ClipGreyscale and Sprite_GreyScale.
template <>
struct EnumNames<MaterialType> {
  using E = MaterialType;
  static constexpr std::string_view kTypeName = "MaterialType";
  // The size is written out: the nine materials and None make ten. Raise it with each new value,
  // as an extra row does not compile and a missing one leaves a blank entry at the end.
  static constexpr std::array<EnumName<E>, 10> kValues{{{"None", E::None},
                                                        {"UI_Transparent", E::UI_Transparent},
                                                        {"UI_Clip", E::UI_Clip},
                                                        {"UI_ClipGreyscale", E::UI_ClipGreyscale},
                                                        {"Sprite_Transparent", E::Sprite_Transparent},
                                                        {"Sprite_GreyScale", E::Sprite_GreyScale},
                                                        {"Sprite_AddColor", E::Sprite_AddColor},
                                                        {"Sprite_GreyscaleTint", E::Sprite_GreyscaleTint},
                                                        {"UI_TransparentGreyscale", E::UI_TransparentGreyscale},
                                                        {"Sprite_TransparentColorable", E::Sprite_TransparentColorable}}};
};

// Pairs a material with its mask flag, which is kept here because the material itself is built
// from just a name, a blend and the greyscale flag. Nothing can change after construction, so one
// object can serve many pictures.
class MaterialAssetSettings {
 public:
  MaterialAssetSettings(std::shared_ptr<const engine::Material> material, bool isMaskable)
      : _material(std::move(material)), _isMaskable(isMaskable) {}

  // A reference to the member: copy the pointer if it must outlive these settings.
  const std::shared_ptr<const engine::Material>& Material() const { return _material; }
  bool IsMaskable() const { return _isMaskable; }

 private:
  std::shared_ptr<const engine::Material> _material;
  bool _isMaskable;
};

class MaterialAssetCollection
    : public DictionaryAssetCollection<MaterialType, std::shared_ptr<const MaterialAssetSettings>,
                                       MaterialAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "MaterialAssetCollection";
  // Takes entries that are already built, which lets a collection be made without a file; Load
  // ends here too.
  explicit MaterialAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // Values: {"name", "blend": "Alpha"|"Additive", "greyscale"?, "maskable"?}.
  static std::unique_ptr<MaterialAssetCollection> Load(std::string_view path = "asset_collections/materials.json");
};

}  // namespace isle
