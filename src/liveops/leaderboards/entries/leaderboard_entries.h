// Leaderboard entries as the game keeps them: immutable values (a change makes a new entry) with
// zero-based ranks; texts show the rank plus one.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "src/backend/vardel/vardel_leaderboards_records.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseLeaderboardEntry : public IStorable {
 public:
  static constexpr std::int64_t UnknownRank = std::numeric_limits<std::int64_t>::max();

  const std::string& DisplayName() const { return _displayName; }
  const std::string& UserId() const { return _userId; }
  std::int64_t TotalScore() const { return _totalScore; }
  std::int64_t Rank() const { return _rank; }
  std::int32_t XPLevel() const { return _xpLevel; }

  StorageDictionary Serialize() const override;

 protected:
  explicit BaseLeaderboardEntry(const BaseLeaderboardsEntry& record);
  explicit BaseLeaderboardEntry(const StorageDictionary& storage);
  BaseLeaderboardEntry(std::string userId, std::string displayName, std::int32_t xpLevel, std::int64_t rank,
                       std::int64_t totalScore);

  std::string _displayName;
  std::string _userId;
  std::int64_t _totalScore = 0;
  std::int64_t _rank = UnknownRank;
  std::int32_t _xpLevel = 0;
};

// An entry of the global leaderboard: three scores packed into the total.
class SimpleLeaderboardEntry : public BaseLeaderboardEntry {
 public:
  explicit SimpleLeaderboardEntry(const SimpleLeaderboardsEntry& record);
  explicit SimpleLeaderboardEntry(const StorageDictionary& storage);
  SimpleLeaderboardEntry(std::string displayName, std::string userId, std::int64_t rank, std::int32_t xpLevel,
                         std::int32_t primaryScore, std::int32_t secondaryScore, std::int32_t tertiaryScore);

  std::int32_t PrimaryScore() const { return _primaryScore; }
  std::int32_t SecondaryScore() const { return _secondaryScore; }
  std::int32_t TertiaryScore() const { return _tertiaryScore; }

  SimpleLeaderboardEntry WithScore(std::int32_t xpLevel, std::int32_t primaryScore, std::int32_t secondaryScore,
                                   std::int32_t tertiaryScore) const;
  SimpleLeaderboardEntry WithRank(std::int64_t rank) const;
  // True when nothing the backend ranks by differs.
  bool Compare(std::int32_t xpLevel, std::int32_t primaryScore, std::int32_t secondaryScore,
               std::int32_t tertiaryScore) const;

  StorageDictionary Serialize() const override;
  bool operator==(const SimpleLeaderboardEntry& other) const;

 private:
  std::int32_t _primaryScore = 0;
  std::int32_t _secondaryScore = 0;
  std::int32_t _tertiaryScore = 0;
};

// An entry of an event's leaderboard: the event's score is the total.
class EventLeaderboardEntry : public BaseLeaderboardEntry {
 public:
  explicit EventLeaderboardEntry(const EventLeaderboardsEntry& record);
  explicit EventLeaderboardEntry(const StorageDictionary& storage);
  EventLeaderboardEntry(std::string userId, std::string displayName, std::int32_t xpLevel, std::int64_t rank,
                        std::int32_t eventScore);

  std::int32_t EventScore() const { return _eventScore; }

  EventLeaderboardEntry WithScore(std::int32_t xpLevel, std::int32_t eventScore) const;
  EventLeaderboardEntry WithRank(std::int64_t rank) const;

  StorageDictionary Serialize() const override;
  bool operator==(const EventLeaderboardEntry& other) const;

 private:
  std::int32_t _eventScore = 0;
};

// The rank and score the player last saw on an event leaderboard.
class LastShownLeaderboardEntry : public IStorable {
 public:
  LastShownLeaderboardEntry(std::int64_t rank, std::int32_t score) : Rank(rank), Score(score) {}
  explicit LastShownLeaderboardEntry(StorageDictionary storage);

  std::int64_t Rank = 0;
  std::int32_t Score = 0;

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
};

}  // namespace isle
