// Visiting other players' towns: starts a visit by downloading and checking the town, ends it, and
// tells the overworld and its views. Only the likes are saved; a visited town never is, and nothing
// in it reaches the player's own town or wallet.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/backend/visiting/visiting_likes_manager.h"
#include "src/backend/visiting/visiting_player.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class PopupManager;
class VardelVisitingManager;

class VisitingManager : public IStorable {
 public:
  static constexpr const char* VisitingLikesManagerStorageKey = "VisitingLikesManager";

  VisitingManager(StorageDictionary storage, VardelVisitingManager& connector, PopupManager& popups,
                  VisitingGameDependencies dependencies);

  void StartVisiting(const std::string& userId);
  // Ends the visit; also when none is in progress.
  void StopVisiting();

  bool IsVisiting() const { return _visitingPlayer != nullptr; }
  const VisitingPlayer* TryGetVisitingPlayer() const { return _visitingPlayer.get(); }
  isle::VisitingLikesManager& VisitingLikesManager() { return *_likes; }

  StorageDictionary Serialize() const override;

  engine::Event<const std::string&> LoadVisitingDataStartedEvent;
  engine::Event<> LoadVisitingDataCancelledEvent;
  engine::Event<> VisitingPlayerChangedEvent;

 private:
  void FailVisit();

  StorageDictionary _storage;
  VardelVisitingManager& _connector;
  PopupManager& _popups;
  VisitingGameDependencies _dependencies;
  std::unique_ptr<isle::VisitingLikesManager> _likes;
  std::unique_ptr<VisitingPlayer> _visitingPlayer;
  engine::Lifetime _lifetime;
};

}  // namespace isle
