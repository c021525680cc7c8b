// What a test of a whole game stands on: recorded stand-in SDKs in a data folder of their own, a
// device clock fixed in time for the model, and the run's trusted clock on a fake device and time
// server, so that no test asks the network for the time.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "src/core/model/model.h"
#include "src/core/testing/recorded_services.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/testing/fake_trusted_clock.h"

namespace isle::testing {

class GameFixture : public ::testing::Test {
 public:
  Model::Clock clock = [] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); };
  RecordedServices services;
  FakeTrustedClock trustedClock;  // owns the loop
  AntiCheatDateTime& trusted = trustedClock.Started();
};

}  // namespace isle::testing
