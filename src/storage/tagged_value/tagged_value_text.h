// The text form of a save tree: its tagged value bytes in standard Base64, as cloud saves and island
// visits carry it.
#pragma once

#include <string>
#include <string_view>

#include "src/storage/storage_dictionary/storage_value.h"
#include "src/storage/tagged_value/tagged_value_limits.h"

namespace isle {

class StorageDictionary;

// Throws CaughtException, as the writer does, for a tree beyond the limits.
std::string DictToString(const StorageDictionary& dictionary, const TaggedValueLimits& limits = {});
// Throws TaggedValueFormatError for text that is not Base64 or does not hold a map.
StorageDictionary StringToDict(std::string_view text, const TaggedValueLimits& limits = {});

// The same over plain maps, for code that holds the tree's maps rather than views of them.
std::string MapToString(const StorageMap& map, const TaggedValueLimits& limits = {});
StorageMapPtr StringToMap(std::string_view text, const TaggedValueLimits& limits = {});

}  // namespace isle
