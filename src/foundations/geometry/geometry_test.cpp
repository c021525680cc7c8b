/*
 * Tests the direction helpers, the two kinds of shared-instance component, the scene object
 * helpers and the sprite size helpers. Direction cases are tables of function pointers with input
 * and expected output, run under a log capture because a refused input shows itself by a warning
 * as well as by its result. The component tests depend on order: a loop is created first,
 * components register themselves as they wake, and destruction is checked after a further loop
 * step. The registered pointer is static, so each of these tests ends or begins with it in a known
 * state through the loop's scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "src/foundations/geometry/direction_extensions.h"
#include "src/foundations/geometry/scene_object_extensions.h"
#include "src/foundations/geometry/singleton_component.h"
#include "src/foundations/geometry/sprite_extensions.h"
#include "src/foundations/geometry/static_component.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using D = Direction;

TEST(DirectionExtensions, Tables) {
  struct Case {
    const char* operation;
    Direction (*apply)(Direction);
    Direction input;
    Direction expected;
  };
  // Next goes clockwise, NE, SE, SW, NW and back to NE, and Previous goes the other way. Mirror
  // swaps east and west but keeps north or south, so NE becomes NW while Opposite turns it into
  // SW. None is listed for Opposite alone, because that is the one operation here that accepts it
  // without a warning.
  const Case cases[] = {
      {"Opposite", DirectionExtensions::Opposite, D::NE, D::SW},
      {"Opposite", DirectionExtensions::Opposite, D::SE, D::NW},
      {"Opposite", DirectionExtensions::Opposite, D::SW, D::NE},
      {"Opposite", DirectionExtensions::Opposite, D::NW, D::SE},
      {"Opposite", DirectionExtensions::Opposite, D::None, D::None},
      {"Next", DirectionExtensions::Next, D::NE, D::SE},
      {"Next", DirectionExtensions::Next, D::SE, D::SW},
      {"Next", DirectionExtensions::Next, D::SW, D::NW},
      {"Next", DirectionExtensions::Next, D::NW, D::NE},
      {"Previous", DirectionExtensions::Previous, D::NE, D::NW},
      {"Previous", DirectionExtensions::Previous, D::SE, D::NE},
      {"Previous", DirectionExtensions::Previous, D::SW, D::SE},
      {"Previous", DirectionExtensions::Previous, D::NW, D::SW},
      {"Mirror", DirectionExtensions::Mirror, D::NE, D::NW},
      {"Mirror", DirectionExtensions::Mirror, D::SE, D::SW},
      {"Mirror", DirectionExtensions::Mirror, D::SW, D::SE},
      {"Mirror", DirectionExtensions::Mirror, D::NW, D::NE},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps one case's messages from counting for the next.
    LogCapture log;
    EXPECT_EQ(c.apply(c.input), c.expected) << c.operation << " " << ToString(c.input);
    EXPECT_FALSE(log.Any(LogLevel::Warning)) << c.operation << " " << ToString(c.input);
  }
}

TEST(DirectionExtensions, AnythingButASingleDirectionWarnsAndGivesNone) {
  struct Case {
    const char* operation;
    Direction (*apply)(Direction);
    Direction input;
    const char* warning;
  };
  // The inputs are combinations, None and a value outside the enum. The value 16 has no name, so
  // its warning carries the number instead.
  const Case cases[] = {
      {"Next", DirectionExtensions::Next, D::NE_SE, "Missing Next case for 'NE_SE'"},
      {"Next", DirectionExtensions::Next, D::None, "Missing Next case for 'None'"},
      {"Previous", DirectionExtensions::Previous, D::All, "Missing Previous case for 'All'"},
      {"Mirror", DirectionExtensions::Mirror, D::NE_SE_SW_NW, "Missing Mirror case for 'NE_SE_SW_NW'"},
      {"Opposite", DirectionExtensions::Opposite, D::SW_NW, "Missing Opposite case for 'SW_NW'"},
      {"Opposite", DirectionExtensions::Opposite, static_cast<Direction>(16), "Missing Opposite case for '16'"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(c.apply(c.input), D::None) << c.warning;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.warning;
  }
}

TEST(DirectionExtensions, RelationsInvertAndOneWay) {
  EXPECT_TRUE(DirectionExtensions::IsOpposite(D::NE, D::SW));
  EXPECT_FALSE(DirectionExtensions::IsOpposite(D::NE, D::SE));
  EXPECT_TRUE(DirectionExtensions::IsNextOrPrevious(D::NE, D::SE));
  EXPECT_TRUE(DirectionExtensions::IsNextOrPrevious(D::NE, D::NW));
  EXPECT_FALSE(DirectionExtensions::IsNextOrPrevious(D::NE, D::SW));

  // Inversion works within the four ordinal directions: what is absent from the input is returned.
  // All and NE_SE_SW_NW print under different names, yet both leave nothing over.
  EXPECT_EQ(DirectionExtensions::Invert(D::None), D::NE_SE_SW_NW);
  EXPECT_EQ(DirectionExtensions::Invert(D::NE_SE), D::SW_NW);
  EXPECT_EQ(DirectionExtensions::Invert(D::NE_SE_SW_NW), D::None);
  EXPECT_EQ(DirectionExtensions::Invert(D::All), D::None);

  // The range goes beyond the valid values on both sides. 16 is also a single bit, so a bare
  // power-of-two check would wrongly accept it; 3 or 5 combine two directions and must be refused.
  for (int value = -1; value <= 16; ++value) {
    const auto d = static_cast<Direction>(value);
    EXPECT_EQ(DirectionExtensions::IsOneWay(d), value == 1 || value == 2 || value == 4 || value == 8) << value;
  }
}

TEST(DirectionExtensions, OrdinalDirectionsInCompassOrder) {
  const auto collect = [](Direction d) {
    std::vector<Direction> out;
    for (Direction single : DirectionExtensions::GetOrdinalDirections(d)) out.push_back(single);
    return out;
  };
  // The order starts at NW and runs clockwise whatever the order in the enumerator's name: SE_NW
  // yields NW before SE.
  EXPECT_EQ(collect(D::NE_SE_SW_NW), (std::vector<Direction>{D::NW, D::NE, D::SE, D::SW}));
  EXPECT_EQ(collect(D::All), (std::vector<Direction>{D::NW, D::NE, D::SE, D::SW}));
  EXPECT_EQ(collect(D::SE_NW), (std::vector<Direction>{D::NW, D::SE}));
  EXPECT_TRUE(collect(D::None).empty());
}

// Empty subclasses are enough, since registration is in the base. The static pointer belongs to
// the template instantiation, so Manager and Registry each have their own.
class Manager : public SingletonComponent<Manager> {};
class Registry : public StaticComponent<Registry> {};

// Asks for the manager while objects wake, before the manager beside it has.
class EarlyAsker : public engine::Component {
 protected:
  void Awake() override {
    // Tells an Awake that received null from an Awake that never ran; the initial value of seen is
    // null in both cases.
    asked = true;
    seen = Manager::Instance();
  }

 public:
  bool asked = false;
  Manager* seen = nullptr;
};

TEST(SingletonComponent, TheFirstStaysTheSecondIsDestroyed) {
  engine::Loop loop;
  EXPECT_FALSE(Manager::IsAvailable());
  engine::GameObject* first = engine::GameObject::Create("First");
  Manager* manager = first->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), manager);

  LogCapture log;
  engine::GameObject* second = engine::GameObject::Create("Second");
  // Waking finds the pointer already taken, so the newcomer logs the error and requests
  // destruction of its whole object, leaving the pointer alone.
  second->AddComponent<Manager>();
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Another instance of 'Manager' already exists! This object will be destroyed"));
  loop.Step(0.1);
  EXPECT_TRUE(engine::SceneManager::GetActiveScene().GetRootGameObjects() == std::vector<engine::GameObject*>{first});
  // OnDestroy clears the pointer only if it refers to the component being destroyed, so the loss
  // of the second does not unregister the first.
  EXPECT_EQ(Manager::Instance(), manager);
  EXPECT_TRUE(Manager::IsAvailable());

  engine::Destroy(first);
  loop.Step(0.1);
  EXPECT_FALSE(Manager::IsAvailable());
}

TEST(SingletonComponent, InstanceWithoutRegistrationTellsWhy) {
  engine::Loop loop;
  {
    // A loop is running but its scene holds no Manager, so the search comes back empty and the
    // warning is chosen over the error.
    LogCapture log;
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Make sure there is one instance of 'Manager' in the current scene."));
  }
  LogCapture log;
  engine::GameObject* object = engine::GameObject::Create("Both");
  // Adding both components to an inactive object delays their waking. Activation then wakes the
  // asker first, when the manager can be found in the scene but has not registered, which leads to
  // the error message instead of the warning.
  object->SetActive(false);
  auto* asker = object->AddComponent<EarlyAsker>();
  Manager* manager = object->AddComponent<Manager>();
  object->SetActive(true);
  EXPECT_TRUE(asker->asked);
  EXPECT_EQ(asker->seen, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Do not ask for 'Manager' while scene objects are being created"));
  EXPECT_EQ(Manager::Instance(), manager);
}

TEST(StaticComponent, RegistersOnWakeAndMayBeSet) {
  engine::Loop loop;
  EXPECT_EQ(Registry::Instance(), nullptr);
  Registry* registry = engine::GameObject::Create("Registry")->AddComponent<Registry>();
  EXPECT_EQ(Registry::Instance(), registry);
  // Clearing the pointer leaves the component itself alive, so it can be set again. It has to be
  // set back before the destruction below, or the final check would pass without OnDestroy having
  // cleared anything.
  Registry::SetInstance(nullptr);
  EXPECT_FALSE(Registry::IsAvailable());
  Registry::SetInstance(registry);
  engine::Destroy(registry);
  loop.Step(0.1);
  EXPECT_FALSE(Registry::IsAvailable());
}

TEST(SceneObjectExtensions, HierarchyNameFlipAndBulkOperations) {
  engine::Loop loop;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  engine::GameObject* panel = engine::GameObject::Create("Panel", canvas->transform());
  engine::GameObject* button = engine::GameObject::Create("Button", panel->transform());
  EXPECT_EQ(SceneObjectExtensions::GetHierarchyName(button), "Canvas -> Panel -> Button");
  EXPECT_EQ(SceneObjectExtensions::GetHierarchyName(canvas), "Canvas");

  button->transform()->SetLocalScale({-2, 3, 4});
  // The sign is set, not toggled: x goes from -2 to 2 here, and the two flips that follow both end
  // at -2.
  SceneObjectExtensions::SetFlipped(button->transform(), false);
  EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{2, 3, 4}));
  SceneObjectExtensions::SetFlipped(button->transform(), true);
  SceneObjectExtensions::SetFlipped(button->transform(), true);
  EXPECT_EQ(button->transform()->localScale(), (engine::Vector3{-2, 3, 4}));

  SceneObjectExtensions::SetAllActive({panel, button}, false);
  // activeSelf is an object's own flag, so the button is shown to have been switched itself and
  // not merely hidden along with its parent.
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(button->activeSelf());

  std::vector<engine::Component*> components{engine::GameObject::Create("A")->AddComponent<engine::Component>(),
                                             engine::GameObject::Create("B")->AddComponent<engine::Component>()};
  SceneObjectExtensions::DestroyAll(components);
  EXPECT_TRUE(components.empty());
  loop.Step(0.1);
  // The canvas is the one root left. Panel and button are below it, and A and B are gone as whole
  // objects, not just stripped of their components.
  EXPECT_EQ(engine::SceneManager::GetActiveScene().rootCount(), 1);
}

TEST(SpriteExtensionsOffscreen, SizesAtReferenceDensity) {
  auto renderer = engine::OffscreenRenderer::Create(8, 8);
  ASSERT_NE(renderer, nullptr);
  const std::vector<engine::Color32> pixels(64 * 32);
  auto texture = renderer->CreateTexture(64, 32, pixels);
  // At 50 pixels per unit the 40 by 20 sprite measures 40 * 100 / 50 = 80 wide for the interface
  // and 20 * 1 / 50 = 0.4 high in the world. The adjusted rectangle scales the size but keeps the
  // origin at 8, 4.
  const engine::Sprite sprite = engine::Sprite::Create(texture, engine::Rect{8, 4, 40, 20}, {0.5f, 0.5f}, 50);

  EXPECT_FLOAT_EQ(SpriteExtensions::GetAdjustedWidth(sprite, SpriteExtensions::UIReferencePPU), 80);
  EXPECT_FLOAT_EQ(SpriteExtensions::GetAdjustedHeight(sprite, SpriteExtensions::WorldReferencePPU), 0.4f);
  const engine::Rect rect = SpriteExtensions::GetAdjustedRect(sprite, SpriteExtensions::UIReferencePPU);
  EXPECT_EQ(rect, (engine::Rect{8, 4, 80, 40}));
}

}  // namespace
}  // namespace isle
