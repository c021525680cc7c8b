// The account storage on each engine, through its interface: when a session stops being accepted,
// and that reads, which SQLite runs side by side on connections of their own, see every write
// committed before them and never half of one.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/testing/temp_folder.h"
#include "server/storage/session_sweep.h"
#include "server/storage/sqlite_storage.h"
#include "server/testing/scratch_storage.h"

namespace isle::server {
namespace {

using testing::ScratchStorage;
using testing::StorageEngine;

class ServerStorageTest : public ::testing::TestWithParam<StorageEngine> {
 protected:
  void SetUp() override {
    scratch = std::make_unique<ScratchStorage>(GetParam(), folder.path());
    if (!scratch->Unavailable().empty()) GTEST_SKIP() << scratch->Unavailable();
    storage = scratch->Open(4);
    account = storage->CreatePasswordAccount("owner", "h", 1)->Id;
  }

  // A save whose every payload byte tells which level it was written with.
  CloudSaveRecord Save(int level) const {
    return CloudSaveRecord{account, "raxo", "1.4.0", level, "Owner", "lineage", "state-" + std::to_string(level),
                           level, std::string(64 * 1024, static_cast<char>('a' + level % 26)), "device"};
  }

  std::string Count(const std::string& where) const {
    return scratch->Sql("SELECT COUNT(*) FROM sessions WHERE " + where);
  }

  engine::testing::TempFolder folder;
  std::unique_ptr<ScratchStorage> scratch;
  std::shared_ptr<IServerStorage> storage;
  std::string account;
};

INSTANTIATE_TEST_SUITE_P(Engines, ServerStorageTest, ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres),
                         [](const auto& info) { return testing::EngineName(info.param); });

TEST_P(ServerStorageTest, ASessionIsRefusedFromItsExpiryWhetherOrNotItWasSweptYet) {
  storage->AddSession("early", account, 1000);
  storage->AddSession("late", account, 5000);
  EXPECT_TRUE(storage->FindSession("early", 999));
  EXPECT_FALSE(storage->FindSession("early", 1000));
  EXPECT_EQ(Count("token_hash = 'early'"), "1") << "refused before it was swept";
  EXPECT_FALSE(storage->FindSession("early", 1001));
  EXPECT_TRUE(storage->FindSession("late", 1001));
  // A clock set back brings no expired session back, and ending one is refused as ending none.
  EXPECT_FALSE(storage->FindSession("early", 900));
  EXPECT_FALSE(storage->RemoveSession("early"));
  // What was expired before a session was made says nothing about it.
  storage->AddSession("new", account, 950);
  EXPECT_TRUE(storage->FindSession("new", 940));
  EXPECT_TRUE(storage->RemoveSession("new"));
  EXPECT_FALSE(storage->FindSession("new", 940));
}

TEST_P(ServerStorageTest, SessionsExpiredForAWhileAreSweptFromTheTable) {
  for (int s = 0; s < 5; ++s) storage->AddSession("old-" + std::to_string(s), account, 2000 + s);
  storage->AddSession("kept", account, 9000);
  ASSERT_TRUE(storage->FindSession("kept", 1900));
  for (std::int64_t now = 2000; now <= 2010 + SessionSweep::kSweepSeconds; now += 10) {
    ASSERT_TRUE(storage->FindSession("kept", now));
  }
  EXPECT_EQ(Count("expires_at <= 2010"), "0");
  EXPECT_EQ(Count("token_hash = 'kept'"), "1");
}

TEST_P(ServerStorageTest, AWriteRefusedLeavesTheStorageFitForTheNext) {
  storage->AddSession("token", account, 9000);
  EXPECT_THROW(storage->AddSession("token", account, 9000), StorageError);
  storage->AddSession("other", account, 9000);
  EXPECT_TRUE(storage->FindSession("other", 100));
  EXPECT_TRUE(storage->FindSession("token", 100));
}

TEST_P(ServerStorageTest, ReadsSeeEveryWriteCommittedBeforeThem) {
  const std::shared_ptr<IServerStorage> processes[] = {storage, scratch->Open(4)};  // two on one database
  storage->AddSession("token", account, 9000);
  for (int round = 0; round < 6; ++round) {
    IServerStorage& writer = *processes[round % 2];
    writer.PutCloudSave(Save(round));
    writer.SetMarkedAsCheater(account, round % 2 == 1);
    // Several threads at once, so that several connections read.
    std::atomic<int> seen = 0;
    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t) {
      readers.emplace_back([&, t] {
        IServerStorage& reader = *processes[t % 2];
        const std::optional<CloudSaveRecord> save = reader.GetCloudSave(account, "raxo");
        const std::optional<AccountRecord> signedIn = reader.FindSession("token", 100);
        if (save && save->PlayerLevel == round && signedIn && signedIn->MarkedAsCheater == (round % 2 == 1)) ++seen;
      });
    }
    for (std::thread& thread : readers) thread.join();
    EXPECT_EQ(seen.load(), 8) << "round " << round;
  }
  processes[1]->RemoveSession("token");
  EXPECT_FALSE(processes[0]->FindSession("token", 100));
  ASSERT_TRUE(processes[1]->DeleteAccount(account));
  EXPECT_FALSE(processes[0]->FindAccount(account));
  EXPECT_FALSE(processes[0]->GetCloudSave(account, "raxo"));
}

TEST_P(ServerStorageTest, ASaveReadWhileItIsReplacedIsTheOldOrTheNewOneWhole) {
  storage->PutCloudSave(Save(0));
  constexpr int kRounds = 20;
  std::atomic<bool> writing = true;
  std::atomic<int> torn = 0;
  std::atomic<int> reads = 0;
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      int last = 0;
      while (writing.load()) {
        const std::optional<CloudSaveRecord> save = storage->GetCloudSave(account, "raxo");
        ++reads;
        const bool whole = save && save->PayloadBase64 == Save(save->PlayerLevel).PayloadBase64 &&
                           save->SaveStateGuid == "state-" + std::to_string(save->PlayerLevel);
        if (!whole || save->PlayerLevel < last) ++torn;  // nor an older save after a newer one
        if (save) last = save->PlayerLevel;
      }
    });
  }
  for (int level = 1; level <= kRounds; ++level) storage->PutCloudSave(Save(level));
  writing = false;
  for (std::thread& thread : readers) thread.join();
  EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
  EXPECT_EQ(storage->GetCloudSave(account, "raxo")->PlayerLevel, kRounds);
}

// A database in memory exists on its one connection alone, so it is read there too.
TEST(SqliteStorageInMemoryTest, ReadsWhatItWroteFromEveryThread) {
  SqliteStorage storage(":memory:");
  const std::string account = storage.CreatePasswordAccount("owner", "h", 1)->Id;
  storage.AddSession("token", account, 9000);
  std::atomic<int> seen = 0;
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      if (storage.FindSession("token", 100) && storage.FindPasswordLogin("OWNER")) ++seen;
    });
  }
  for (std::thread& thread : readers) thread.join();
  EXPECT_EQ(seen.load(), 4);
  EXPECT_EQ(storage.SchemaVersion(), SqliteStorage::kSchemaVersion);
}

}  // namespace
}  // namespace isle::server
