// Turns a quest record and its save branch into a living quest: the builder of the record's type,
// a target (new with a drawn amount and reward, or the saved one) and a progressor.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "src/adsanalytics/ads/video_source.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quest_builder.h"
#include "src/quests/model/quest_dependencies.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class DailyQuestProperties;
class GameState;
class IslandsManager;
class KeyDealsManager;
class OngoingQuestProperties;
class QuestActionFactory;
class SingleQuestProperties;

class QuestFactory {
 public:
  // Everything outlives the factory; actions may be null (no quest has a go-to button then), keyDeals
  // null (no key-deal quests then).
  QuestFactory(const QuestDependencies& dependencies, GameState& gameState, IslandsManager& islandsManager,
               QuestActionFactory* actions, const KeyDealsManager* keyDeals = nullptr);
  ~QuestFactory();
  QuestFactory(const QuestFactory&) = delete;
  QuestFactory& operator=(const QuestFactory&) = delete;

  const QuestDependencies& Dependencies() const { return _questDependencies; }

  // Null when the type has no builder available now.
  std::unique_ptr<Quest> TryCreateOngoingQuest(StorageDictionary storage,
                                               const OngoingQuestProperties& properties) const;
  // Null also when no target can be drawn.
  std::unique_ptr<Quest> TryCreateDailyQuest(StorageDictionary storage, const DailyQuestProperties& properties,
                                             QuestProgressOriginType origin, VideoSource videoSource) const;

  const QuestBuilder* TryGetQuestBuilder(QuestType type) const;

  // The drawn target amount and its index in the record's lists; none when nothing fits the builder.
  struct TargetChoice {
    std::int64_t Amount = 0;
    std::size_t Index = 0;
  };
  static std::optional<TargetChoice> TryGetTargetValue(const SingleQuestProperties& properties,
                                                       const QuestBuilder& builder);

 private:
  void AddBuilder(QuestType type, std::unique_ptr<QuestBuilder> builder);

  QuestDependencies _questDependencies;
  std::map<QuestType, std::unique_ptr<QuestBuilder>> _questBuilders;
};

}  // namespace isle
