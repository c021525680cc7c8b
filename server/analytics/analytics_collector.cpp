/*
 * Turns a posted protobuf container into analytics events for storage and answers with an HTTP
 * status. Collect counts events and parameters on the raw bytes, parses only if the counts are
 * within limits, and then checks each event while building its stored form. Storage is called
 * once, after every event has passed, so one bad event refuses the whole container.
 */
#include "server/analytics/analytics_collector.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>
#include <vector>

#include "server/json_text.h"

namespace isle::server {

namespace {

// Returns the 32 raw digest bytes, not hex text. They may include zeros, so the string is built
// with an explicit length.
std::string Sha256(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return std::string(reinterpret_cast<const char*>(digest), length);
}

// The events of a container and the most parameters one of them has, counted on the wire before
// anything is parsed: a few bytes per empty parameter would otherwise make a tree many times the
// body's size. Nothing when the bytes are no container.
struct WireCounts {
  int events = 0;
  int mostParameters = 0;
};

std::optional<WireCounts> CountWire(const std::string& body) {
  using google::protobuf::internal::WireFormatLite;
  // The stream takes its size as an int, and the casts below rely on this bound.
  if (body.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  // Must match the schema's number for the container's events; otherwise they would be skipped
  // uncounted and the limits would not apply.
  constexpr int kEventsField = 16;
  WireCounts counts;
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(body.data()),
                                               static_cast<int>(body.size()));
  // ReadTag returns 0 both at the end and on a bad tag, so the ConsumedEntireMessage checks are
  // needed to tell the two apart.
  while (const std::uint32_t tag = input.ReadTag()) {
    if (WireFormatLite::GetTagFieldNumber(tag) != kEventsField ||
        WireFormatLite::GetTagWireType(tag) != WireFormatLite::WIRETYPE_LENGTH_DELIMITED) {
      if (!WireFormatLite::SkipField(&input, tag)) return std::nullopt;
      continue;
    }
    std::uint32_t length = 0;
    if (!input.ReadVarint32(&length) || length > body.size()) return std::nullopt;
    ++counts.events;
    // The limit makes the inner ReadTag stop at this event's end; popping it lets the outer loop
    // go on with the next field.
    const auto limit = input.PushLimit(static_cast<int>(length));
    int parameters = 0;
    while (const std::uint32_t inner = input.ReadTag()) {
      const int field = WireFormatLite::GetTagFieldNumber(inner);
      // Repeats count separately: two entries of field 12 and one of field 18 make 3 parameters.
      if ((field >= 12 && field <= 15) || field == 18) ++parameters;
      if (!WireFormatLite::SkipField(&input, inner)) return std::nullopt;
    }
    if (!input.ConsumedEntireMessage()) return std::nullopt;
    input.PopLimit(limit);
    counts.mostParameters = std::max(counts.mostParameters, parameters);
  }
  if (!input.ConsumedEntireMessage()) return std::nullopt;
  return counts;
}

// The first matching property with a string value wins. Without one the id is empty, which Collect
// accepts.
std::string QuenbyIdOf(const QVAnalyticsContainer_QVAnalyticsEvent& event) {
  for (const auto& property : event.user_properties()) {
    if (property.key() == "quenby_id" && property.has_string_value()) return property.string_value();
  }
  return {};
}

}  // namespace

std::string AnalyticsTunables::ToJson() const {
  return WriteJson(nlohmann::json{
      {"chunkSize", ChunkSize}, {"maxQueueLength", MaxQueueLength}, {"sendIntervalSeconds", SendIntervalSeconds}});
}

AnalyticsCollector::AnalyticsCollector(std::shared_ptr<IAnalyticsStorage> storage, AnalyticsTunables tunables)
    : _storage(std::move(storage)), _tunables(tunables) {}

AnalyticsCollector::Answer AnalyticsCollector::Collect(const std::string& body, std::int64_t nowMicros) {
  // Zero bytes are a valid empty protobuf message, so an empty body is refused explicitly.
  const std::optional<WireCounts> counts = body.empty() ? std::nullopt : CountWire(body);
  if (!counts) return {400, "The body is no analytics container"};
  // The larger bound applies, so a raised ChunkSize is not refused by the fixed maximum: if
  // ChunkSize is 500 and the maximum is lower, 501 events pass and 502 do not.
  if (counts->events > std::max(kMaxEventsPerBatch, _tunables.ChunkSize + 1)) {
    return {413, "Too many events in one container"};
  }
  if (counts->mostParameters > kMaxParametersPerEvent) return {413, "Too many parameters in one event"};
  QVAnalyticsContainer container;
  if (!container.ParseFromString(body)) return {400, "The body is no analytics container"};
  if (container.table_prefix().empty()) return {400, "The container names no table"};
  // The table's name is kept with every event, so its length counts once per event.
  if (container.table_prefix().size() > kMaxTablePrefixBytes) return {413, "The table's name is too long"};
  std::vector<CollectedAnalyticsEvent> events;
  events.reserve(static_cast<std::size_t>(container.qvanalyticsevents_size()));
  for (QVAnalyticsContainer_QVAnalyticsEvent& message : *container.mutable_qvanalyticsevents()) {
    if (message.event_name().empty()) return {400, "An event has no name"};
    if (message.event_name().size() > kMaxEventNameBytes) return {413, "An event's name is too long"};
    CollectedAnalyticsEvent event;
    event.TablePrefix = container.table_prefix();
    event.QuenbyId = QuenbyIdOf(message);
    if (event.QuenbyId.size() > kMaxQuenbyIdBytes) return {413, "An installation's id is too long"};
    event.EventName = message.event_name();
    event.EventTimestamp = message.event_timestamp();
    event.ReceivedAt = nowMicros;
    // Serialized before the fields below are cleared, so the stored message keeps them while the
    // digest leaves them out.
    event.Message = message.SerializeAsString();
    // What the service fills in, and the id drawn anew at each send, are no part of the event.
    message.clear_unique_event_id();
    message.clear_server_receive_timestamp();
    message.clear_client_host_ipv4();
    message.clear_client_host_ipv6();
    // The zero byte marks where the table name ends, so that name and message bytes cannot simply
    // run together.
    event.Digest = Sha256(container.table_prefix() + '\0' + message.SerializeAsString());
    events.push_back(std::move(event));
  }
  const int added = _storage->AddEvents(events);
  return {200, WriteJson(nlohmann::json{{"received", events.size()}, {"added", added}}), "application/json"};
}

AnalyticsCollector::Answer AnalyticsCollector::Tunables() const { return {200, _tunables.ToJson(), "application/json"}; }

}  // namespace isle::server
