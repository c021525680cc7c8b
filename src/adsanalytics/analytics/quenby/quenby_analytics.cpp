/*
 * Holds the one analytics client behind an atomic pointer and forwards each static call to its
 * queue, special events or user properties. Initialize builds the client and publishes the
 * pointer, Release takes it back and destroys it, and outside that span the forwarding calls do
 * nothing.
 */
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"

#include <atomic>
#include <filesystem>

#include "engine/core/application.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics_settings.h"
#include "src/foundations/packages/player_project_prefs.h"
#include "src/foundations/utilities/lumo_game_constants.h"

namespace isle {

namespace {
// Written on the main thread; read from any thread by LogEvent.
std::atomic<quenby::Analytics*> instance = nullptr;
}  // namespace

bool QuenbyAnalytics::IsAvailable() { return instance.load() != nullptr; }

quenby::Analytics* QuenbyAnalytics::Instance() { return instance.load(); }

void QuenbyAnalytics::Initialize() {
  // Tested before the settings are loaded, so a repeated call does not read the asset. If Load
  // throws, the pointer is still null and a later call can try again.
  if (IsAvailable()) return;
  const QuenbyAnalyticsSettings settings = QuenbyAnalyticsSettings::Load();
  quenby::Analytics::Dependencies dependencies;
  dependencies.filePath = engine::Application::persistentDataPath() / QuenbyAnalyticsSettings::ResourcesDirectory /
                          "QuenbyAnalytics.dat";
  dependencies.settings = {settings.TablePrefix, settings.EndPoint, settings.CertificateAuthorityFile,
                           LumoGameConstants::AppID()};
  // The clock is chosen at each call, not once: system time serves until the trusted clock exists
  // and has started, and the trusted one from then on.
  dependencies.utcNow = [] {
    const AntiCheatDateTime* clock = AntiCheatDateTime::OfRun();
    return clock != nullptr && clock->IsStarted() ? clock->UtcNow() : engine::DateTime::UtcNow();
  };
  dependencies.hasSentFirstOpenBefore = PlayerProjectPrefs::GetInt("HasSentFirstOpenEvent", 0) > 0;
  Initialize(std::move(dependencies));
}

void QuenbyAnalytics::Initialize(quenby::Analytics::Dependencies dependencies) {
  // Repeated here because callers may come straight to this overload. The check and the store are
  // two separate steps, so they rely on initialisation staying on the main thread.
  if (IsAvailable()) return;
  instance.store(new quenby::Analytics(std::move(dependencies)));
}

// The pointer is cleared before the delete runs, so IsAvailable is already false while the client
// is being destroyed. Without a client this deletes null, which does nothing.
void QuenbyAnalytics::Release() { delete instance.exchange(nullptr); }

void QuenbyAnalytics::LogEvent(std::string_view eventName, const AnalyticsParameters& parameters) {
  // Loaded once into a local, so the null test and the call use the same pointer; the calls below
  // follow the same pattern.
  if (quenby::Analytics* core = instance.load()) core->Queue().LogEvent(std::string(eventName), parameters);
}

void QuenbyAnalytics::TrySendFirstOpen() {
  if (quenby::Analytics* core = instance.load()) core->SpecialEvents().TrySendFirstOpen();
}

void QuenbyAnalytics::TrySendConsent(bool hasConsent, engine::DateTime timestamp) {
  if (quenby::Analytics* core = instance.load()) core->SpecialEvents().TrySendConsent(hasConsent, timestamp);
}

void QuenbyAnalytics::SetAdjustCampaignUserProperties(const QuenbyAdjustData& data) {
  if (quenby::Analytics* core = instance.load()) core->SpecialEvents().SetAdjustCampaignUserProperties(data);
}

void QuenbyAnalytics::SetUserProperty(QuenbyUserPropertyType type, std::string_view key,
                                      const AnalyticsValue& value) {
  if (quenby::Analytics* core = instance.load()) core->UserProperties().SetUserProperty(type, key, value);
}

void QuenbyAnalytics::RemoveUserProperty(QuenbyUserPropertyType type, std::string_view key) {
  if (quenby::Analytics* core = instance.load()) core->UserProperties().RemoveUserProperty(type, key);
}

}  // namespace isle
