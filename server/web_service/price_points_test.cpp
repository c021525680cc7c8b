// The store's price points, served by the game's server from its configured file over https and
// taken by the game's own catalogue; a file that is missing or does not parse leaves the
// catalogue as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/security/local_certificate_authority.h"
#include "server/storage/sqlite_storage.h"
#include "server/web_service/web_service_routes.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/testing/recorded_services.h"
#include "src/economy/iap/iap_catalog.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle::server {
namespace {

// The test tells served from shipped data by the price 1.49, so the shipped price of this product
// has to be a different one.
constexpr const char* kServed =
    "version = 99\n"
    "r1.name = com.isletown.gold.pack1\n"
    "r1.dollar = 1.49\n"
    "r1.available = true\n"
    "r1.game_category = Shop\n"
    "r1.properties = game_product_name:gold_pack_1,currencies:Gold=30\n";

// Lets a plain loop see when a routine has ended: the flag is set only after the wrapped routine
// has run to its end.
engine::Routine MarkDone(engine::Routine routine, bool* done) {
  co_yield routine;
  *done = true;
}

// A server with TLS and the game's catalogue in one process. The server is the last member, so it
// goes first, before the folder with its files and certificates.
class PricePointsTest : public ::testing::Test {
 protected:
  PricePointsTest() {
    const LocalCertificates certificates = EnsureLocalCertificates(folder.path() / "tls");
    // The game's side gets the authority's file, not the server's certificate, and checks the
    // server against it.
    authority = certificates.AuthorityCertificate.string();
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    settings.CertificateFile = certificates.ServerCertificate.string();
    settings.KeyFile = certificates.ServerKey.string();
    std::filesystem::create_directories(folder.path() / WebServiceRoutes::FolderName);
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"),
                                          [] { return std::int64_t{1'700'000'000'000}; });
    server->Start();
    TavikServerUrl::Configure(server->BaseUrl());
  }
  ~PricePointsTest() override { TavikServerUrl::Configure(""); }

  // Replaces the whole file. The temporary stream closes at the end of the statement, so the text
  // is on disk before the next request, and the server reads the file anew each time without a
  // restart.
  void Serve(const std::string& text) {
    std::ofstream(folder.path() / WebServiceRoutes::FolderName / WebServiceRoutes::PricePointsFile, std::ios::trunc)
        << text;
  }

  // Each call builds a new catalogue over the same storage, so a price taken earlier can only
  // survive through what was stored. Gives "none" when the product is not in the catalogue.
  std::string Price() {
    PricePointsServerSettings address;
    address.ServerAddress = TavikServerUrl::ApiUrl();
    address.CertificateAuthorityFile = authority;
    IAPCatalog catalog(storage, address, controller,
                       [](StorageDictionary record) { return std::make_unique<LumoStoreProduct>(std::move(record)); },
                       [] { return engine::DateTime(2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc); });
    bool done = false;
    runner.StartRoutine(MarkDone(catalog.UpdatePricePoints(true), &done));
    // At most 400 steps of 0.05 s, which is 20 s of loop time but may be little more than 0.8 s of
    // real time; the sleep gives the server's threads their turn.
    for (int i = 0; i < 400 && !done; ++i) {
      loop.Step(0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // An EXPECT, since gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a string.
    EXPECT_TRUE(done);
    const LumoStoreProduct* gold = catalog.FindProduct("com.isletown.gold.pack1");
    return gold != nullptr ? gold->DollarPrice.ToString() : "none";
  }

  isle::testing::RecordedServices services;  // the data folder of this test alone
  engine::testing::TempFolder folder;
  engine::Loop loop;
  RoutineRunner runner{"PricePointsTest"};
  StorageController controller;
  // Initialised from the controller, so it has to stay declared below it.
  StorageDictionary storage = controller.PurchaseRoot().GetStorageDict("PricePointsTest");
  std::string authority;
  std::unique_ptr<GameServer> server;
};

TEST_F(PricePointsTest, TheCatalogueTakesTheServedPricePointsAndKeepsItsOwnWhenTheyAreMissingOrBroken) {
  // The server answers 503 here, and the price read now is the one the catalogue brings along.
  const std::string shipped = Price();  // the file is missing: the shipped price points stay
  EXPECT_NE(shipped, "1.49");
  Serve(kServed);
  EXPECT_EQ(Price(), "1.49");
  struct Case {
    const char* name;
    std::string served;
  };
  // These run after 1.49 was taken, so keeping it shows that a bad file changes nothing. The
  // garbage holds a zero byte, hence the explicit length of 6: without it the string would end
  // after two bytes.
  const Case cases[] = {
      {"no records", "version = 100\n"},
      {"a price that is no number", "version = 100\nr1.name = com.isletown.gold.pack1\nr1.dollar = cheap\n"},
      {"binary garbage", std::string("\xff\xfe\x00\x01=\x02", 6)},
  };
  for (const Case& c : cases) {
    Serve(c.served);
    // A new capture for each case, so an error logged by an earlier one cannot satisfy the check.
    engine::testing::LogCapture log;
    EXPECT_EQ(Price(), "1.49") << c.name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pricepoints")) << c.name;
  }
}

}  // namespace
}  // namespace isle::server
