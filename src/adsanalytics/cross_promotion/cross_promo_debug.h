// The package's logger: its lines read "[CrossPromoSDK] ...".
#pragma once

#include "src/foundations/packages/debug_utility.h"

namespace isle::CrossPromotion {

inline const DebugUtility& CrossPromoDebug() {
  static const DebugUtility debug("CrossPromoSDK");
  return debug;
}

}  // namespace isle::CrossPromotion
