/*
 * Matches names case-sensitively against the EnumNames table, so the number ToString gives for an
 * undeclared value does not parse back to an id.
 */
#include "src/grid/island/island_id.h"

namespace isle {

std::string ToString(IslandId id) {
  const std::string_view name = NameOf(id);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(id)) : std::string(name);
}

std::optional<IslandId> ParseIslandId(std::string_view name) {
  for (const auto& entry : EnumNames<IslandId>::kValues) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace isle
