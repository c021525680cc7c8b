/*
 * Loads, changes and saves a quest's count, and works out what a fresh quest begins with.
 */
#include "src/quests/model/quest_progressor.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace isle {

QuestProgressor::QuestProgressor(StorageDictionary storage, std::int64_t startProgress)
    : _storage(std::move(storage)), _progress(_storage.Get<std::int64_t>(ProgressKey, startProgress)) {}

void QuestProgressor::SetProgress(std::int64_t progress) {
  // An unchanged count fires nothing.
  if (progress == _progress) return;
  const std::int64_t old = std::exchange(_progress, progress);
  // The new count is already stored, so listeners calling Progress() see it.
  ProgressChangedEvent.Fire(old, _progress);
}

StorageDictionary QuestProgressor::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(ProgressKey, _progress);
  return storage;
}

std::int64_t QuestEnumExtensions::ToStartValue(QuestProgressOriginType origin, std::int64_t currentValue) {
  switch (origin) {
    case QuestProgressOriginType::Zero:
      // Everything so far counts: a statistic at 40 starts the quest at 40, while Current starts
      // it at 0.
      return currentValue;
    case QuestProgressOriginType::Current:
      return 0;
  }
  engine::Log::Error("Unknown QuestProgressOriginType: " + std::to_string(static_cast<std::int32_t>(origin)));
  return 0;
}

}  // namespace isle
