// The statements a connection keeps: each use starts as a fresh one would, whatever the last use
// left, and nothing runs SQLite's process-wide memory count.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server::sqlite {
namespace {

class StatementCacheTest : public ::testing::Test {
 protected:
  StatementCacheTest() {
    sqlite3_open(":memory:", &db);
    // Three rows with distinct values, so a first row of 1, 2 or 3 tells which bound value the
    // statement ran with.
    Execute(db, "CREATE TABLE rows(n INTEGER); INSERT INTO rows VALUES (1), (2), (3);");
  }
  ~StatementCacheTest() override {
    // The cache member is destroyed after this body, so it is emptied by hand: sqlite3_close
    // returns SQLITE_BUSY while a statement is left.
    cache.Clear();
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK) << "a statement outlived its cache";
  }

  sqlite3* db = nullptr;
  StatementCache cache;
};

constexpr const char* kRowsFrom = "SELECT n FROM rows WHERE n >= ? ORDER BY n";

TEST_F(StatementCacheTest, AStatementLeftMidwayOrByAThrowStartsAfreshOnItsNextUse) {
  for (const bool throws : {false, true}) {
    try {
      Statement rows(db, cache, kRowsFrom);
      // From 2 on there are two rows, so one Step leaves the statement with a row still to come.
      rows.Int(1, 2);
      ASSERT_TRUE(rows.Step());
      if (throws) throw std::runtime_error("the call failed");
    } catch (const std::runtime_error&) {
    }
    Statement rows(db, cache, kRowsFrom);
    // Unbound, the value is NULL and matches nothing; bound again, it reads from the first row.
    EXPECT_FALSE(rows.Step()) << "throws " << throws;
    // SQLite refuses to bind a statement that has been stepped until it is reset.
    rows.Reset();
    rows.Int(1, 1);
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(sqlite3_column_int64(rows.statement, 0), 1);
  }
}

TEST_F(StatementCacheTest, OneStatementRunsInsideAnotherUseOfItself) {
  Statement outer(db, cache, kRowsFrom);
  outer.Int(1, 3);
  ASSERT_TRUE(outer.Step());
  {
    // The cached statement is lent to `outer`, so this one is prepared for itself and finalized at
    // the brace.
    Statement inner(db, cache, kRowsFrom);
    inner.Int(1, 1);
    ASSERT_TRUE(inner.Step());
    EXPECT_EQ(sqlite3_column_int64(inner.statement, 0), 1);
  }
  // Sharing one statement would have rewound `outer` to row 1.
  EXPECT_EQ(sqlite3_column_int64(outer.statement, 0), 3);
  EXPECT_FALSE(outer.Step());
}

TEST_F(StatementCacheTest, AStatementThatCannotBePreparedIsAStorageError) {
  EXPECT_THROW(Statement(db, cache, "SELECT n FROM no_such_table"), StorageError);
  // The second try shows that a failed prepare leaves no entry behind to be lent out.
  EXPECT_THROW(Statement(db, cache, "SELECT n FROM no_such_table"), StorageError);
}

TEST(SqliteMemoryCountTest, IsOffBeforeAnyDatabaseOpens) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  Execute(db, "CREATE TABLE t(x); INSERT INTO t VALUES (randomblob(100000));");
  EXPECT_EQ(sqlite3_memory_used(), 0);
  sqlite3_close(db);
}

}  // namespace
}  // namespace isle::server::sqlite
