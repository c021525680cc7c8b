// A 400×300 offscreen screen drawn by the loop, an event system with the standard pointer module,
// scripted input that the loop polls, and helpers that build canvases, boxes and buttons placed
// from their parent's lower-left corner. Graphics are hit from the frame after they were first
// drawn, so scripts start at frame 1.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/recorder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

class UIInputFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    Input::Reset();
    Input::SetSource(&script);
    loop.PollEvent.Add([] { Input::Poll(); });
    renderer = OffscreenRenderer::Create(400, 300);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<FrameRenderer>(loop, *renderer);
    GameObject* systemObject = GameObject::Create("EventSystem");
    eventSystem = systemObject->AddComponent<EventSystem>();
    systemObject->AddComponent<PointerInputModule>();
  }

  void TearDown() override {
    Input::SetSource(nullptr);
    Input::Reset();
  }

  Canvas* OverlayCanvas(const char* name, int order = 0) {
    GameObject* object = GameObject::Create(name);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
  }

  // A rectangle of the area, measured from the parent's lower-left corner.
  static RectTransform* Place(const std::string& name, Transform* parent, Rect area) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
    return rect;
  }

  static Image* Box(const std::string& name, Transform* parent, Rect area) {
    return Place(name, parent, area)->gameObject()->AddComponent<Image>();
  }

  // A button that writes "<name>.Click" into the journal.
  Button* MakeButton(const std::string& name, Transform* parent, Rect area) {
    Image* image = Box(name, parent, area);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->onClick.Add([this, name] { journal.Add(name + ".Click"); });
    return button;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) loop.Step(kFrame);
  }

  // A tap: pressed at `frame`, released on the next.
  void Tap(int frame, Vector2 point, int pointer = 0) { script.Press(frame, point, pointer).Release(frame + 1, point, pointer); }

  Journal journal;  // outlives the loop, whose teardown may still write to it
  Loop loop;
  ScriptedInputSource script;
  std::unique_ptr<OffscreenRenderer> renderer;
  std::unique_ptr<FrameRenderer> frames;
  EventSystem* eventSystem = nullptr;
};

}  // namespace engine::testing
