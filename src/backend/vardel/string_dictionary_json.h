// Text fields that carry JSON: lists and maps of a backend call written as compact JSON, and read
// back from it. A missing key reads as an empty list or map; text that is not JSON of that shape
// throws Json::JsonReadError or nlohmann::json::exception.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/vardel/string_dictionary_builder.h"
#include "src/foundations/json/json_reader.h"

namespace isle {

template <class T>
void SetJson(IStringDictionaryWriter& writer, std::string_view key, const T& value) {
  writer.SetString(key, nlohmann::json(value).dump());
}

// None is written as JSON null, as the backend reads an absent list.
template <class T>
void SetJson(IStringDictionaryWriter& writer, std::string_view key, const std::optional<T>& value) {
  writer.SetString(key, value ? nlohmann::json(*value).dump() : std::string("null"));
}

template <class T>
void SetList(IStringDictionaryWriter& writer, std::string_view key, const std::vector<T>& list) {
  SetJson(writer, key, list);
}

template <class T>
void SetDictionary(IStringDictionaryWriter& writer, std::string_view key, const std::map<std::string, T>& map) {
  SetJson(writer, key, map);
}

// The entries in their own order, as a request's fields keep theirs.
inline void SetDictionary(IStringDictionaryWriter& writer, std::string_view key, const VardelStringMap& map) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [name, value] : map) object[name] = value;
  writer.SetString(key, object.dump());
}

template <class T>
std::vector<T> GetList(const IStringDictionaryReader& reader, std::string_view key) {
  const std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return {};
  return Json::ReadJson(*text).get<std::vector<T>>();
}

template <class T>
std::map<std::string, T> GetDictionary(const IStringDictionaryReader& reader, std::string_view key) {
  const std::optional<std::string> text = reader.TryGetString(key);
  if (!text) return {};
  return Json::ReadJson(*text).get<std::map<std::string, T>>();
}

}  // namespace isle
