// A marker for anything that answers whether an interaction is allowed (a running tutorial). The
// kinds of question are sub-interfaces that their askers define.
#pragma once

namespace isle {

class IInputFilter {
 public:
  virtual ~IInputFilter() = default;
};

}  // namespace isle
