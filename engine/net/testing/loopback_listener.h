// An httplib server (plain or TLS) answering on a free loopback port from a thread of its own, for
// the length of one test. Routes are added to `server` before Start.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace engine::testing {

template <class Server>
class LoopbackListener {
 public:
  template <class... Args>
  explicit LoopbackListener(Args&&... args) : server(std::forward<Args>(args)...) {}
  ~LoopbackListener() {
    {
      const std::lock_guard<std::mutex> lock(_stallMutex);
      _stopping = true;
    }
    _stallEnded.notify_all();
    if (!_thread.joinable()) return;
    server.stop();
    _thread.join();
  }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  void Start() {
    port = server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // For a handler that answers too late: waits up to `most`, but ends as soon as the test is over,
  // so that stopping the server does not wait out an answer nobody reads.
  void Stall(std::chrono::milliseconds most) {
    std::unique_lock<std::mutex> lock(_stallMutex);
    _stallEnded.wait_for(lock, most, [this] { return _stopping; });
  }

  Server server;
  int port = 0;

 private:
  std::thread _thread;
  std::mutex _stallMutex;
  std::condition_variable _stallEnded;
  bool _stopping = false;
};

}  // namespace engine::testing
