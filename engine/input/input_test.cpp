/*
 * Checks the input state from three sides: through the static Input with a scripted source,
 * through a Loop whose poll event calls Input::Poll, and through SdlInputSource given hand-made
 * SDL events. In the scripted tests each Poll is one frame, and the first argument of most script
 * calls is the frame in which the event arrives. Input is static and shared by the tests, so the
 * fixture resets it before each one.
 */
#include "engine/input/input.h"

#include "engine/core/game_object.h"
#include "engine/core/loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/scripted_input_source.h"
#include "engine/input/sdl_input_source.h"

namespace engine {
namespace {

class ScriptedInputTest : public testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Input::SetSource(&script);
  }
  // Input doesn't own the source, and script dies with the fixture, so the static pointer is
  // cleared here.
  void TearDown() override { Input::SetSource(nullptr); }

  ScriptedInputSource script;
};

TEST_F(ScriptedInputTest, ADragIsSeenAsTouchZeroAndTheLeftMouseButton) {
  script.Drag(2, {10, 20}, {50, 40}, 2);  // press at 2, move at 3 and 4, release at 5
  struct Frame {
    int touches;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
    bool held, down, up;
  };
  // One row per poll. The drag covers (40, 20) in two moves, so each has a delta of (20, 10). The
  // release comes at the point of the last move, hence its zero delta, and the last row shows the
  // ended touch gone.
  const Frame frames[] = {
      {0, {}, {}, {}, false, false, false},
      {0, {}, {}, {}, false, false, false},
      {1, TouchPhase::Began, {10, 20}, {0, 0}, true, true, false},
      {1, TouchPhase::Moved, {30, 30}, {20, 10}, true, false, false},
      {1, TouchPhase::Moved, {50, 40}, {20, 10}, true, false, false},
      {1, TouchPhase::Ended, {50, 40}, {0, 0}, false, false, true},
      {0, {}, {}, {}, false, false, false},
  };
  for (int i = 0; i < static_cast<int>(std::size(frames)); ++i) {
    SCOPED_TRACE(i);
    Input::Poll();
    const Frame& f = frames[i];
    ASSERT_EQ(Input::touchCount(), f.touches);
    EXPECT_EQ(Input::GetMouseButton(0), f.held);
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
    // Without a touch, GetTouch(0) would log an error and return a default touch, so the remaining
    // checks are skipped.
    if (f.touches == 0) continue;
    const Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, f.phase);
    EXPECT_EQ(touch.position, f.position);
    EXPECT_EQ(touch.deltaPosition, f.delta);
    EXPECT_EQ(Input::mousePosition(), f.position);
  }
  EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputTest, APressReleasedInTheSameFrameIsNotLost) {
  // Pointer 0 goes through the mouse and 3 through a finger; the touch phases must match, while
  // the button flags follow pointer 0 alone.
  for (int pointer : {0, 3}) {
    SCOPED_TRACE(pointer);
    ScriptedInputSource quick;
    Input::Reset();
    Input::SetSource(&quick);
    // The first poll applies the press and the move but holds the release back. The second replays
    // it, ending the touch at (9, 5), and the third erases the touch.
    quick.Press(0, {5, 5}, pointer).Move(0, {7, 5}, pointer).Release(0, {9, 5}, pointer);
    Input::Poll();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, pointer);
    EXPECT_EQ(Input::GetMouseButtonDown(0), pointer == 0);
    Input::Poll();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{9, 5}));
    EXPECT_EQ(Input::GetMouseButtonUp(0), pointer == 0);
    Input::Poll();
    EXPECT_EQ(Input::touchCount(), 0);
  }
}

TEST_F(ScriptedInputTest, FingersAndTheMouseAreSeparateTouches) {
  // Touches are indexed in the order they landed, not by finger id: finger 1 is at index 0, the
  // mouse at 1 and finger 2 at 2. Finger 1 began two polls before its release, so the release
  // needn't wait.
  script.Press(0, {1, 1}, 1).Press(0, {2, 2}, 0).Press(1, {3, 3}, 2).Release(2, {1, 1}, 1);
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  Input::Poll();
  ASSERT_EQ(Input::touchCount(), 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(2).fingerId, 2);
  Input::Poll();
  EXPECT_EQ(Input::state().FindTouch(1)->phase, TouchPhase::Ended);
  Input::Poll();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_FALSE(Input::state().FindTouch(1).has_value());
  EXPECT_EQ(Input::GetTouch(7).fingerId, 0);  // logged, not a crash
}

TEST_F(ScriptedInputTest, WheelAndKeysLastOneFrame) {
  // Two scrolls in one frame add up, 1 + 0.5 = 1.5. The key press is expected to come up one frame
  // after it went down.
  script.Scroll(0, {0, 1}).Scroll(0, {0, 0.5f}).KeyPress(0, KeyCode::Escape).KeyDown(1, KeyCode::A);
  Input::Poll();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 1.5f}));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::Poll();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  Input::Poll();
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
}

