// The calls a stand-in SDK received, kept for tests and bounded so a long session cannot grow it
// without limit. Safe to use from any thread, as the real SDKs are.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

template <class T>
class RecordedCalls {
 public:
  static constexpr std::size_t kMaxKept = 1000;

  void Add(T call) {
    std::lock_guard guard(_lock);
    _calls.push_back(std::move(call));
    if (_calls.size() > kMaxKept) _calls.pop_front();
  }
  std::vector<T> All() const {
    std::lock_guard guard(_lock);
    return {_calls.begin(), _calls.end()};
  }
  void Clear() {
    std::lock_guard guard(_lock);
    _calls.clear();
  }

 private:
  mutable std::mutex _lock;
  std::deque<T> _calls;
};

}  // namespace sdk
