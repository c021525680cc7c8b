#include "src/foundations/acdt/anti_cheat_date_time_host.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/time.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {

double AntiCheatDateTimeHost::CurrentPlayTime() const { return AntiCheatDateTime::PlayTimeOf(this); }

void AntiCheatDateTimeHost::Update() {
  if (std::exchange(_skipDelta, false)) return;
  // The loop's delta is finite and not negative.
  const double delta = engine::Time::unscaledDeltaTime();
  AntiCheatDateTime::AddPlayTime(this, static_cast<std::int64_t>(std::llround(delta * 1e9)));
}

void AntiCheatDateTimeHost::OnApplicationFocus(bool focus) {
  _skipDelta = focus;
  FocusChangedEvent.Fire(focus);
}

void AntiCheatDateTimeHost::OnDestroy() { AntiCheatDateTime::OnHostDestroyed(this); }

}  // namespace isle
