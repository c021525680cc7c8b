/*
 * Supplies the music and sound switches from two places: stored integers in the player prefs, or a
 * Settings object whose changes are passed on through SettingsChangedEvent. The second kind
 * reaches its Settings through Live, because that object may be destroyed first.
 */
#include "engine/core/player_prefs.h"
#include "src/citylife/audio/audio_player_settings.h"
#include "src/core/settings/settings.h"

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

SettingsAudioPlayerSettings::SettingsAudioPlayerSettings(Settings& settings)
    : _settings(settings), _alive(settings.Guard()) {
  // The callback captures this, so it must be removed before the object dies; the destructor sees
  // to that through Release.
  _handle = settings.SettingChangedEvent.Add([this](SettingType type) {
    if (type == SettingType::Music || type == SettingType::SoundEffects) SettingsChangedEvent.Fire();
  });
}

SettingsAudioPlayerSettings::~SettingsAudioPlayerSettings() { Release(); }

Settings* SettingsAudioPlayerSettings::Live() const { return _alive ? &_settings : nullptr; }

bool SettingsAudioPlayerSettings::MusicEnabled() const {
  const Settings* settings = Live();
  return settings != nullptr && settings->MusicEnabled();
}

bool SettingsAudioPlayerSettings::SfxEnabled() const {
  const Settings* settings = Live();
  return settings != nullptr && settings->SoundEffectsEnabled();
}

// Can be called twice, as when AudioManager releases a source and its destructor follows: the
// zeroed handle makes the second call do nothing. If the settings are already gone, there is
// nothing left to remove from.
void SettingsAudioPlayerSettings::Release() {
  if (Settings* settings = Live(); settings != nullptr && _handle != 0) settings->SettingChangedEvent.Remove(_handle);
  _handle = 0;
}

}  // namespace isle
