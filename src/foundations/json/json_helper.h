// Navigation of a value decoded by JsonTool along dotted paths such as "a.b[2].c" or "[0]", with
// lenient typed reads. Only a path that indexes something other than a list, or a list out of its
// range, is an error for the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace isle::Json {

class JsonPathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonHelper {
 public:
  // A text that does not decode leaves what the decoder returned (null).
  explicit JsonHelper(std::string_view text);
  explicit JsonHelper(const char* text) : JsonHelper(std::string_view(text)) {}
  explicit JsonHelper(const std::string& text) : JsonHelper(std::string_view(text)) {}
  explicit JsonHelper(nlohmann::ordered_json value);

  // Null when nothing (or a null) is at the path. The pointer lives as long as this helper.
  const nlohmann::ordered_json* LocateProperty(std::string_view path) const;
  std::optional<JsonHelper> GetObject(std::string_view path) const;

  // A string unchanged, a number as its invariant text.
  std::string GetString(std::string_view path, std::string defaultValue) const;
  // A number truncated toward zero and clamped to 32 bits (NaN gives the default), or a string that
  // parses as a 32-bit integer.
  std::int32_t GetInt(std::string_view path, std::int32_t defaultValue) const;
  // GetInt's bits read as unsigned.
  std::uint32_t GetUInt(std::string_view path, std::uint32_t defaultValue) const;

  // These three throw JsonPathError when the value at the path is not a list.
  const nlohmann::ordered_json* GetArrayAsList(std::string_view path) const;
  int GetArrayCount(std::string_view path) const;
  // One entry per element: numbers and strings as GetInt reads them, anything else 0.
  std::optional<std::vector<std::int32_t>> GetIntArray(std::string_view path) const;

 private:
  JsonHelper(std::shared_ptr<const nlohmann::ordered_json> owner, const nlohmann::ordered_json& value);
  const nlohmann::ordered_json* LocateList(std::string_view path) const;

  std::shared_ptr<const nlohmann::ordered_json> _jsonObj;
};

}  // namespace isle::Json
