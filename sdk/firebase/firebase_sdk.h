// The platform's cloud services SDK as the game's wrappers use it: the start-up dependency check, the
// remote configuration and push messages. Its work comes back as tasks the game polls once a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/instance.h"

namespace sdk {

enum class TaskStatus { Running, RanToCompletion, Canceled, Faulted };

// What a faulted task failed with, as the platform hands its exception chain over: an aggregate of
// several, the services' own (with an error code), or any other, each with what it wraps.
struct TaskException {
  enum class Kind { Aggregate, Service, Other };
  Kind kind = Kind::Other;
  std::string typeName = "Exception";  // an other exception's simple type name
  int errorCode = 0;                    // a service exception's
  std::string message;
  std::vector<TaskException> inner;     // every one of an aggregate's; of the others, the first
};

template <class T>
struct Task {
  TaskStatus status = TaskStatus::Running;
  T result{};
  std::optional<TaskException> exception;  // for a faulted task

  bool IsCompleted() const { return status != TaskStatus::Running; }
  void Complete(T value) {
    result = std::move(value);
    status = TaskStatus::RanToCompletion;
  }
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);
const char* TaskStatusName(TaskStatus status);

enum class ValueSource { Static, Default, Remote };
struct RemoteConfigValue {
  std::string key;
  std::string text;
  ValueSource source = ValueSource::Remote;
};
enum class FetchStatus { Success, Failure, Pending };

// A push message's data: text keys and values, in the order they came.
struct PushMessage {
  std::optional<std::vector<std::pair<std::string, std::string>>> data;
};

class IFirebaseSdk {
 public:
  virtual ~IFirebaseSdk() = default;
  virtual std::shared_ptr<Task<DependencyStatus>> CheckAndFixDependenciesAsync() = 0;
  // Whether the default app instance exists; throws when the SDK cannot tell.
  virtual bool HasDefaultInstance() = 0;
  virtual void CreateDefaultInstance() = 0;

  virtual std::shared_ptr<Task<bool>> FetchRemoteConfig() = 0;
  virtual std::shared_ptr<Task<bool>> ActivateRemoteConfig() = 0;
  virtual std::vector<RemoteConfigValue> ActiveRemoteConfigValues() = 0;
  virtual FetchStatus LastFetchStatus() = 0;

  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
  // Messages that waited for a listener are delivered to it as it is set.
  virtual void SetMessagingListener(std::function<void(std::string token)> onToken,
                                    std::function<void(const PushMessage&)> onMessage) = 0;
};

// The desktop's cloud services: the dependency check passes, the remote values are those of
// "platform/remote_config.json" in the data folder (an object of texts), and the push messages
// waiting in "platform/push_messages.json" (an array of objects of texts) are delivered once.
class LocalFirebaseSdk : public IFirebaseSdk {
 public:
  static constexpr std::string_view RemoteConfigFile = "platform/remote_config.json";
  static constexpr std::string_view PushMessagesFile = "platform/push_messages.json";
  static constexpr std::string_view Token = "desktop-registration-token";

  std::shared_ptr<Task<DependencyStatus>> CheckAndFixDependenciesAsync() override;
  bool HasDefaultInstance() override { return _instanceCreated; }
  void CreateDefaultInstance() override { _instanceCreated = true; }

  std::shared_ptr<Task<bool>> FetchRemoteConfig() override;
  std::shared_ptr<Task<bool>> ActivateRemoteConfig() override;
  std::vector<RemoteConfigValue> ActiveRemoteConfigValues() override { return _active; }
  FetchStatus LastFetchStatus() override { return _lastFetch; }

  void SetTokenRegistrationOnInitEnabled(bool enabled) override { _tokenRegistration = enabled; }
  void SetMessagingListener(std::function<void(std::string token)> onToken,
                            std::function<void(const PushMessage&)> onMessage) override;

  // Tests: the next dependency check's outcome (kept open with Running until completed by hand);
  // the next fetch's outcome; the remote values instead of the file's; a message now.
  void ScriptDependencyCheck(TaskStatus status, DependencyStatus result = DependencyStatus::Available);
  const std::shared_ptr<Task<DependencyStatus>>& LastDependencyCheck() const { return _lastCheck; }
  void ScriptFetch(TaskStatus status) { _nextFetch = status; }
  void SetRemoteValues(std::vector<RemoteConfigValue> values) { _remote = std::move(values); }
  void Deliver(PushMessage message);
  int DependencyChecks() const { return _checks; }
  bool TokenRegistrationEnabled() const { return _tokenRegistration; }

 private:
  void DeliverWaitingFile();

  bool _instanceCreated = false;
  std::optional<std::pair<TaskStatus, DependencyStatus>> _nextCheck;
  std::shared_ptr<Task<DependencyStatus>> _lastCheck;
  int _checks = 0;
  std::optional<TaskStatus> _nextFetch;
  std::optional<std::vector<RemoteConfigValue>> _remote;
  std::vector<RemoteConfigValue> _fetched;
  std::vector<RemoteConfigValue> _active;
  FetchStatus _lastFetch = FetchStatus::Pending;
  bool _tokenRegistration = false;
  std::function<void(std::string)> _onToken;
  std::function<void(const PushMessage&)> _onMessage;
  std::vector<PushMessage> _waiting;
};

using FirebaseSdk = Instance<IFirebaseSdk, LocalFirebaseSdk>;

}  // namespace sdk
