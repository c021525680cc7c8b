/*
 * Keeps the player's preferences in plain members, read once from a StorageDictionary and written
 * out again only by Serialize. A change follows one path: a value that is already set is dropped,
 * the member is updated, then listeners and analytics are told, though a language change is
 * reported only when the caller asks. The culture in use belongs to ILocalizationCultures, and the
 * music and sound switches are also passed to FallbackAudioPlayerSettings.
 */
#include "src/core/settings/settings.h"

#include "engine/core/log.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/citylife/audio/audio_player_settings.h"
#include "src/core/settings/i_localization_cultures.h"

namespace isle {

namespace {
constexpr std::string_view kMusicEnabledKey = "MusicEnabled";
constexpr std::string_view kSoundEffectsEnabledKey = "SoundEffectsEnabled";
constexpr std::string_view kNotificationsEnabledKey = "NotificationsEnabled";
constexpr std::string_view kSocialAuthenticationAllowedKey = "SocialAuthenticationAllowed";
constexpr std::string_view kCultureIdentifierKey = "CultureIdentifier";
}  // namespace

// The initialisers read _storage and not the storage parameter, which has been moved from by then;
// this works because _storage is declared first. With nothing saved the switches start on, except
// social authentication, which starts off.
Settings::Settings(StorageDictionary storage, ILocalizationCultures& cultures)
    : _storage(std::move(storage)),
      _cultures(cultures),
      _musicEnabled(_storage.Get<bool>(kMusicEnabledKey, true)),
      _soundEffectsEnabled(_storage.Get<bool>(kSoundEffectsEnabledKey, true)),
      _notificationsEnabled(_storage.Get<bool>(kNotificationsEnabledKey, true)),
      _socialAuthenticationAllowed(_storage.Get<bool>(kSocialAuthenticationAllowedKey, false)) {
  FallbackAudioPlayerSettings::SetMusicEnabledPref(_musicEnabled);
  FallbackAudioPlayerSettings::SetSfxEnabledPref(_soundEffectsEnabled);
  // With nothing saved the current culture is taken, so if it is offered SwitchLanguage finds it
  // already current and changes nothing.
  _cultureIdentifier = _storage.Get<std::string>(kCultureIdentifierKey, _cultures.CurrentCultureIdentifier());
  if (_cultures.ContainsCulture(_cultureIdentifier)) {
    SwitchLanguage(_cultureIdentifier, false);
    return;
  }
  const std::string defaultIdentifier = _cultures.DefaultCultureIdentifier();
  engine::Log::Error("Deserialized invalid CultureIdentifier: " + _cultureIdentifier + ". The identifier '" +
                     defaultIdentifier + "' will be used instead.");
  // Also when the default is already current, so that the unknown identifier is not saved again.
  _cultureIdentifier = _cultures.CurrentCultureIdentifier();
  SwitchLanguage(defaultIdentifier, false);
}

void Settings::SwitchLanguage(std::string_view cultureIdentifier, bool logAnalytics) {
  if (!_cultures.ContainsCulture(cultureIdentifier) || _cultures.CurrentCultureIdentifier() == cultureIdentifier) {
    return;
  }
  _cultures.SetCulture(cultureIdentifier);
  // The temporary string is complete before the assignment starts, which matters when the view
  // points into _cultureIdentifier itself, as it does in the constructor's first call.
  _cultureIdentifier = std::string(cultureIdentifier);
  SettingChangedEvent.Fire(SettingType::Language);
  if (logAnalytics) Analytics::SettingsLanguageChanged(_cultureIdentifier);
}

void Settings::ToggleMusic(bool on) {
  if (_musicEnabled == on) return;
  // Set before the event fires, so a listener that asks MusicEnabled gets the new value.
  _musicEnabled = on;
  FallbackAudioPlayerSettings::SetMusicEnabledPref(on);
  SettingChangedEvent.Fire(SettingType::Music);
  Analytics::SettingsMusicChanged(on);
}

void Settings::ToggleSoundEffects(bool on) {
  if (_soundEffectsEnabled == on) return;
  _soundEffectsEnabled = on;
  FallbackAudioPlayerSettings::SetSfxEnabledPref(on);
  SettingChangedEvent.Fire(SettingType::SoundEffects);
  Analytics::SettingsSFXChanged(on);
}

void Settings::ToggleNotifications(bool on) {
  if (_notificationsEnabled == on) return;
  _notificationsEnabled = on;
  SettingChangedEvent.Fire(SettingType::Notifications);
  Analytics::SettingsNotificationsChanged(_notificationsEnabled);
}

void Settings::ToggleSocialAuthenticationAllowed(bool on) {
  if (_socialAuthenticationAllowed == on) return;
  _socialAuthenticationAllowed = on;
  Analytics::SocialAuthenticationChanged(on);
  SettingChangedEvent.Fire(SettingType::SocialAuthentication);
}

StorageDictionary Settings::Serialize() const {
  // Starts from the dictionary that was loaded, so keys this class does not know stay in the
  // result.
  StorageDictionary storage = _storage;
  storage.Set(kMusicEnabledKey, _musicEnabled);
  storage.Set(kSoundEffectsEnabledKey, _soundEffectsEnabled);
  storage.Set(kNotificationsEnabledKey, _notificationsEnabled);
  storage.Set(kSocialAuthenticationAllowedKey, _socialAuthenticationAllowed);
  storage.Set(kCultureIdentifierKey, _cultureIdentifier);
  return storage;
}

}  // namespace isle
