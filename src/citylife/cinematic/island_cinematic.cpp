/*
 * Fires an event to ask for the introduction and records it as shown once StopCinematic ends a
 * running one.
 */
#include "src/citylife/cinematic/island_cinematic.h"

#include <utility>

namespace isle {

IslandCinematic::IslandCinematic(StorageDictionary storage, BaseIsland& island)
    : _storage(std::move(storage)), _island(island), _hasShownCinematic(_storage.Get<bool>(HasShownCinematicKey, false)) {}

void IslandCinematic::TryShowCinematic(bool forceShow) {
  if ((_hasShownCinematic && !forceShow) || _isShowingCinematic) return;
  // Set before the event fires, so a handler may call StopCinematic at once.
  _isShowingCinematic = true;
  ShowCinematicEvent.Fire();
}

void IslandCinematic::StopCinematic() {
  if (!_isShowingCinematic) return;
  _hasShownCinematic = true;
  _isShowingCinematic = false;
}

StorageDictionary IslandCinematic::Serialize() const {
  // Starts from the loaded branch, so its other keys are kept.
  StorageDictionary storage = _storage;
  storage.Set(HasShownCinematicKey, _hasShownCinematic);
  return storage;
}

}  // namespace isle
