/*
 * Feeds one visit's data into the display and takes it out again.
 * IslandVisitingHUDView::Initialize passes the visited player and the managers on to the header,
 * footer, map button and video button, then registers with the HUD controller; Deinitialize undoes
 * this. The parts keep plain pointers to the visit's objects, so Deinitialize has to run before
 * those objects go away. Scene objects must be set before Initialize, because missing ones are
 * skipped. Visibility is worked out separately, from the map and the current island view.
 */
#include "src/backend/visiting/views/island_visiting_hud_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/visiting/views/visiting_island_view.h"
#include "src/backend/visiting/visiting_game.h"
#include "src/backend/visiting/visiting_likes_manager.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/backend/visiting/visiting_player.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/foundations/tweener/tweener.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/hud_video_button_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

// Call once per header: the click handlers are added here and not removed by Deinitialize. They
// may stay between visits because both return early when the visit's pointers are null.
void IslandVisitingHUDHeader::SetSceneObjects(const SceneObjects& objects) {
  _objects = objects;
  if (_objects.likeButton != nullptr) _objects.likeButton->onClick.Add([this] { OnLikeClicked(); });
  if (_objects.closeButton != nullptr) _objects.closeButton->onClick.Add([this] { OnCloseClicked(); });
}

void IslandVisitingHUDHeader::Initialize(VisitingManager& visitingManager, const VisitingPlayer& visitingPlayer) {
  // Drops the subscription of an earlier visit first, so a repeated Initialize does not leave two
  // listeners behind.
  Deinitialize();
  _visitingManager = &visitingManager;
  _likesManager = &visitingManager.VisitingLikesManager();
  _visitingPlayer = &visitingPlayer;
  // Has to be known before UpdateLikeButton, which decides from it whether the button can be
  // pressed and the heart pulses.
  _hasLiked = _likesManager->HasLikedUser(visitingPlayer.UserId());
  if (_objects.playerNameLabel != nullptr) {
    _objects.playerNameLabel->SetLocalizedString(Localization::Literal(visitingPlayer.GameProfileData().DisplayName));
  }
  UpdateLikeButton();
  _likesChangedHandle = _likesManager->LikesChangedEvent.Add([this](const std::string& userId) { OnLikesChanged(userId); });
}

void IslandVisitingHUDHeader::Deinitialize() {
  // A set _likesManager marks a live subscription. It is cleared below, so a second call, such as
  // the one from OnDestroy, does not remove the handle again. _hasLiked keeps its last value until
  // the next Initialize.
  if (_likesManager != nullptr) _likesManager->LikesChangedEvent.Remove(_likesChangedHandle);
  if (_objects.likeTweener != nullptr) _objects.likeTweener->StopAndReset(false);
  _likesManager = nullptr;
  _visitingManager = nullptr;
  _visitingPlayer = nullptr;
}

// Redraws everything that depends on the like. The count is read from the player's profile each
// time and not raised here, so it follows whatever the profile holds at that moment.
void IslandVisitingHUDHeader::UpdateLikeButton() {
  if (_visitingPlayer == nullptr) return;
  if (_objects.likeButton != nullptr) _objects.likeButton->SetInteractable(!_hasLiked);
  if (_objects.likeCountLabel != nullptr) {
    _objects.likeCountLabel->SetLocalizedString(
        Localization::Integer(_visitingPlayer->GameProfileData().VisitingLikeAmount));
  }
  if (_objects.likeTweener != nullptr) {
    if (_hasLiked) {
      _objects.likeTweener->StopAndReset(false);
    } else {
      _objects.likeTweener->PlayFromStart();
    }
  }
}

void IslandVisitingHUDHeader::OnLikeClicked() {
  if (_likesManager == nullptr || _visitingPlayer == nullptr || _hasLiked) return;
  // Off at once: the answer may take a while, and a second press must not send a second like.
  _hasLiked = true;
  UpdateLikeButton();
  // Held by value, so the id does not depend on _visitingPlayer staying set while the call runs.
  const std::string userId = _visitingPlayer->UserId();
  _likesManager->TryAddLike(userId);
}

void IslandVisitingHUDHeader::OnCloseClicked() {
  if (_visitingManager != nullptr) _visitingManager->StopVisiting();
}

// Replaces the early guess made in OnLikeClicked with the manager's own answer. If the manager
// says the player has not liked, the button becomes pressable and the heart pulses again. News
// about another user leaves the widgets as they are.
void IslandVisitingHUDHeader::OnLikesChanged(const std::string& userId) {
  if (_likesManager == nullptr || _visitingPlayer == nullptr) return;
  _hasLiked = _likesManager->HasLikedUser(_visitingPlayer->UserId());
  if (userId == _visitingPlayer->UserId()) UpdateLikeButton();
}

// Copies the five numbers, so the bars do not need the VisitingGame after construction.
VisitedTownCityStats::VisitedTownCityStats(const VisitingGame& game)
    : _happiness(game.Stats().Happiness),
      _population(game.Stats().Population),
      _housing(game.Stats().Housing),
      _employees(game.Stats().Employees),
      _jobs(game.Stats().Jobs) {}

