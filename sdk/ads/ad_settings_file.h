// The settings files of the desktop ad stand-ins: JSON objects whose numbers are clamped to their
// ranges, so a mistyped file can slow or silence ads but never break them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

// The file's object; none, with the matching error logged, when it cannot be read or is no object.
std::optional<nlohmann::json> ReadAdSettingsFile(std::string_view file, std::string_view unreadableError,
                                                 std::string_view malformedError);

// The number under `key` clamped to [low, high]; `fallback` when it is missing or not a finite number.
double ClampedSetting(const nlohmann::json& json, const char* key, double fallback, double low, double high);

// The overlay switch, countdown, load time and seed that every stand-in's file has.
void ReadSharedAdSettings(const nlohmann::json& json, bool& overlay, double& durationSeconds, double& loadSeconds,
                          std::optional<std::int32_t>& seed);

}  // namespace sdk
