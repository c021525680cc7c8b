// What the scene tests on a local game server share: frames with a breath of real time between them,
// so that the server's answers come in, the game's drawing layers, and signing a game in through its
// backend.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/render/sorting_layer.h"
#include "src/backend/vardel/vardel_utils.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/foundations/testing/fake_trusted_clock.h"

namespace isle::server {

// Frames of 1/30 s until done answers true or the frames run out; answers done.
template <class Done>
bool PlayUntil(isle::testing::FakeTrustedClock& clock, Done done, int frames = 600) {
  for (int i = 0; i < frames && !done(); ++i) {
    clock.Play(1.0 / 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

// The game's drawing layers for the test's life.
struct GameSortingLayers {
  GameSortingLayers() { engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"}); }
  ~GameSortingLayers() { engine::SortingLayer::SetLayers({"Default"}); }
  GameSortingLayers(const GameSortingLayers&) = delete;
  GameSortingLayers& operator=(const GameSortingLayers&) = delete;
};

// Registers the user-name account (or signs in to it) with the scene tests' password, then switches
// the game's social sign-in on; a refusal fails the test.
inline void SignInWithUserName(isle::testing::FakeTrustedClock& clock, VardelServer& backend, const std::string& name,
                               bool registerFirst = true) {
  VardelAuthenticationController& controller = backend.AuthenticationController();
  const std::string hash = SecurityUtils::ToHashedString("harbour1");
  bool answered = false;
  if (registerFirst) {
    controller.RegisterUsernamePassword(name, hash, [&](const auto&) { answered = true; },
                                        [](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
  } else {
    controller.AuthenticateUserName(name, hash, [&](const auto&, auto) { answered = true; },
                                    [](const auto& error) { ADD_FAILURE() << error.ErrorMessage; });
  }
  ASSERT_TRUE(PlayUntil(clock, [&] { return answered; }));
  bool switched = false;
  controller.SetSocialAuthenticationAllowed(true, [&] { switched = true; }, nullptr);
  ASSERT_TRUE(PlayUntil(clock, [&] { return switched && backend.IsAuthenticated(); }));
}

}  // namespace isle::server
