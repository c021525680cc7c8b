#include "src/grid/grid_index.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "src/storage/properties/parsing/number_form.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

GridIndex::GridIndex(const StorageDictionary& storage)
    : U(storage.Get<std::int32_t>("U", -1)), V(storage.Get<std::int32_t>("V", -1)) {}

StorageDictionary GridIndex::Serialize() const {
  StorageDictionary storage;
  storage.Set("U", U);
  storage.Set("V", V);
  return storage;
}

GridIndex GridIndex::Parse(std::string_view text) {
  constexpr std::string_view kBrackets = "()[]{}";
  const std::size_t first = text.find_first_not_of(kBrackets);
  const std::string_view body =
      first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBrackets) - first + 1);
  const std::size_t comma = body.find(',');
  if (comma == std::string_view::npos || body.find(',', comma + 1) != std::string_view::npos) {
    throw std::invalid_argument("valueString does not contain two entries.");
  }
  const auto coordinate = [](std::string_view piece) {
    return static_cast<std::int32_t>(ParsePlainInteger(piece, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max(), "int32"));
  };
  return GridIndex(coordinate(body.substr(0, comma)), coordinate(body.substr(comma + 1)));
}

}  // namespace isle
