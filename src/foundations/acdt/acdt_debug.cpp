/*
 * Builds the shared logger once, on the first call.
 */
#include "src/foundations/acdt/acdt_debug.h"

namespace isle {

const DebugUtility& ACDTDebug::Logger() {
  static const DebugUtility logger("AntiCheatDateTime");
  return logger;
}

}  // namespace isle
