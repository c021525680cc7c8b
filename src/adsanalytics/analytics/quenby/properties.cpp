/*
 * Keeps the queue's tunables in step with the service's override document. The constructor applies
 * the stored copy first and then requests a fresh one, whose answer goes through the same
 * TryApplyOverrides. Only a text that applied becomes the last response, and that is what
 * Serialize writes for the next start.
 */
#include "src/adsanalytics/analytics/quenby/properties.h"

#include <stdexcept>

#include "engine/net/web_request.h"
#include "src/foundations/packages/debug_utility.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::quenby {

namespace {
// Tunables are a few numbers; anything longer is not the document.
constexpr std::size_t kMaxDocumentBytes = 64 * 1024;
}  // namespace

Properties::Properties(const SaveObject& storage, RoutineRunner* runner, const EndPoint& endPoint,
                       std::string tablePrefix)
    : _queueProperties(std::move(tablePrefix)) {
  if (std::optional<std::string> stored = storage.Get<std::optional<std::string>>("LastResponse", std::nullopt)) {
    // A stored text that no longer applies is dropped here, so the next save does not carry it on.
    if (TryApplyOverrides(*stored)) _lastResponse = std::move(stored);
  }
  if (runner == nullptr) return;
  auto request = engine::WebRequest::Get(endPoint.PropertiesEndPoint());
  if (!endPoint.CertificateAuthorityFile.empty()) request->SetCertificateAuthorityFile(endPoint.CertificateAuthorityFile);
  request->SetMaxResponseBytes(kMaxDocumentBytes);
  request->SetTimeout(60);
  // The answer may come after this object is gone, so the guard is tested before any member is
  // touched.
  runner->SendWebRequest(request, [this, guard = _lifetime.guard()](engine::WebRequest& answer) {
    if (!guard || answer.result() != engine::WebRequest::Result::Success) return;
    if (TryApplyOverrides(answer.text())) _lastResponse = answer.text();
  });
}

bool Properties::TryApplyOverrides(std::string_view json) {
  try {
    // Parse finishes or throws before anything is applied, which keeps the tunables whole on
    // failure. JSON null is refused without an error in the log.
    std::optional<PropertyOverridesData> data = PropertyOverridesData::Parse(json);
    if (!data) return false;
    _queueProperties.ApplyOverrides(*data);
    return true;
  } catch (const std::exception& error) {
    DebugUtility("QuenbyAnalytics").LogError(std::string("Failed to parse overrides with exception: ") + error.what());
    return false;
  }
}

SaveObject Properties::Serialize() const {
  SaveObject storage;
  storage.Set("LastResponse", _lastResponse);
  return storage;
}

}  // namespace isle::quenby
