// A small stand-alone JSON reader and writer for the cross-promotion and consent clients. The reader is
// lenient (repeated and trailing commas, anything after the first value ignored) and reads every number
// as a double; the writer's exact output is what the consent server receives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace isle::Json {

class JsonTool {
 public:
  // Null when the text does not decode (a number that does not parse gives 0), with success false.
  static nlohmann::ordered_json Decode(std::string_view json, bool& success);
  static nlohmann::ordered_json Decode(std::string_view json);

  // Nothing when a part cannot be written: binary data, NaN or an infinity, or nesting deeper than
  // kMaxJsonDepth.
  static std::optional<std::string> Encode(const nlohmann::ordered_json& value);
};

}  // namespace isle::Json
