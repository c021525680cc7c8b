/*
 * Converts grid indices to and from points, text and storage, and relates them to directions.
 * Parse strips brackets, insists on a single comma and leaves the numbers to ParseCoordinate; both
 * failures surface as std::invalid_argument. Steps go through WithOffset, so they wrap at the
 * 32-bit limits.
 */
#include "src/grid/grid_index.h"

#include <optional>
#include <stdexcept>

#include "engine/base/format.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/foundations/utilities/parsing_utility.h"
#include "src/grid/grid_point.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace {

std::int32_t ParseCoordinate(std::string_view piece) {
  std::optional<std::int32_t> value = ParsingUtility::ParseInt32(piece);
  if (!value) throw std::invalid_argument("Input string was not in a correct format.");
  return *value;
}

}  // namespace

GridIndex::GridIndex(const GridPoint& point) : u(FloorToInt32(point.U)), v(FloorToInt32(point.V)) {}

GridIndex::GridIndex(const StorageDictionary& storage)
    : u(storage.Get<std::int32_t>(UKey, -1)), v(storage.Get<std::int32_t>(VKey, -1)) {}

StorageDictionary GridIndex::Serialize() const {
  StorageDictionary storage;
  storage.Set(UKey, u);
  storage.Set(VKey, v);
  return storage;
}

std::string GridIndex::ToString() const { return engine::Format("({0},{1})", u, v); }

GridIndex GridIndex::Parse(std::string_view valueString) {
  const std::size_t first = valueString.find_first_not_of(TrimChars);
  if (first == std::string_view::npos) {
    valueString = {};
  } else {
    // A character outside TrimChars exists here, so the second search can't fail. For "(3,4)" it
    // keeps 3 characters from position 1. Only brackets are trimmed, so a space before the opening
    // bracket stops the trimming and the number then fails to parse.
    valueString = valueString.substr(first, valueString.find_last_not_of(TrimChars) - first + 1);
  }
  const std::size_t comma = valueString.find(',');
  // A comma at the very end passes this test, and its empty second piece is refused by
  // ParseCoordinate.
  if (comma == std::string_view::npos || valueString.find(',', comma + 1) != std::string_view::npos) {
    throw std::invalid_argument("valueString does not contain two entries.");
  }
  return {ParseCoordinate(valueString.substr(0, comma)), ParseCoordinate(valueString.substr(comma + 1))};
}

// The two axes are decided separately, so combined flags give a diagonal step. Of two opposite
// flags the first one tested wins: NW over SE, NE over SW.
GridIndex GridIndex::GetNeighbour(Direction direction) const {
  std::int32_t du = 0;
  if (EnumExtensions::Contains(direction, Direction::NW)) {
    du = -1;
  } else if (EnumExtensions::Contains(direction, Direction::SE)) {
    du = 1;
  }
  std::int32_t dv = 0;
  if (EnumExtensions::Contains(direction, Direction::NE)) {
    dv = -1;
  } else if (EnumExtensions::Contains(direction, Direction::SW)) {
    dv = 1;
  }
  return WithOffset(du, dv);
}

Direction GridIndex::GetSingleMoveDirection(const GridIndex& to) const {
  if (to.u < u) return Direction::NW;
  if (to.u != u) return Direction::SE;
  if (to.v < v) return Direction::NE;
  if (to.v == v) return Direction::None;
  return Direction::SW;
}

GridIndex GetGridIndex(const StorageDictionary& storage, std::string_view key) {
  // The first callback reads the map found under the key, the second supplies the value when there
  // is none.
  return storage.GetOrCreateModel<GridIndex>(
      key, [](StorageDictionary child) { return GridIndex(child); }, [] { return GridIndex::Invalid; });
}

}  // namespace isle
