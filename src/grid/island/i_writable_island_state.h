// The face through which the tiles of an island change its statistics; the island's state
// implements it.
#pragma once

namespace isle {

class IWritableIslandState {
 public:
  virtual ~IWritableIslandState() = default;
};

}  // namespace isle
