/*
 * Turns the gameplayFeatures section of the balance data into a table from feature type to record.
 * Each nested dictionary of the right type is read, then added under its feature type. A faulty
 * one throws out of the constructor, so no partly filled table is left behind. After construction
 * the table serves lookups only.
 */
#include "src/quests/gameplay_features/gameplay_features_properties.h"

#include <string>

#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_parser.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

GameplayFeatureProperties GameplayFeatureProperties::Read(const IPropertyDictionary& dictionary) {
  GameplayFeatureProperties record;
  // A failed parse becomes a value without a name, so it meets the same check as a parsed number
  // and gets the same error message with the full key.
  try {
    record.Type = PropertiesParser::ParseEnum<GameplayFeatureType>(dictionary.BaseKey());
  } catch (const std::exception&) {
    record.Type = static_cast<GameplayFeatureType>(-1);
  }
  // A number or a combination of names would name no feature.
  if (NameOf(record.Type).empty()) {
    throw PropertiesException("Unknown GameplayFeatureType '" + dictionary.BaseKey() + "' at '" +
                              dictionary.GetFullKey("type") + "'");
  }
  record.SortOrder = dictionary.GetProperty<std::int32_t>("sortOrder");
  return record;
}

GameplayFeaturesProperties::GameplayFeaturesProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionName);
  section.GetAllNestedPropertyDictionariesWithType(GameplayFeatureProperties::TypeName,
                                                   [this, &section](const IPropertyDictionary& nested) {
                                                     Add(GameplayFeatureProperties::Read(nested),
                                                         section.GetFullKey(nested.BaseKey()));
                                                     return 0;
                                                   });
}

GameplayFeaturesProperties::GameplayFeaturesProperties(const std::vector<GameplayFeatureProperties>& records) {
  // There are no keys to report here, so a double is placed at the section as a whole.
  for (const GameplayFeatureProperties& record : records) Add(record, SectionName);
}

void GameplayFeaturesProperties::Add(const GameplayFeatureProperties& record, std::string_view where) {
  // emplace leaves an existing entry untouched and reports false, so a second record cannot
  // silently replace or lose to the first.
  if (!_lookup.emplace(record.Type, record).second) {
    throw PropertiesException("Two gameplayFeature records for " + std::string(NameOf(record.Type)) + " at '" +
                              std::string(where) + "'");
  }
}

const GameplayFeatureProperties& GameplayFeaturesProperties::GetGameplayFeatureProperties(
    GameplayFeatureType type) const {
  const auto found = _lookup.find(type);
  if (found == _lookup.end()) {
    throw PropertiesException("No gameplayFeature record in '" + std::string(SectionName) + "' for " +
                              std::string(NameOf(type)));
  }
  // The reference points into the map and stays valid while this object lives unchanged, since
  // only the constructors add records.
  return found->second;
}

}  // namespace isle
