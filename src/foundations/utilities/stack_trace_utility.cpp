/*
 * Ignores all three arguments: a call logs a warning and returns false without examining the
 * stack.
 */
#include "src/foundations/utilities/stack_trace_utility.h"

#include "engine/core/log.h"

namespace isle {

bool StackTraceUtility::IsCalledFrom(std::string_view, int, bool) {
  engine::Log::Warning("IsCalledFrom is not supposed to be used out of the editor. Please remove it from your code.");
  return false;
}

}  // namespace isle
