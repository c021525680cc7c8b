/*
 * Runs the particle simulation. Each frame Update passes the frame time to Advance, which scales
 * it and calls Step; Step ages and moves the live particles, then walks the emission clock through
 * Emission and Bursts, which create particles through Emit and EmitOne. _state says whether the
 * system runs, while _emitting separately says whether new particles may still come, so a stopped
 * system can let its last particles run out. Restart must reset the clock, seed and burst counters
 * before a fresh play.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

// Independent draws from one particle seed, one per setting, so a particle's values stay put for
// its life however often they are evaluated.
enum Stream : std::uint32_t { kLifetime = 1, kSpeed, kSize, kRotation, kColor, kFall, kSizeLife, kColorLife,
                              kRotationLife, kFrame, kStartFrame };

// Hashes seed and stream together and keeps the top 24 bits, which a float holds exactly, so the
// result is at least 0 and always below 1.
float Blend(std::uint32_t seed, Stream stream) {
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32) ^ (static_cast<std::uint64_t>(stream) * 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

float Particle::NormalizedAge() const {
  // A lifetime of zero counts as fully aged, which also avoids dividing by it. With a lifetime of
  // 4 and 3 remaining the age is 0.25.
  if (startLifetime <= 0) return 1;
  return std::clamp(1 - remainingLifetime / startLifetime, 0.0f, 1.0f);
}

// At least 1 even without sprites or tiles, because Step takes a remainder by this count.
int ParticleSystem::TextureSheetAnimationModule::frameCount() const {
  if (mode == ParticleSystemAnimationMode::Sprites) return std::max(1, static_cast<int>(sprites.size()));
  return std::max(1, numTilesX) * std::max(1, numTilesY);
}

void ParticleSystem::TextureSheetAnimationModule::RemoveSprite(int index) {
  if (index >= 0 && index < spriteCount()) sprites.erase(sprites.begin() + index);
}

void ParticleSystem::TextureSheetAnimationModule::SetSprite(int index, Sprite sprite) {
  if (index >= 0 && index < spriteCount()) sprites[static_cast<std::size_t>(index)] = std::move(sprite);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren) return {this};
  return GetComponentsInChildren<ParticleSystem>(true);
}

int ParticleSystem::Capacity() const { return std::clamp(main.maxParticles, 0, kParticleLimit); }

// Leaves the live particles alone, so a play begun while old ones still run out keeps both. The
// start delay takes the first number of the fresh sequence, so moving that draw would change what
// a fixed seed produces.
void ParticleSystem::Restart() {
  if (useAutoRandomSeed) randomSeed = static_cast<std::uint32_t>(Random::Range(0, 0x7fffffff));
  _random = SeededRandom(static_cast<std::int32_t>(randomSeed & 0x7fffffff));
  _time = 0;
  _emitCarry = 0;
  _delayLeft = std::max(0.0f, main.startDelay.Evaluate(0, static_cast<float>(_random.NextDouble())));
  _burstCycles.assign(emission.bursts.size(), 0);
  _emitting = true;
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (system->_state == State::Playing) continue;
    if (system->_state == State::Stopped) system->Restart();
    system->_state = State::Playing;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* system : Targets(withChildren)) {
    system->_state = State::Stopped;
    system->_emitting = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system->_particles.clear();
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) {
    // A stopped system with live particles can be paused too. Play then resumes it without
    // Restart, and as _emitting is still false, the particles just run out.
    if (system->_state == State::Playing || !system->_particles.empty()) system->_state = State::Paused;
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Targets(withChildren)) system->_particles.clear();
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  for (ParticleSystem* system : Targets(withChildren)) {
    if (restart) {
      system->_particles.clear();
      // Restart does not remove particles, hence the clear before it.
      system->Restart();
    } else if (system->_state == State::Stopped && system->_particles.empty()) {
      system->Restart();
    }
    // Step emits only in the Playing state. Setting Paused afterwards also replaces the Stopped
    // state that Step may have reached, and keeps Advance from moving the system. The seconds are
    // not multiplied by main.simulationSpeed here.
    system->_state = State::Playing;
    system->Step(std::max(0.0f, seconds));
    system->_state = State::Paused;
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (_state == State::Playing || !_particles.empty()) return true;
  if (!withChildren) return false;
  for (const ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
    if (child != this && (child->_state == State::Playing || !child->_particles.empty())) return true;
  }
  return false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  // New particles are appended and Step keeps their order, so a short span receives the oldest
  // ones.
  const std::size_t count = std::min(out.size(), _particles.size());
  std::copy_n(_particles.begin(), count, out.begin());
  return static_cast<int>(count);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  // Asked for more than there is room for, it gives what fits.
  const int room = Capacity() - particleCount();
  // The room is negative when main.maxParticles was lowered below the live count; nothing is
  // emitted then, and the surplus particles live on.
  count = std::min(count, room);
  if (count <= 0) return;
  // A stopped, empty system has had no Restart for this emission, so the generator is set back to
  // the seed here.
  if (_state == State::Stopped && _particles.empty()) _random = SeededRandom(static_cast<std::int32_t>(randomSeed & 0x7fffffff));
  _particles.reserve(_particles.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Particle p;
  p.randomSeed = _random.NextUInt32();
  const float t = main.duration > 0 ? _time / main.duration : 0;
  // Both numbers are drawn whatever the shape, so switching shapes does not shift the seeds of
  // later particles.
  const float u = static_cast<float>(_random.NextDouble());
  const float v = static_cast<float>(_random.NextDouble());

  Vector3 position;
  Vector3 direction{0, 1, 0};
  if (shape.enabled) {
    switch (shape.shapeType) {
      case ParticleSystemShapeType::Cone: {
        // Across the base from one edge to the other, the direction fans out from -angle to +angle.
        const float across = u * 2 - 1;
        position = {across * shape.radius, 0, 0};
        // Negative degrees turn clockwise, towards +x. With u 0.75, radius 1 and angle 25, across
        // is 0.5: the particle starts at x 0.5 and leans 12.5 degrees to the right.
        direction = Rotate({0, 1, 0}, -across * shape.angle);
        break;
      }
      case ParticleSystemShapeType::Box:
        position = {(u - 0.5f) * shape.scale.x, (v - 0.5f) * shape.scale.y, 0};
        break;
      case ParticleSystemShapeType::Circle: {
        const float angle = u * shape.arc * kDegToRad;
        const float inner = 1 - std::clamp(shape.radiusThickness, 0.0f, 1.0f);
        // The square root spreads particles evenly by area instead of crowding the centre. For a
        // full disc, v 0.25 gives half the radius, which encloses a quarter of the area; with
        // thickness 0, inner is 1 and r is the radius.
        const float r = shape.radius * std::sqrt(inner * inner + (1 - inner * inner) * v);
        direction = {std::cos(angle), std::sin(angle), 0};
        position = direction * r;
        break;
      }
    }
    position = Rotate(position, shape.rotation) + shape.position;
    direction = Rotate(direction, shape.rotation);
  }
  p.velocity = direction * main.startSpeed.Evaluate(t, Blend(p.randomSeed, kSpeed));
  p.position = position;
  if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
    const Transform& at = *transform();
    p.position = at.TransformPoint(position);
    // Subtracting the transformed origin removes the object's translation, leaving its rotation
    // and scale on the velocity.
    p.velocity = at.TransformPoint(p.velocity) - at.TransformPoint({});
  }
  p.startLifetime = std::max(0.0f, main.startLifetime.Evaluate(t, Blend(p.randomSeed, kLifetime)));
  p.remainingLifetime = p.startLifetime;
  p.startSize = main.startSize.Evaluate(t, Blend(p.randomSeed, kSize));
  p.rotation = main.startRotation.Evaluate(t, Blend(p.randomSeed, kRotation));
  p.startColor = main.startColor.Evaluate(t, Blend(p.randomSeed, kColor));
  p.size = p.startSize;
  p.color = p.startColor;
  if (p.startLifetime > 0) _particles.push_back(p);
}

void ParticleSystem::Emission(float from, float to, float step) {
  if (!emission.enabled || !_emitting) return;
  const float t = main.duration > 0 ? from / main.duration : 0;
  const float rate = std::max(0.0f, emission.rateOverTime.Evaluate(t, static_cast<float>(_random.NextDouble())) *
                                        emission.rateOverTimeMultiplier);
  // Fractions carry over between steps: at rate 10 and steps of 0.016 each adds 0.16, so the
  // seventh emits one particle and leaves 0.12.
  _emitCarry += rate * step;
  const float whole = std::floor(_emitCarry);
  _emitCarry -= whole;
  // Dropped beyond the cap rather than piled up for later.
  Emit(static_cast<int>(std::min(whole, static_cast<float>(kParticleLimit))));
  Bursts(from, to);
}

void ParticleSystem::Bursts(float from, float to) {
  // The burst list may have changed size since Restart; added entries start with no cycles done.
  if (_burstCycles.size() != emission.bursts.size()) _burstCycles.resize(emission.bursts.size(), 0);
  for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
    const ParticleBurst& burst = emission.bursts[i];
    // The lower bound makes each cycle later than the last, so a burst with cycleCount 0 still
    // reaches the end of the window.
    const float interval = std::max(burst.repeatInterval, 0.0001f);
    int& done = _burstCycles[i];
    while (burst.cycleCount == 0 || done < burst.cycleCount) {
      const float at = burst.time + static_cast<float>(done) * interval;
      if (at >= to || (at > main.duration && main.duration > 0)) break;
      // Counted before the checks below, so a cycle that lies in the past or fails its probability
      // is used up, not retried.
      ++done;
      if (at < from) continue;
      if (burst.probability < 1 && static_cast<float>(_random.NextDouble()) >= burst.probability) continue;
      const float t = main.duration > 0 ? at / main.duration : 0;
      const float count = burst.count.Evaluate(t, static_cast<float>(_random.NextDouble()));
      Emit(static_cast<int>(std::lround(std::clamp(count, 0.0f, static_cast<float>(kParticleLimit)))));
    }
  }
}

void ParticleSystem::Step(float seconds) {
  if (seconds < 0 || !std::isfinite(seconds)) return;
  float step = seconds;

  // Ageing first, so particles born in this step start with their full lifetime.
  const float gravityTime = main.duration > 0 ? _time / main.duration : 0;
  const bool sheet = textureSheetAnimation.enabled;
  const int frames = textureSheetAnimation.frameCount();
  const int cycles = std::max(1, textureSheetAnimation.cycleCount);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _particles.size(); ++i) {
    // Survivors are packed towards the front; kept never passes i, so no unread particle is
    // overwritten.
    Particle p = _particles[i];
    p.remainingLifetime -= step;
    if (p.remainingLifetime <= 0) continue;
    const float age = p.NormalizedAge();
    const float gravity = main.gravityModifier.Evaluate(gravityTime, Blend(p.randomSeed, kFall));
    // Velocity changes before position, so the move uses the new speed. A modifier of 1 over 0.02
    // seconds takes 2 off velocity.y, along the y axis of the particle's own space.
    if (gravity != 0) p.velocity.y -= kGravity * gravity * step;
    p.position += p.velocity * step;
    if (rotationOverLifetime.enabled) {
      p.rotation += rotationOverLifetime.angularVelocity.Evaluate(age, Blend(p.randomSeed, kRotationLife)) * step;
    }
    // Size and colour are worked out anew from their start values, so the over-lifetime factors do
    // not pile up from step to step; rotation above does accumulate.
    p.size = p.startSize;
    if (sizeOverLifetime.enabled) p.size *= sizeOverLifetime.size.Evaluate(age, Blend(p.randomSeed, kSizeLife));
    p.color = p.startColor;
    if (colorOverLifetime.enabled) {
      p.color = Multiply(p.color, colorOverLifetime.color.Evaluate(age, Blend(p.randomSeed, kColorLife)));
    }
    if (sheet) {
      const float start = textureSheetAnimation.startFrame.Evaluate(age, Blend(p.randomSeed, kStartFrame));
      const float over = textureSheetAnimation.frameOverTime.Evaluate(age, Blend(p.randomSeed, kFrame));
      // With 4 frames and 2 cycles, 0.5 gives index 4, which wraps to frame 0 of the second cycle.
      // At 1 the index 8 is held at 7, so the animation ends on frame 3 instead of jumping back to
      // 0.
      const int index = std::min(static_cast<int>(std::floor(over * static_cast<float>(cycles * frames))),
                                 cycles * frames - 1);
      const int frame = (std::max(0, index) + static_cast<int>(std::floor(std::max(0.0f, start)))) % frames;
      p.frame = frame;
    }
    _particles[kept++] = p;
  }
  _particles.resize(kept);

  // A stopped system gets this far to age its remaining particles; its clock and emission stand
  // still.
  if (_state != State::Playing) return;
  if (_delayLeft > 0) {
    // What the delay does not use goes to emission in the same step.
    const float used = std::min(_delayLeft, step);
    _delayLeft -= used;
    step -= used;
    if (step <= 0) return;
  }
  // The duration may end and, looping, begin again within one step; a step of many short loops is
  // cut short rather than stall the frame.
  for (int loops = 0; step > 0 && _emitting && loops < 1000; ++loops) {
    const float duration = std::max(main.duration, 0.0001f);
    const float room = duration - _time;
    // With duration 1, time 0.8 and a step of 0.5, the first pass emits over 0.2 seconds, and a
    // looping system then covers 0 to 0.3.
    const float part = std::min(step, room);
    Emission(_time, _time + part, part);
    _time += part;
    step -= part;
    if (_time >= duration) {
      if (main.loop) {
        _time = 0;
        _burstCycles.assign(emission.bursts.size(), 0);
      } else {
        _time = duration;
        _emitting = false;
      }
    }
  }
  // A finished system that is not looping stops once its last particle is gone.
  if (!_emitting && _particles.empty()) _state = State::Stopped;
}

void ParticleSystem::Advance(float seconds) {
  if (_state == State::Paused) return;
  if (_state == State::Stopped && _particles.empty()) return;
  Step(seconds * main.simulationSpeed);
}

// The play waits for the first frame, so that a system made at run time plays with the settings
// its builder gives it after adding it, not with the defaults.
void ParticleSystem::OnEnable() { _playOnEnable = main.playOnAwake && _state == State::Stopped; }

void ParticleSystem::OnDisable() { _playOnEnable = false; }

void ParticleSystem::Update() {
  if (_playOnEnable) {
    _playOnEnable = false;
    // Checked again because the settings or the state may have changed since OnEnable. Child
    // systems are left to their own Update.
    if (main.playOnAwake && _state == State::Stopped) Play(false);
  }
  Advance(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
