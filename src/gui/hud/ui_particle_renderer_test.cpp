#include "src/gui/hud/ui_particle_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/ui_particle_renderer.h"
#include "engine/ui/rect_transform.h"

namespace isle {
namespace {

TEST(UIParticleRendererTest, TheInterfaceDrawsTheSystemWithItsCapacityCappedAndItsOwnRendererOff) {
  engine::Loop loop;
  struct Case {
    int requested;
    int expected;
  };
  for (const Case& c : {Case{20000, 14000}, Case{14000, 14000}, Case{300, 300}}) {
    engine::RectTransform* rect = engine::RectTransform::Create("Glitter");
    auto* system = rect->gameObject()->AddComponent<engine::ParticleSystem>();
    auto* own = rect->gameObject()->AddComponent<engine::ParticleSystemRenderer>();
    system->main.maxParticles = c.requested;
    system->textureSheetAnimation.enabled = true;
    rect->gameObject()->AddComponent<UIParticleRenderer>();
    loop.Step(0.016);
    EXPECT_EQ(system->main.maxParticles, c.expected) << c.requested;
    EXPECT_FALSE(system->main.playOnAwake);
    EXPECT_FALSE(system->textureSheetAnimation.enabled);
    EXPECT_FALSE(own->enabled());
    EXPECT_NE(rect->gameObject()->GetComponent<engine::UIParticleRenderer>(), nullptr);
    engine::Destroy(rect->gameObject());
    loop.Step(0.016);
  }
}

TEST(UIParticleRendererTest, WithoutASystemTheComponentSwitchesItselfOff) {
  engine::Loop loop;
  engine::RectTransform* rect = engine::RectTransform::Create("Empty");
  auto* renderer = rect->gameObject()->AddComponent<UIParticleRenderer>();
  loop.Step(0.016);
  EXPECT_FALSE(renderer->enabled());
}

}  // namespace
}  // namespace isle
