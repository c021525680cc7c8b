// Reading a dictionary collection's entries from its data file:
//   {"entries": [{"key": <name of the key>, "value": <the collection's value>}, ...]}
// Entries stay a list so that a key given twice is noticed (and reported) when the collection is
// initialised.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "src/citylife/asset_collections/asset_collection.h"
#include "src/foundations/utilities/enum_by_name.h"

namespace isle::asset_data {

// The file's JSON; none, logged, when it is missing or not JSON.
std::optional<nlohmann::json> ReadFile(std::string_view path);

// Keys that are not names of the enumeration, and values the reader refuses (it says why in
// error), are logged and left out: the rest of the collection still loads.
template <NamedEnum TKey, class TValue>
std::vector<SerializableDictionary<TKey, TValue>> ReadEntries(
    const nlohmann::json& root, std::string_view path,
    const std::function<std::optional<TValue>(const nlohmann::json&, std::string&)>& readValue) {
  std::vector<SerializableDictionary<TKey, TValue>> entries;
  const auto list = root.is_object() ? root.find("entries") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array()) {
    engine::Log::Error("Asset collection '" + std::string(path) + "' has no \"entries\" list.");
    return entries;
  }
  for (const nlohmann::json& entry : *list) {
    const auto key = entry.is_object() ? entry.find("key") : entry.end();
    const auto value = entry.is_object() ? entry.find("value") : entry.end();
    if (key == entry.end() || value == entry.end() || !key->is_string()) {
      engine::Log::Error("Asset collection '" + std::string(path) + "': an entry is not {\"key\", \"value\"}.");
      continue;
    }
    const std::optional<TKey> parsed = EnumByName<TKey>(key->get_ref<const std::string&>());
    if (!parsed) {
      engine::Log::Error("Asset collection '" + std::string(path) + "': '" + key->get<std::string>() + "' is no " +
                         std::string(EnumNames<TKey>::kTypeName) + ".");
      continue;
    }
    std::string error;
    std::optional<TValue> read = readValue(*value, error);
    if (!read) {
      engine::Log::Error("Asset collection '" + std::string(path) + "', entry '" + key->get<std::string>() + "': " +
                         error);
      continue;
    }
    entries.push_back({*parsed, std::move(*read)});
  }
  return entries;
}

}  // namespace isle::asset_data
