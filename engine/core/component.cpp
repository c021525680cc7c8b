/*
 * Ties a component to the world that runs it. The constructor takes its owner from the slot that
 * GameObject::AddComponent fills around construction, and enabling and routines are passed on to
 * the world and its scheduler. Enabling and starting go through World::Get, while the stop calls
 * ask World::Current and do nothing when it returns null.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Component::Component() : _gameObject(detail::ConstructingOwner()) {}

Component::~Component() {
  // The token is shared with the references to this component and can outlive it, so this flag is
  // what they have left to test.
  if (_lifeToken) _lifeToken->alive = false;
}

const std::shared_ptr<detail::LifeToken>& Component::lifeToken() const {
  if (!_lifeToken) _lifeToken = std::make_shared<detail::LifeToken>();
  return _lifeToken;
}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return _gameObject ? _gameObject->name() : none;
}

void Component::SetEnabled(bool enabled) { detail::World::Get().SetEnabled(this, enabled); }

Coroutine Component::StartCoroutine(Routine routine) {
  detail::World& world = detail::World::Get();
  // Tests the object and not this component's own enabled state, so a disabled component on an
  // active object can still start routines.
  if (_destroying || _destroyed || !world.IsLive(_gameObject)) {
    Log::Error(Format("Cannot start a routine on '{0}': its object is not active.", name()));
    return {};
  }
  return world.scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& coroutine) {
  if (detail::World* world = detail::World::Current()) world->scheduler().Stop(this, coroutine);
}

void Component::StopCoroutine(const Routine& routine) {
  if (detail::World* world = detail::World::Current()) world->scheduler().Stop(this, routine);
}

void Component::StopAllCoroutines() {
  if (_firstRoutine == kNone) return;
  if (detail::World* world = detail::World::Current()) world->scheduler().StopAll(this);
}

}  // namespace engine
