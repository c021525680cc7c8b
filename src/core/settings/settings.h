// Settings: the player's device-level preferences (music, sound effects, notifications, language,
// social sign-in). Each change is announced and reported to analytics.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/base/event.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class ILocalizationCultures;

enum class SettingType : std::int32_t {
  Music = 0,
  SoundEffects = 1,
  Notifications = 2,
  Language = 3,
  SocialAuthentication = 4
};

template <>
struct EnumNames<SettingType> {
  using E = SettingType;
  static constexpr std::string_view kTypeName = "SettingType";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"Music", E::Music},
                                                       {"SoundEffects", E::SoundEffects},
                                                       {"Notifications", E::Notifications},
                                                       {"Language", E::Language},
                                                       {"SocialAuthentication", E::SocialAuthentication}}};
};

class Settings : public IStorable {
 public:
  // Applies the saved language; a language the game does not offer gives way to the default one.
  // cultures outlives the settings.
  Settings(StorageDictionary storage, ILocalizationCultures& cultures);
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  bool MusicEnabled() const { return _musicEnabled; }
  bool SoundEffectsEnabled() const { return _soundEffectsEnabled; }
  bool NotificationsEnabled() const { return _notificationsEnabled; }
  bool SocialAuthenticationAllowed() const { return _socialAuthenticationAllowed; }
  const std::string& CultureIdentifier() const { return _cultureIdentifier; }

  // Each does nothing when the setting already has the value.
  void ToggleMusic(bool on);
  void ToggleSoundEffects(bool on);
  void ToggleNotifications(bool on);
  void ToggleSocialAuthenticationAllowed(bool on);
  // Nothing for the current culture or one the game does not offer.
  void SwitchLanguage(std::string_view cultureIdentifier, bool logAnalytics);

  StorageDictionary Serialize() const override;

  engine::Event<SettingType> SettingChangedEvent;

  // Expires when the settings go, for listeners that may outlive them.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

 private:
  StorageDictionary _storage;
  ILocalizationCultures& _cultures;
  bool _musicEnabled;
  bool _soundEffectsEnabled;
  bool _notificationsEnabled;
  bool _socialAuthenticationAllowed;
  std::string _cultureIdentifier;
  engine::Lifetime _lifetime;
};

}  // namespace isle
