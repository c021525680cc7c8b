/*
 * Uses the negated layer number as depth, so Background lies at z 0, Overlay at -1 and Grid at -2.
 */
#include "src/grid/view/island_view_offset.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace isle {

void IslandViewOffset::Initialize(engine::Vector2 offset) {
  transform()->SetLocalPosition({offset.x, offset.y, -static_cast<float>(static_cast<std::int32_t>(_layer))});
}

}  // namespace isle
