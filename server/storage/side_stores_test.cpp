// The stores beside the accounts (analytics, crash reports, consent, friends, visiting) on each
// engine. Two storages on one place stand for two server processes on one database: what one of
// them keeps, the other finds, and what only one may win is decided by the database.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/testing/temp_folder.h"
#include "server/friends/postgres_friends_storage.h"
#include "server/friends/sqlite_friends_storage.h"
#include "server/storage/open_server_storage.h"
#include "server/testing/scratch_storage.h"
#include "server/visiting/postgres_visiting_storage.h"
#include "server/visiting/sqlite_visiting_storage.h"

namespace isle::server {
namespace {

using testing::ScratchStorage;
using testing::StorageEngine;

// Runs each test once per engine. A test opens a store twice to get its two processes: separate
// storage objects that meet only in the database, so one can find what the other wrote only if it
// was really stored there.
class SideStoresTest : public ::testing::TestWithParam<StorageEngine> {
 protected:
  void SetUp() override {
    scratch = std::make_unique<ScratchStorage>(GetParam(), folder.path());
    // A skip in SetUp keeps the test body from running, so the tests use scratch without asking
    // whether the engine is there.
    if (!scratch->Unavailable().empty()) GTEST_SKIP() << scratch->Unavailable();
  }
  // Each call makes a new storage object on the same place, the one file in the test's folder or
  // the scratch database; calling it twice gives the two processes.
  std::shared_ptr<IFriendsStorage> OpenFriends() const {
    if (GetParam() == StorageEngine::Sqlite) return std::make_shared<SqliteFriendsStorage>(folder.path() / "friends.sqlite3");
    return std::make_shared<PostgresFriendsStorage>(scratch->PostgresConnection());
  }
  std::shared_ptr<IVisitingStorage> OpenVisiting() const {
    if (GetParam() == StorageEngine::Sqlite) {
      return std::make_shared<SqliteVisitingStorage>(folder.path() / "visiting.sqlite3");
    }
    return std::make_shared<PostgresVisitingStorage>(scratch->PostgresConnection());
  }
  // Runs work(process, thread) on four threads over two processes and counts how often it wins.
  template <class Store, class Work>
  static int Race(const std::shared_ptr<Store> (&processes)[2], Work work) {
    std::atomic<int> wins = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      // Threads 0 and 2 work on the first process, 1 and 3 on the second, so a race is run both
      // inside one storage object and between two. `t` is captured by value because the loop goes
      // on changing it; the references stay valid because the threads are joined before this
      // function returns.
      threads.emplace_back([&, t] {
        if (work(*processes[t % 2], t)) ++wins;
      });
    }
    for (std::thread& thread : threads) thread.join();
    return wins.load();
  }

  // Declared before scratch and so destroyed after it: the folder is still there while scratch
  // goes away.
  engine::testing::TempFolder folder;
  std::unique_ptr<ScratchStorage> scratch;
};

INSTANTIATE_TEST_SUITE_P(Engines, SideStoresTest, ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres),
                         [](const auto& info) { return std::string(testing::EngineName(info.param)); });

TEST_P(SideStoresTest, AnalyticsEventsAreKeptOnceInOrderWithTheirBytes) {
  const std::shared_ptr<IAnalyticsStorage> processes[] = {OpenAnalyticsStorage(scratch->Settings()),
                                                          OpenAnalyticsStorage(scratch->Settings())};
  // The length is given because the text begins with a zero byte, where a string made from the
  // bare literal would end. \xff cannot occur in UTF-8, so the bytes survive only if they are
  // stored as bytes and not as text.
  const std::string bytes("\0\x01\xff wire \x80", 10);
  std::vector<CollectedAnalyticsEvent> batch(2);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    batch[i].TablePrefix = "isle";
    batch[i].QuenbyId = "install-1";
    batch[i].EventName = "event-" + std::to_string(i);
    batch[i].EventTimestamp = 1000 + static_cast<std::int64_t>(i);
    batch[i].ReceivedAt = 2000;
    // The two digests differ in their last character alone, behind the zero byte, so digests cut
    // short at that byte would look the same.
    batch[i].Digest = bytes + std::to_string(i);
    batch[i].Message = bytes;
  }
  EXPECT_EQ(processes[0]->AddEvents(batch), 2);
  EXPECT_EQ(processes[1]->AddEvents(batch), 0) << "the same batch sent again";
  // Sent again at once by both processes, a new event is kept once.
  std::vector<CollectedAnalyticsEvent> third(1, batch[0]);
  third[0].Digest = "third";
  third[0].EventName = "event-2";
  // All four threads send the same event; the call that keeps it returns 1 and the other three
  // return 0.
  EXPECT_EQ(Race(processes, [&](IAnalyticsStorage& store, int) { return store.AddEvents(third) == 1; }), 1);

  const std::vector<CollectedAnalyticsEvent> events = processes[1]->Events(0, 10);
  ASSERT_EQ(events.size(), 3u);
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].EventName, "event-" + std::to_string(i));
  EXPECT_EQ(events[0].Digest, batch[0].Digest);
  EXPECT_EQ(events[0].Message, bytes);
  EXPECT_EQ(events[1].EventTimestamp, 1001);
  EXPECT_EQ(events[1].ReceivedAt, 2000);
  EXPECT_LT(events[0].Id, events[1].Id);
  // The id given is itself left out, so a reader goes on by passing the last Id it saw. Two events
  // follow the first, and the limit of 1 returns just the next.
  const std::vector<CollectedAnalyticsEvent> after = processes[0]->Events(events[0].Id, 1);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].EventName, "event-1");
}

