/*
 * Posts the player's fields to the configured endpoint and turns the answer into events and
 * cancelled ids for the events manager. The constructor restores the saved test groups and then
 * sends the request; the answer comes back through the routine runner and goes to the parser,
 * which can also be called directly with a body. Test groups are gathered during parsing,
 * published as a user property and written out on saving.
 */
#include "src/liveops/event_managers/live_ops_events_web_manager.h"

#include <exception>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/liveops/event_managers/live_ops_events_manager.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/liveops/events/live_ops_event_factory.h"

namespace isle {

namespace {

LiveOpsSettings& MutableSettings() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static LiveOpsSettings& settings = *new LiveOpsSettings();
  return settings;
}

}  // namespace

void LiveOpsSettings::Configure(LiveOpsSettings settings) { MutableSettings() = std::move(settings); }
const LiveOpsSettings& LiveOpsSettings::Current() { return MutableSettings(); }

LiveOpsEventsWebManager::LiveOpsEventsWebManager(StorageDictionary storage, LiveOpsEventsManager& eventsManager,
                                                 LiveOpsPullFields fields, LiveOpsSettings settings)
    : _storage(std::move(storage)),
      _eventsManager(eventsManager),
      _fields(std::move(fields)),
      _settings(std::move(settings)) {
  try {
    _abTests = _storage.GetDictionary<std::string>(AbTestsKey);
  } catch (const std::exception& error) {
    LiveOpsEventErrorLogger::LogError(std::string("The stored A/B tests do not read: ") + error.what());
  }
  // Sent last, once the stored groups are loaded, because an answer adds to them.
  SendWebRequest();
}

LiveOpsEventsWebManager::~LiveOpsEventsWebManager() = default;

void LiveOpsEventsWebManager::SendWebRequest() {
  RoutineRunner* runner = _eventsManager.Dependencies().RoutineRunner;
  if (_settings.EndpointUrl.empty() || runner == nullptr) {
    // With nothing to send the pull counts as done, so code that waits on it is not held up.
    _done = true;
    return;
  }
  engine::WebForm form;
  form.AddField("gameId", _settings.GameId);
  form.AddField("platform", Platform);
  form.AddField("gameVersion", _fields.GameVersion);
  form.AddField("countryCode", _fields.CountryCode);
  form.AddField("installId", _fields.InstallId);
  form.AddField("save-id", _fields.SaveId);
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(_settings.EndpointUrl, form);
  request->SetTimeout(TimeoutSeconds);
  request->SetMaxResponseBytes(MaxResponseBytes);
  if (!_settings.CertificateAuthorityFile.empty()) request->SetCertificateAuthorityFile(_settings.CertificateAuthorityFile);
  runner->SendWebRequest(request, [this, guard = _lifetime.guard()](engine::WebRequest& done) {
    // The runner may finish the request after this object is gone, so the guard is checked before
    // any member is touched.
    if (!guard) return;
    // Set before the result is looked at, so a failed pull also counts as answered, and listeners
    // to the timeline update already see it done.
    _done = true;
    if (done.result() != engine::WebRequest::Result::Success) {
      engine::Log::Warning("Error pulling Live Ops Events: " + done.error());
      return;
    }
    ParseWebRequest(done.text());
  });
}

void LiveOpsEventsWebManager::ParseWebRequest(std::string_view body) {
  std::optional<Json::MiniJsonDictionary> json = Json::MiniJsonDictionary::TryParseJson(body);
  std::optional<Json::JsonList> sales = json ? json->TryGetList("sales") : std::nullopt;
  // Covers both a body that does not parse and one without a "sales" list; the timeline and the
  // groups stay as they were.
  if (!sales) {
    LiveOpsEventErrorLogger::LogError("Can't deserialize LiveOpsEvents JSON:\n" + std::string(body));
    return;
  }
  if (sales->size() > MaxEventsPerPull) {
    LiveOpsEventErrorLogger::LogWarning("Live ops events beyond the first " + std::to_string(MaxEventsPerPull) +
                                        " were skipped: " + std::to_string(sales->size()) + " sent");
    // Cuts by position, before any entry is examined, so entries skipped below still use up
    // places.
    sales->resize(MaxEventsPerPull);
  }
  std::vector<LiveOpsEventsTimeline::EventPtr> events;
  std::vector<std::int64_t> cancelledIds;
  for (const auto& element : *sales) {
    std::optional<Json::MiniJsonDictionary> object = Json::MiniJsonDictionary::TryCastObject(element);
    if (!object) continue;
    // Declared inside the loop, so an id or cancellation from one entry cannot carry over to the
    // next.
    std::int64_t id = -1;
    bool isCancelled = false;
    std::unique_ptr<LiveOpsEvent> event =
        LiveOpsEventFactory::TryParseFromJson(*object, _eventsManager.Dependencies(), id, isCancelled);
    if (event != nullptr) {
      std::int64_t test = -1;
      std::string group;
      // Groups are recorded for each event that parses, before the manager decides whether to take
      // it; a cancelled entry adds none.
      if (LiveOpsEventFactory::TryParseAbDataFromJson(*object, test, group)) UpdateAbTests(test, group);
      events.emplace_back(std::move(event));
    } else if (isCancelled) {
      cancelledIds.push_back(id);
    }
  }
  // Not forced, so a pull cannot bring back an id that has ended. The call is made even when both
  // lists are empty, and the timeline update still fires.
  _eventsManager.AddLiveOpsEvents(events, cancelledIds, false);
}

// A test has one group, the last one set. Test 12 in B and test 15 in A give "_12B_15A_", rebuilt
// in full on each change.
void LiveOpsEventsWebManager::UpdateAbTests(std::int64_t test, std::string_view group) {
  _abTests.Set(std::to_string(test), std::string(group));
  std::string text;
  for (const auto& [id, name] : _abTests) text += "_" + id + name;
  if (!text.empty()) text += "_";
  UserProperties::SetLiveOpsAbGroupUserProperty(text);
}

StorageDictionary LiveOpsEventsWebManager::Serialize() const {
  _storage.SetDictionary(AbTestsKey, _abTests);
  return _storage;
}

}  // namespace isle
