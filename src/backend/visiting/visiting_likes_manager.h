// Whom the player has liked while visiting: each user id once for the life of the save, sent to the
// backend through the visiting connector.
#pragma once

#include <set>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class VardelVisitingManager;

class VisitingLikesManager : public IStorable {
 public:
  static constexpr const char* LikedUserIdsKey = "LikedUserIds";

  VisitingLikesManager(StorageDictionary storage, VardelVisitingManager& connector);

  // Raises LikesChangedEvent when the answer comes, whatever it is, so views re-read the state.
  void TryAddLike(const std::string& userId);
  bool HasLikedUser(const std::string& userId) const { return _liked.contains(userId); }

  StorageDictionary Serialize() const override;

  engine::Event<const std::string&> LikesChangedEvent;

 private:
  StorageDictionary _storage;
  VardelVisitingManager& _connector;
  std::set<std::string> _liked;
  engine::Lifetime _lifetime;
};

}  // namespace isle
