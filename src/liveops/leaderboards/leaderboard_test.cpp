/*
 * Checks the packed total, the merge of the local player into a fetched board, saving and reading
 * back, the cache's fallback rules and the joining of an event's two lists. The merge cases run
 * from a table and compare boards as "id@rank" texts. The cache test needs no backend or real
 * time: it holds the fetch callbacks and the clock itself, and its steps build on one another, so
 * their order matters.
 */
#include "src/liveops/leaderboards/leaderboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/backend/vardel/leaderboards_utils.h"
#include "src/liveops/leaderboards/cached_leaderboard.h"
#include "src/liveops/leaderboards/entries/leaderboard_entries.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"

namespace isle {
namespace {

// With primary and secondary at zero, the tertiary score is the whole total, so a case can give a
// plain number such as 80 and have entries ordered by it. The id serves as display name and user
// id alike.
SimpleLeaderboardEntry Entry(const std::string& id, std::int64_t rank, std::int32_t tertiary) {
  return SimpleLeaderboardEntry(id, id, rank, 1, 0, 0, tertiary);
}

// "id@rank" of every entry, in list order.
std::vector<std::string> Ranks(const Leaderboard<SimpleLeaderboardEntry>& board) {
  std::vector<std::string> out;
  for (const auto& entry : board.Entries()) out.push_back(entry.UserId() + "@" + std::to_string(entry.Rank()));
  return out;
}

TEST(LeaderboardsUtilsTest, PacksTheThreeScoresInOrder) {
  // Tertiary takes the low 21 bits, secondary the next 21 and primary the top 22: 2097151 is 2^21
  // - 1 and 4194303 is 2^22 - 1. With all three at these values all 64 bits are set, which a
  // signed total reads as -1.
  EXPECT_EQ(LeaderboardsUtils::CalcTotalScore(1, 0, 0), std::int64_t{1} << 42);
  EXPECT_EQ(LeaderboardsUtils::CalcTotalScore(0, 1, 0), std::int64_t{1} << 21);
  EXPECT_EQ(LeaderboardsUtils::CalcTotalScore(4194303, 2097151, 2097151), -1);
}

TEST(LeaderboardTest, WithLocalEntryPlacesThePlayerWhereTheScorePutsThem) {
  // a 100, b 80, c 60, d 40, e 20 (ranks 0..4)
  const std::vector<SimpleLeaderboardEntry> five = {Entry("a", 0, 100), Entry("b", 1, 80), Entry("c", 2, 60),
                                                    Entry("d", 3, 40), Entry("e", 4, 20)};
  struct Case {
    const char* what;
    std::vector<SimpleLeaderboardEntry> entries;
    std::size_t maxEntries;
    SimpleLeaderboardEntry local;
    bool append;
    std::vector<std::string> expected;
    std::int64_t myRank;
  };
  // A placed player takes the rank of the first entry with a lower score. For e at 90 the old e
  // leaves the list and b (80) is the first below, so e gets rank 1 and b, c and d move to 2, 3
  // and 4. The comparison is strict: x at 60 passes over c and takes d's rank 3. Local entries
  // start at -1, so a myRank of -1 means the player was not placed.
  const std::vector<Case> cases = {
      {"unchanged score keeps the backend's entry", five, 10, Entry("c", -1, 60), false,
       {"a@0", "b@1", "c@2", "d@3", "e@4"}, 2},
      {"a better score moves up; those passed move down", five, 10, Entry("e", -1, 90), false,
       {"a@0", "e@1", "b@2", "c@3", "d@4"}, 1},
      {"ties place the player after the others", five, 10, Entry("x", -1, 60), false,
       {"a@0", "b@1", "c@2", "x@3", "d@4", "e@5"}, 3},
      {"a full board drops its last entry", five, 5, Entry("x", -1, 70), false, {"a@0", "b@1", "x@2", "c@3", "d@4"},
       2},
      {"below a full board, appended: replaces the last", five, 5, Entry("x", -1, 1), true,
       {"a@0", "b@1", "c@2", "d@3", "x@4"}, 4},
      {"below a full board, not appended: unchanged", five, 5, Entry("x", -1, 1), false,
       {"a@0", "b@1", "c@2", "d@3", "e@4"}, -1},
      {"below a short board, appended after the last", five, 10, Entry("x", -1, 1), true,
       {"a@0", "b@1", "c@2", "d@3", "e@4", "x@5"}, 5},
      {"an empty board with append", {}, 10, Entry("x", -1, 1), true, {"x@0"}, 0},
      {"a worse score without append leaves the list", five, 10, Entry("b", -1, 10), false,
       {"a@0", "c@1", "d@2", "e@3"}, -1},
  };
  for (const Case& c : cases) {
    const Leaderboard<SimpleLeaderboardEntry> board(c.entries, c.maxEntries);
    std::optional<SimpleLeaderboardEntry> mine;
    const Leaderboard<SimpleLeaderboardEntry> merged = board.WithLocalEntry(c.local, c.append, mine);
    EXPECT_EQ(Ranks(merged), c.expected) << c.what;
    // Even an unplaced player gets a value, the local entry itself; ASSERT stops before the
    // dereference below if there is none.
    ASSERT_TRUE(mine) << c.what;
    EXPECT_EQ(mine->Rank(), c.myRank) << c.what;
    EXPECT_EQ(board.Entries().size(), c.entries.size()) << c.what;  // the original stays
  }
}

TEST(LeaderboardTest, ASavedBoardReadsBackInRankOrder) {
  // Given out of order on purpose: the constructor sorts by rank, and reading sorts once more.
  const Leaderboard<SimpleLeaderboardEntry> board({Entry("b", 1, 5), Entry("a", 0, 9)}, 100);
  const Leaderboard<SimpleLeaderboardEntry> read(board.Serialize(), 100,
                                                 [](const StorageDictionary& s) { return SimpleLeaderboardEntry(s); });
  EXPECT_EQ(Ranks(read), (std::vector<std::string>{"a@0", "b@1"}));
  EXPECT_EQ(read.Entries()[0].TertiaryScore(), 9);
  EXPECT_EQ(read.Entries()[0].TotalScore(), 9);
  // Missing keys read as their defaults.
  const SimpleLeaderboardEntry empty{StorageDictionary()};
  EXPECT_EQ(empty.Rank(), BaseLeaderboardEntry::UnknownRank);
  EXPECT_EQ(empty.UserId(), "");
}

TEST(CachedLeaderboardTest, FallsBackToTheStoredBoardAndWaitsAMinuteAfterAFailure) {
  engine::DateTime now = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  StorageDictionary storage;
  storage.Set("Leaderboard", Leaderboard<SimpleLeaderboardEntry>({Entry("a", 0, 9)}, 100).Serialize());
  bool signedIn = true;
  CachedLeaderboard<SimpleLeaderboardEntry> cache(
      storage, [&] { return signedIn; }, [&] { return now; }, 100,
      [](const StorageDictionary& s) { return SimpleLeaderboardEntry(s); });

  int fetches = 0;
  std::function<void(const VardelErrorResponse&)> pendingError;
  std::function<void(const std::vector<SimpleLeaderboardEntry>&)> pendingSuccess;
  // Keeps the callbacks instead of answering, so the test decides when a request succeeds or
  // fails.
  auto fetch = [&](auto onSuccess, auto onError) {
    ++fetches;
    pendingSuccess = onSuccess;
    pendingError = onError;
  };
  std::vector<std::string> answers;
  auto pull = [&](bool force) {
    cache.PullLeaderboard(
        "test", force, fetch, [&](const auto& board) { answers.push_back(Ranks(board).front()); },
        [&] { answers.push_back("error"); });
  };
  pull(false);
  pull(false);  // still fetching: no answer
  EXPECT_EQ(fetches, 1);
  EXPECT_TRUE(answers.empty());
  pendingError(VardelErrorResponse{9, "timed out"});
  EXPECT_EQ(answers, (std::vector<std::string>{"a@0"}));  // the stored board
  now = now.AddSeconds(59);
  pull(false);
  EXPECT_EQ(fetches, 1);  // within the cool-down
  now = now.AddSeconds(1);
  pull(false);
  EXPECT_EQ(fetches, 2);
  pendingSuccess({Entry("z", 0, 50)});
  pull(false);  // pulled this run: from the cache
  EXPECT_EQ(fetches, 2);
  // In order: the failure, the pull within the cool-down, the success of the second fetch, and the
  // last pull served from the cache.
  EXPECT_EQ(answers, (std::vector<std::string>{"a@0", "a@0", "z@0", "z@0"}));

  signedIn = false;
  // Signed out and with nothing stored, there is no board to fall back to: the error comes at once
  // and the shared fetch counter stays at 2.
  CachedLeaderboard<SimpleLeaderboardEntry> empty(
      StorageDictionary(), [&] { return signedIn; }, [&] { return now; }, 100,
      [](const StorageDictionary& s) { return SimpleLeaderboardEntry(s); });
  empty.PullLeaderboard("test", false, fetch, [&](const auto&) { answers.push_back("board"); },
                        [&] { answers.push_back("error"); });
  EXPECT_EQ(answers.back(), "error");
  EXPECT_EQ(fetches, 2);
}

TEST(EventLeaderboardsManagerTest, TheAroundListLaysOverTheTopByRank) {
  std::vector<EventLeaderboardEntry> top;
  for (int rank = 0; rank < 250; ++rank) top.emplace_back("t" + std::to_string(rank), "", 1, rank, 1000 - rank);
  std::vector<EventLeaderboardEntry> around;
  for (int rank = 245; rank < 285; ++rank) around.emplace_back("a" + std::to_string(rank), "", 1, rank, 1000 - rank);
  const std::vector<EventLeaderboardEntry> combined = EventLeaderboardsManager::Combine(top, around);
  // Ranks 245 to 249 replace five top entries and 250 to 284 add 35, so 250 + 35 = 285.
  ASSERT_EQ(combined.size(), 285u);
  EXPECT_EQ(combined[244].UserId(), "t244");
  EXPECT_EQ(combined[245].UserId(), "a245");
  EXPECT_EQ(combined[284].UserId(), "a284");
}

}  // namespace
}  // namespace isle
