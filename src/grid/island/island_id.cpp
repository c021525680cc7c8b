#include "src/grid/island/island_id.h"

#include <utility>

namespace isle {

namespace {

constexpr std::array<std::pair<IslandId, std::string_view>, 12> kNames{{
    {IslandId::None, "None"},
    {IslandId::IslandA, "IslandA"},
    {IslandId::IslandB, "IslandB"},
    {IslandId::IslandC, "IslandC"},
    {IslandId::IslandD, "IslandD"},
    {IslandId::IslandE, "IslandE"},
    {IslandId::IslandF, "IslandF"},
    {IslandId::IslandG, "IslandG"},
    {IslandId::EventIsland01, "EventIsland01"},
    {IslandId::EventIsland02, "EventIsland02"},
    {IslandId::EventIsland03, "EventIsland03"},
    {IslandId::LEI_EventIsland01, "LEI_EventIsland01"},
}};

}  // namespace

std::string ToString(IslandId id) {
  for (const auto& [value, name] : kNames) {
    if (value == id) return std::string(name);
  }
  return std::to_string(static_cast<std::int32_t>(id));
}

std::optional<IslandId> ParseIslandId(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  return std::nullopt;
}

}  // namespace isle
