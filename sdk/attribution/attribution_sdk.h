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

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void TrackEvent(AttributionEvent event) = 0;
};

class RecordingAttributionSdk : public IAttributionSdk {
 public:
  void TrackEvent(AttributionEvent event) override { _events.Add(std::move(event)); }
  std::vector<AttributionEvent> Events() const { return _events.All(); }

 private:
  RecordedCalls<AttributionEvent> _events;
};

using AttributionSdk = Instance<IAttributionSdk, RecordingAttributionSdk>;

}  // namespace sdk
