/*
 * Freezes an event together with the properties in force when it was logged, and converts it for
 * storage and for sending. The constructor filters the parameters and copies the four property
 * groups; from then on the event no longer depends on the store. Serialize and FromStorage share
 * their key names, and ToAnalyticsEvent fills the protobuf message.
 */
#include "src/adsanalytics/analytics/quenby/stored_event.h"

#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include "engine/base/random.h"

namespace isle::quenby {

namespace {

constexpr std::string_view kSdkVersion = "1.3.0";

// Appends one entry for each stored value, in the map's order. A value with none of its four kinds
// set, which loading from storage can yield, leaves an entry with a key and no value.
void AddParameters(const StoredValues& values,
                   google::protobuf::RepeatedPtrField<QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam>& out) {
  for (const auto& [key, value] : values) {
    auto* parameter = out.Add();
    parameter->set_key(key);
    // One member of the oneof; the last one set would win, and a stored value carries one.
    if (value.IntValue) parameter->set_int_value(*value.IntValue);
    if (value.DoubleValue) parameter->set_double_value(*value.DoubleValue);
    if (value.BoolValue) parameter->set_bool_value(*value.BoolValue);
    if (value.StringValue) parameter->set_string_value(*value.StringValue);
  }
}

}  // namespace

StoredEvent::StoredEvent(std::string eventName, const AnalyticsParameters& parameters,
                         const UserPropertyStore& properties, std::int64_t timestamp)
    : EventName(std::move(eventName)), EventTimestamp(timestamp) {
  for (const auto& [key, value] : parameters) {
    StoredValue stored(value);
    // Only null and empty text are dropped: 0 and false count as values and stay.
    if (!stored.IsNullOrEmpty()) EventParams.Set(key, std::move(stored));
  }
  UserProperties = properties.GetPropertiesCopy(QuenbyUserPropertyType::User);
  DeviceProperties = properties.GetPropertiesCopy(QuenbyUserPropertyType::Device);
  AppProperties = properties.GetPropertiesCopy(QuenbyUserPropertyType::App);
  CampaignProperties = properties.GetPropertiesCopy(QuenbyUserPropertyType::Campaign);
}

// A missing name or time falls back to "unknown" or -1, so an incomplete entry still loads as an
// event.
StoredEvent StoredEvent::FromStorage(const SaveObject& storage) {
  StoredEvent event;
  event.EventName = storage.Get<std::string>("EventName", "unknown");
  event.EventTimestamp = storage.Get<std::int64_t>("EventTimestamp", -1);
  event.EventParams = ReadStoredValues(storage, "EventParams");
  event.UserProperties = ReadStoredValues(storage, "UserProperties");
  event.DeviceProperties = ReadStoredValues(storage, "DeviceProperties");
  event.AppProperties = ReadStoredValues(storage, "AppProperties");
  event.CampaignProperties = ReadStoredValues(storage, "CampaignProperties");
  return event;
}

// Expects a fresh message: the scalar fields are overwritten, but the parameter lists are appended
// to, so filling the same message twice would double them.
void StoredEvent::ToAnalyticsEvent(QVAnalyticsContainer_QVAnalyticsEvent& message) const {
  message.set_event_name(EventName);
  message.set_event_timestamp(EventTimestamp);
  message.set_sdk_version(std::string(kSdkVersion));
  // Drawn at each encoding, so a batch sent again carries new ids.
  message.set_unique_event_id(engine::Random::Range(0, 2147483647));
  AddParameters(EventParams, *message.mutable_event_params());
  AddParameters(UserProperties, *message.mutable_user_properties());
  AddParameters(DeviceProperties, *message.mutable_device_properties());
  AddParameters(AppProperties, *message.mutable_app_properties());
  AddParameters(CampaignProperties, *message.mutable_campaign_properties());
}

SaveObject StoredEvent::Serialize() const {
  SaveObject storage;
  storage.Set("EventName", EventName);
  storage.Set("EventTimestamp", EventTimestamp);
  storage.Set("EventParams", EventParams);
  storage.Set("UserProperties", UserProperties);
  storage.Set("DeviceProperties", DeviceProperties);
  storage.Set("AppProperties", AppProperties);
  storage.Set("CampaignProperties", CampaignProperties);
  return storage;
}

}  // namespace isle::quenby
