/*
 * Sends events that are due once or on a change, and remembers what was sent so that a restart
 * does not repeat them. The constructor restores that memory from a SaveObject, and Serialize
 * writes it back under the same keys. The consent and attribution calls first refresh the user
 * properties, then compare with the last sent data and log an event only on a difference. The
 * queue and the property store are held by reference and must outlive this object.
 */
#include "src/adsanalytics/analytics/quenby/special_event_logger.h"

#include "src/adsanalytics/analytics/quenby/event_queue.h"

namespace isle::quenby {

namespace {

// Turns a missing text into the null value, which the property store ignores. Both branches name
// AnalyticsValue because the conditional operator needs one common type.
AnalyticsValue Text(const std::optional<std::string>& text) {
  return text ? AnalyticsValue(*text) : AnalyticsValue(std::monostate{});
}

}  // namespace

SpecialEventLogger::SpecialEventLogger(const SaveObject& storage, EventQueue& queue, UserPropertyStore& properties,
                                       bool hasSentFirstOpenBefore)
    : _eventQueue(queue), _properties(properties) {
  // Either source is enough: with the argument true, first_open is skipped even if the storage has
  // no such key.
  _hasSentFirstOpen = hasSentFirstOpenBefore || storage.Get<bool>("HasSentFirstOpenEvent", false);
  _lastSentConsentStatus = storage.Get<bool>("LastSentConsentStatus", false);
  _lastSentConsentTimestamp = storage.Get<engine::DateTime>("LastSentConsentTimestamp", engine::DateTime::MinValue);
  if (auto stored = storage.TryGet<SaveObject>("LastSentAdjustData")) {
    _lastSentAdjustData = QuenbyAdjustData::FromStorage(*stored);
  }
}

void SpecialEventLogger::TrySendFirstOpen() {
  if (_hasSentFirstOpen) return;
  _eventQueue.LogEvent("first_open", {});
  _hasSentFirstOpen = true;
}

void SpecialEventLogger::TrySendConsent(bool hasConsent, engine::DateTime timestamp) {
  _properties.SetUserProperty(QuenbyUserPropertyType::User, "consent", hasConsent);
  // Both parts must match for the event to be skipped. Starting from false and MinValue, a first
  // refusal with a real timestamp still differs in its time and is sent; repeating that same pair
  // is not.
  if (hasConsent == _lastSentConsentStatus && timestamp == _lastSentConsentTimestamp) return;
  _eventQueue.LogEvent("consent_changed", {{"has_consent", hasConsent}, {"timestamp", timestamp.ToIso8601()}});
  _lastSentConsentStatus = hasConsent;
  _lastSentConsentTimestamp = timestamp;
}

void SpecialEventLogger::SetAdjustCampaignUserProperties(const QuenbyAdjustData& data) {
  constexpr auto kCampaign = QuenbyUserPropertyType::Campaign;
  _properties.SetUserProperty(kCampaign, "adjust_sdk_version", Text(data.SdkVersion));
  _properties.SetUserProperty(kCampaign, "adjust_adid", Text(data.Adid));
  _properties.SetUserProperty(kCampaign, "adjust_network", Text(data.Network));
  _properties.SetUserProperty(kCampaign, "adjust_adgroup", Text(data.Adgroup));
  _properties.SetUserProperty(kCampaign, "adjust_campaign", Text(data.Campaign));
  _properties.SetUserProperty(kCampaign, "adjust_creative", Text(data.Creative));
  _properties.SetUserProperty(kCampaign, "adjust_clickLabel", Text(data.ClickLabel));
  _properties.SetUserProperty(kCampaign, "adjust_trackerName", Text(data.TrackerName));
  _properties.SetUserProperty(kCampaign, "adjust_trackerToken", Text(data.TrackerToken));
  _properties.SetUserProperty(kCampaign, "adjust_costType", Text(data.CostType));
  if (data.CostAmount) _properties.SetUserProperty(kCampaign, "adjust_costAmount", *data.CostAmount);
  _properties.SetUserProperty(kCampaign, "adjust_costCurrency", Text(data.CostCurrency));
  // Checked after the property writes, so unchanged data refreshes the properties without another
  // event. While nothing has been sent the optional is empty and the event goes out.
  if (_lastSentAdjustData && *_lastSentAdjustData == data) return;
  _eventQueue.LogEvent("adjust_data",
                       {{"sdk_version", Text(data.SdkVersion)},
                        {"adid", Text(data.Adid)},
                        {"network", Text(data.Network)},
                        {"adgroup", Text(data.Adgroup)},
                        {"campaign", Text(data.Campaign)},
                        {"creative", Text(data.Creative)},
                        {"click_label", Text(data.ClickLabel)},
                        {"tracker_name", Text(data.TrackerName)},
                        {"tracker_token", Text(data.TrackerToken)},
                        {"cost_type", Text(data.CostType)},
                        {"cost_amount", data.CostAmount ? AnalyticsValue(*data.CostAmount) : AnalyticsValue()},
                        {"cost_currency", Text(data.CostCurrency)}});
  _lastSentAdjustData = data;
}

SaveObject SpecialEventLogger::Serialize() const {
  SaveObject storage;
  storage.Set("HasSentFirstOpenEvent", _hasSentFirstOpen);
  storage.Set("LastSentConsentStatus", _lastSentConsentStatus);
  storage.Set("LastSentConsentTimestamp", _lastSentConsentTimestamp);
  // Left out while nothing was sent, so that the constructor leaves the optional empty and the
  // first data counts as new.
  if (_lastSentAdjustData) storage.Set("LastSentAdjustData", &*_lastSentAdjustData);
  return storage;
}

}  // namespace isle::quenby
