// A development aid that has no meaning in a shipped game: it always answers false and says so.
#pragma once

#include <string_view>

namespace isle {

struct StackTraceUtility {
  static bool IsCalledFrom(std::string_view methodName, int historyDepth = 1, bool log = false);
};

}  // namespace isle