void VisitingCityStatsBars::Initialize(const VisitingGame& game) {
  Deinitialize();
  // Must exist before the base group is initialised, because the group is handed a reference to
  // it.
  _stats = std::make_unique<VisitedTownCityStats>(game);
  CityStatsBarsGroup::Initialize(*_stats);
}

void VisitingCityStatsBars::Deinitialize() {
  // The base lets go before the statistics it was given are destroyed. The class name in front is
  // needed too: a bare Deinitialize() would call this method again without end.
  CityStatsBarsGroup::Deinitialize();
  _stats.reset();
}

// Does not keep the player, so the level shown is the one at this moment until the next
// Initialize.
void IslandVisitingHUDFooter::Initialize(const VisitingPlayer& visitingPlayer) {
  if (_objects.levelLabel != nullptr) {
    _objects.levelLabel->SetLocalizedString(Localization::Integer(visitingPlayer.GameProfileData().PlayerLevel));
  }
  if (_objects.cityStatsBars != nullptr) _objects.cityStatsBars->Initialize(visitingPlayer.VisitingGame());
}

void IslandVisitingHUDFooter::Deinitialize() {
  if (_objects.cityStatsBars != nullptr) _objects.cityStatsBars->Deinitialize();
}

// A null manager is allowed; the button then does nothing when pressed.
void IslandVisitingWorldMapButton::Initialize(IIslandsManager* visitedIslandsManager) {
  Deinitialize();
  _islandsManager = visitedIslandsManager;
  _clickedHandle = ClickedEvent.Add([this] {
    if (_islandsManager != nullptr) _islandsManager->CloseCurrentIsland();
  });
}

void IslandVisitingWorldMapButton::Deinitialize() {
  // Zero stands for no subscription, which makes repeated calls harmless.
  if (_clickedHandle != 0) ClickedEvent.Remove(_clickedHandle);
  _clickedHandle = 0;
  _islandsManager = nullptr;
}

void IslandVisitingHUDView::Initialize(VisitingManager& visitingManager, const VisitingPlayer& visitingPlayer,
                                       const IslandVisitingHUDDependencies& dependencies) {
  Deinitialize();
  _initialized = true;
  _worldMapView = dependencies.worldMapView;
  _hudController = dependencies.hudController;
  if (_objects.header != nullptr) _objects.header->Initialize(visitingManager, visitingPlayer);
  if (_objects.footer != nullptr) _objects.footer->Initialize(visitingPlayer);
  if (_objects.worldMapButton != nullptr) _objects.worldMapButton->Initialize(dependencies.visitedIslandsManager);
  if (_objects.videoButton != nullptr && dependencies.videoButtonManager != nullptr) {
    _objects.videoButton->Initialize(*dependencies.videoButtonManager);
  }
  // Comes last, so that _initialized and _worldMapView, which UpdateVisibility reads, are already
  // set when the controller learns of this display.
  if (dependencies.hudController != nullptr) dependencies.hudController->RegisterHUD(*this);
}

void IslandVisitingHUDView::Deinitialize() {
  // Makes the call repeatable: Initialize runs it up front and OnDestroy runs it once more at the
  // end.
  if (!_initialized) return;
  _initialized = false;
  if (_objects.header != nullptr) _objects.header->Deinitialize();
  if (_objects.footer != nullptr) _objects.footer->Deinitialize();
  if (_objects.worldMapButton != nullptr) _objects.worldMapButton->Deinitialize();
  if (_objects.videoButton != nullptr) _objects.videoButton->Deinitialize();
  // Needs the reference that the next line clears, so the display leaves the controller first.
  if (HUDController* controller = _hudController.get()) controller->RemoveHUD(*this);
  _hudController = nullptr;
  _worldMapView = nullptr;
}

// Ties the finder to the active state, so it is only set up as a reward target while this display
// shows. OnDisable is the counterpart.
void IslandVisitingHUDView::OnEnable() {
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Initialize();
}

void IslandVisitingHUDView::OnDisable() {
  if (_objects.currencyAnimatorTargetFinder != nullptr) _objects.currencyAnimatorTargetFinder->Deinitialize();
}

// With the map in visiting mode, the display shows when no island view is open or the open one is
// a VisitingIslandView. An island view of another kind hides it, as does a missing map. Without a
// controller no island view is found, so the map alone decides.
void IslandVisitingHUDView::UpdateVisibility() {
  HUDController* controller = _hudController.get();
  IslandsManagerView* islands = controller != nullptr ? controller->GetIslandsManagerView() : nullptr;
  BaseIslandView* current = islands != nullptr ? islands->CurrentIslandView() : nullptr;
  const WorldMapView* map = _worldMapView.get();
  const bool shown = _initialized && (current == nullptr || dynamic_cast<VisitingIslandView*>(current) != nullptr) &&
                     map != nullptr && map->IsVisiting();
  gameObject()->SetActive(shown);
}

}  // namespace isle
