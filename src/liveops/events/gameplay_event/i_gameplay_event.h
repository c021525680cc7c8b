// What views, popups and finders ask of any running gameplay event, whatever its feature.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "src/foundations/utilities/game_context.h"
#include "src/liveops/events/gameplay_event_state.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class IGameplayEvent {
 public:
  virtual ~IGameplayEvent() = default;
  virtual GameplayEventState CurrentState() const = 0;
  virtual isle::GameContext GameContext() const = 0;
  virtual const std::string& UniqueIdentifier() const = 0;
  // None until the content package is there.
  virtual std::optional<LocalizedString> LocalizedTitle() const = 0;
  virtual engine::Event<GameplayEventState>& StateChangedEvent() = 0;
};

class IGameplayEventManager {
 public:
  virtual ~IGameplayEventManager() = default;
  virtual GameplayEventState CurrentState() const = 0;
  virtual engine::Event<GameplayEventState>& StateChangedEvent() = 0;
};

}  // namespace isle
