// The trusted clock's package logger: its messages start with "[AntiCheatDateTime]".
#pragma once

#include "src/foundations/packages/debug_utility.h"

namespace isle {

class ACDTDebug {
 public:
  static const DebugUtility& Logger();
};

}  // namespace isle
