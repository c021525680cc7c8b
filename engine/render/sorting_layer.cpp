/*
 * Holds two lists of layer names: the current drawing order, where the index is the layer value,
 * and an id list that only grows, where the index is the id. SetLayers replaces the first and
 * appends new names to the second. Lookups check the current order, so a dropped layer keeps its
 * id but is not found until declared again.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {
struct Layers {
  std::vector<std::string> names{SortingLayer::kDefault};
  std::set<std::string, std::less<>> warned;
  std::vector<std::string> ids{SortingLayer::kDefault};  // index: id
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
  for (const std::string& name : unique) {
    // After Default, A, B, declaring B, C leaves B with id 2 and gives C id 3, while their layer
    // values become 1 and 2.
    if (std::find(state.ids.begin(), state.ids.end(), name) == state.ids.end()) state.ids.push_back(name);
  }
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
  // The recursion ends one level down, because Default is in the list from the start and SetLayers
  // keeps it there.
  return GetLayerValueFromName(kDefault);
}

bool SortingLayer::Exists(std::string_view name) {
  const auto& names = State().names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayer::NameToID(std::string_view name) {
  if (!Exists(name)) return -1;
  const auto& ids = State().ids;
  return static_cast<int>(std::find(ids.begin(), ids.end(), name) - ids.begin());
}

std::string SortingLayer::IDToName(int id) {
  const auto& ids = State().ids;
  if (id < 0 || id >= static_cast<int>(ids.size()) || !Exists(ids[static_cast<size_t>(id)])) return {};
  return ids[static_cast<size_t>(id)];
}

unsigned SortingLayer::generation() { return State().generation; }

}  // namespace engine
