/*
 * Steps an iterator through the legs of a walk, computing each tile from the leg's start and the
 * step number.
 */
#include "src/grid/grid_index_walk.h"

#include <stdexcept>

namespace isle {

GridIndexWalk::GridIndexWalk(std::initializer_list<Leg> legs) {
  // The array has four slots, so this must run before the copy below.
  if (legs.size() > _legs.size()) throw std::logic_error("a grid walk has at most four legs");
  for (const Leg& leg : legs) _legs[_legCount++] = leg;
}

GridIndex GridIndexWalk::Iterator::operator*() const {
  const Leg& leg = _walk->_legs[_leg];
  // Wraps to 32 bits like the indices the walk is made from.
  return {static_cast<std::int32_t>(leg.u + leg.du * _step), static_cast<std::int32_t>(leg.v + leg.dv * _step)};
}

GridIndexWalk::Iterator& GridIndexWalk::Iterator::operator++() {
  ++_step;
  SkipEmptyLegs();
  return *this;
}

void GridIndexWalk::Iterator::SkipEmptyLegs() {
  // A loop, because several empty legs may follow one another. Resetting the step lets a finished
  // iterator equal end().
  while (_walk != nullptr && _leg < _walk->_legCount && _step >= _walk->_legs[_leg].count) {
    ++_leg;
    _step = 0;
  }
}

}  // namespace isle
