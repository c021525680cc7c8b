/*
 * Reads the unlock level from the balance section named by SectionKey once, at construction, and
 * keeps a copy.
 */
#include "src/liveops/leaderboards/leaderboards_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

LeaderboardsProperties::LeaderboardsProperties(const IPropertyDictionaryRoot& root)
    : _unlockLevel(root.GetPropertyDictionary(SectionKey).GetProperty<std::int32_t>("unlockLevel")) {}

}  // namespace isle
