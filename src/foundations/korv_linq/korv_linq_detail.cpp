/*
 * Out-of-line throwers for the header's templates: each formats its message and throws,
 * std::out_of_range for a provider index outside the list and std::invalid_argument otherwise, so
 * control does not come back to the caller.
 */
#include "src/foundations/korv_linq/korv_linq_detail.h"

#include <string>

namespace isle::korv_detail {

void ThrowDuplicateKey() { throw std::invalid_argument("An item with the same key has already been added."); }

void ThrowNullKey() { throw std::invalid_argument("A dictionary key must not be empty."); }

void ThrowIndexOutOfList(std::int32_t index, std::int32_t count) {
  throw std::out_of_range("Random provider gave index " + std::to_string(index) + " for a list of " +
                          std::to_string(count) + " elements.");
}

// take arrives negative and keeps its sign in the text: -5 on four elements reads "Cannot take -5
// from a list of 4 elements."
void ThrowTakeBeyondCount(std::int32_t take, std::int64_t count) {
  throw std::invalid_argument("Cannot take " + std::to_string(take) + " from a list of " + std::to_string(count) +
                              " elements.");
}

}  // namespace isle::korv_detail
