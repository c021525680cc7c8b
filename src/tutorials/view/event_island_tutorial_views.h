// The views of the event islands' tutorials. They show only on the very island the tutorial read,
// and the steps that point at the island's display wait while the event has none.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/object_ref.h"
#include "src/tutorials/model/features/event_island_classic_profit_tutorial.h"
#include "src/tutorials/view/tutorial_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class EventIslandEventView;

class EventIslandEventClassicProfitTutorialView final
    : public TutorialView<EventIslandEventClassicProfitTutorial, EventIslandEventClassicProfitTutorial::TutorialState> {
 public:
  using State = EventIslandEventClassicProfitTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::EventIslandClassicProfit; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(EventIslandEventClassicProfitTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  InputHandlerFlags GetInputHandlerFlagsForState(State state) const override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
  // Every step change cancels the camera moves of the step before.
  void Hide() override;
  // An island view stays loading a few frames after it changes, and nothing tells when it is done.
  void OnIslandChanged(BaseIslandView* islandView) override;
  void Update() override;

 private:
  // Null while the event has no display.
  engine::RectTransform* WarehouseButtonMask() const;
  engine::RectTransform* BannerMask() const;
  bool IsOnTheTutorialsIsland() const;
  bool IsWarehousePopupOnTop() const;

  engine::ObjectRef<EventIslandEventView> _eventIslandEventView;
  engine::EventHandle _hudChangedHandle = 0;
  bool _waitingForIsland = false;
  // Camera moves end after a hide or after the view is gone.
  engine::Lifetime _cameraMoves;
};

}  // namespace isle
