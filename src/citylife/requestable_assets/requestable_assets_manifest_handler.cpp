/*
 * Keeps a list of packages in memory, filled by a web request whose reply returns through a
 * callback. A good reply replaces the list and fires the loaded event; a bad one leaves the list
 * as it was and starts a routine that waits and pulls again. Lookups read whatever list is held,
 * so before the first success they find nothing.
 */
#include "src/citylife/requestable_assets/requestable_assets_manifest_handler.h"

#include <memory>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/citylife/requestable_assets/requestable_assets_urls.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

// The clock is taken by value so that the suspended routine owns its copy across the waits.
engine::Routine WaitUntilUtc(std::function<engine::DateTime()> utcNow, engine::DateTime at) {
  while (utcNow() < at) co_yield engine::WaitForSecondsRealtime(1);
}

RequestableAssetsManifestHandler::RequestableAssetsManifestHandler(RoutineRunner& routineRunner, Clock utcNow)
    : _routineRunner(routineRunner), _utcNow(std::move(utcNow)) {
  DownloadAssetManifest();
}

// A waiting retry is stopped because it would resume on a destroyed object; a request still in
// flight is left to the lifetime guard.
RequestableAssetsManifestHandler::~RequestableAssetsManifestHandler() {
  if (!_retryPullManifestRoutine.IsEmpty()) _routineRunner.StopRoutine(_retryPullManifestRoutine);
}

void RequestableAssetsManifestHandler::DownloadAssetManifest() {
  // A pull made by hand replaces the waiting retry, so two chains of retries never run side by
  // side.
  if (!_retryPullManifestRoutine.IsEmpty()) {
    _routineRunner.StopRoutine(_retryPullManifestRoutine);
    _retryPullManifestRoutine = {};
  }
  // Without a host no retry is scheduled either: the manifest stays unpulled and the loaded event
  // is not fired from here.
  if (RequestableAssetsSettings::Current().HostUrl.empty()) {
    static bool told = false;
    if (!std::exchange(told, true))
      engine::Log::Warning("[RequestableAssets] No content host is set: only copies already downloaded are shown");
    return;
  }
  auto request = engine::WebRequest::Get(RequestableAssetsUrls::ManifestURL());
  request->SetMaxResponseBytes(RequestableAssetManifest::MaxJsonBytes);
  request->SetTimeout(60);
  if (const std::string& authority = RequestableAssetsSettings::Current().CertificateAuthorityFile; !authority.empty())
    request->SetCertificateAuthorityFile(authority);
  _routineRunner.SendWebRequest(std::move(request), [this, guard = _lifetime.guard()](engine::WebRequest& done) {
    if (!guard) return;
    Pulled(done.result() == engine::WebRequest::Result::Success, done.error(), done.text());
  });
}

void RequestableAssetsManifestHandler::Pulled(bool succeeded, const std::string& requestError, const std::string& text) {
  std::string error;
  if (!succeeded) {
    error = "Error pulling asset manifest:\n" + requestError;
  } else {
    try {
      RequestableAssetManifest manifest = RequestableAssetManifest::ParseFromJson(text);
      // Reached only if parsing did not throw, so a malformed reply keeps the previous list.
      _availableAssets = manifest.Assets();
    } catch (const AssetManifestInvalidDataError& exception) {
      // The text is outside input of any length: a bounded excerpt is enough to tell what came.
      error = engine::Format("Failed to parse JSON to {0} with exception:\n{1}\n{2}", RequestableAssetManifest::ClassName,
                             exception.what(), text.substr(0, 512));
    }
  }
  if (error.empty()) {
    // Set before the event, so a listener that asks already sees the manifest as pulled.
    _hasPulledManifest = true;
    FireManifestLoadedEvent();
    return;
  }
  engine::Log::Warning("[RequestableAssets] " + error);
  // A failure at 08:00:00 is tried again once the clock reads 08:01:00.
  _retryPullManifestRoutine = RetryRoutine(_utcNow().AddMinutes(ManifestPullRetryTimeInMinutes));
  _routineRunner.StartRoutine(_retryPullManifestRoutine);
}

engine::Routine RequestableAssetsManifestHandler::RetryRoutine(engine::DateTime at) {
  co_yield WaitUntilUtc(_utcNow, at);
  // Cleared first, or the pull below would find this very routine and stop it while it runs.
  _retryPullManifestRoutine = {};
  DownloadAssetManifest();
}

std::int32_t RequestableAssetsManifestHandler::GetAssetVersion(std::string_view key) const {
  for (const RequestableAssetManifestEntry& entry : _availableAssets)
    if (entry.Key() == key) return entry.Version();
  return -1;
}

// Returns a copy, which stays usable after a later pull replaces the list. An unknown key and a
// missing language both give nullopt.
std::optional<RequestableAssetArchive> RequestableAssetsManifestHandler::GetArchive(std::string_view key,
                                                                                   std::string_view isoCode) const {
  for (const RequestableAssetManifestEntry& entry : _availableAssets) {
    if (entry.Key() != key) continue;
    const RequestableAssetArchive* archive = entry.FindArchive(isoCode);
    return archive ? std::optional(*archive) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace isle
