/*
 * Plays the cloud services from local files and scripted outcomes. Remote values pass through two
 * stages: a fetch fills one list, and activation copies it to the list that the game reads. Push
 * messages gather in a waiting list until a listener is set, which also draws in those from the
 * file. The tasks are built with their final status, except where a script leaves one running.
 */
#include "sdk/firebase/firebase_sdk.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"

namespace sdk {

namespace {

std::filesystem::path DataFile(std::string_view name) {
  const std::filesystem::path folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::filesystem::path() : folder / name;
}

// Gives nothing for a missing file, a failed read, broken text or a bare null; the last three also
// log a warning. Whether the value is an object or an array is left to the caller to check.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
  if (path.empty() || !std::filesystem::exists(path)) return std::nullopt;
  const engine::ReadTextResult read = engine::FileSystem::ReadText(path);
  nlohmann::json json = read.error ? nlohmann::json() : nlohmann::json::parse(read.text, nullptr, false);
  if (json.is_discarded() || json.is_null()) {
    engine::Log::Warning("The platform file " + path.string() + " does not read and is ignored.");
    return std::nullopt;
  }
  return json;
}

// The result is set whatever the status, so a faulted task carries one too; callers have to look
// at the status first.
template <class T>
std::shared_ptr<Task<T>> Finished(TaskStatus status, T result) {
  auto task = std::make_shared<Task<T>>();
  task->result = std::move(result);
  task->status = status;
  if (status == TaskStatus::Faulted) {
    task->exception = TaskException{TaskException::Kind::Service, "FirebaseException", 2,
                                    "The desktop's services were told to fail.", {}};
  }
  return task;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

const char* TaskStatusName(TaskStatus status) {
  switch (status) {
    case TaskStatus::Running: return "Running";
    case TaskStatus::RanToCompletion: return "RanToCompletion";
    case TaskStatus::Canceled: return "Canceled";
    case TaskStatus::Faulted: return "Faulted";
  }
  return "Faulted";
}

std::shared_ptr<Task<DependencyStatus>> LocalFirebaseSdk::CheckAndFixDependenciesAsync() {
  ++_checks;
  // A scripted outcome serves one check, after which checks pass again.
  const auto [status, result] = _nextCheck.value_or(std::pair{TaskStatus::RanToCompletion, DependencyStatus::Available});
  _nextCheck.reset();
  _lastCheck = Finished(status, result);
  return _lastCheck;
}

void LocalFirebaseSdk::ScriptDependencyCheck(TaskStatus status, DependencyStatus result) {
  _nextCheck = std::pair{status, result};
}

std::shared_ptr<Task<bool>> LocalFirebaseSdk::FetchRemoteConfig() {
  const TaskStatus status = _nextFetch.value_or(TaskStatus::RanToCompletion);
  _nextFetch.reset();
  if (status != TaskStatus::RanToCompletion) {
    _lastFetch = FetchStatus::Failure;
    // Returns before the fetched list is touched, so a later activation still applies the values
    // of the last good fetch.
    return Finished(status, false);
  }
  if (_remote) {
    _fetched = *_remote;
  } else {
    // Starts from an empty list, so a key removed from the file disappears at the next activation.
    // A missing or unreadable file therefore still counts as a successful fetch, with no values.
    _fetched.clear();
    const std::optional<nlohmann::json> json = ReadJson(DataFile(RemoteConfigFile));
    if (json && json->is_object()) {
      for (const auto& [key, value] : json->items()) {
        if (value.is_string()) _fetched.push_back({key, value.get<std::string>(), ValueSource::Remote});
      }
    }
  }
  _lastFetch = FetchStatus::Success;
  return Finished(TaskStatus::RanToCompletion, true);
}

std::shared_ptr<Task<bool>> LocalFirebaseSdk::ActivateRemoteConfig() {
  const bool changed = _active.size() != _fetched.size();
  // A copy, not a move: activating again without a new fetch keeps the same values.
  _active = _fetched;
  return Finished(TaskStatus::RanToCompletion, changed);
}

void LocalFirebaseSdk::SetMessagingListener(std::function<void(std::string)> onToken,
                                            std::function<void(const PushMessage&)> onMessage) {
  _onToken = std::move(onToken);
  _onMessage = std::move(onMessage);
  // The token is handed over only here, within the call, so registration has to be enabled before
  // the listener is set.
  if (_onToken && _tokenRegistration) _onToken(std::string(Token));
  // Adds the file's messages behind those already waiting, so the earlier ones are delivered
  // first.
  DeliverWaitingFile();
  // The list is emptied before the loop because Deliver puts a message back into it when there is
  // no message listener; growing it while walking it would break the loop.
  std::vector<PushMessage> waiting = std::move(_waiting);
  _waiting.clear();
  for (const PushMessage& message : waiting) Deliver(message);
}

void LocalFirebaseSdk::Deliver(PushMessage message) {
  if (!_onMessage) {
    _waiting.push_back(std::move(message));
    return;
  }
  _onMessage(message);
}

void LocalFirebaseSdk::DeliverWaitingFile() {
  const std::filesystem::path path = DataFile(PushMessagesFile);
  const std::optional<nlohmann::json> json = ReadJson(path);
  if (!json) return;
  // Taken off the file first, so a message is delivered once even if the run ends midway.
  engine::FileSystem::Delete(path);
  // By now the file is gone even if it held something other than an array; one that does not parse
  // stays in place.
  if (!json->is_array()) return;
  for (const nlohmann::json& entry : *json) {
    if (!entry.is_object()) continue;
    PushMessage message;
    // Creates the list up front, so an entry without texts still gives a message with empty data,
    // not with none.
    message.data.emplace();
    for (const auto& [key, value] : entry.items()) {
      // Values that are not text are dropped: {"type": "gift", "count": 3} gives the single pair
      // "type", "gift".
      if (value.is_string()) message.data->emplace_back(key, value.get<std::string>());
    }
    _waiting.push_back(std::move(message));
  }
}

}  // namespace sdk
