/*
 * Loads a data file as text and parses it to JSON, giving nothing when either step fails.
 */
#include "src/citylife/asset_collections/asset_collection_data.h"

#include "engine/core/resources.h"

namespace isle::asset_data {

std::optional<nlohmann::json> ReadFile(std::string_view path) {
  const std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) return std::nullopt;
  // With exceptions turned off, a syntax error comes back as a discarded value.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    engine::Log::Error("Asset collection '" + std::string(path) + "' is not JSON.");
    return std::nullopt;
  }
  return json;
}

}  // namespace isle::asset_data
