/*
 * Keeps the scene builders in one process-wide map that Register fills and the lookups read.
 */
#include "engine/core/scene_registry.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Made on first use, so registration also works during static initialisation. The transparent
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, SceneRegistry::Builder, std::less<>>& Builders() {
  static std::map<std::string, SceneRegistry::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

void SceneRegistry::Register(std::string name, Builder builder) {
  if (name.empty()) throw std::invalid_argument("A scene needs a name.");
  if (!builder) throw std::invalid_argument("Scene '" + name + "' needs a builder.");
  Builders()[std::move(name)] = std::move(builder);
}

bool SceneRegistry::Contains(std::string_view name) { return Builders().find(name) != Builders().end(); }

// Returns a copy, which a later Register of the same name does not affect.
SceneRegistry::Builder SceneRegistry::Find(std::string_view name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? Builder() : it->second;
}

}  // namespace engine
