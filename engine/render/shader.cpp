/*
 * Numbers names by first use: the map's size before the insertion becomes the new id.
 */
#include "engine/render/shader.h"

#include <string>
#include <unordered_map>

namespace engine {

int Shader::PropertyToID(std::string_view name) {
  static std::unordered_map<std::string, int> ids;
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()));
  return it->second;
}

}  // namespace engine
