// Another player's town as the backend hands it over: the payload text goes through the whole check
// (decoding, inflating, parsing, migrating, reading), and the same bytes are tried as the tree's text
// form. Either way a refusal comes back with a reason, and an accepted town stays within its bounds.
#include <cstdint>
#include <string>
#include <string_view>

#include "src/backend/visiting/visiting_game.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace {

void Check(const std::optional<isle::VisitingGame>& game, const std::string& reason) {
  if (!game) {
    if (reason.empty()) __builtin_trap();
    return;
  }
  for (const isle::VisitingIslandData& island : game->Islands()) {
    if (island.Tiles.size() > isle::VisitingGame::MaxTilesPerIsland) __builtin_trap();
    for (const isle::VisitingTile& tile : island.Tiles) {
      if (tile.U < 0 || tile.V < 0 || tile.U > isle::VisitingGame::MaxGridIndex) __builtin_trap();
      if (tile.ClampedBoostPercentage() < 0 || tile.ClampedBoostPercentage() > 100) __builtin_trap();
    }
  }
  if (game->Stats().Population < 0 || game->Stats().Housing < 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  Check(isle::VisitingGame::CreateFromVisitingDataPayload(text, {}, &reason), reason);
  isle::StorageMapPtr root;
  try {
    root = isle::StringToMap(text);
  } catch (const std::exception&) {
    return 0;
  }
  reason.clear();
  Check(isle::VisitingGame::CreateFromStorage(root, {}, &reason), reason);
  return 0;
}
