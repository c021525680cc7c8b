/*
 * Overwrites a caller's preset values with the fields found in one JSON section. Each reader looks
 * its key up with Find, returns quietly if it is absent, and assigns the target only after the
 * value has passed its checks. A value that fails goes to Bad, which logs it and leaves the target
 * alone.
 */
#include "src/gui/layout/style_reader.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace isle {

using nlohmann::json;

namespace {

constexpr double kLargestCoordinate = 10000;

// The numbers of an array of exactly count finite entries within the largest coordinate.
bool ReadNumbers(const json& value, std::size_t count, float* out) {
  if (!value.is_array() || value.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    // The negated comparison also refuses NaN. Entries before a bad one have already been written
    // to out, so callers must ignore it on failure.
    if (!value[i].is_number() || !(std::fabs(value[i].get<double>()) <= kLargestCoordinate)) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

}  // namespace

// The section is kept by reference and must outlive the reader.
StyleReader::StyleReader(const json& section, std::string logPrefix)
    : _section(section), _logPrefix(std::move(logPrefix)) {}

const json* StyleReader::Find(const char* key) const {
  if (!_section.is_object()) return nullptr;
  const auto found = _section.find(key);
  return found == _section.end() ? nullptr : &*found;
}

void StyleReader::Bad(const char* key) const {
  engine::Log::Warning(_logPrefix + key + " is malformed; the default is kept.");
}

void StyleReader::Number(const char* key, float& target, float low, float high) const {
  const json* v = Find(key);
  if (v == nullptr) return;
  if (v->is_number() && std::isfinite(v->get<double>()) && v->get<double>() >= low && v->get<double>() <= high) {
    target = v->get<float>();
  } else {
    Bad(key);
  }
}

void StyleReader::Integer(const char* key, int& target, int low, int high) const {
  const json* v = Find(key);
  if (v == nullptr) return;
  // A value written as 3.0 is refused, as it is not stored as an integer. The range is tested in
  // the wider type, so 5000000000 fails it and is not first cut down to an int.
  if (v->is_number_integer() && v->get<long long>() >= low && v->get<long long>() <= high) {
    target = v->get<int>();
  } else {
    Bad(key);
  }
}

void StyleReader::Text(const char* key, std::string& target) const {
  const json* v = Find(key);
  if (v == nullptr) return;
  if (v->is_string()) {
    target = v->get<std::string>();
  } else {
    Bad(key);
  }
}

void StyleReader::Colour(const char* key, engine::Color& target) const {
  const json* v = Find(key);
  if (v == nullptr) return;
  const std::optional<engine::Color> color = v->is_string() ? engine::ParseHexColor(v->get<std::string>()) : std::nullopt;
  if (color) {
    target = *color;
  } else {
    Bad(key);
  }
}

void StyleReader::Pair(const char* key, engine::Vector2& target) const {
  const json* v = Find(key);
  if (v == nullptr) return;
  // Read into a local array first, so a pair with a bad second entry cannot leave the target half
  // changed.
  float values[2];
  if (!ReadNumbers(*v, 2, values)) return Bad(key);
  target = {values[0], values[1]};
}

void StyleReader::Quad(const char* key, engine::Vector4& target) const {
  const json* v = Find(key);
  if (v == nullptr) return;
  float values[4];
  if (!ReadNumbers(*v, 4, values)) return Bad(key);
  target = {values[0], values[1], values[2], values[3]};
}

}  // namespace isle
