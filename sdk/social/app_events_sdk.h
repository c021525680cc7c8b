// The social network's SDK as the game reports app events to it: whether it was started, the app's
// activation, and named events with an optional value to sum and their parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/instance.h"
#include "sdk/recorded_calls.h"

namespace sdk {

using AppEventParameter = std::pair<std::string, std::variant<std::string, std::int64_t>>;

struct AppEvent {
  std::string name;
  std::optional<double> valueToSum;
  std::vector<AppEventParameter> parameters;
  friend bool operator==(const AppEvent&, const AppEvent&) = default;
};

class IAppEventsSdk {
 public:
  static constexpr std::string_view ActivatedAppEvent = "fb_mobile_activate_app";

  virtual ~IAppEventsSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(AppEvent event) = 0;
};

// The desktop has no social network, so the SDK is never started unless a test says so; what it is
// told is kept, the activations as events named after the SDK's own.
class RecordingAppEventsSdk : public IAppEventsSdk {
 public:
  bool IsInitialized() const override { return _initialized; }
  void ActivateApp() override { _events.Add({std::string(ActivatedAppEvent), std::nullopt, {}}); }
  void LogAppEvent(AppEvent event) override { _events.Add(std::move(event)); }

  void SetInitialized(bool initialized) { _initialized = initialized; }
  std::vector<AppEvent> Events() const { return _events.All(); }

 private:
  bool _initialized = false;
  RecordedCalls<AppEvent> _events;
};

using AppEventsSdk = Instance<IAppEventsSdk, RecordingAppEventsSdk>;

}  // namespace sdk
