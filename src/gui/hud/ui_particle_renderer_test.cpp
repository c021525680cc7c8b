/*
 * Checks, by stepping an engine loop, how the interface's particle component sets up a particle
 * system on the same object and how its graphic builds the particle quads. The unqualified
 * UIParticleRenderer is the component under test, while engine::UIParticleRenderer is the graphic
 * it adds. Each test creates its own loop before any object and steps it so that the component can
 * act.
 */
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
  // Cases above, at and below the cap: 20000 comes down to 14000, while 14000 and 300 stay as
  // asked.
  for (const Case& c : {Case{20000, 14000}, Case{14000, 14000}, Case{300, 300}}) {
    engine::RectTransform* rect = engine::RectTransform::Create("Glitter");
    auto* system = rect->gameObject()->AddComponent<engine::ParticleSystem>();
    auto* own = rect->gameObject()->AddComponent<engine::ParticleSystemRenderer>();
    system->main.maxParticles = c.requested;
    // Switched on beforehand, so the false expected after the step shows that the component turned
    // it off.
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

// One particle turned by 90 degrees: its quad turns the interface's way, its first corner at
// p - r - u with r pointing down, and it keeps its own colour under a tinted graphic.
TEST(UIParticleRendererTest, AParticleQuadTurnsAgainstItsRotationInItsOwnColour) {
  engine::Loop loop;
  engine::RectTransform* rect = engine::RectTransform::Create("Glitter");
  auto* system = rect->gameObject()->AddComponent<engine::ParticleSystem>();
  // No speed, no steady emission and a lifetime of 100 leave one still, living particle after the
  // step: the one from Emit(1).
  system->main.startSpeed = 0;
  system->main.startSize = 20;
  system->main.startRotation = 90;
  system->main.startLifetime = 100;
  const engine::Color tint{1, 0.5f, 0.25f, 1};
  system->main.startColor = engine::MinMaxGradient(tint);
  system->emission.rateOverTime = 0;
  rect->gameObject()->AddComponent<UIParticleRenderer>();
  // Looked up before a step, so the graphic must already exist when AddComponent returns.
  auto* graphic = rect->gameObject()->GetComponent<engine::UIParticleRenderer>();
  ASSERT_NE(graphic, nullptr);
  graphic->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
  system->Play(true);
  system->Emit(1);
  loop.Step(0.016);
  ASSERT_EQ(system->particleCount(), 1);
  const engine::Particle& particle = system->particles()[0];
  graphic->Rebuild();
  const auto& vertices = graphic->mesh().vertices();
  ASSERT_EQ(vertices.size(), 4u);
  // Size and position are read from the particle, so the expected corners follow the system's own
  // state. For a size of 20, half is 10 and the first corner is (p.x - 10, p.y + 10). The others
  // follow as p - r + u, p + r + u and p + r - u.
  const float half = particle.size * 0.5f;
  const engine::Vector2 p{particle.position.x, particle.position.y};
  // a = -90 degrees: r = (0, -half), u = (half, 0).
  const engine::Vector2 expected[4] = {{p.x - half, p.y + half}, {p.x + half, p.y + half},
                                       {p.x + half, p.y - half}, {p.x - half, p.y - half}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(vertices[i].position.x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(vertices[i].position.y, expected[i].y, 1e-3f) << i;
    EXPECT_EQ(vertices[i].color.r, particle.color.ToColor32().r) << i;
    EXPECT_EQ(vertices[i].color.g, particle.color.ToColor32().g) << i;
    EXPECT_EQ(vertices[i].color.a, particle.color.ToColor32().a) << i;
  }
  // The start colour's green of 0.5 is about 127 of 255; multiplied by the graphic's 0.5 it would
  // be about 64 and miss the bound of 120.
  EXPECT_GT(vertices[0].color.g, 120);  // not halved by the graphic's grey
  engine::Destroy(rect->gameObject());
  loop.Step(0.016);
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
