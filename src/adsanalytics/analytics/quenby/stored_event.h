// One queued event: its name, when it was logged, its parameters and the four property snapshots
// taken at that moment.
#pragma once

#include <cstdint>
#include <string>

#include "src/adsanalytics/analytics/quenby/user_property_store.h"

class QVAnalyticsContainer_QVAnalyticsEvent;

namespace isle::quenby {

class StoredEvent : public ICanSerialize {
 public:
  StoredEvent() = default;
  // Null and empty parameters are dropped; timestamp in microseconds since 1970-01-01 UTC.
  StoredEvent(std::string eventName, const AnalyticsParameters& parameters, const UserPropertyStore& properties,
              std::int64_t timestamp);
  // Throws SaveObjectError for keys of another kind.
  static StoredEvent FromStorage(const SaveObject& storage);

  std::string EventName;
  std::int64_t EventTimestamp = -1;
  StoredValues EventParams;
  StoredValues UserProperties;
  StoredValues DeviceProperties;
  StoredValues AppProperties;
  StoredValues CampaignProperties;

  // The wire message, with a fresh random unique id.
  void ToAnalyticsEvent(QVAnalyticsContainer_QVAnalyticsEvent& message) const;
  SaveObject Serialize() const override;
};

}  // namespace isle::quenby
