// The platform's cloud services started in the current loop, as the model's loading starts them, so
// that the wrappers pass what the game gives them on to the stand-in SDKs a test reads. The services
// live as long as the loop; without one there is nothing to start and the test fails here.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/firebase/firebase_app.h"
#include "src/adsanalytics/firebase/firebase_manager.h"

namespace isle::testing {

class StartedCloudServices {
 public:
  StartedCloudServices() {
    if (engine::Loop::Current() == nullptr) {
      ADD_FAILURE() << "the cloud services need a loop";
      return;
    }
    // The desktop's dependency check answers at once, so the start needs no frame.
    std::vector<engine::Routine> running{FirebaseManager::App()->Initialize()};
    for (int steps = 0; !running.empty() && steps < 100; ++steps) {
      engine::Routine top = running.back();
      if (!top.MoveNext()) {
        running.pop_back();
      } else if (top.Current().kind() == engine::YieldValue::Kind::Nested) {
        running.push_back(top.Current().nested());
      }
    }
    EXPECT_TRUE(FirebaseManager::IsAvailable()) << "the cloud services did not start";
  }
};

}  // namespace isle::testing
