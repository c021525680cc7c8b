#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {
struct Layers {
  std::vector<std::string> names{SortingLayer::kDefault};
  std::set<std::string, std::less<>> warned;
  unsigned generation = 0;
};

Layers& State() {
  static Layers layers;
  return layers;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
  Layers& state = State();
  std::vector<std::string> unique;
  for (auto& name : names) {
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));
  }
  if (std::find(unique.begin(), unique.end(), kDefault) == unique.end()) unique.insert(unique.begin(), kDefault);
  state.names = std::move(unique);
  state.warned.clear();
  ++state.generation;
}

const std::vector<std::string>& SortingLayer::layers() { return State().names; }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  Layers& state = State();
  for (size_t i = 0; i < state.names.size(); ++i) {
    if (state.names[i] == name) return static_cast<int>(i);
  }
  if (state.warned.insert(std::string(name)).second) {
    Log::WarningFormat("Sorting layer '{0}' is not declared; drawing on '{1}'", name, kDefault);
  }
  return GetLayerValueFromName(kDefault);
}

bool SortingLayer::Exists(std::string_view name) {
  const auto& names = State().names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

unsigned SortingLayer::generation() { return State().generation; }

}  // namespace engine
