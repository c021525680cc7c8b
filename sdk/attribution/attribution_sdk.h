// The attribution SDK: events identified by a token, with callback parameters.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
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

// Where the service says the install came from.
struct AttributionRecord {
  std::string network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType;
  std::optional<double> costAmount;
  std::string costCurrency;
  friend bool operator==(const AttributionRecord&, const AttributionRecord&) = default;
};

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void TrackEvent(AttributionEvent event) = 0;
  virtual void TrackAdRevenue(AttributionAdRevenue revenue) = 0;
  // The queries answer once each, at once or later, on any thread.
  virtual void GetAdid(std::function<void(std::string)> callback) = 0;
  virtual void GetSdkVersion(std::function<void(std::string)> callback) = 0;
  // None while the service knows no attribution.
  virtual void GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) = 0;
};

class RecordingAttributionSdk : public IAttributionSdk {
 public:
  void TrackEvent(AttributionEvent event) override { _events.Add(std::move(event)); }
  void TrackAdRevenue(AttributionAdRevenue revenue) override { _revenues.Add(std::move(revenue)); }
  void GetAdid(std::function<void(std::string)> callback) override {
    Answer([adid = adid, callback = std::move(callback)] { callback(adid); });
  }
  void GetSdkVersion(std::function<void(std::string)> callback) override {
    Answer([sdkVersion = sdkVersion, callback = std::move(callback)] { callback(sdkVersion); });
  }
  void GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) override {
    Answer([attribution = attribution, callback = std::move(callback)] { callback(attribution); });
  }
  std::vector<AttributionEvent> Events() const { return _events.All(); }
  std::vector<AttributionAdRevenue> AdRevenues() const { return _revenues.All(); }

  // Held queries wait for AnswerHeldQueries; the others are answered at once. Each answer is what
  // the stand-in knew when it was asked.
  void HoldQueries(bool hold) { _hold = hold; }
  void AnswerHeldQueries() {
    std::vector<std::function<void()>> held;
    {
      std::lock_guard guard(_lock);
      held.swap(_held);
    }
    for (auto& answer : held) answer();
  }

  std::string adid = "local-adid";
  std::string sdkVersion = "local-1.0";
  std::optional<AttributionRecord> attribution = AttributionRecord{"Organic", "", "", "", "", "Organic", "", "", {}, ""};

 private:
  void Answer(std::function<void()> answer) {
    if (!_hold) return answer();
    std::lock_guard guard(_lock);
    _held.push_back(std::move(answer));
  }

  RecordedCalls<AttributionEvent> _events;
  RecordedCalls<AttributionAdRevenue> _revenues;
  bool _hold = false;
  std::mutex _lock;
  std::vector<std::function<void()>> _held;
};

using AttributionSdk = Instance<IAttributionSdk, RecordingAttributionSdk>;

}  // namespace sdk
