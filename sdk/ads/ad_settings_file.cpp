/*
 * Loads a JSON settings file and lays its values over defaults the caller already holds, so that
 * an absent or mistyped entry leaves its default standing.
 */
#include "sdk/ads/ad_settings_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace sdk {

std::optional<nlohmann::json> ReadAdSettingsFile(std::string_view file, std::string_view unreadableError,
                                                 std::string_view malformedError) {
  const std::optional<std::string> text = engine::Resources::LoadText(file);
  if (!text) {
    engine::Log::Error(std::string(unreadableError));
    return std::nullopt;
  }
  // With exceptions off, a parse failure gives a discarded value, which is no object, so broken
  // text and a top-level array take the same branch below.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error(std::string(malformedError));
    return std::nullopt;
  }
  return json;
}

double ClampedSetting(const nlohmann::json& json, const char* key, double fallback, double low, double high) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) return fallback;
  const double value = it->get<double>();
  if (!std::isfinite(value)) return fallback;
  return std::clamp(value, low, high);
}

void ReadSharedAdSettings(const nlohmann::json& json, bool& overlay, double& durationSeconds, double& loadSeconds,
                          std::optional<std::int32_t>& seed) {
  if (const auto it = json.find("overlay"); it != json.end() && it->is_boolean()) overlay = it->get<bool>();
  // The value already in the variable is the fallback: 500 becomes 120, while a quoted number
  // leaves the variable as it was.
  durationSeconds = ClampedSetting(json, "durationSeconds", durationSeconds, 1, 120);
  loadSeconds = ClampedSetting(json, "loadSeconds", loadSeconds, 0, 600);
  if (const auto it = json.find("seed"); it != json.end() && it->is_number_integer()) {
    const auto value = it->get<std::int64_t>();
    // A seed outside 32 bits is ignored rather than clamped, which leaves the earlier one, or
    // none, in place.
    if (value >= INT32_MIN && value <= INT32_MAX) seed = static_cast<std::int32_t>(value);
  }
}

}  // namespace sdk
