#include "server/analytics/analytics_collector.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>
#include <vector>

namespace isle::server {

namespace {

std::string Sha256(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string QuenbyIdOf(const QVAnalyticsContainer_QVAnalyticsEvent& event) {
  for (const auto& property : event.user_properties()) {
    if (property.key() == "quenby_id" && property.has_string_value()) return property.string_value();
  }
  return {};
}

}  // namespace

std::string AnalyticsTunables::ToJson() const {
  return nlohmann::json{{"chunkSize", ChunkSize},
                        {"maxQueueLength", MaxQueueLength},
                        {"sendIntervalSeconds", SendIntervalSeconds}}
      .dump();
}

AnalyticsCollector::AnalyticsCollector(std::shared_ptr<IAnalyticsStorage> storage, AnalyticsTunables tunables)
    : _storage(std::move(storage)), _tunables(tunables) {}

AnalyticsCollector::Answer AnalyticsCollector::Collect(const std::string& body, std::int64_t nowMicros) {
  QVAnalyticsContainer container;
  if (body.empty() || !container.ParseFromString(body)) return {400, "The body is no analytics container"};
  if (container.table_prefix().empty()) return {400, "The container names no table"};
  if (container.qvanalyticsevents_size() > kMaxEventsPerBatch) return {413, "Too many events in one container"};
  std::vector<CollectedAnalyticsEvent> events;
  events.reserve(static_cast<std::size_t>(container.qvanalyticsevents_size()));
  for (QVAnalyticsContainer_QVAnalyticsEvent& message : *container.mutable_qvanalyticsevents()) {
    if (message.event_name().empty()) return {400, "An event has no name"};
    CollectedAnalyticsEvent event;
    event.TablePrefix = container.table_prefix();
    event.QuenbyId = QuenbyIdOf(message);
    event.EventName = message.event_name();
    event.EventTimestamp = message.event_timestamp();
    event.ReceivedAt = nowMicros;
    event.Message = message.SerializeAsString();
    // What the service fills in, and the id drawn anew at each send, are no part of the event.
    message.clear_unique_event_id();
    message.clear_server_receive_timestamp();
    message.clear_client_host_ipv4();
    message.clear_client_host_ipv6();
    event.Digest = Sha256(container.table_prefix() + '\0' + message.SerializeAsString());
    events.push_back(std::move(event));
  }
  const int added = _storage->AddEvents(events);
  return {200, nlohmann::json{{"received", events.size()}, {"added", added}}.dump(), "application/json"};
}

AnalyticsCollector::Answer AnalyticsCollector::Tunables() const { return {200, _tunables.ToJson(), "application/json"}; }

}  // namespace isle::server
