/*
 * Limits the shared opacity; NaN, which std::clamp would let through, becomes 0.
 */
#include "src/core/scene_loading/views/fade_group.h"

#include <algorithm>
#include <cmath>

namespace isle {

void FadeGroup::SetAlpha(float alpha) { _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace isle