TEST_P(SideStoresTest, CrashReportsAndConsentAnswersAreListedInTheOrderTheyCame) {
  const std::shared_ptr<ICrashReportStorage> reports[] = {OpenCrashReportStorage(scratch->Settings()),
                                                          OpenCrashReportStorage(scratch->Settings())};
  // The 0 fills the record's Id; the id it is kept under is what AddReport returns. The reports go
  // in through different processes, so the ids have to rise across both.
  const std::int64_t first = reports[0]->AddReport({0, "exception", 5, R"({"message":"boom"})"});
  const std::int64_t second = reports[1]->AddReport({0, "anr", 6, "{}"});
  EXPECT_LT(first, second);
  const std::vector<CrashReportRecord> kept = reports[1]->Reports(0, 10);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].Id, first);
  EXPECT_EQ(kept[0].Kind, "exception");
  EXPECT_EQ(kept[0].ReceivedAt, 5);
  EXPECT_EQ(kept[0].Fields, R"({"message":"boom"})");
  EXPECT_EQ(reports[0]->Reports(first, 10).size(), 1u);

  const std::shared_ptr<IConsentStorage> consent[] = {OpenConsentStorage(scratch->Settings()),
                                                      OpenConsentStorage(scratch->Settings())};
  ConsentRecordRow answer{0, 7, "raxo", "2.1", std::string("install-1"), true, 1700, R"({"adid":"x"})"};
  const std::int64_t given = consent[0]->AddRecord(answer);
  // The second answer goes in through the other process without an install id, which has to come
  // back as no value rather than as an empty string.
  answer.InstallId.reset();
  answer.ConsentGiven = false;
  consent[1]->AddRecord(answer);
  const std::vector<ConsentRecordRow> records = consent[0]->Records(0, 10);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Id, given);
  EXPECT_EQ(records[0].InstallId, std::optional<std::string>("install-1"));
  EXPECT_TRUE(records[0].ConsentGiven);
  EXPECT_EQ(records[0].TimeAnswered, 1700);
  EXPECT_EQ(records[0].Ids, R"({"adid":"x"})");
  EXPECT_EQ(records[0].SdkVersion, "2.1");
  EXPECT_EQ(records[1].InstallId, std::nullopt) << "no install id stays none";
  EXPECT_FALSE(records[1].ConsentGiven);
}

TEST_P(SideStoresTest, FriendsAreSharedAndARequestOrGiftIsTakenOnce) {
  const std::shared_ptr<IFriendsStorage> processes[] = {OpenFriends(), OpenFriends()};
  processes[0]->AddRequest("ana", "ben", 10);
  // A relation is read from the side of the account named first: the request ana sent is Incoming
  // for ben.
  EXPECT_EQ(processes[1]->RelationOf("ben", "ana"), Relation::Incoming);
  // The sender stays first, as in AddRequest. True goes only to the call that turns the request
  // into a friendship, so the other three threads get false.
  EXPECT_EQ(Race(processes, [](IFriendsStorage& store, int) { return store.AcceptRequest("ana", "ben", 11); }), 1);
  EXPECT_EQ(processes[0]->RelationOf("ana", "ben"), Relation::Friends);
  EXPECT_EQ(processes[1]->FriendCount("ben"), 1);

  processes[0]->AddGift({"gift-1", "ana", "ben", "coins", 10, 100, false});
  EXPECT_EQ(processes[1]->OpenGifts("ben", "ana", 50).size(), 1u);
  // The gift's 100 is its first expired second: it is open at 50 and already gone at exactly 100.
  EXPECT_TRUE(processes[1]->OpenGifts("ben", "ana", 100).empty()) << "expired";
  // One true among four calls is what keeps a gift from being paid out twice, even when the calls
  // reach different processes.
  EXPECT_EQ(Race(processes, [](IFriendsStorage& store, int) { return store.MarkRedeemed("gift-1"); }), 1);
  EXPECT_TRUE(processes[0]->FindGift("gift-1")->Redeemed);

  // Here the threads act for four different users, user-0 to user-3, who all want the same code:
  // it can belong to one of them, and the others are told false.
  EXPECT_EQ(Race(processes,
                 [](IFriendsStorage& store, int t) { return store.SetInviteCode("user-" + std::to_string(t), "CODE"); }),
            1);
  processes[0]->PutProfile({"ana", "Ana", 12, {{"LikeAmount", "3"}, {"town", "\u00e9"}}});
  const std::optional<ProfileRecord> profile = processes[1]->FindProfile("ana");
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->PlayerLevel, 12);
  EXPECT_EQ(profile->Custom, (std::map<std::string, std::string>{{"LikeAmount", "3"}, {"town", "\u00e9"}}));
  processes[1]->PutProfile({"ben", "Ben", 30, {}});
  // Both ends of the filter show here: ben's level 30 lies outside 10 to 20, and the last argument
  // names the account to leave out. Asked for ben, ana's 12 matches; asked for ana, nobody is
  // left.
  EXPECT_EQ(processes[0]->ProfilesInLevelRange(10, 20, 5, "ben").size(), 1u);
  EXPECT_TRUE(processes[0]->ProfilesInLevelRange(10, 20, 5, "ana").empty());

  processes[0]->AddRequest("cem", "ana", 12);
  // By now ana has a friend, a waiting request from cem, a profile and a gift. Removing her has to
  // clear the relations as ben and cem see them too, not just her own rows.
  processes[1]->RemoveAccount("ana");
  EXPECT_TRUE(processes[0]->Relations("ben").empty());
  EXPECT_TRUE(processes[0]->Relations("cem").empty());
  EXPECT_FALSE(processes[0]->FindProfile("ana"));
  EXPECT_FALSE(processes[0]->FindGift("gift-1"));
}

