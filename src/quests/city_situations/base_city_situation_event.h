// One running city situation: waits to be noticed, then an intro dialog, the playing phase, an outro
// dialog, and the end. Each phase that is timed ends on the trusted clock; changing island ends the
// situation at once, without an outro or a reward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/quests/city_situations/city_situations_properties.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

class AntiCheatDateTime;
class BaseIsland;
class IslandsManager;
class PopupManager;
class PopupSequence;
class Reward;
class RoutineRunner;

class BaseCitySituationEvent : public IStorable {
 public:
  enum class EventState : std::int32_t {
    None = 0,
    PreStart = 1,
    IntroDialog = 2,
    Playing = 3,
    SuccessOutroDialog = 4,
    FailedOutroDialog = 5,
    Ended = 6,
    Expired = 7,
  };
  static constexpr std::string_view StateKey = "State";

  ~BaseCitySituationEvent() override;
  BaseCitySituationEvent(const BaseCitySituationEvent&) = delete;
  BaseCitySituationEvent& operator=(const BaseCitySituationEvent&) = delete;

  CitySituationType Type() const { return _type; }
  EventState CurrentState() const { return _currentState; }
  const engine::DateTime& PreStartEndTime() const { return _preStartEndTime; }
  const engine::DateTime& EventEndTime() const { return _eventEndTime; }
  const BaseCitySituationProperties& Properties() const { return _properties; }

  virtual bool HasStarted() const = 0;
  virtual bool IsEnabled() const = 0;
  // Only from PreStart: the player noticed the situation.
  virtual void StartIntroDialog();
  virtual void OnSuccessOutroDialogFinished();
  virtual void OnFailedOutroDialogFinished();
  // Only from IntroDialog.
  virtual void StartPlaying();
  virtual void StopEvent(bool showEndDialog);
  StorageDictionary Serialize() const override;

  void OnIntroDialogFinished();
  void OnDialogQuit();
  void EndEvent();
  // Lets go of everything it listens to; ends it if it has not ended.
  void Release();

  engine::Event<EventState> StateChangedEvent;
  engine::Event<const Reward&> RewardEarnedEvent;

 protected:
  BaseCitySituationEvent(const BaseCitySituationProperties& properties, PopupManager& popupManager,
                         IslandsManager& islandsManager, RoutineRunner* routineRunner,
                         const AntiCheatDateTime& clock, CitySituationType type);

  virtual void ShowIntroDialog() = 0;
  virtual void ShowOutroDialog() = 0;
  // The situation lets go of what it put on the island; it may be freed later than the island.
  virtual void OnReleased() {}
  void SetState(EventState state);
  void FireRewardEarnedEvent(const Reward& reward);

  PopupManager& _popupManager;
  IslandsManager& _islandsManager;
  RoutineRunner* _routineRunner;
  const AntiCheatDateTime& _clock;

 private:
  engine::Routine ExpirePreStartRoutine();
  engine::Routine ExpirePlayingRoutine();
  void StopRoutine(std::optional<engine::Routine>& routine);

  const BaseCitySituationProperties& _properties;
  CitySituationType _type;
  EventState _currentState = EventState::None;
  std::shared_ptr<PopupSequence> _popupSequence;
  std::optional<engine::Routine> _expirePreStartRoutine;
  std::optional<engine::Routine> _expirePlayingRoutine;
  engine::DateTime _preStartEndTime;
  engine::DateTime _eventEndTime;
  engine::EventHandle _islandChangedHandle = 0;
  bool _released = false;
};

template <>
struct EnumNames<BaseCitySituationEvent::EventState> {
  using E = BaseCitySituationEvent::EventState;
  static constexpr std::string_view kTypeName = "EventState";
  static constexpr std::array<EnumName<E>, 8> kValues{{{"None", E::None},
                                                       {"PreStart", E::PreStart},
                                                       {"IntroDialog", E::IntroDialog},
                                                       {"Playing", E::Playing},
                                                       {"SuccessOutroDialog", E::SuccessOutroDialog},
                                                       {"FailedOutroDialog", E::FailedOutroDialog},
                                                       {"Ended", E::Ended},
                                                       {"Expired", E::Expired}}};
};

}  // namespace isle
