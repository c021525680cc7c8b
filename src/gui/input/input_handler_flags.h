// The input areas a handler serves and a disable request freezes, as bits, with the combinations the
// game asks for.
#pragma once

#include <cstdint>

namespace isle {

enum class InputHandlerFlags : std::int32_t {
  None = 0,
  IslandCamera = 1,
  IslandInput = 2,
  IslandOverlayInteraction = 4,
  WorldMapCamera = 8,
  WorldMapInput = 16,
  WorldMapOverlayInteraction = 32,
  CatchingCrooksIslandInput = 64,
  DefaultHUD = 128,
  EventIslandHUD = 256,
  Popups = 512,
  IslandOverlayVisibility = 1024,
  WorldMapOverlayVisibility = 2048,
  IslandOverlay = 1028,
  Island = 1031,
  WorldMapOverlay = 2080,
  WorldMap = 2104,
  IslandAndWorldMap = 3135,
  IslandTutorial = 7,
  WorldMapTutorial = 40,
  Tutorial = 47,
  HUD = 384,
  All = -1,
};

constexpr InputHandlerFlags operator|(InputHandlerFlags a, InputHandlerFlags b) {
  return static_cast<InputHandlerFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool HasAnyFlag(InputHandlerFlags flags, InputHandlerFlags any) {
  return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(any)) != 0;
}

}  // namespace isle
