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

class LeaderboardEventIslandEventView;
class LEILeaderboardInfoPopup;
class LEILeaderboardPopup;

class LEIIntroTutorialView final : public TutorialView<LEIIntroTutorial, LEIIntroTutorial::TutorialState> {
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
  // Every step change cancels the camera moves of the step before.
  void Hide() override;
  // An island view stays loading a few frames after it changes, and nothing tells when it is done.
  void OnIslandChanged(BaseIslandView* islandView) override;
  void Update() override;

 private:
  // Null while the event has no display.
  engine::RectTransform* WarehouseButtonMask() const;
  engine::RectTransform* LeaderboardButtonMask() const;
  LEILeaderboardPopup* TopLeaderboardPopup() const;
  LEILeaderboardInfoPopup* TopLeaderboardInfoPopup() const;
  bool IsOnTheTutorialsIsland() const;

  engine::ObjectRef<LeaderboardEventIslandEventView> _leaderboardEventIslandEventView;
  engine::EventHandle _hudChangedHandle = 0;
  bool _waitingForIsland = false;
  engine::Lifetime _cameraMoves;
};

class LEICurrencyConversionTutorialView final
    : public TutorialView<LEICurrencyConversionTutorial, LEICurrencyConversionTutorial::TutorialState> {
 public:
  using State = LEICurrencyConversionTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::LEI_CurrencyConversion; }
  void Deinitialize(bool isDestroyed) override;
  void OnContinueClicked();

 protected:
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
  void Hide() override;
  void OnIslandChanged(BaseIslandView* islandView) override;
  void Update() override;

 private:
  bool IsOnTheTutorialsIsland() const;
  // The popup of the tutorial's building when it is on top, else null.
  engine::RectTransform* BuildingPopupMask() const;

  bool _waitingForIsland = false;
  engine::Lifetime _cameraMoves;
};

}  // namespace isle
