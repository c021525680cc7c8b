/*
 * Keeps the registered filters as plain pointers in registration order. Removal compares
 * addresses, and a filter that is not registered is ignored.
 */
#include "src/core/input_filters/input_filters.h"

#include <algorithm>

namespace isle {

void InputFilters::RegisterInputFilter(IInputFilter& inputFilter) { _inputFilters.push_back(&inputFilter); }

void InputFilters::DeregisterInputFilter(IInputFilter& inputFilter) {
  auto found = std::find(_inputFilters.begin(), _inputFilters.end(), &inputFilter);
  if (found != _inputFilters.end()) _inputFilters.erase(found);
}

}  // namespace isle
