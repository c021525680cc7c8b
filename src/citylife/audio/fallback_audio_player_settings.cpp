/*
 * Keeps both switches as integers in the player prefs, 1 for on and 0 for off. A missing key reads
 * as 1 and a stored number above 0 counts as on, so a first start has music and sound.
 */
#include "src/citylife/audio/fallback_audio_player_settings.h"

#include "engine/core/player_prefs.h"

namespace isle {

namespace {
constexpr const char* kMusicEnabledKey = "Music_Enabled";
constexpr const char* kSfxEnabledKey = "SFX_Enabled";
}  // namespace

bool FallbackAudioPlayerSettings::MusicEnabledPref() { return engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) > 0; }

void FallbackAudioPlayerSettings::SetMusicEnabledPref(bool enabled) {
  engine::PlayerPrefs::SetInt(kMusicEnabledKey, enabled ? 1 : 0);
}

bool FallbackAudioPlayerSettings::SfxEnabledPref() { return engine::PlayerPrefs::GetInt(kSfxEnabledKey, 1) > 0; }

void FallbackAudioPlayerSettings::SetSfxEnabledPref(bool enabled) {
  engine::PlayerPrefs::SetInt(kSfxEnabledKey, enabled ? 1 : 0);
}

}  // namespace isle
