// The attribution SDK: events identified by a token, with callback parameters.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/instance.h"
#include "sdk/recorded_calls.h"

namespace sdk {

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> parameters;
  friend bool operator==(const AttributionEvent&, const AttributionEvent&) = default;
};

// Ad revenue in currency units, with the source that earned it.
struct AttributionAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  friend bool operator==(const AttributionAdRevenue&, const AttributionAdRevenue&) = default;
};

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void TrackEvent(AttributionEvent event) = 0;
  virtual void TrackAdRevenue(AttributionAdRevenue revenue) = 0;
};

class RecordingAttributionSdk : public IAttributionSdk {
 public:
  void TrackEvent(AttributionEvent event) override { _events.Add(std::move(event)); }
  void TrackAdRevenue(AttributionAdRevenue revenue) override { _revenues.Add(std::move(revenue)); }
  std::vector<AttributionEvent> Events() const { return _events.All(); }
  std::vector<AttributionAdRevenue> AdRevenues() const { return _revenues.All(); }

 private:
  RecordedCalls<AttributionEvent> _events;
  RecordedCalls<AttributionAdRevenue> _revenues;
};

using AttributionSdk = Instance<IAttributionSdk, RecordingAttributionSdk>;

}  // namespace sdk
