// What the readers of animation data (clips, controllers, curves, gradients) share: the error
// report of a refused file and the lenient read of an optional text field.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace engine::json_fields {

// Keeps the reason for the caller that asked for one.
inline std::nullopt_t Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return std::nullopt;
}

// The field's text; empty when it is absent or not a text.
inline std::string StringField(const nlohmann::json& json, const char* field) {
  const auto it = json.find(field);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace engine::json_fields
