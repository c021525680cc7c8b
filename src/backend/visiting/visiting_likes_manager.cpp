/*
 * Remembers which players have been liked. TryAddLike asks the connector first, and the id joins
 * the set in the success callback; LikesChangedEvent fires after success, failure and a repeated
 * like, so listeners can refresh in each case.
 */
#include "src/backend/visiting/visiting_likes_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "src/backend/visiting/vardel_visiting_manager.h"

namespace isle {

VisitingLikesManager::VisitingLikesManager(StorageDictionary storage, VardelVisitingManager& connector)
    : _storage(std::move(storage)), _connector(connector) {
  try {
    for (std::string& id : _storage.GetList<std::string>(LikedUserIdsKey)) _liked.insert(std::move(id));
  } catch (const StorageDictionaryError& error) {
    // A damaged list costs only the memory of past likes, never the game.
    engine::Log::Error(std::string("The liked players could not be read: ") + error.what());
  }
}

void VisitingLikesManager::TryAddLike(const std::string& userId) {
  if (HasLikedUser(userId)) {
    engine::Log::Error("A like to user with id: " + userId + " has already been registered.");
    LikesChangedEvent.Fire(userId);
    return;
  }
  // An answer may arrive after this manager is gone, so both callbacks test the guard before
  // touching members.
  const engine::LifeGuard guard = _lifetime.guard();
  _connector.AddLike(
      userId,
      [this, guard, userId](std::int32_t) {
        if (!guard) return;
        _liked.insert(userId);
        LikesChangedEvent.Fire(userId);
      },
      [this, guard, userId](const VardelErrorResponse&) {
        if (guard) LikesChangedEvent.Fire(userId);
      });
}

StorageDictionary VisitingLikesManager::Serialize() const {
  // Starting from the loaded storage keeps its other keys beside the liked list.
  StorageDictionary storage = _storage;
  storage.Set(LikedUserIdsKey, std::vector<std::string>(_liked.begin(), _liked.end()));
  return storage;
}

}  // namespace isle
