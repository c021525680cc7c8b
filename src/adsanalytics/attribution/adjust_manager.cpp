/*
 * Sends game events to the attribution service and brings the service's own id and campaign data
 * back into the user properties. Each send is wrapped in a breadcrumb that is completed once the
 * call returns. The reverse path is a routine that asks for the id first and then for the version
 * and attribution, polling a shared set of answers that the callbacks fill in under a lock.
 */
#include "src/adsanalytics/attribution/adjust_manager.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/format.h"
#include "sdk/attribution/attribution_sdk.h"
#include "src/adsanalytics/analytics/quenby/quenby_adjust_data.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumb_keys.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

// A send leaves its mark in the crash reports' trail, named after the event.
template <class Send>
void TrackEventSafe(std::string_view eventId, Send send) {
  // Added before the send and completed after it, so a crash inside the send leaves an uncompleted
  // breadcrumb naming the event.
  std::shared_ptr<PluginBreadcrumb> breadcrumb =
      PluginBreadcrumbs::AddBreadcrumb(engine::Format(PluginBreadcrumbKeys::AdjustSendEventFormat, eventId));
  send();
  breadcrumb->Complete();
}

// The service may answer on another thread; the routine reads the answers on the main thread.
struct Answers {
  // Guards the fields below, which callbacks write and the routine reads.
  std::mutex lock;
  // Unset means not answered yet; an empty id still counts as an answer and ends the wait.
  std::optional<std::string> adid;
  std::optional<std::string> sdkVersion;
  // Needed beside the attribution itself, because the service may answer that there is none, which
  // would otherwise look like no answer yet.
  bool attributionReceived = false;
  std::optional<sdk::AttributionRecord> attribution;
};

bool HasAdid(Answers& answers) {
  std::lock_guard guard(answers.lock);
  return answers.adid.has_value();
}

bool HasAttribution(Answers& answers) {
  std::lock_guard guard(answers.lock);
  return answers.sdkVersion.has_value() && answers.attributionReceived;
}

}  // namespace

void AdjustManager::Start() {
  std::shared_ptr<PluginBreadcrumb> breadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::AdjustStart);
  // The returned service is not used; the call itself is what the breadcrumb brackets.
  sdk::AttributionSdk::Get();
  breadcrumb->Complete();
}

void AdjustManager::SetInstallId(std::string_view installId) {
  // Capturing by reference is fine here because TrackEventSafe runs the lambda before it returns.
  TrackEventSafe(InstallIdToken, [&] {
    sdk::AttributionSdk::Get()->TrackEvent({std::string(InstallIdToken), {{"install_id", std::string(installId)}}});
  });
}

void AdjustManager::SendLevelUpEvent(std::int32_t level) {
  TrackEventSafe(LevelUpToken, [&] {
    sdk::AttributionSdk::Get()->TrackEvent({std::string(LevelUpToken), {{"level", std::to_string(level)}}});
  });
}

void AdjustManager::SendUnverifiedIAPEvent(const engine::Decimal& dollarPrice) {
  TrackEventSafe(UnverifiedIAPToken, [&] {
    sdk::AttributionSdk::Get()->TrackEvent(
        {std::string(UnverifiedIAPToken), {{"currency", "USD"}, {"value", dollarPrice.ToString()}}});
  });
}

void AdjustManager::SendAdMobAdRevenueEvent(std::int64_t valueMicros, std::string_view currencyCode) {
  TrackEventSafe("admob_sdk", [&] {
    sdk::AttributionSdk::Get()->TrackAdRevenue(
        {"admob_sdk", static_cast<double>(valueMicros) / 1'000'000.0, std::string(currencyCode)});
  });
}

engine::Routine AdjustManager::SetAdjustUserPropertiesRoutine() {
  const std::shared_ptr<sdk::IAttributionSdk> service = sdk::AttributionSdk::Get();
  // Shared with the callbacks, which hold it by value, so an answer arriving after the routine is
  // gone still writes to live memory.
  auto answers = std::make_shared<Answers>();

  std::shared_ptr<PluginBreadcrumb> idBreadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::AdjustGetAdjustId);
  service->GetAdid([answers](std::string adid) {
    std::lock_guard guard(answers->lock);
    answers->adid = std::move(adid);
  });
  // Looks again after 1, 2, 4, ... frames.
  for (int frames = 1; !HasAdid(*answers); frames *= 2) {
    for (int i = 0; i < frames; ++i) co_yield nullptr;
  }
  std::string adid;
  {
    // Copies the id out so that the lock is not held while the user property is set.
    std::lock_guard guard(answers->lock);
    adid = *answers->adid;
  }
  UserProperties::SetAdjustId(adid);
  idBreadcrumb->Complete();

  std::shared_ptr<PluginBreadcrumb> attributionBreadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::AdjustGetAttribution);
  // Both requests are started before the wait, so one polling loop covers the two answers in
  // whichever order they come.
  service->GetSdkVersion([answers](std::string version) {
    std::lock_guard guard(answers->lock);
    answers->sdkVersion = std::move(version);
  });
  service->GetAttribution([answers](std::optional<sdk::AttributionRecord> record) {
    std::lock_guard guard(answers->lock);
    // The record and its flag change under one lock, so the routine cannot see the flag without
    // the record.
    answers->attribution = std::move(record);
    answers->attributionReceived = true;
  });
  for (int frames = 1; !HasAttribution(*answers); frames *= 2) {
    for (int i = 0; i < frames; ++i) co_yield nullptr;
  }
  QuenbyAdjustData data;
  {
    std::lock_guard guard(answers->lock);
    data.SdkVersion = *answers->sdkVersion;
    data.Adid = adid;
    // Without an attribution the campaign fields stay unset rather than empty.
    if (const std::optional<sdk::AttributionRecord>& record = answers->attribution) {
      data.Network = record->network;
      data.Adgroup = record->adgroup;
      data.Campaign = record->campaign;
      data.Creative = record->creative;
      data.ClickLabel = record->clickLabel;
      data.TrackerName = record->trackerName;
      data.TrackerToken = record->trackerToken;
      data.CostType = record->costType;
      data.CostAmount = record->costAmount;
      data.CostCurrency = record->costCurrency;
    }
  }
  // Runs after the lock is released and passes on the version and id even when there is no
  // attribution.
  QuenbyAnalytics::SetAdjustCampaignUserProperties(data);
  attributionBreadcrumb->Complete();
}

}  // namespace isle
