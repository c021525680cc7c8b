// A placed road piece. Buildings look for one beside them; a road preview is not one.
#pragma once

namespace isle {

class IRoad {
 public:
  virtual ~IRoad() = default;
};

}  // namespace isle
