/*
 * Tests particle systems by stepping a Loop in fixed frames and comparing counts, particle values,
 * drawn pixels and parsed settings with figures worked out by hand. The fixture's Make builds a
 * quiet system with a fixed seed, each test switches on what it needs, and Run advances time.
 * Event times are mostly set between frame edges, so that rounding in the summed time does not
 * decide a result.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/particle_system_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/ui_particle_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Seconds per step; the expected counts below depend on it, since a rate of 20 a second gives
// exactly one particle a frame.
constexpr double kFrame = 0.05;

class ParticleSystemTest : public ::testing::Test {
 protected:
  // A system that emits nothing by itself and plays when asked: each test sets what it shows.
  ParticleSystem* Make(const char* name = "Effect") {
    // Playing on awake, the rate and the automatic seed are all turned off, so particles come from
    // what a test asks for and random values repeat from run to run.
    ParticleSystem* system = GameObject::Create(name)->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->emission.rateOverTime = 0;
    system->useAutoRandomSeed = false;
    system->randomSeed = 7;
    return system;
  }

  void Run(double seconds) {
    // Rounded, not cut off: 0.3 / 0.05 comes out just under 6 in floating point, and a plain cast
    // would run five steps.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) loop.Step(kFrame);
  }

  Loop loop;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndInBurstsAndParticlesDieAtTheirLifetime) {
  ParticleSystem* system = Make();
  system->emission.rateOverTime = 20;
  system->main.startLifetime = 10;
  // 30 particles, twice, 0.25 apart. The first burst at 0.51 falls in the step from 0.50 to 0.55,
  // the second at 0.76 in the step from 0.75 to 0.80. The lifetime of 10 keeps deaths out of the
  // counts.
  system->emission.bursts = {{0.51f, 30, 2, 0.25f, 1}};
  system->Play();
  Run(0.5);  // one a frame from the rate
  EXPECT_EQ(system->particleCount(), 10);
  Run(0.05);  // and the first burst
  EXPECT_EQ(system->particleCount(), 11 + 30);
  Run(0.25);  // and the second
  EXPECT_EQ(system->particleCount(), 16 + 60);
  Run(1);  // no third
  EXPECT_EQ(system->particleCount(), 36 + 60);

  ParticleSystem* brief = Make("Brief");
  // Between two frame edges again: ten steps reach 0.50 with all five alive, the eleventh reaches
  // 0.55 and ends them. Play is not called, so Emit alone has to be enough for particles to age.
  brief->main.startLifetime = 0.52f;
  brief->Emit(5);
  Run(0.5);
  EXPECT_EQ(brief->particleCount(), 5);
  Run(0.05);
  EXPECT_EQ(brief->particleCount(), 0);
}

TEST_F(ParticleSystemTest, AskedForMoreThanItsMaximumItGivesWhatFits) {
  ParticleSystem* system = Make();
  system->main.maxParticles = 100;
  system->main.startLifetime = 10;
  // 70 and 70 make 140, of which the second call may add just 30.
  system->Emit(70);
  system->Emit(70);
  EXPECT_EQ(system->particleCount(), 100);
  system->Clear();
  // The same ceiling must hold for bursts and for the rate, which alone would give 50 a frame.
  system->emission.bursts = {{0, 5000}};
  system->emission.rateOverTime = 1000;
  system->Play();
  Run(0.5);
  EXPECT_EQ(system->particleCount(), 100);
  // With the setting far above kParticleLimit, the constant has to be what stops Emit.
  system->main.maxParticles = 10'000'000;  // beyond any setting's reach
  system->Clear();
  system->Emit(ParticleSystem::kParticleLimit + 5);
  EXPECT_EQ(system->particleCount(), ParticleSystem::kParticleLimit);
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheirRangesAndTheSeedRepeatsThem) {
  // Builds a new system for each call, so equal results can come from the seed alone and not from
  // a generator that carries on. The particles are copied out to be compared after later systems
  // are made.
  const auto snapshot = [&](std::uint32_t seed) {
    ParticleSystem* system = Make();
    system->randomSeed = seed;
    system->main.startLifetime = MinMaxCurve::Between(1, 2);
    system->main.startSize = MinMaxCurve::Between(3, 4);
    system->main.startRotation = MinMaxCurve::Between(-90, 90);
    system->main.startColor = MinMaxGradient::Between(Color::Red(), Color::Blue());
    system->Emit(50);
    std::vector<Particle> copy(system->particles().begin(), system->particles().end());
    return copy;
  };
  const auto first = snapshot(11);
  for (const Particle& p : first) {
    EXPECT_GE(p.startLifetime, 1);
    EXPECT_LE(p.startLifetime, 2);
    EXPECT_GE(p.startSize, 3);
    EXPECT_LE(p.startSize, 4);
    EXPECT_GE(p.rotation, -90);
    EXPECT_LE(p.rotation, 90);
    // A mix of red and blue keeps r + b at 1, for instance 0.7 and 0.3, whatever point between the
    // two was drawn.
    EXPECT_NEAR(p.startColor.r + p.startColor.b, 1, 1e-5f);
  }
  const auto again = snapshot(11);
  const auto other = snapshot(12);
  // Compared exactly, since the same seed must repeat the same sequence and not merely a similar
  // one.
  EXPECT_EQ(first[17].startSize, again[17].startSize);
  EXPECT_NE(first[17].startSize, other[17].startSize);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheParticles) {
  ParticleSystem* cone = Make("Cone");
  cone->shape.radius = 2;
  // No spread, so the whole speed of 10 must go straight up.
  cone->shape.angle = 0;
  cone->main.startSpeed = 10;
  cone->Emit(40);
  ParticleSystem* box = Make("Box");
  box->shape.shapeType = ParticleSystemShapeType::Box;
  // Full extents: 4 by 2 around the centre allows x up to 2 and y up to 1 on either side.
  box->shape.scale = {4, 2, 1};
  box->Emit(40);
  ParticleSystem* ring = Make("Ring");
  ring->shape.shapeType = ParticleSystemShapeType::Circle;
  ring->shape.radius = 3;
  // Thickness 0 leaves just the rim, so distance from the centre must equal the radius.
  ring->shape.radiusThickness = 0;
  ring->main.startSpeed = 2;
  ring->Emit(40);
  // No step has run since Emit, so these are the positions and velocities at birth.
  for (const Particle& p : cone->particles()) {
    EXPECT_LE(std::fabs(p.position.x), 2);
    EXPECT_EQ(p.position.y, 0);
    EXPECT_NEAR(p.velocity.x, 0, 1e-4f);
    EXPECT_NEAR(p.velocity.y, 10, 1e-4f);
  }
  for (const Particle& p : box->particles()) {
    EXPECT_LE(std::fabs(p.position.x), 2);
    EXPECT_LE(std::fabs(p.position.y), 1);
  }
  for (const Particle& p : ring->particles()) {
    EXPECT_NEAR(Vector3(p.position).magnitude(), 3, 1e-4f);
    // The cross product is 0 when the velocity lies along the line through the centre: position
    // (3, 0) with velocity (2, 0) gives 2 * 0 - 0 * 3.
    EXPECT_NEAR(p.velocity.x * p.position.y - p.velocity.y * p.position.x, 0, 1e-3f);  // outwards
    EXPECT_NEAR(p.velocity.magnitude(), 2, 1e-4f);
  }
}

TEST_F(ParticleSystemTest, GravityAndOverLifetimeCurvesChangeParticlesAsTheyAge) {
  ParticleSystem* system = Make();
  system->main.startLifetime = 2;
  // With no starting speed, gravity is the one source of the velocity checked below.
  system->main.startSpeed = 0;
  system->main.startSize = 4;
  system->main.gravityModifier = 0.5f;
  system->sizeOverLifetime.enabled = true;
  system->sizeOverLifetime.size = MinMaxCurve::FromCurve(AnimationCurve::Linear(0, 1, 1, 0));
  system->colorOverLifetime.enabled = true;
  system->colorOverLifetime.color = Gradient({}, {{1, 0}, {0, 1}});
  system->rotationOverLifetime.enabled = true;
  system->rotationOverLifetime.angularVelocity = 90;
  system->textureSheetAnimation.enabled = true;
  system->textureSheetAnimation.numTilesX = 2;
  system->textureSheetAnimation.numTilesY = 2;
  system->Play();
  system->Emit(1);
  // 1.1 of 2 seconds is 0.55 of the life. Size and alpha fall from 1 to 0, leaving 0.45; rotation
  // is 90 * 1.1 = 99 degrees; the frame is 0.55 * 4 = 2.2, cut to 2.
  Run(1.1);
  // Stops the test on a wrong count, because the next line takes the first element.
  ASSERT_EQ(system->particleCount(), 1);
  const Particle& p = system->particles()[0];
  EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity * 0.5f * 1.1f, 1e-3f);
  EXPECT_NEAR(p.size, 4 * 0.45f, 1e-4f);
  EXPECT_NEAR(p.color.a, 0.45f, 1e-4f);
  EXPECT_NEAR(p.rotation, 99, 1e-3f);
  EXPECT_EQ(p.frame, 2);  // past half-way through four frames
}

TEST_F(ParticleSystemTest, PlayStopClearAndIsAliveFollowTheParticles) {
  ParticleSystem* system = Make();
  GameObject* child = GameObject::Create("Sparks", system->transform());
  ParticleSystem* sparks = child->AddComponent<ParticleSystem>();
  sparks->main.playOnAwake = false;
  system->main.loop = false;
  system->main.duration = 1;
  // Emission ends at 1 second and its last particles live half a second more, so the system is
  // alive at 1.2 and finished at 1.6. The child's single spark lasts 3 seconds and outlives both
  // checks.
  system->main.startLifetime = 0.5f;
  system->emission.rateOverTime = 10;
  sparks->main.startLifetime = 3;
  sparks->emission.rateOverTime = 0;
  sparks->emission.bursts = {{0, 1}};
  EXPECT_FALSE(system->IsAlive());

  system->Play();  // and its child
  EXPECT_TRUE(sparks->isPlaying());
  Run(1.2);
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->IsAlive(false));  // its last particles still live
  Run(0.4);
  EXPECT_FALSE(system->IsAlive(false));
  EXPECT_TRUE(system->isStopped());
  EXPECT_TRUE(system->IsAlive());  // the child's spark lives on
  // True extends the stop to the child, whose spark was what kept IsAlive() true.
  system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(system->IsAlive());

  system->main.loop = true;
  system->Play(false);
  Run(0.3);
  system->Pause(false);
  const int paused = system->particleCount();
  // The pause is longer than the 0.5 second lifetime, so an unchanged count shows that ageing
  // stops as well as emission.
  Run(1);
  EXPECT_EQ(system->particleCount(), paused);
  EXPECT_TRUE(system->isPaused());
  system->Play(false);
  Run(0.2);
  EXPECT_GT(system->particleCount(), paused);
  // A plain stop ends emission but leaves living particles, until Clear removes them.
  system->Stop(false);
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->IsAlive(false));
  system->Clear(false);
  EXPECT_FALSE(system->IsAlive(false));
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  ParticleSystem* system = Make();
  system->main.simulationSpace = ParticleSystemSimulationSpace::World;
  system->main.startSpeed = 0;
  // Without a shape or speed the particle is born exactly at the object's position, which allows
  // the exact comparison below.
  system->shape.enabled = false;
  system->transform()->SetPosition({10, 5, 0});
  system->Emit(1);
  // Moved after the birth: a particle stored relative to the object would follow it.
  system->transform()->SetPosition({-50, 0, 0});
  Run(0.1);
  EXPECT_EQ(system->particles()[0].position, Vector3(10, 5, 0));
}

// Drawn offscreen on a 200x100 screen, one world unit a pixel.
TEST_F(ParticleSystemTest, RenderersDrawParticlesInTheWorldAndOnTheInterface) {
  auto renderer = OffscreenRenderer::Create(200, 100);
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // Half the visible height: 100 units over 100 pixels. The particle at x = -50 then lands on
  // pixel 100 - 50 = 50 and covers about 40 to 60.
  camera->SetOrthographicSize(50);
  camera->SetBackgroundColor(Color::Black());
  // White leaves the particle's colour unchanged when multiplied, so pure red and green can be
  // expected.
  const auto white = renderer->CreateTexture(4, 4, std::vector<Color32>(16, Color32{255, 255, 255, 255}));

  ParticleSystem* world = Make("World");
  world->transform()->SetPosition({-50, 0, 0});
  world->main.startSpeed = 0;
  world->main.startLifetime = 10;
  world->main.startSize = 20;
  world->main.startColor = Color::Red();
  world->shape.enabled = false;
  world->gameObject()->AddComponent<ParticleSystemRenderer>()->SetSprite(Sprite::Create(white));
  world->Emit(1);

  Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  RectTransform* rect = RectTransform::Create("Glitter", canvas->rectTransform());
  // Three quarters of the 200 pixel width puts the interface particle at x = 150.
  rect->SetAnchors({0.75f, 0.5f}, {0.75f, 0.5f});
  ParticleSystem* ui = rect->gameObject()->AddComponent<ParticleSystem>();
  ui->main.playOnAwake = false;
  ui->main.startSpeed = 0;
  ui->main.startLifetime = 10;
  ui->main.startSize = 20;
  ui->main.startColor = Color::Green();
  ui->shape.enabled = false;
  auto* glitter = rect->gameObject()->AddComponent<UIParticleRenderer>();
  glitter->SetParticleSprite(Sprite::Create(white));
  ui->Emit(1);

  // FrameRenderer was given this loop, so one step both updates the particles and draws the frame
  // that is read back.
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(50, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(renderer->ReadPixel(150, 50), (Color32{0, 255, 0, 255}));
  // Halfway between the two quads, to show that neither spreads over the whole screen.
  EXPECT_EQ(renderer->ReadPixel(100, 50), (Color32{0, 0, 0, 255}));
  glitter->SetEnabled(false);
  loop.Step(kFrame);
  EXPECT_EQ(renderer->ReadPixel(150, 50), (Color32{0, 0, 0, 255}));
}


TEST_F(ParticleSystemTest, SettingsComeFromDataAndMisspeltOnesAreRefused) {
  ParticleSystem* system = Make();
  // Records the keys requested. The list checked below has the two sheet sprites and no third
  // entry for the renderer's sprite, since that section is not applied by this call.
  std::vector<std::string> asked;
  const SpriteResolver sprites = [&](std::string_view key) {
    asked.emplace_back(key);
    return Sprite();
  };
  std::string error;
  ASSERT_TRUE(ApplyParticleSystemSettings(*system, nlohmann::json::parse(R"({
    "main": {"duration": 1.5, "loop": false, "startLifetime": [0.5, 1], "startColor": ["#ffd34a", "#ffffff"],
             "gravityModifier": 2, "simulationSpace": "World", "maxParticles": 300},
    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": [20, 30]}]},
    "shape": {"type": "Circle", "radius": 12, "radiusThickness": 0},
    "sizeOverLifetime": {"curve": {"keys": [[0, 1], [1, 0]]}},
    "colorOverLifetime": {"alphas": [[0, 1], [1, 0]]},
    "textureSheetAnimation": {"mode": "Sprites", "sprites": ["fx/spark_0", "fx/spark_1"]},
    "renderer": {"sprite": "fx/spark_0"}})"),
                                          sprites, &error))
      << error;
  EXPECT_FLOAT_EQ(system->main.duration, 1.5f);
  EXPECT_FALSE(system->main.loop);
  // A pair of numbers is read as a range, and a pair of colours likewise.
  EXPECT_EQ(system->main.startLifetime.mode, MinMaxCurveMode::TwoConstants);
  EXPECT_EQ(system->main.startColor.mode, MinMaxGradientMode::TwoColors);
  EXPECT_EQ(system->main.simulationSpace, ParticleSystemSimulationSpace::World);
  EXPECT_EQ(system->main.maxParticles, 300);
  ASSERT_EQ(system->emission.bursts.size(), 1u);
  EXPECT_EQ(system->shape.shapeType, ParticleSystemShapeType::Circle);
  EXPECT_TRUE(system->sizeOverLifetime.enabled);
  EXPECT_TRUE(system->colorOverLifetime.enabled);
  EXPECT_EQ(system->textureSheetAnimation.spriteCount(), 2);
  EXPECT_EQ(asked, (std::vector<std::string>{"fx/spark_0", "fx/spark_1"}));

  // In order: a misspelt field, a number above the limit, an unknown choice, a wrong type inside a
  // burst, a string where a curve belongs, and an unknown module.
  const char* refused[] = {
      R"({"main": {"durration": 1}})",
      R"({"main": {"maxParticles": 200000}})",
      R"({"shape": {"type": "Star"}})",
      R"({"emission": {"bursts": [{"time": "soon"}]}})",
      R"({"sizeOverLifetime": "bigger"})",
      R"({"sparkle": true})",
  };
  for (const char* text : refused) {
    // Cleared each time, because the text is written on failure alone and an old reason would
    // satisfy the check for a new one.
    error.clear();
    EXPECT_FALSE(ApplyParticleSystemSettings(*system, nlohmann::json::parse(text), sprites, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace engine
