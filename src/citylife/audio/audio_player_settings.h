// Where the music and sound switches come from: the stored player prefs before a game model
// exists, the game's Settings afterwards; and the temporary mutes (while an advertisement shows).
#pragma once

#include <memory>

#include "engine/base/lifetime.h"
#include "engine/base/event.h"

namespace isle {

class Settings;

class AudioPlayerSettings {
 public:
  virtual ~AudioPlayerSettings() = default;

  virtual bool MusicEnabled() const = 0;
  virtual bool SfxEnabled() const = 0;
  // Stops listening to whatever the switches come from.
  virtual void Release() {}

  bool MusicMuted = false;
  bool SfxMuted = false;

  engine::Event<> SettingsChangedEvent;
};

// The switches the player prefs remember from the last run; no change is announced.
class FallbackAudioPlayerSettings final : public AudioPlayerSettings {
 public:
  bool MusicEnabled() const override { return MusicEnabledPref(); }
  bool SfxEnabled() const override { return SfxEnabledPref(); }

  // True unless a stored value says otherwise.
  static bool MusicEnabledPref();
  static void SetMusicEnabledPref(bool enabled);
  static bool SfxEnabledPref();
  static void SetSfxEnabledPref(bool enabled);
};

// The game's switches, announced whenever the music or the sound switch changes. Once the
// settings are gone it reads the switches as off and hears nothing more.
class SettingsAudioPlayerSettings final : public AudioPlayerSettings {
 public:
  explicit SettingsAudioPlayerSettings(Settings& settings);
  ~SettingsAudioPlayerSettings() override;

  bool MusicEnabled() const override;
  bool SfxEnabled() const override;
  void Release() override;

 private:
  Settings* Live() const;

  Settings& _settings;
  engine::LifeGuard _alive;
  engine::EventHandle _handle = 0;
};

}  // namespace isle
