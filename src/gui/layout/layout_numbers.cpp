/*
 * Turns a JSON text into checked layout values, each with a fallback from the caller. Load reads
 * the asset and hands its text to Parse, which keeps the tree only if its root is an object. The
 * getters look a value up through Find and then test its type and range. Without a tree every
 * lookup finds nothing, so the fallbacks are returned with no further log entries.
 */
#include "src/gui/layout/layout_numbers.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

// Defined here so that the header does not need the JSON library.
struct LayoutNumbers::Data {
  nlohmann::json root;
};

namespace {

// Returns a pointer into the tree, valid only while the tree lives, or null when the root, section
// or key is absent or a level is not an object.
const nlohmann::json* Find(const nlohmann::json* root, std::string_view section, std::string_view key) {
  if (root == nullptr || !root->is_object()) return nullptr;
  auto s = root->find(std::string(section));
  if (s == root->end() || !s->is_object()) return nullptr;
  auto k = s->find(std::string(key));
  return k == s->end() ? nullptr : &*k;
}

std::optional<engine::Vector2> Pair(const nlohmann::json& value, double low, double high) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
  const double x = value[0].get<double>();
  const double y = value[1].get<double>();
  // Written as a negated "inside" test so that NaN, which fails every comparison, is rejected too.
  if (!(x >= low && x <= high && y >= low && y <= high)) return std::nullopt;
  return engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

LayoutNumbers LayoutNumbers::Load(std::string_view assetPath) {
  const std::optional<std::string> text = engine::Resources::LoadText(assetPath);
  if (!text) {
    engine::Log::ErrorFormat("{0} is missing; the built-in layout is used.", assetPath);
    LayoutNumbers numbers;
    numbers._assetPath = std::string(assetPath);
    return numbers;
  }
  return Parse(assetPath, *text);
}

LayoutNumbers LayoutNumbers::Parse(std::string_view assetPath, std::string_view json) {
  LayoutNumbers numbers;
  numbers._assetPath = std::string(assetPath);
  auto data = std::make_shared<Data>();
  // The last argument turns exceptions off: broken text yields a discarded value, which is tested
  // next.
  data->root = nlohmann::json::parse(json, nullptr, false);
  if (data->root.is_discarded() || !data->root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object; the built-in layout is used.", assetPath);
    return numbers;
  }
  numbers._data = std::move(data);
  return numbers;
}

engine::Vector2 LayoutNumbers::Size(std::string_view section, std::string_view key, engine::Vector2 fallback) const {
  const nlohmann::json* value = Find(_data ? &_data->root : nullptr, section, key);
  if (value == nullptr) return fallback;
  // The small lower bound shuts out zero and negative sizes: [120, 0] is logged and the fallback
  // returned.
  const std::optional<engine::Vector2> pair = Pair(*value, 1e-3, 10000);
  if (!pair) {
    engine::Log::ErrorFormat("{0}: {1}.{2} is not a size; the built-in one is used.", _assetPath, section, key);
    return fallback;
  }
  return *pair;
}

engine::Vector2 LayoutNumbers::Offset(std::string_view section, std::string_view key, engine::Vector2 fallback) const {
  const nlohmann::json* value = Find(_data ? &_data->root : nullptr, section, key);
  if (value == nullptr) return fallback;
  const std::optional<engine::Vector2> pair = Pair(*value, -10000, 10000);
  if (!pair) {
    engine::Log::ErrorFormat("{0}: {1}.{2} is not an offset; the built-in one is used.", _assetPath, section, key);
    return fallback;
  }
  return *pair;
}

float LayoutNumbers::Number(std::string_view section, std::string_view key, float fallback) const {
  const nlohmann::json* value = Find(_data ? &_data->root : nullptr, section, key);
  if (value == nullptr) return fallback;
  if (!value->is_number() || !(value->get<double>() >= 0 && value->get<double>() <= 10000)) {
    engine::Log::ErrorFormat("{0}: {1}.{2} is not a number; the built-in one is used.", _assetPath, section, key);
    return fallback;
  }
  return value->get<float>();
}

}  // namespace isle
