// Reads the optional fields of one section of a style file under data/ui/: a field that is there but
// malformed or out of range keeps its default and is logged once, with the section's name.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/vector.h"
#include "engine/render/color.h"
#include "engine/render/vector4.h"

namespace isle {

class StyleReader {
 public:
  // logPrefix leads every warning ("[CinematicStyle] bars."); section may be any JSON value (not an
  // object: every field keeps its default).
  StyleReader(const nlohmann::json& section, std::string logPrefix);

  void Number(const char* key, float& target, float low, float high) const;
  void Integer(const char* key, int& target, int low, int high) const;
  void Text(const char* key, std::string& target) const;
  // A "#RRGGBB" or "#RRGGBBAA" text.
  void Colour(const char* key, engine::Color& target) const;
  // Two or four numbers, each within ±10,000.
  void Pair(const char* key, engine::Vector2& target) const;
  void Quad(const char* key, engine::Vector4& target) const;

 protected:
  const nlohmann::json* Find(const char* key) const;
  void Bad(const char* key) const;

 private:
  const nlohmann::json& _section;
  std::string _logPrefix;
};

}  // namespace isle
