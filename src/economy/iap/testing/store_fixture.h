// What the store's tests share: a data folder, a loop, a save file and a way to run a routine to
// its end, plus the local platform store the game talks to.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/loop.h"
#include "engine/core/routine.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/core/testing/recorded_services.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle::testing {

inline engine::Routine RunThen(engine::Routine inner, bool* done) {
  co_yield inner;
  *done = true;
}

// Steps the loop until the routine ends or ten seconds of real time pass.
inline bool RunToEnd(engine::Loop& loop, RoutineRunner& runner, engine::Routine routine) {
  bool done = false;
  runner.StartRoutine(RunThen(std::move(routine), &done));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    loop.Step(0.02);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done;
}

inline IAPCatalog::ProductFactory LumoFactory() {
  return [](StorageDictionary record) { return std::make_unique<LumoStoreProduct>(std::move(record)); };
}

inline engine::DateTime FixedNow() { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }

}  // namespace isle::testing
