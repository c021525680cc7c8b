// The waiting room of a platform sign-in: callers queue up while one sign-in runs and are all
// answered, first come first served, when it ends. Callers that queue during the answers are answered
// in the same round.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace isle {

class QueuedSignIn {
 public:
  using Success = std::function<void()>;
  using Error = std::function<void(const std::string&)>;

  void Enqueue(Success onSuccess, Error onError) { _queue.emplace_back(std::move(onSuccess), std::move(onError)); }
  bool Running() const { return _running; }
  void SetRunning(bool running) { _running = running; }
  bool Empty() const { return _queue.empty(); }

  void SucceedAll() {
    while (!_queue.empty()) {
      Success onSuccess = std::move(_queue.front().first);
      _queue.pop_front();
      if (onSuccess) onSuccess();
    }
  }
  void FailAll(const std::string& message) {
    while (!_queue.empty()) {
      Error onError = std::move(_queue.front().second);
      _queue.pop_front();
      if (onError) onError(message);
    }
  }

 private:
  std::deque<std::pair<Success, Error>> _queue;
  bool _running = false;
};

}  // namespace isle
