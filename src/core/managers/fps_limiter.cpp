/*
 * Writes one of two rates to the engine depending on whether the shared set of requesters is
 * empty; the setters alone change nothing until the next push, pop or Initialize.
 */
#include "src/core/managers/fps_limiter.h"

#include "engine/core/application.h"

namespace isle {

void FPSLimiter::Initialize() {
  engine::Application::SetTargetFrameRate(_unlimitedFPSRequesters.empty() ? _limitedFPS : _unlimitedFPS);
}

void FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource source) {
  _unlimitedFPSRequesters.insert(source);
  engine::Application::SetTargetFrameRate(_unlimitedFPS);
}

void FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource source) {
  _unlimitedFPSRequesters.erase(source);
  if (_unlimitedFPSRequesters.empty()) engine::Application::SetTargetFrameRate(_limitedFPS);
}

// Leaves the engine's rate alone; Initialize applies the defaults.
void FPSLimiter::ResetForTests() {
  _unlimitedFPSRequesters.clear();
  _limitedFPS = LimitedFPSDefault();
  _unlimitedFPS = UnlimitedFPSDefault;
}

}  // namespace isle
