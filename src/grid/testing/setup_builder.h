// Island setups drawn as rows of characters, one per tile along u (see IslandSetupLoader for the
// letters); an omitted buildable drawing makes every tile buildable.
#pragma once

#include <string>
#include <vector>

#include "src/grid/island/island_setup.h"

namespace isle::testing {

inline SurfaceType SurfaceOfLetter(char letter) {
  switch (letter) {
    case 'G': return SurfaceType::Grass;
    case 'B': return SurfaceType::Beach;
    case 'W': return SurfaceType::Water;
    case 'S': return SurfaceType::Sand;
    case 'R': return SurfaceType::Rock;
    case 'M': return SurfaceType::Mud;
    case 'N': return SurfaceType::Snow;
    default: return SurfaceType::None;
  }
}

inline IslandSetup DrawSetup(const std::vector<std::string>& surfaces, const std::vector<std::string>& buildable = {},
                             IslandId id = IslandId::IslandB) {
  IslandSetup setup;
  setup.IslandId = id;
  setup.Size = {surfaces.empty() ? 0 : static_cast<std::int32_t>(surfaces[0].size()),
                static_cast<std::int32_t>(surfaces.size())};
  for (std::size_t row = 0; row < surfaces.size(); ++row) {
    for (std::size_t column = 0; column < surfaces[row].size(); ++column) {
      setup.SurfaceTypes.push_back(SurfaceOfLetter(surfaces[row][column]));
      setup.Buildable.push_back(buildable.empty() || buildable[row][column] == '#');
    }
  }
  return setup;
}

// Every tile of one kind.
inline IslandSetup UniformSetup(std::int32_t width, std::int32_t height, char letter = 'G',
                                IslandId id = IslandId::IslandB) {
  return DrawSetup(std::vector<std::string>(static_cast<std::size_t>(height),
                                            std::string(static_cast<std::size_t>(width), letter)),
                   {}, id);
}

}  // namespace isle::testing
