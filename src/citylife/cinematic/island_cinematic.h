// Whether an island's first-visit introduction was shown, and the wish to show it.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseIsland;

class IslandCinematic : public IStorable {
 public:
  static constexpr std::string_view HasShownCinematicKey = "HasShownCinematic";

  // storage: the island's "IslandCinematic" branch.
  IslandCinematic(StorageDictionary storage, BaseIsland& island);

  BaseIsland& Island() const { return _island; }
  bool HasShownCinematic() const { return _hasShownCinematic; }
  // Not saved: an introduction cut short is not counted as shown.
  bool IsShowingCinematic() const { return _isShowingCinematic; }

  // Nothing when it was shown (unless forced) or while it shows.
  void TryShowCinematic(bool forceShow);
  void StopCinematic();

  StorageDictionary Serialize() const override;

  engine::Event<> ShowCinematicEvent;

 private:
  StorageDictionary _storage;
  BaseIsland& _island;
  bool _hasShownCinematic;
  bool _isShowingCinematic = false;
};

}  // namespace isle
