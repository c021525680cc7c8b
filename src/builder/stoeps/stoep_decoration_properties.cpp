/*
 * Turns property dictionaries into decoration entries and picks one of them for a given place. The
 * list parses its entries once, when constructed, and a pick walks them in list order.
 * IsValidPlacement first filters by surface, kind of place and facing, then the weights of the
 * entries that passed decide the draw. Results are pointers into the list, so they are good only
 * as long as the list and its storage stay put.
 */
#include "src/builder/stoeps/stoep_decoration_properties.h"

#include "src/foundations/geometry/direction_extensions.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// The key may be absent, which counts as "None" and leaves the facing unrestricted. Text must
// match a name exactly, so "ne" throws just as an unknown word does, and the exception carries the
// full key to help find the entry.
Direction ParseOrientation(const IPropertyDictionary& dictionary) {
  const std::string text = dictionary.GetOptionalProperty<std::string>("orientation", std::string("None"));
  static constexpr std::array<std::pair<std::string_view, Direction>, 6> kNames{{{"None", Direction::None},
                                                                                {"NE", Direction::NE},
                                                                                {"SE", Direction::SE},
                                                                                {"SW", Direction::SW},
                                                                                {"NW", Direction::NW},
                                                                                {"All", Direction::All}}};
  for (const auto& [name, direction] : kNames) {
    if (text == name) return direction;
  }
  throw PropertiesException("Failed to parse property key '" + dictionary.GetFullKey("orientation") + "'");
}

}  // namespace

// Orientation alone has a fallback; the other values are read with GetProperty and no default.
StoepDecorationProperties::StoepDecorationProperties(const IPropertyDictionary& dictionary)
    : _baseKey(dictionary.BaseKey()),
      _surfaceType(dictionary.GetProperty<isle::SurfaceType>("surfaceType")),
      _placementFlags(dictionary.GetProperty<StoepDecorationPlacementFlags>("placementFlags")),
      _orientation(ParseOrientation(dictionary)),
      _mirrorable(dictionary.GetProperty<bool>("mirrorable")),
      _weight(dictionary.GetProperty<float>("weight")) {}

StoepDecorationProperties::StoepDecorationProperties(std::string baseKey, isle::SurfaceType surfaceType,
                                                     StoepDecorationPlacementFlags placementFlags,
                                                     Direction orientation, bool mirrorable, float weight)
    : _baseKey(std::move(baseKey)), _surfaceType(surfaceType), _placementFlags(placementFlags),
      _orientation(orientation), _mirrorable(mirrorable), _weight(weight) {}

// Three tests in turn: surface, kind of place, facing. The entry's own value goes first in
// Contains, since it may name several surfaces or kinds while the place is tested against it.
bool StoepDecorationProperties::IsValidPlacement(isle::SurfaceType surface,
                                                 StoepDecorationPlacementFlags placementFlags,
                                                 Direction orientation) const {
  if (!EnumExtensions::Contains(_surfaceType, surface)) return false;
  if (!EnumExtensions::Contains(_placementFlags, placementFlags)) return false;
  // None on either side switches the facing test off: an entry without a facing fits any side, and
  // a corner, which asks with None, takes entries of any facing.
  if (_orientation == Direction::None || orientation == Direction::None || _orientation == orientation) return true;
  // A mirrorable entry also fits the side whose mirror image is its own facing; the graph then
  // flips the sprite.
  return _mirrorable && _orientation == DirectionExtensions::Mirror(orientation);
}

StoepDecorationPropertiesList::StoepDecorationPropertiesList(const IPropertyDictionaryRoot& propertyDictionaryRoot)
    : _allStoepDecorationProperties(CreateAll(propertyDictionaryRoot)) {}

std::vector<StoepDecorationProperties> StoepDecorationPropertiesList::CreateAll(
    const IPropertyDictionaryRoot& propertyDictionaryRoot) {
  return propertyDictionaryRoot.GetPropertyDictionariesWithType(
      StoepDecorationProperties::TypeName,
      [](const IPropertyDictionary& dictionary) { return StoepDecorationProperties(dictionary); });
}

// Adds up the weights of the fitting entries, draws a number in that range and returns the entry
// whose running sum first passes it. With weights 1 and 3 the total is 4: a draw of 0.5 is passed
// by the first sum, 1, while a draw of 2.5 is passed only by the second, 4. So the second entry
// comes up three times as often.
const StoepDecorationProperties* StoepDecorationPropertiesList::TryGetRandomStoepDecoration(
    isle::SurfaceType surfaceType, StoepDecorationPlacementFlags placementFlags, Direction orientation,
    IRandomProvider* random) const {
  std::vector<const StoepDecorationProperties*> candidates;
  float total = 0.0f;
  for (const StoepDecorationProperties& properties : _allStoepDecorationProperties) {
    if (!properties.IsValidPlacement(surfaceType, placementFlags, orientation)) continue;
    candidates.push_back(&properties);
    total += properties.Weight();
  }
  // Leaves before drawing, so a place that nothing fits uses up no random number.
  if (candidates.empty()) return nullptr;
  const float draw = korv_detail::ProviderOrDefault(random).Range(0.0f, total);
  float sum = 0.0f;
  for (const StoepDecorationProperties* candidate : candidates) {
    sum += candidate->Weight();
    // The comparison is strict, so a leading entry of weight 0 is not taken when the draw is
    // exactly 0.
    if (sum > draw) return candidate;
  }
  // Reached when no sum exceeds the draw: the draw equals the total, or all the weights are 0.
  return candidates.back();
}

}  // namespace isle
