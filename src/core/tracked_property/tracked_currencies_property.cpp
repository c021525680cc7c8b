/*
 * Drops the "Invalid" entry before a new set is stored and announced.
 */
#include "src/core/tracked_property/tracked_currencies_property.h"

namespace isle {

void TrackedCurrenciesProperty::UpdateValue(Currencies newValue) {
  newValue.Remove("Invalid");
  SetValue(std::move(newValue));
}

}  // namespace isle
