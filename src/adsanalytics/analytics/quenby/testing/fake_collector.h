// A loopback stand-in for the analytics service: it decodes every batch posted to "/events" and
// answers each with the next status of a script (200 once the script is used up).
#pragma once

#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/net/testing/loopback_listener.h"

namespace isle::quenby::testing {

class FakeCollector : public engine::testing::LoopbackListener<httplib::Server> {
 public:
  FakeCollector() {
    server.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
      QVAnalyticsContainer container;
      std::lock_guard guard(lock);
      if (!container.ParseFromString(request.body)) {
        response.status = 400;
        return;
      }
      contentTypes.push_back(request.get_header_value("Content-Type"));
      response.status = script.empty() ? 200 : script.front();
      if (!script.empty()) script.pop_front();
      batches.push_back(container);
      statuses.push_back(response.status);
    });
    server.Get("/get_properties", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard guard(lock);
      response.set_content(tunables, "application/json");
    });
    Start();
  }

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  std::size_t BatchCount() {
    std::lock_guard guard(lock);
    return batches.size();
  }
  // The names of the events of the batches answered 200, in order.
  std::vector<std::string> AcceptedNames() {
    std::lock_guard guard(lock);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < batches.size(); ++i) {
      if (statuses[i] != 200) continue;
      for (const auto& event : batches[i].qvanalyticsevents()) names.push_back(event.event_name());
    }
    return names;
  }

  std::mutex lock;
  std::deque<int> script;
  std::vector<QVAnalyticsContainer> batches;
  std::vector<int> statuses;
  std::vector<std::string> contentTypes;
  std::string tunables = R"({"chunkSize":100,"maxQueueLength":1000,"sendIntervalSeconds":10})";
};

// Ticks the loop a small step at a time (real waits count the steps) until done() or a few seconds
// of wall time have gone by.
template <class Done>
bool PumpUntil(engine::Loop& loop, Done done, double step = 0.01) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    loop.Step(step);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return true;
}

}  // namespace isle::quenby::testing
