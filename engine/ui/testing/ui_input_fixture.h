// A 400×300 offscreen screen drawn by the loop, an event system with the standard pointer module,
// scripted input that the loop polls, and helpers that build canvases, boxes and buttons placed
// from their parent's lower-left corner. Graphics are hit from the frame after they were first
// drawn, so scripts start at frame 1.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/place.h"
#include "engine/ui/testing/scripted_input_fixture.h"

namespace engine::testing {

class UIInputFixture : public ScriptedInputFixture {
 protected:
  void SetUp() override {
    ScriptedInputFixture::SetUp();
    renderer = OffscreenRenderer::Create(400, 300);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<FrameRenderer>(loop, *renderer);
    GameObject* systemObject = GameObject::Create("EventSystem");
    eventSystem = systemObject->AddComponent<EventSystem>();
    systemObject->AddComponent<PointerInputModule>();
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
    return PlaceRect(name, parent, area);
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

  std::unique_ptr<OffscreenRenderer> renderer;
  std::unique_ptr<FrameRenderer> frames;
  EventSystem* eventSystem = nullptr;
};

}  // namespace engine::testing
