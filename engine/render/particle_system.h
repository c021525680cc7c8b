// A particle system: emits particles at a rate and in bursts from a shape (cone, box or circle),
// gives each a lifetime, speed, size, colour and rotation drawn from its ranges, moves them under
// gravity and changes their size, colour, rotation and texture-sheet frame over their lifetime.
// It holds at most main.maxParticles live particles: emission beyond that is dropped. A
// ParticleSystemRenderer (world) or UIParticleRenderer (interface) on the same object draws them.
//
// The plane is x/y: a cone and a box emit along +y, a circle outwards. Times are seconds of the
// scaled frame time (unscaled with main.useUnscaledTime) times main.simulationSpeed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/min_max_curve.h"
#include "engine/base/random.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemShapeType { Cone, Box, Circle };
enum class ParticleSystemAnimationMode { Grid, Sprites };

struct Particle {
  Vector3 position;  // in the system's space: local to its object, or world
  Vector3 velocity;
  float startLifetime = 1;
  float remainingLifetime = 1;
  float startSize = 1;
  float rotation = 0;  // degrees, counter-clockwise
  Color startColor = Color::White();
  std::uint32_t randomSeed = 0;
  // As of the last step, after the over-lifetime settings.
  float size = 1;
  Color color = Color::White();
  int frame = 0;  // texture-sheet frame

  // 0 when born, 1 when it dies.
  float NormalizedAge() const;
};

struct ParticleBurst {
  float time = 0;       // seconds into the duration
  MinMaxCurve count = 30;
  int cycleCount = 1;   // 0: every repeat interval, for ever
  float repeatInterval = 0.01f;
  float probability = 1;
};

class ParticleSystem : public Component {
 public:
  // No setting can ask for more live particles than this.
  static constexpr int kParticleLimit = 100000;
  // World units per second squared that a gravity modifier of 1 pulls down with (a storey of the
  // town is 36 units).
  static constexpr float kGravity = 100;

  struct MainModule {
    float duration = 5;
    bool loop = true;
    MinMaxCurve startDelay = 0;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxCurve startRotation = 0;  // degrees
    MinMaxGradient startColor;
    MinMaxCurve gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;  // plays from the first frame after its object is enabled, when stopped
    int maxParticles = 1000;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;  // particles per second, over the duration
    float rateOverTimeMultiplier = 1;
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float angle = 25;   // cone: the spread to either side of +y, degrees
    float radius = 1;   // cone: half the width of its base; circle: the radius
    float radiusThickness = 1;  // circle: 1 emits from the whole disc, 0 from its edge
    float arc = 360;    // circle: degrees from +x, counter-clockwise
    Vector3 scale{1, 1, 1};  // box: its size
    Vector3 position;   // where the shape sits in the object's space
    float rotation = 0; // degrees about z
  };
  struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size = 1;
  };
  struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
  };
  struct RotationOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve angularVelocity = 0;  // degrees per second
  };
  struct TextureSheetAnimationModule {
    bool enabled = false;
    ParticleSystemAnimationMode mode = ParticleSystemAnimationMode::Grid;
    int numTilesX = 1;
    int numTilesY = 1;
    std::vector<Sprite> sprites;  // Sprites mode
    MinMaxCurve frameOverTime = MinMaxCurve::FromCurve(AnimationCurve::Linear(0, 0, 1, 1));  // 0..1 of the frames
    MinMaxCurve startFrame = 0;  // frames
    int cycleCount = 1;

    int frameCount() const;
    void AddSprite(Sprite sprite) { sprites.push_back(std::move(sprite)); }
    void RemoveSprite(int index);
    void SetSprite(int index, Sprite sprite);
    int spriteCount() const { return static_cast<int>(sprites.size()); }
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  SizeOverLifetimeModule sizeOverLifetime;
  ColorOverLifetimeModule colorOverLifetime;
  RotationOverLifetimeModule rotationOverLifetime;
  TextureSheetAnimationModule textureSheetAnimation;

  // Seeded from the engine's shared generator at every play from the stopped state, unless
  // useAutoRandomSeed is off: then every play repeats the same particles.
  bool useAutoRandomSeed = true;
  std::uint32_t randomSeed = 0;

  // From stopped: starts over (after the start delay); from paused: goes on. Children: every
  // system on the objects under this one.
  void Play(bool withChildren = true);
  // Emission ends; the live particles run out, or go at once with StopEmittingAndClear.
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes every live particle.
  void Clear(bool withChildren = true);
  // Emits now, at most up to main.maxParticles live particles.
  void Emit(int count);
  // Runs the system forward by seconds at once, from the start when restart is set, and leaves it
  // paused (a driver that advances it by hand keeps it so).
  void Simulate(float seconds, bool withChildren = true, bool restart = true);

  bool isPlaying() const { return _state == State::Playing; }
  bool isPaused() const { return _state == State::Paused; }
  bool isStopped() const { return _state == State::Stopped && _particles.empty(); }
  bool isEmitting() const { return _state == State::Playing && _emitting; }
  // Playing, or with live particles; with children, the same of any system under it.
  bool IsAlive(bool withChildren = true) const;
  // Seconds into the current duration.
  float time() const { return _time; }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  std::span<const Particle> particles() const { return _particles; }
  // Copies up to out.size() particles; returns how many.
  int GetParticles(std::span<Particle> out) const;

  // One step of this many seconds (before main.simulationSpeed), as every frame does.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };

  std::vector<ParticleSystem*> Targets(bool withChildren);
  void Restart();
  void Emission(float from, float to, float step);
  void Bursts(float from, float to);
  void EmitOne();
  void Step(float seconds);
  int Capacity() const;

  State _state = State::Stopped;
  bool _playOnEnable = false;
  bool _emitting = false;
  float _time = 0;
  float _delayLeft = 0;
  float _emitCarry = 0;
  std::vector<int> _burstCycles;  // cycles done this duration, per burst
  std::vector<Particle> _particles;
  SeededRandom _random{0};
};

}  // namespace engine
