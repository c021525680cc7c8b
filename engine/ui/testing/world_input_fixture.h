// A 200×100 screen with a camera that shows one world unit per pixel (screen (100, 50) is the world's
// origin), a 2D physics raycaster on it, an event system with the multi-touch module, and scripted
// input that the loop polls each frame.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/multi_touch_input_module.h"
#include "engine/ui/events/physics2d_raycaster.h"
#include "engine/ui/testing/scripted_input_fixture.h"

namespace engine::testing {

class WorldInputFixture : public ScriptedInputFixture {
 protected:
  void SetUp() override {
    ScriptedInputFixture::SetUp();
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

  static Vector3 World(Vector2 screen, float z = 0) { return {screen.x - 100, screen.y - 50, z}; }

  // A square collider of side `size` centred on the screen point, at depth z.
  GameObject* Box(const char* name, Vector2 at, float size, Transform* parent = nullptr, float z = 0) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(World(at, z));
    object->AddComponent<BoxCollider2D>()->SetSize({size, size});
    return object;
  }

  Camera* camera = nullptr;
  Physics2DRaycaster* raycaster = nullptr;
  EventSystem* eventSystem = nullptr;
  MultiTouchInputModule* module = nullptr;
};

}  // namespace engine::testing
