/*
 * Builds leaderboard rows from backend records, from saves or from separate values, and writes
 * them back to storage. A shared base holds the player, rank, level and total; one kind of row
 * adds three scores that are combined into the total, the other a single event score that is the
 * total. Rows are updated by making a changed copy through the constructors, which is where the
 * total is worked out again. The last type remembers a rank and score, along with the dictionary
 * they came from.
 */
#include "src/liveops/leaderboards/entries/leaderboard_entries.h"

#include <utility>

#include "src/backend/vardel/leaderboards_utils.h"

namespace isle {

// The backend's total is taken as it stands; no score is added up here.
BaseLeaderboardEntry::BaseLeaderboardEntry(const BaseLeaderboardsEntry& record)
    : _displayName(record.DisplayName),
      _userId(record.UserId),
      _totalScore(record.TotalScore),
      _rank(record.Rank),
      _xpLevel(record.XPLevel) {}

// A missing rank becomes UnknownRank and not 0, so it can be told from a stored number. The keys
// must match those in Serialize.
BaseLeaderboardEntry::BaseLeaderboardEntry(const StorageDictionary& storage)
    : _displayName(storage.Get<std::string>("displayName", std::string())),
      _userId(storage.Get<std::string>("userId", std::string())),
      _totalScore(storage.Get<std::int64_t>("totalScore", 0)),
      _rank(storage.Get<std::int64_t>("rank", UnknownRank)),
      _xpLevel(storage.Get<std::int32_t>("xpLevel", 0)) {}

// The user id comes before the display name. Both are strings, so swapping them compiles without
// complaint, and SimpleLeaderboardEntry takes them the other way round.
BaseLeaderboardEntry::BaseLeaderboardEntry(std::string userId, std::string displayName, std::int32_t xpLevel,
                                           std::int64_t rank, std::int64_t totalScore)
    : _displayName(std::move(displayName)),
      _userId(std::move(userId)),
      _totalScore(totalScore),
      _rank(rank),
      _xpLevel(xpLevel) {}

// Starts from an empty dictionary, so only the keys set here and in the derived rows are written.
StorageDictionary BaseLeaderboardEntry::Serialize() const {
  StorageDictionary storage;
  storage.Set("displayName", _displayName);
  storage.Set("userId", _userId);
  storage.Set("totalScore", _totalScore);
  storage.Set("rank", _rank);
  storage.Set("xpLevel", _xpLevel);
  return storage;
}

SimpleLeaderboardEntry::SimpleLeaderboardEntry(const SimpleLeaderboardsEntry& record)
    : BaseLeaderboardEntry(record),
      _primaryScore(record.PrimaryScore),
      _secondaryScore(record.SecondaryScore),
      _tertiaryScore(record.TertiaryScore) {}

// The total comes from its own saved entry and is not recomputed: a save without "totalScore"
// gives 0 whatever the three scores are.
SimpleLeaderboardEntry::SimpleLeaderboardEntry(const StorageDictionary& storage)
    : BaseLeaderboardEntry(storage),
      _primaryScore(storage.Get<std::int32_t>("primary", 0)),
      _secondaryScore(storage.Get<std::int32_t>("secondary", 0)),
      _tertiaryScore(storage.Get<std::int32_t>("tertiary", 0)) {}

// Takes the display name first and the user id second, then swaps them for the base. This is the
// only constructor of this type that derives the total from the three scores.
SimpleLeaderboardEntry::SimpleLeaderboardEntry(std::string displayName, std::string userId, std::int64_t rank,
                                               std::int32_t xpLevel, std::int32_t primaryScore,
                                               std::int32_t secondaryScore, std::int32_t tertiaryScore)
    : BaseLeaderboardEntry(std::move(userId), std::move(displayName), xpLevel, rank,
                           LeaderboardsUtils::CalcTotalScore(primaryScore, secondaryScore, tertiaryScore)),
      _primaryScore(primaryScore),
      _secondaryScore(secondaryScore),
      _tertiaryScore(tertiaryScore) {}

// Keeps the player and the rank while the total follows the new scores. The rank may therefore no
// longer fit the score until WithRank is called.
SimpleLeaderboardEntry SimpleLeaderboardEntry::WithScore(std::int32_t xpLevel, std::int32_t primaryScore,
                                                         std::int32_t secondaryScore,
                                                         std::int32_t tertiaryScore) const {
  return SimpleLeaderboardEntry(_displayName, _userId, _rank, xpLevel, primaryScore, secondaryScore, tertiaryScore);
}

SimpleLeaderboardEntry SimpleLeaderboardEntry::WithRank(std::int64_t rank) const {
  // An unchanged rank gives a plain copy with its stored total. A changed one goes through the
  // constructor, which replaces that total with one computed from the scores.
  if (rank == _rank) return *this;
  return SimpleLeaderboardEntry(_displayName, _userId, rank, _xpLevel, _primaryScore, _secondaryScore, _tertiaryScore);
}

// Leaves out name, id, rank and total: it tells whether WithScore with these values would change
// the level or any of the three scores.
bool SimpleLeaderboardEntry::Compare(std::int32_t xpLevel, std::int32_t primaryScore, std::int32_t secondaryScore,
                                     std::int32_t tertiaryScore) const {
  return _xpLevel == xpLevel && _primaryScore == primaryScore && _secondaryScore == secondaryScore &&
         _tertiaryScore == tertiaryScore;
}

StorageDictionary SimpleLeaderboardEntry::Serialize() const {
  StorageDictionary storage = BaseLeaderboardEntry::Serialize();
  storage.Set("primary", _primaryScore);
  storage.Set("secondary", _secondaryScore);
  storage.Set("tertiary", _tertiaryScore);
  return storage;
}

// Compares the rank and total too, so the same player with the same scores but ranked 4 and then 5
// counts as different. Use Compare when only level and scores matter.
bool SimpleLeaderboardEntry::operator==(const SimpleLeaderboardEntry& other) const {
  return _displayName == other._displayName && _userId == other._userId && _totalScore == other._totalScore &&
         _rank == other._rank && _xpLevel == other._xpLevel && _primaryScore == other._primaryScore &&
         _secondaryScore == other._secondaryScore && _tertiaryScore == other._tertiaryScore;
}

// The record carries a total and an event score separately, and the two are kept as given, even if
// they differ.
EventLeaderboardEntry::EventLeaderboardEntry(const EventLeaderboardsEntry& record)
    : BaseLeaderboardEntry(record), _eventScore(record.EventScore) {}

EventLeaderboardEntry::EventLeaderboardEntry(const StorageDictionary& storage)
    : BaseLeaderboardEntry(storage), _eventScore(storage.Get<std::int32_t>("eventScore", 0)) {}

// The event score also serves as the total, so 120 sets both to 120.
EventLeaderboardEntry::EventLeaderboardEntry(std::string userId, std::string displayName, std::int32_t xpLevel,
                                             std::int64_t rank, std::int32_t eventScore)
    : BaseLeaderboardEntry(std::move(userId), std::move(displayName), xpLevel, rank, eventScore),
      _eventScore(eventScore) {}

// Moves the event score and the total together and leaves the rank as it was.
EventLeaderboardEntry EventLeaderboardEntry::WithScore(std::int32_t xpLevel, std::int32_t eventScore) const {
  return EventLeaderboardEntry(_userId, _displayName, xpLevel, _rank, eventScore);
}

EventLeaderboardEntry EventLeaderboardEntry::WithRank(std::int64_t rank) const {
  // As with the simple row, only a real change of rank goes through the constructor, which sets
  // the total to the event score.
  if (rank == _rank) return *this;
  return EventLeaderboardEntry(_userId, _displayName, _xpLevel, rank, _eventScore);
}

StorageDictionary EventLeaderboardEntry::Serialize() const {
  StorageDictionary storage = BaseLeaderboardEntry::Serialize();
  storage.Set("eventScore", _eventScore);
  return storage;
}

// Covers every field the row saves, so two rows that differ in rank alone are unequal.
bool EventLeaderboardEntry::operator==(const EventLeaderboardEntry& other) const {
  return _displayName == other._displayName && _userId == other._userId && _totalScore == other._totalScore &&
         _rank == other._rank && _xpLevel == other._xpLevel && _eventScore == other._eventScore;
}

// Both numbers must be read before the dictionary is moved into _storage. Members are initialised
// in declaration order, not in the order of this list, so _storage has to be declared after them.
// A missing rank reads as 0 here, not as UnknownRank.
LastShownLeaderboardEntry::LastShownLeaderboardEntry(StorageDictionary storage)
    : Rank(storage.Get<std::int64_t>("Rank", 0)),
      Score(storage.Get<std::int32_t>("Score", 0)),
      _storage(std::move(storage)) {}

StorageDictionary LastShownLeaderboardEntry::Serialize() const {
  // Built on the dictionary kept from loading, so entries other than these two survive a save,
  // unlike in the rows above.
  StorageDictionary storage = _storage;
  storage.Set("Rank", Rank);
  storage.Set("Score", Score);
  return storage;
}

}  // namespace isle
