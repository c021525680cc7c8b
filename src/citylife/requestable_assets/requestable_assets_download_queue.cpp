/*
 * Downloads package archives one at a time, earliest download date first, and checks each against
 * the catalogue before unpacking it. TryStartNextDownload is the hub: additions, removals,
 * finished downloads and the catalogue's arrival all lead to it. It either starts the Download
 * routine or waits for the earliest date. Download runs the request's own DownloadRoutine, then
 * reads its status to set the pause before the next one. A routine handle that is not empty means
 * that routine is in use, so each routine clears its own before asking for the next download.
 */
#include "src/citylife/requestable_assets/requestable_assets_download_queue.h"

#include <algorithm>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/sha256.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/citylife/requestable_assets/downloaded_asset_language.h"
#include "src/citylife/requestable_assets/requestable_assets_manifest_handler.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/citylife/requestable_assets/requestable_assets_urls.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

AssetDownloadRequest::AssetDownloadRequest(std::string key, std::string isoCode, engine::DateTime dowloadDate,
                                           SuccessCallback successCallback)
    : Key(std::move(key)),
      IsoCode(std::move(isoCode)),
      _successCallback(std::move(successCallback)),
      _dowloadDate(dowloadDate) {}

// Only records the outcome. The routine ends by itself and the queue reads status and message
// afterwards.
void AssetDownloadRequest::Fail(std::string message) {
  _currentStatus = StatusType::Error;
  _errorMessage = std::move(message);
}

