// The views of the leaderboard event island's tutorials. They show only on the very island the
// tutorial read; the introduction waits while the event's display (its warehouse and board
// buttons) is not there.
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/object_ref.h"
#include "src/tutorials/model/features/lei_tutorials.h"
#include "src/tutorials/view/tutorial_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class EventIsland;
class LeaderboardEventIslandEventView;
class LEILeaderboardInfoPopup;
class LEILeaderboardPopup;

// The island in view is the event island given.
bool ShowsEventIsland(const BaseIslandView* islandView, const EventIsland* island);
// Ends the camera moves of the island in view, if any.
void StopIslandCamera(BaseIslandView* islandView);

// What both views share: they wait for the island's view to finish loading, show only on the island
// their tutorial read, and end their camera moves with each step.
template <class TTutorial>
class LEITutorialViewBase : public TutorialView<TTutorial, typename TTutorial::TutorialState> {
  using Base = TutorialView<TTutorial, typename TTutorial::TutorialState>;

 public:
  void Deinitialize(bool isDestroyed) override {
    Base::Deinitialize(isDestroyed);
    _cameraMoves.Cancel();
  }

 protected:
  void Hide() override {
    _cameraMoves.Cancel();
    StopIslandCamera(this->SubscribedIsland());
    Base::Hide();
  }
  // An island view stays loading a few frames after it changes, and nothing tells when it is done.
  void OnIslandChanged(BaseIslandView* islandView) override {
    Base::OnIslandChanged(islandView);
    _waitingForIsland = true;
  }
  void Update() override {
    Base::Update();
    if (!_waitingForIsland) return;
    const IslandsManagerView* islands = this->Dependencies().IslandsManagerView;
    if (islands != nullptr && islands->IsLoading()) return;
    _waitingForIsland = false;
    this->UpdateTutorialVisibility();
  }
  bool IsOnTheTutorialsIsland() const {
    const TTutorial* tutorial = this->Tutorial();
    return tutorial != nullptr && tutorial->CachedTutorialData() && this->CanShowOnIsland() &&
           ShowsEventIsland(this->SubscribedIsland(), tutorial->CachedTutorialData()->Island);
  }

  // Camera moves end after a hide or after the view is gone.
  engine::Lifetime _cameraMoves;

 private:
  bool _waitingForIsland = false;
};

class LEIIntroTutorialView final : public LEITutorialViewBase<LEIIntroTutorial> {
 public:
  using State = LEIIntroTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::LEI_Intro; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(LEIIntroTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  InputHandlerFlags GetInputHandlerFlagsForState(State state) const override;
  AdvisorPositionType GetAdvisorPositionForState(State state) const override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  // Null while the event has no display.
  engine::RectTransform* WarehouseButtonMask() const;
  engine::RectTransform* LeaderboardButtonMask() const;
  LEILeaderboardPopup* TopLeaderboardPopup() const;
  LEILeaderboardInfoPopup* TopLeaderboardInfoPopup() const;

  engine::ObjectRef<LeaderboardEventIslandEventView> _leaderboardEventIslandEventView;
  engine::EventHandle _hudChangedHandle = 0;
};

class LEICurrencyConversionTutorialView final : public LEITutorialViewBase<LEICurrencyConversionTutorial> {
 public:
  using State = LEICurrencyConversionTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::LEI_CurrencyConversion; }
  void OnContinueClicked();

 protected:
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  // The popup of the tutorial's building when it is on top, else null.
  engine::RectTransform* BuildingPopupMask() const;
};

}  // namespace isle