TEST_F(ScriptedInputTest, TypedTextLastsOneFrameAndOnlyAMouseMakesTheMousePresent) {
  // Two text events in one frame are joined in order, with multi-byte UTF-8 kept byte for byte.
  // Pointer 2 is a finger; the move without a pointer comes from the mouse and makes it present in
  // the third frame.
  script.TypeText(0, "gr").TypeText(0, "\xC3\xBC\xC3\x9F").Press(1, {4, 4}, 2).Move(2, {5, 5});
  Input::Poll();
  EXPECT_EQ(Input::inputString(), "gr\xC3\xBC\xC3\x9F");
  EXPECT_FALSE(Input::mousePresent());
  Input::Poll();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_FALSE(Input::mousePresent());  // a finger is no mouse
  Input::Poll();
  EXPECT_TRUE(Input::mousePresent());
}

// Reads the first touch in Update, as game code does.
class TouchRecorder : public Component {
 public:
  // One entry per Update that finds a touch, so frames without one leave no trace.
  std::vector<std::pair<TouchPhase, Vector2>> seen;

 protected:
  void Update() override {
    if (Input::touchCount() > 0) seen.emplace_back(Input::GetTouch(0).phase, Input::GetTouch(0).position);
  }
};

TEST_F(ScriptedInputTest, TheLoopPollsInputBeforeUpdate) {
  Loop loop;
  // Polling is hooked up by hand here; without this handler the script would never be read.
  loop.PollEvent.Add([] { Input::Poll(); });
  auto* recorder = GameObject::Create("recorder")->AddComponent<TouchRecorder>();
  script.Drag(0, {0, 0}, {10, 0}, 1);
  // Press, one move and release take three steps; the fourth has no touch and must add no entry.
  for (int i = 0; i < 4; ++i) loop.Step(1.0 / 60);
  const std::vector<std::pair<TouchPhase, Vector2>> expected{
      {TouchPhase::Began, {0, 0}}, {TouchPhase::Moved, {10, 0}}, {TouchPhase::Ended, {10, 0}}};
  EXPECT_EQ(recorder->seen, expected);
}

// Covers the key table first, where a key without a mapping gives None, then feeds a key and a
// text event through Handle into a separate InputState, without Input or a window.
TEST(SdlInputSourceTest, EscapeAndThePhonesBackKeyAreBothTheBackKey) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_q, KeyCode::Q},
                        {SDLK_7, KeyCode::Alpha7},     {SDLK_F5, KeyCode::F5},          {SDLK_CAPSLOCK, KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(SdlInputSource::ToKeyCode(c.sdl), c.key) << c.sdl;

  SdlInputSource source;
  InputState state;
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_AC_BACK;
  source.Handle(event, state);
  EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));

  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "\xE3\x81\x82");
  source.Handle(typed, state);
  EXPECT_EQ(state.inputString(), "\xE3\x81\x82");
}

// Five window events go in and four reports come out, in the same order: the move of the window is
// neither a focus nor a minimise change.
TEST(SdlInputSourceTest, WindowEventsReportFocusAndMinimising) {
  SdlInputSource source;
  InputState state;
  std::vector<std::string> seen;
  source.FocusChangedEvent.Add([&](bool focused) { seen.push_back(focused ? "focus" : "blur"); });
  source.MinimizedChangedEvent.Add([&](bool minimized) { seen.push_back(minimized ? "minimized" : "restored"); });
  for (auto windowEvent : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                           SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MOVED}) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<std::uint8_t>(windowEvent);
    source.Handle(event, state);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "minimized", "restored", "focus"}));
}

// SDL counts y down from the top of the window, the engine up from the bottom: in a window 240
// high, y = 40 becomes 240 - 40 = 200. That needs the window's height, so a real window is created
// and its id put into the event.
TEST(SdlInputSourceTest, MousePointsArePixelsFromTheWindowsBottomLeft) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 320, 240, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SdlInputSource source;
  InputState state;
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.windowID = SDL_GetWindowID(window);
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = 20;
  event.button.y = 40;
  source.Handle(event, state);
  ASSERT_EQ(state.touchCount(), 1);
  EXPECT_EQ(state.GetTouch(0).position, (Vector2{20, 200}));

  event.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger: the finger itself counts
  // The left button is already held from the press above, so the right one is used: had the copied
  // event got through, button 1 would read as held.
  event.button.button = SDL_BUTTON_RIGHT;
  source.Handle(event, state);
  EXPECT_FALSE(state.GetMouseButton(1));

  bool quit = false;
  source.QuitRequestedEvent.Add([&] { quit = true; });
  event.type = SDL_QUIT;
  source.Handle(event, state);
  EXPECT_TRUE(quit);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
