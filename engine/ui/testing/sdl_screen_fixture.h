// A 1280x720 offscreen screen whose input comes the way a player's does: SDL events pushed into SDL's
// own queue for a hidden window of the screen's size, read by the engine's SDL input source. For
// tests that must prove a click reaches a screen, not that a scripted answer does.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/testing/taps.h"

namespace engine::testing {

class SdlScreenFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    Input::Reset();
    // The renderer starts SDL's video on its dummy driver, where a hidden window can still be made.
    renderer = OffscreenRenderer::Create(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<FrameRenderer>(loop, *renderer);
    window = SDL_CreateWindow("screen", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    source = std::make_unique<SdlInputSource>();
    Input::SetSource(source.get());
    loop.PollEvent.Add([] { Input::Poll(); });
  }

  void TearDown() override {
    Input::SetSource(nullptr);
    Input::Reset();
    source.reset();
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) loop.Step(kFrame);
  }

  // A left click at a point of the screen (from its bottom-left, as the engine counts): the mouse
  // moves there, presses on one frame and lets go on the next, then `settle` frames run.
  void ClickAt(Vector2 at, int settle = 3) {
    const int x = static_cast<int>(at.x);
    const int y = kHeight - static_cast<int>(at.y);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = SDL_GetWindowID(window);
    move.motion.x = x;
    move.motion.y = y;
    Push(move);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window);
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.clicks = 1;
    press.button.x = x;
    press.button.y = y;
    PushAndLetGo(press, SDL_MOUSEBUTTONUP, settle);
  }

  // Clicked where the object is drawn now.
  void Click(const Component* component, int settle = 3) {
    ASSERT_NE(component, nullptr);
    ClickAt(Centre(component), settle);
  }

  // A key pressed on one frame and let go on the next.
  void PressKey(SDL_Keycode key, int settle = 3) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.windowID = SDL_GetWindowID(window);
    down.key.state = SDL_PRESSED;
    down.key.keysym.sym = key;
    PushAndLetGo(down, SDL_KEYUP, settle);
  }

  // The press on one frame; the same event as its release (`upType`, state released) on the next.
  void PushAndLetGo(SDL_Event press, Uint32 upType, int settle) {
    Push(press);
    Run(1);
    SDL_Event release = press;
    release.type = upType;
    if (upType == SDL_MOUSEBUTTONUP) release.button.state = SDL_RELEASED;
    if (upType == SDL_KEYUP) release.key.state = SDL_RELEASED;
    Push(release);
    Run(settle);
  }

  static void Push(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  Loop loop;
  std::unique_ptr<OffscreenRenderer> renderer;
  std::unique_ptr<FrameRenderer> frames;
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlInputSource> source;
};

}  // namespace engine::testing
