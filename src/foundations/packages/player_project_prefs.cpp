/*
 * Passes integers straight to the engine's preferences and builds flags on top of them.
 */
#include "src/foundations/packages/player_project_prefs.h"

#include "engine/core/player_prefs.h"

namespace isle {

void PlayerProjectPrefs::SetInt(std::string_view key, std::int32_t value) { engine::PlayerPrefs::SetInt(key, value); }

std::int32_t PlayerProjectPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void PlayerProjectPrefs::SetBool(std::string_view key, bool value) { SetInt(key, ToInt(value)); }

bool PlayerProjectPrefs::GetBool(std::string_view key, bool defaultValue) {
  // The default makes the same trip as a stored flag: true becomes 1, and 1 > 0 gives true again.
  return ToBool(GetInt(key, ToInt(defaultValue)));
}

}  // namespace isle
