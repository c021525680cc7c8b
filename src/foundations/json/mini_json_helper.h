// The typed server reads for a bare JSON object, and exact-type deserialisation of a whole text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "src/foundations/json/mini_json_dictionary.h"

namespace isle::Json {

class MiniJSONHelper {
 public:
  // Exact type, except that double also accepts an integer. Nothing when map is not an object.
  template <JsonTreeType T>
  static std::optional<T> TryGetFromDictionary(std::string_view key, const nlohmann::json& map);
  template <JsonTreeType T>
  static T GetFromDictionary(std::string_view key, const nlohmann::json& map, T defaultValue = T{}) {
    std::optional<T> value = TryGetFromDictionary<T>(key, map);
    return value ? std::move(*value) : std::move(defaultValue);
  }

  template <JsonTreeType T>
  static std::optional<T> TryCast(const nlohmann::json& value) {
    return MiniJsonDictionary::TryCast<T>(value);
  }
  template <JsonTreeType T>
  static std::optional<std::vector<T>> TryCastList(const JsonList& list) {
    return MiniJsonDictionary::TryCastList<T>(list);
  }

  // Nothing for an empty text or a top value of another type; a malformed text is also logged.
  template <JsonTreeType T>
  static std::optional<T> TryDeserializeJson(std::string_view json);
};

}  // namespace isle::Json
