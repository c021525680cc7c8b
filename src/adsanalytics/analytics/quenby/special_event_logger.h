// The client's own events: first open (once per installation), consent changes and attribution
// data (each when it differs from what was last sent). What was sent is kept in the client's file.
#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "src/adsanalytics/analytics/quenby/quenby_adjust_data.h"
#include "src/storage/save_game/save_object.h"

namespace isle::quenby {

class EventQueue;
class UserPropertyStore;

class SpecialEventLogger : public ICanSerialize {
 public:
  // hasSentFirstOpenBefore: the stored player setting says an earlier client sent it.
  SpecialEventLogger(const SaveObject& storage, EventQueue& queue, UserPropertyStore& properties,
                     bool hasSentFirstOpenBefore);

  void TrySendFirstOpen();
  void TrySendConsent(bool hasConsent, engine::DateTime timestamp);
  void SetAdjustCampaignUserProperties(const QuenbyAdjustData& data);

  SaveObject Serialize() const override;

 private:
  EventQueue& _eventQueue;
  UserPropertyStore& _properties;
  bool _hasSentFirstOpen = false;
  bool _lastSentConsentStatus = false;
  engine::DateTime _lastSentConsentTimestamp = engine::DateTime::MinValue;
  std::optional<QuenbyAdjustData> _lastSentAdjustData;
};

}  // namespace isle::quenby
