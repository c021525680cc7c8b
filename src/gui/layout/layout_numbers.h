// Layout numbers of a screen read from a data file ("ui/<screen>.json": sections of named sizes and
// numbers), so that a designer moves things without a rebuild. A missing file, section or key gives
// the builder's own value; a malformed one is logged and gives it too.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/vector.h"

namespace isle {

class LayoutNumbers {
 public:
  static LayoutNumbers Load(std::string_view assetPath);
  static LayoutNumbers Parse(std::string_view assetPath, std::string_view json);

  // A pair of positive numbers up to 10000.
  engine::Vector2 Size(std::string_view section, std::string_view key, engine::Vector2 fallback) const;
  // Any pair of numbers within ±10000.
  engine::Vector2 Offset(std::string_view section, std::string_view key, engine::Vector2 fallback) const;
  // A number from 0 to 10000.
  float Number(std::string_view section, std::string_view key, float fallback) const;

 private:
  struct Data;
  std::string _assetPath;
  std::shared_ptr<const Data> _data;
};

}  // namespace isle
