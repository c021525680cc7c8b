// The game's sorting layers, in the order they are drawn (first at the back). "Default" always exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  static constexpr const char* kDefault = "Default";

  // Declares the layers back to front; "Default" goes first when the list lacks it.
  static void SetLayers(std::vector<std::string> names);
  static const std::vector<std::string>& layers();
  // An unknown name draws on "Default" and is logged once.
  static int GetLayerValueFromName(std::string_view name);
  static bool Exists(std::string_view name);
  // A layer's id stays the same while layers are declared again in another order: "Default" is 0,
  // the others are numbered as they are first declared. -1 and an empty name for none.
  static int NameToID(std::string_view name);
  static std::string IDToName(int id);
  // Changes whenever the layers are declared again, so renderers can cache their layer value.
  static unsigned generation();
};

}  // namespace engine
