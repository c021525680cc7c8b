// The small pieces that may stand on sidewalks, from the balance data: where each may stand, which
// side it faces and how often it is picked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "src/foundations/geometry/direction.h"
#include "src/grid/surface_type.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;
class IRandomProvider;

// Each kind has its own bit, so one entry can allow several: Corner and Straight together are 5. A
// place asks with a single kind, or with None.
enum class StoepDecorationPlacementFlags : std::int32_t {
  None = 0,
  Corner = 1,
  Junction = 2,
  Straight = 4,
  Alley = 8,
};

// Supplies the names by which these flags are written in the property data.
template <>
struct EnumNames<StoepDecorationPlacementFlags> {
  using E = StoepDecorationPlacementFlags;
  static constexpr std::string_view kTypeName = "StoepDecorationPlacementFlags";
  // The array size is fixed, so a new flag needs both a new row here and a larger count.
  static constexpr std::array<EnumName<E>, 5> kValues{
      {{"None", E::None}, {"Corner", E::Corner}, {"Junction", E::Junction}, {"Straight", E::Straight}, {"Alley", E::Alley}}};
};

// One parsed entry. It has no setters, so what was read or passed in stays as it is unless the
// whole object is assigned over.
class StoepDecorationProperties {
 public:
  // CreateAll asks the root dictionary for the entries of this type.
  static constexpr std::string_view TypeName = "stoepDecoration";

  explicit StoepDecorationProperties(const IPropertyDictionary& dictionary);
  // Takes the values directly, with no dictionary and no parsing checks.
  StoepDecorationProperties(std::string baseKey, isle::SurfaceType surfaceType,
                            StoepDecorationPlacementFlags placementFlags, Direction orientation, bool mirrorable,
                            float weight);

  const std::string& BaseKey() const { return _baseKey; }
  isle::SurfaceType SurfaceType() const { return _surfaceType; }
  StoepDecorationPlacementFlags PlacementFlags() const { return _placementFlags; }
  Direction Orientation() const { return _orientation; }
  bool Mirrorable() const { return _mirrorable; }
  float Weight() const { return _weight; }

  bool IsValidPlacement(isle::SurfaceType surface, StoepDecorationPlacementFlags placementFlags,
                        Direction orientation) const;

 private:
  // Also names the sprite: the view loads "stoep_decorations/" followed by this key.
  std::string _baseKey;
  // Tested with Contains, so a combined surface type stands for several grounds.
  isle::SurfaceType _surfaceType;
  StoepDecorationPlacementFlags _placementFlags;
  // None means that the piece may face any side.
  Direction _orientation;
  // Allows use on the mirrored side as well. For an entry facing All, it lets the graph choose the
  // flip at random.
  bool _mirrorable;
  // Has meaning only relative to the other entries that fit the same place; the weights need not
  // add up to 1.
  float _weight;
};

class StoepDecorationPropertiesList {
 public:
  explicit StoepDecorationPropertiesList(const IPropertyDictionaryRoot& propertyDictionaryRoot);
  // Takes ready-made entries in the given order, which is also the order a pick walks them in.
  explicit StoepDecorationPropertiesList(std::vector<StoepDecorationProperties> properties)
      : _allStoepDecorationProperties(std::move(properties)) {}

  static std::vector<StoepDecorationProperties> CreateAll(const IPropertyDictionaryRoot& propertyDictionaryRoot);

  const std::vector<StoepDecorationProperties>& AllStoepDecorationProperties() const {
    return _allStoepDecorationProperties;
  }

  // A weighted pick among the entries that fit; null when none does. No provider means the engine's.
  const StoepDecorationProperties* TryGetRandomStoepDecoration(isle::SurfaceType surfaceType,
                                                               StoepDecorationPlacementFlags placementFlags,
                                                               Direction orientation,
                                                               IRandomProvider* random = nullptr) const;

 private:
  // Picks hand out addresses of these elements and placed decorations keep them, so the vector
  // must not grow or be replaced while a decoration stands.
  std::vector<StoepDecorationProperties> _allStoepDecorationProperties;
};

}  // namespace isle
