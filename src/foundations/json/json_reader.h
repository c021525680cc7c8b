// The reader under the typed server reads: a JSON text becomes a tree of objects, lists, strings,
// 64-bit integers (numbers written without ".", "e" or "E"), doubles, booleans and null.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace isle::Json {

class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws JsonReadError for malformed text, trailing content or nesting deeper than kMaxJsonDepth.
// Integers beyond 64 bits saturate at the int64 limits, so the tree holds no unsigned numbers.
nlohmann::json ReadJson(std::string_view text);
// Nothing for a text that ReadJson refuses, for callers that treat every such text alike.
std::optional<nlohmann::json> TryReadJson(std::string_view text);

}  // namespace isle::Json
