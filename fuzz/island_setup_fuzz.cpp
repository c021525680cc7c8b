// Island setup files and the grid index texts of the balance data and its server overrides. Any
// input ends in a setup or a refusal; an accepted setup writes back to text that reads to the same
// setup, and its grid answers within its bounds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "src/grid/grid_index.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/isometric_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const isle::IslandSetup setup = isle::IslandSetupLoader::Parse(text);
    if (!(isle::IslandSetupLoader::Parse(isle::IslandSetupLoader::ToText(setup)) == setup)) std::abort();
    const isle::IsometricGrid grid(setup);
    float sum = 0;
    for (const auto& [type, share] : grid.SurfaceTypePercentages()) sum += share;
    if (grid.SurfaceTypePercentages().Count() > 0 && std::fabs(sum - 1.0f) > 1e-4f) std::abort();
    const isle::GridArea whole(setup.Size.x - 1, setup.Size.y - 1, setup.Size.x, setup.Size.y);
    if (grid.GetAvailableIndicesInArea(whole).size() > setup.SurfaceTypes.size()) std::abort();
    for (const isle::IslandSetupAnchor& anchor : setup.Anchors) {
      (void)grid.GetGridObject(anchor.Index.x, anchor.Index.y);
    }
  } catch (const isle::IslandSetupError&) {
    // a refused setup
  }
  try {
    const isle::GridIndex index = isle::GridIndex::Parse(text);
    if (!(isle::GridIndex::Parse(index.ToString()) == index)) std::abort();
  } catch (const std::invalid_argument&) {
    // not a grid index
  }
  return 0;
}
