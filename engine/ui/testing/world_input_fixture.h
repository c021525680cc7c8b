// A 200×100 screen with a camera that shows one world unit per pixel (screen (100, 50) is the world's
// origin), a 2D physics raycaster on it, an event system with the multi-touch module, and scripted
// input that the loop polls each frame.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/recorder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/multi_touch_input_module.h"
#include "engine/ui/events/physics2d_raycaster.h"

namespace engine::testing {

class WorldInputFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    Input::Reset();
    Input::SetSource(&script);
    loop.PollEvent.Add([] { Input::Poll(); });
    Screen::Set(200, 100, 96);
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(50);
    raycaster = cameraObject->AddComponent<Physics2DRaycaster>();
    GameObject* systemObject = GameObject::Create("EventSystem");
    eventSystem = systemObject->AddComponent<EventSystem>();
    module = systemObject->AddComponent<MultiTouchInputModule>();
  }

  void TearDown() override {
    Input::SetSource(nullptr);
    Input::Reset();
  }

  static Vector3 World(Vector2 screen, float z = 0) { return {screen.x - 100, screen.y - 50, z}; }

  // A square collider of side `size` centred on the screen point, at depth z.
  GameObject* Box(const char* name, Vector2 at, float size, Transform* parent = nullptr, float z = 0) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(World(at, z));
    object->AddComponent<BoxCollider2D>()->SetSize({size, size});
    return object;
  }

  // Pressed at `frame`, released on the next.
  void Tap(int frame, Vector2 point, int pointer = 0) { script.Press(frame, point, pointer).Release(frame + 1, point, pointer); }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) loop.Step(kFrame);
  }

  Journal journal;  // outlives the loop, whose teardown may still write to it
  Loop loop;
  ScriptedInputSource script;
  Camera* camera = nullptr;
  Physics2DRaycaster* raycaster = nullptr;
  EventSystem* eventSystem = nullptr;
  MultiTouchInputModule* module = nullptr;
};

}  // namespace engine::testing
