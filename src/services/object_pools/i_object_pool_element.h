// An item a pool hands out again and again: it drops what its last use gave it (subscriptions,
// references, pictures) whenever it goes back to the pool, and before the pool destroys it.
#pragma once

namespace isle {

class IObjectPoolElement {
 public:
  virtual ~IObjectPoolElement() = default;
  virtual void Deinitialize() = 0;
};

}  // namespace isle
