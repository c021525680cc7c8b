/*
 * Runs a visit from request to end: a start asks the connector for the town, and the answer either
 * installs a new visited player or goes through the common failure path. Views follow along
 * through the events, which fire after the state they report has changed. The likes live in their
 * own sub-tree of the storage and are written back into it on saving.
 */
#include "src/backend/visiting/visiting_manager.h"

#include "src/backend/visiting/vardel_visiting_manager.h"
#include "src/foundations/utilities/game_context.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

VisitingManager::VisitingManager(StorageDictionary storage, VardelVisitingManager& connector, PopupManager& popups,
                                 VisitingGameDependencies dependencies)
    : _storage(std::move(storage)),
      _connector(connector),
      _popups(popups),
      _dependencies(std::move(dependencies)),
      _likes(std::make_unique<isle::VisitingLikesManager>(_storage.GetStorageDict(VisitingLikesManagerStorageKey),
                                                          connector)) {}

void VisitingManager::StartVisiting(const std::string& userId) {
  LoadVisitingDataStartedEvent.Fire(userId);
  // The answer may come after this manager is gone, so both callbacks test the guard before they
  // touch a member.
  const engine::LifeGuard guard = _lifetime.guard();
  _connector.GetIslandVisitingData(
      userId,
      [this, guard](const VardelVisitingData& data, const GameProfileData& profile) {
        if (!guard) return;
        std::unique_ptr<VisitingPlayer> player =
            VisitingPlayer::CreateFromVisitingDataAndProfile(data, profile, _dependencies);
        // The previous visit stays in place until the new town has passed its checks.
        if (!player) return FailVisit();
        _visitingPlayer = std::move(player);
        _popups.CloseAllOpenPopups(true);
        VisitingPlayerChangedEvent.Fire();
      },
      [this, guard](const VardelErrorResponse&) {
        if (guard) FailVisit();
      });
}

void VisitingManager::FailVisit() {
  // A failed jump from one town to another also ends the visit in progress, so views get the
  // player change before the cancelled event.
  if (IsVisiting()) StopVisiting();
  _popups.RequestInActiveSequence(GenericPopupRequest::VardelErrorPopup());
  LoadVisitingDataCancelledEvent.Fire();
}

void VisitingManager::StopVisiting() {
  _visitingPlayer.reset();
  _popups.RemovePopupsWithContext(GameContext::Visiting);
  VisitingPlayerChangedEvent.Fire();
}

StorageDictionary VisitingManager::Serialize() const {
  StorageDictionary storage = _storage;
  // Only the likes entry is replaced in the copy; other keys that were loaded are saved again as
  // they were.
  storage.Set(VisitingLikesManagerStorageKey, _likes->Serialize());
  return storage;
}

}  // namespace isle