// Refuses bad names and missing or oversized catalogue entries before any traffic, then fetches,
// verifies and unpacks. Each way out leaves the status at Success or Error, which the queue relies
// on.
engine::Routine AssetDownloadRequest::DownloadRoutine(std::int32_t version, std::optional<RequestableAssetArchive> expected) {
  _currentStatus = StatusType::Downloading;
  // Tested here as well as by the asset, since key and code go into both the address and the
  // unpacking.
  if (!DownloadedAssetLanguage::IsSafeName(Key) || !DownloadedAssetLanguage::IsSafeName(IsoCode)) {
    Fail("'" + Key + "' in '" + IsoCode + "' is not a package name the game fetches");
    co_return;
  }
  // Without the catalogue's size and hash an archive could be anything the network gave.
  if (!expected) {
    Fail("The catalogue lists no archive of '" + Key + "' in '" + IsoCode + "'");
    co_return;
  }
  if (expected->Size > MaxArchiveBytes) {
    Fail(engine::Format("The archive of '{0}' is {1} bytes, more than {2}", Key, expected->Size, MaxArchiveBytes));
    co_return;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(RequestableAssetsUrls::ArchiveURL(Key, IsoCode));
  // The catalogue's size is the limit for the answer, and the check after the download also turns
  // away one that is too short.
  request->SetMaxResponseBytes(static_cast<std::size_t>(expected->Size));
  request->SetTimeout(300);
  if (const std::string& authority = RequestableAssetsSettings::Current().CertificateAuthorityFile; !authority.empty())
    request->SetCertificateAuthorityFile(authority);
  co_yield request->SendWebRequest();
  if (request->result() != engine::WebRequest::Result::Success) {
    Fail(request->error());
  } else if (request->text().size() != expected->Size) {
    // The cheap length test comes before the hash, so a body cut short is reported by its size and
    // is not hashed. The hashes are compared as text, so letter case counts.
    Fail(engine::Format("The archive has {0} bytes, not {1}", request->text().size(), expected->Size));
  } else if (engine::Sha256Hex(request->text()) != expected->Sha256) {
    Fail("The archive's SHA-256 is not the catalogue's");
  } else {
    std::vector<std::uint8_t> bytes(request->text().begin(), request->text().end());
    // The response is let go before unpacking, so its body is not held in memory beside the copy.
    // The null pointer makes the clean-up at the end skip it.
    request->Dispose();
    request = nullptr;
    DownloadedAssetLanguage::ExtractResult extracted =
        DownloadedAssetLanguage::TryExtractZip(std::move(bytes), Key, IsoCode, version);
    if (extracted) {
      _currentStatus = StatusType::Success;
      // The queue still counts this download as running, so a request made from within the
      // callback is only lined up and starts after this one has ended.
      if (_successCallback) _successCallback(std::move(extracted.Language));
    } else {
      Fail(engine::Format("Failed to extract zip for '{0} v{1}' with iso code '{2}': {3}", Key, version, IsoCode,
                          extracted.Error));
    }
  }
  if (request) request->Dispose();
}

RequestableAssetsDownloadQueue::RequestableAssetsDownloadQueue(RoutineRunner& routineRunner,
                                                               RequestableAssetsManifestHandler& handler, Clock utcNow)
    : _routineRunner(routineRunner), _requestableAssetsManifestHandler(handler), _utcNow(std::move(utcNow)) {}

RequestableAssetsDownloadQueue::~RequestableAssetsDownloadQueue() { StopRoutines(); }

// Forgets the active request without putting it back in line. When TryStartNextDownload calls
// this, no download is running, so only the wait is stopped.
void RequestableAssetsDownloadQueue::StopRoutines() {
  if (!_waitUntilNextDownloadRoutine.IsEmpty()) _routineRunner.StopRoutine(_waitUntilNextDownloadRoutine);
  if (!_downloadRoutine.IsEmpty()) _routineRunner.StopRoutine(_downloadRoutine);
  _waitUntilNextDownloadRoutine = {};
  _downloadRoutine = {};
  _activeDownloadRequest = nullptr;
}

void RequestableAssetsDownloadQueue::RequestDownload(std::shared_ptr<AssetDownloadRequest> request) {
  if (!request) return;
  _pendingDownloadRequests.push_back(std::move(request));
  TryStartNextDownload();
}

void RequestableAssetsDownloadQueue::RemoveDownloadRequest(const std::shared_ptr<AssetDownloadRequest>& request) {
  bool changed = false;
  if (request != nullptr && request == _activeDownloadRequest) {
    // A stopped routine does not reach its own clean-up, so the handle and the active request are
    // cleared here. A handle left set would block every later start.
    if (!_downloadRoutine.IsEmpty()) _routineRunner.StopRoutine(_downloadRoutine);
    _downloadRoutine = {};
    _activeDownloadRequest = nullptr;
    changed = true;
  } else {
    auto found = std::find(_pendingDownloadRequests.begin(), _pendingDownloadRequests.end(), request);
    if (found != _pendingDownloadRequests.end()) {
      _pendingDownloadRequests.erase(found);
      changed = true;
    }
  }
  // The removed request may have been the one the wait was set for, so the next date is worked out
  // again.
  if (changed) TryStartNextDownload();
}

// Drops the key in all its languages, the running download included, and looks for the next one
// only if something was removed.
void RequestableAssetsDownloadQueue::RemoveDownloadRequests(const std::string& key) {
  bool changed = false;
  if (_activeDownloadRequest != nullptr && _activeDownloadRequest->Key == key) {
    if (!_downloadRoutine.IsEmpty()) _routineRunner.StopRoutine(_downloadRoutine);
    _downloadRoutine = {};
    _activeDownloadRequest = nullptr;
    changed = true;
  }
  const auto before = _pendingDownloadRequests.size();
  std::erase_if(_pendingDownloadRequests, [&](const auto& request) { return request->Key == key; });
  changed = changed || before != _pendingDownloadRequests.size();
  if (changed) TryStartNextDownload();
}

void RequestableAssetsDownloadQueue::TryStartNextDownload(float delay) {
  // Without a catalogue there is no version or hash to check against. A running download is left
  // alone, even if an earlier date has come in, and calls this again when it ends.
  if (_pendingDownloadRequests.empty() || !_requestableAssetsManifestHandler.HasPulledManifest() ||
      !_downloadRoutine.IsEmpty()) {
    return;
  }
  // min_element keeps the first of equals: the one that arrived first.
  auto next = std::min_element(_pendingDownloadRequests.begin(), _pendingDownloadRequests.end(),
                               [](const auto& a, const auto& b) { return a->DowloadDate() < b->DowloadDate(); });
  // Any earlier wait is replaced, as a new or moved request may be due before the one it was set
  // for.
  StopRoutines();
  if ((*next)->DowloadDate() < _utcNow()) {
    // The pointer is copied out first because the erase makes the iterator invalid.
    std::shared_ptr<AssetDownloadRequest> request = *next;
    _pendingDownloadRequests.erase(next);
    // The handle is stored before the start, so that the routine's own clearing of it at the end
    // has the last word.
    _downloadRoutine = Download(std::move(request), delay);
    _routineRunner.StartRoutine(_downloadRoutine);
  } else {
    // The request stays in line during the wait, so its date can still move or an earlier one can
    // overtake it. The delay is not used on this path.
    _waitUntilNextDownloadRoutine = WaitUntilNextDownload((*next)->DowloadDate());
    _routineRunner.StartRoutine(_waitUntilNextDownloadRoutine);
  }
}

engine::Routine RequestableAssetsDownloadQueue::WaitUntilNextDownload(engine::DateTime at) {
  co_yield WaitUntilUtc(_utcNow, at);
  // Cleared first, or TryStartNextDownload would stop the very routine it is called from.
  _waitUntilNextDownloadRoutine = {};
  TryStartNextDownload(0);
}

engine::Routine RequestableAssetsDownloadQueue::Download(std::shared_ptr<AssetDownloadRequest> request, float delay) {
  // Set before the pause, so a request can be found and withdrawn while it is still waiting to
  // start.
  _activeDownloadRequest = request;
  if (delay > 0) co_yield engine::WaitForSeconds(delay);
  // Version and archive are looked up after the pause, so they come from the catalogue as it
  // stands when the download begins.
  const std::int32_t version = _requestableAssetsManifestHandler.GetAssetVersion(request->Key);
  co_yield request->DownloadRoutine(version, _requestableAssetsManifestHandler.GetArchive(request->Key, request->IsoCode));
  // Both are cleared before the next start, which would otherwise see a download still running and
  // return.
  _activeDownloadRequest = nullptr;
  _downloadRoutine = {};
  float nextDelay = 0;
  if (request->CurrentStatus() == AssetDownloadRequest::StatusType::Success) {
    _delay = DefaultRetryDelay;
  } else if (request->CurrentStatus() == AssetDownloadRequest::StatusType::Error) {
    engine::Log::WarningFormat("{0} Error downloading asset '{1} v{2}': {3}", "[RequestableAssets]", request->Key, version,
                               request->ErrorMessage().value_or(""));
    // Failures in a row double the pause: from a delay of d the first gives 2d and the second 4d,
    // until a success sets it back to the default. The pause holds up whichever request is next,
    // if that one is already due.
    _delay *= 2;
    nextDelay = _delay;
  }
  TryStartNextDownload(nextDelay);
}

}  // namespace isle