TEST_P(SideStoresTest, EachVisitorCountsOnceWhicheverProcessTheyReach) {
  const std::shared_ptr<IVisitingStorage> processes[] = {OpenVisiting(), OpenVisiting()};
  processes[0]->PutVisitingData({"ana", "1.4.1", 2, "save-1", "H4sI", 99});
  const std::optional<VisitingDataRecord> data = processes[1]->FindVisitingData("ana");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->DataVersion, 2);
  EXPECT_EQ(data->PayloadBase64, "H4sI");
  EXPECT_EQ(data->PushedAtMillis, 99);
  // AddLike returns the town's total and not whether this like was new, so all four threads may
  // win and the count is not checked. The next line is the check: after four likes from ben, a
  // fifth still returns 1.
  Race(processes, [](IVisitingStorage& store, int) { return store.AddLike("ana", "ben") > 0; });
  EXPECT_EQ(processes[1]->AddLike("ana", "ben"), 1);
  EXPECT_EQ(processes[0]->AddLike("ana", "cem"), 2);
  // Visits are counted apart from likes: ben's first visit returns 1 although the town has two
  // likes.
  EXPECT_EQ(processes[1]->AddUniqueVisit("ana", "ben"), 1);
  processes[0]->RemoveAccount("ana");
  EXPECT_FALSE(processes[1]->FindVisitingData("ana"));
  // Had the likes of ben and cem stayed, this one would return 3.
  EXPECT_EQ(processes[1]->AddLike("ana", "dan"), 1) << "the old likes went with the town";
}

// Each store's schema is versioned apart from the accounts', migrated once however many processes
// open it, and a newer one is refused untouched.
TEST_P(SideStoresTest, EachStoresSchemaIsVersionedAndANewerOneRefused) {
  if (GetParam() == StorageEngine::Sqlite) GTEST_SKIP() << "the embedded stores keep a file each";
  const std::string connection = scratch->PostgresConnection();
  std::vector<std::thread> threads;
  // Four storages open at once on a database without the friends tables, and all have to get
  // through. An exception leaving a thread ends the whole test program, so a failed migration
  // shows up as that and not as a failed expectation.
  for (int t = 0; t < 4; ++t) threads.emplace_back([&] { PostgresFriendsStorage opened(connection); });
  for (std::thread& thread : threads) thread.join();
  const ServerSettings settings = scratch->Settings();
  // Opening is all that is wanted here, as it brings the store's tables up to date; the returned
  // storage is dropped at once.
  OpenAnalyticsStorage(settings);
  OpenCrashReportStorage(settings);
  OpenConsentStorage(settings);
  PostgresVisitingStorage visiting(connection);
  EXPECT_EQ(visiting.SchemaVersion(), PostgresVisitingStorage::kSchemaVersion);
  // Each of these stores is at its first version. A store that gains a step needs its own number
  // here.
  for (const char* store : {"analytics", "crash_reports", "consent", "friends", "visiting"}) {
    EXPECT_EQ(scratch->Sql(std::string("SELECT version FROM store_schema_versions WHERE store = '") + store + "'"), "1")
        << store;
  }
  PostgresFriendsStorage friends(connection);
  // Written before the version is raised, so that there is a row to show that the refused opening
  // left the tables alone.
  friends.PutProfile({"ana", "Ana", 1, {}});
  scratch->Sql("UPDATE store_schema_versions SET version = 99 WHERE store = 'friends'");
  // 99 is more than the steps this build knows for friends, so opening throws before any step
  // runs, and both the version and the profile read back unchanged.
  EXPECT_THROW(PostgresFriendsStorage again(connection), StorageError);
  EXPECT_EQ(scratch->Sql("SELECT version FROM store_schema_versions WHERE store = 'friends'"), "99");
  EXPECT_EQ(scratch->Sql("SELECT display_name FROM profiles"), "Ana");
  EXPECT_NO_THROW(PostgresVisitingStorage other(connection)) << "another store's version is its own";
}

}  // namespace
}  // namespace isle::server
