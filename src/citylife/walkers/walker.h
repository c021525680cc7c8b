// A citizen, car or boat on the island's paths. It may carry one walker balloon, and tapping it
// collects that balloon.
#pragma once

#include "src/citylife/road_agents/road_agent.h"

namespace isle {

class WalkerBalloon;

class Walker final : public RoadAgent {
 public:
  Walker(const isle::WalkerProperties& walkerProperties, const Timing& timing, const PathsGrid& pathsGrid,
         IRandomProvider* random = nullptr)
      : RoadAgent(walkerProperties, timing, pathsGrid, random) {}
  ~Walker() override;

  isle::WalkerBalloon* WalkerBalloon() const { return _walkerBalloon; }
  // The balloon outlives its time on the walker, which ends with its ExpiredEvent.
  void SetWalkerBalloon(isle::WalkerBalloon& balloon);

  bool IsClickable() const override { return _walkerBalloon != nullptr; }
  void OnClicked() override;

  engine::Event<isle::WalkerBalloon*> WalkerBalloonChangedEvent;

 protected:
  void OnRemoved() override;

 private:
  void OnBalloonExpired();

  isle::WalkerBalloon* _walkerBalloon = nullptr;
  engine::EventHandle _expiredHandle = 0;
};

// A building's claim on one walker of a kind; the walker is set and cleared by the spawner.
class IWalkerReservation {
 public:
  virtual ~IWalkerReservation() = default;
  virtual const isle::WalkerProperties& WalkerProperties() const = 0;
  virtual isle::Walker* Walker() const = 0;
};

class WalkerReservation final : public IWalkerReservation {
 public:
  explicit WalkerReservation(const isle::WalkerProperties& walkerProperties) : _walkerProperties(walkerProperties) {}
  const isle::WalkerProperties& WalkerProperties() const override { return _walkerProperties; }
  isle::Walker* Walker() const override { return _walker; }
  void SetWalker(isle::Walker* walker) { _walker = walker; }

 private:
  const isle::WalkerProperties& _walkerProperties;
  isle::Walker* _walker = nullptr;
};

}  // namespace isle
