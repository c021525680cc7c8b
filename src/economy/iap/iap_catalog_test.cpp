/*
 * Tests the catalogue against a real https server on the loopback address, with the save tree, the
 * clock and the server's answer all set by the test. The fixture owns one storage tree that each
 * catalogue of a test shares, so making a second catalogue plays the part of a restart. A refresh
 * runs on the fixture's loop until its routine ends, and the checks then compare the products, the
 * stored stamp and the log. The shipped price points are the baseline the other sources are
 * measured against.
 */
#include "src/economy/iap/iap_catalog.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/net/testing/loopback_listener.h"
#include "engine/net/testing/throwaway_certificate.h"
#include "src/economy/iap/price_points_parser.h"
#include "src/economy/iap/testing/store_fixture.h"

namespace isle {
namespace {

using engine::LogLevel;
using namespace std::chrono_literals;

// Differs from the shipped points in three ways the tests look for: the first gold pack gives 25
// instead of 20, com.remote.only is new, and the cash pack is absent.
const char* kRemote =
    "version = 9\n"
    "r1.name = com.isletown.gold.pack1\n"
    "r1.dollar = 0.99\n"
    "r1.available = true\n"
    "r1.game_category = Shop\n"
    "r1.properties = game_product_name:gold_pack_1,currencies:Gold=25\n"
    "r2.name = com.remote.only\n"
    "r2.dollar = 3.99\n"
    "r2.available = true\n"
    "r2.game_category = Shop\n"
    "r2.properties = game_product_name:remote,currencies:Cash=1\n";

// The game server on a free loopback port, over https with a certificate made for the test.
class PricePointsServer : public engine::testing::LoopbackListener<httplib::SSLServer> {
 public:
  // The listener needs the certificate and its key as files, so the certificate object must have
  // written them before.
  explicit PricePointsServer(const engine::testing::ThrowawayCertificate& certificate)
      : LoopbackListener(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
    // The handler runs on a server thread. The counter is atomic; the strings are plain, so a test
    // touches them only before a request or after it has ended.
    server.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
      ++served;
      action = request.get_param_value("action");
      uid = request.get_param_value("uid");
      userId = request.get_param_value("userId");
      if (answer == "stall") {
        // Longer than the one second the client waits, so the full and valid text comes too late.
        Stall(2500ms);
        response.set_content(kRemote, "text/plain");
      } else if (answer == "truncated") {
        // The provider is called after this handler has returned, so it holds its own copy of the
        // text.
        const std::string body = kRemote;
        response.set_content_provider(body.size(), "text/plain", [body](size_t offset, size_t, httplib::DataSink& sink) {
          if (offset > 0) return false;  // closes the connection halfway
          // The declared length is that of the whole text but only half is written, so the client
          // sees a broken transfer, not a short answer.
          sink.write(body.data(), body.size() / 2);
          return true;
        });
      } else if (answer == "error") {
        response.status = 500;
        response.set_content("down", "text/plain");
      } else {
        response.set_content(answer, "text/plain");
      }
    });
    // Started last, when the handler is in place.
    Start();
  }
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(port); }

  std::string answer = kRemote;  // set before a request
  std::string action;            // read after it
  std::string uid;
  std::string userId;
  std::atomic<int> served = 0;
};

class IAPCatalogTest : public ::testing::Test {
 protected:
  // The catalogue cannot be copied; it is built directly in the caller's variable. Its clock reads
  // the fixture's time on each call, so a test moves time by assigning to now.
  IAPCatalog MakeCatalog(std::optional<PricePointsServerSettings> server = std::nullopt) {
    return IAPCatalog(storage, std::move(server), controller, testing::LumoFactory(), [this] { return now; });
  }
  PricePointsServerSettings Settings(const PricePointsServer& server) {
    PricePointsServerSettings settings;
    settings.ServerAddress = server.Address();
    // The test certificate is its own authority here, as the system's authorities do not know it.
    settings.CertificateAuthorityFile = certificate.certificateFile;
    // Shorter than the server's stall of 2.5 seconds.
    settings.TimeoutSeconds = 1;
    return settings;
  }
  // True says that the routine ran to its end, not that the refresh succeeded: the failing cases
  // return true as well.
  bool Refresh(IAPCatalog& catalog, bool force) {
    return testing::RunToEnd(loop, runner, catalog.UpdatePricePoints(force));
  }

  testing::RecordedServices services;
  engine::Loop loop;
  RoutineRunner runner{"CatalogRunner"};
  StorageController controller;
  // Taken from the controller, so it must be declared after it. The tests read and change the
  // stored catalogue through it.
  StorageDictionary storage = controller.PurchaseRoot().GetStorageDict(IAPStore::IAPCatalogStorageKey);
  engine::DateTime now = testing::FixedNow();
  // Declared before the certificate, which writes its files into this folder.
  engine::testing::TempFolder folder;
  engine::testing::ThrowawayCertificate certificate{folder.path(), "server"};
};

TEST_F(IAPCatalogTest, WithoutASaveTheShippedPricePointsFillTheCatalogue) {
  IAPCatalog catalog = MakeCatalog();
  ASSERT_FALSE(catalog.AllProducts().empty());
  const LumoStoreProduct* gold = catalog.FindProduct("com.isletown.gold.pack1");
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->Available);
  // The shipped amount. Later tests expect 20 wherever a refresh must not have taken effect.
  EXPECT_EQ(gold->Currencies.GetValue(CurrencyType::Gold), 20);
  EXPECT_EQ(storage.Get<std::int32_t>(IAPCatalog::DefaultPricePointsVersionKey, -1), 2);
  EXPECT_EQ(storage.GetList<StorageDictionary>(IAPCatalog::StoreProductsKey).size(), catalog.AllProducts().size());
  // No cache stamp yet: the first refresh runs.
  EXPECT_TRUE(catalog.IsOutdated());

  // The saved catalogue is read back, and the shipped points of the same version change nothing.
  StorageDictionary stored = storage.GetList<StorageDictionary>(IAPCatalog::StoreProductsKey)[0];
  // The change goes through to the saved list, so the next catalogue loads this title.
  stored.Set(StoreProduct::ProductTitleKey, "kept");
  IAPCatalog again = MakeCatalog();
  // The title shows that the product came from the save, with the stored version equal to the
  // shipped one.
  EXPECT_EQ(again.FindProduct(stored.Get<std::string>(StoreProduct::ProductIdentifierKey, ""))->Title, "kept");
}

TEST_F(IAPCatalogTest, NewerShippedPricePointsMarkTheCachedProductsUnavailableFirst) {
  StorageDictionary old;
  // A product that the shipped price points do not name.
  old.Set(StoreProduct::ProductIdentifierKey, "com.retired");
  old.Set(StoreProduct::AvailableKey, true);
  storage.SetCollection(IAPCatalog::StoreProductsKey, std::vector<StorageDictionary>{old});
  // Older than the shipped version 2, so the shipped price points are applied over the save.
  storage.Set(IAPCatalog::DefaultPricePointsVersionKey, 0);
  IAPCatalog catalog = MakeCatalog();
  ASSERT_NE(catalog.FindProduct("com.retired"), nullptr);
  // The retired product is still found, only no longer available.
  EXPECT_FALSE(catalog.FindProduct("com.retired")->Available);
  EXPECT_TRUE(catalog.FindProduct("com.isletown.cash.pack1")->Available);
}

TEST_F(IAPCatalogTest, ARefreshFromTheGameServerReplacesThePricePoints) {
  PricePointsServer server(certificate);
  PricePointsServerSettings settings = Settings(server);
  // The request names the player as every request to that server does.
  settings.RequestParameters = [] {
    engine::WebForm form;
    form.AddField("uid", "device-1");
    form.AddField("userId", "42");
    return form;
  };
  IAPCatalog catalog = MakeCatalog(settings);
  // Not forced: the catalogue has no cache stamp yet, and that alone makes it ask.
  ASSERT_TRUE(Refresh(catalog, false));
  EXPECT_EQ(server.served, 1);
  EXPECT_EQ(server.action, "getallpricepoints");
  EXPECT_EQ(server.uid, "device-1");
  EXPECT_EQ(server.userId, "42");
  // 25 is the server's amount; the shipped one was 20.
  EXPECT_EQ(catalog.FindProduct("com.isletown.gold.pack1")->Currencies.GetValue(CurrencyType::Gold), 25);
  EXPECT_TRUE(catalog.FindProduct("com.remote.only")->Available);
  // The answer does not name the cash pack, so it stays in the list but is switched off.
  EXPECT_FALSE(catalog.FindProduct("com.isletown.cash.pack1")->Available);
  EXPECT_EQ(storage.Get<std::string>(IAPCatalog::GameVersionKey, ""), "1.4.1");
  EXPECT_EQ(storage.Get<std::int64_t>(IAPCatalog::CacheDateTimeKey, 0), now.ToBinary());
  EXPECT_FALSE(catalog.IsOutdated());

  // Within a day nothing is asked; a day and a second later it is.
  ASSERT_TRUE(Refresh(catalog, false));
  EXPECT_EQ(server.served, 1);
  // The second matters, as a cache of exactly one day is still current.
  now = now + engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromSeconds(1);
  EXPECT_TRUE(catalog.IsOutdated());
}

TEST_F(IAPCatalogTest, AProductThatWouldGrantNothingIsRefusedAndTheShippedOneKept) {
  // From the server: the gold pack with a negative amount, a new pack with a trailing sign.
  PricePointsServer server(certificate);
  // The first record has all the fields the overall check asks for, so the text as a whole passes
  // and the amounts are refused record by record.
  server.answer =
      "version = 9\n"
      "r1.name = com.isletown.gold.pack1\n"
      "r1.dollar = 0.99\n"
      "r1.available = true\n"
      "r1.game_category = Shop\n"
      "r1.properties = game_product_name:gold_pack_1,currencies:Gold=-25\n"
      "r2.name = com.remote.only\n"
      "r2.dollar = 3.99\n"
      "r2.available = true\n"
      "r2.game_category = Shop\n"
      "r2.properties = game_product_name:remote,currencies:Cash=65-\n";
  IAPCatalog catalog = MakeCatalog(Settings(server));
  // Captured from here on, so the messages below come from the refresh and not from making the
  // catalogue.
  engine::testing::LogCapture log;
  ASSERT_TRUE(Refresh(catalog, false));
  const LumoStoreProduct* gold = catalog.FindProduct("com.isletown.gold.pack1");
  ASSERT_NE(gold, nullptr);
  // The refused record protects the pack from the switch-off that products missing from an answer
  // get.
  EXPECT_TRUE(gold->Available);
  EXPECT_EQ(gold->Currencies.GetValue(CurrencyType::Gold), 20);
  // A refused new product has no earlier state to fall back on, so it does not appear at all.
  EXPECT_EQ(catalog.FindProduct("com.remote.only"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Store product 'com.isletown.gold.pack1' is refused"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Store product 'com.remote.only' is refused"));

  // A refused product in the saved catalogue is dropped and the shipped one read again.
  std::vector<StorageDictionary> stored = storage.GetList<StorageDictionary>(IAPCatalog::StoreProductsKey);
  for (StorageDictionary& record : stored) {
    if (record.Get<std::string>(StoreProduct::ProductIdentifierKey, "") != "com.isletown.gold.pack1") continue;
    // The amounts sit inside one text in the custom properties, so the map is read, changed and
    // written back.
    StoreProduct::PropertyMap custom = record.GetDictionary<std::string>(StoreProduct::CustomPropertiesKey);
    custom.Set("properties", "game_product_name:gold_pack_1,currencies:Gold=-20");
    record.SetDictionary(StoreProduct::CustomPropertiesKey, custom);
  }
  storage.SetCollection(IAPCatalog::StoreProductsKey, stored);
  // The stored version equals the shipped one, so only the refusal of the stored pack makes the
  // shipped price points apply again.
  IAPCatalog again = MakeCatalog();
  ASSERT_NE(again.FindProduct("com.isletown.gold.pack1"), nullptr);
  EXPECT_EQ(again.FindProduct("com.isletown.gold.pack1")->Currencies.GetValue(CurrencyType::Gold), 20);
}

TEST_F(IAPCatalogTest, AFailedRefreshKeepsTheCatalogueAndItsCacheStamp) {
  PricePointsServer server(certificate);
  struct Case {
    const char* name;
    std::string answer;
    std::string trusted;
  };
  // Each case fails at a different stage: the response status, the time limit, the transfer, the
  // parser, the check of the first record, and the certificate. In the last one the empty file
  // name means the system's authorities, which do not know the test certificate.
  const Case cases[] = {
      {"server error", "error", certificate.certificateFile.string()},
      {"stalled", "stall", certificate.certificateFile.string()},
      {"truncated", "truncated", certificate.certificateFile.string()},
      {"duplicate key", std::string(kRemote) + "r1.dollar = 0.01\n", certificate.certificateFile.string()},
      {"first record without custom properties", "r.name = x\nr.dollar = 1\n", certificate.certificateFile.string()},
      {"certificate not trusted", kRemote, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case. The time lies two days back, so a refresh that wrongly succeeded
    // would show by moving it to now.
    storage.Set(IAPCatalog::GameVersionKey, "1.4.1");
    storage.Set(IAPCatalog::CacheDateTimeKey, (now - engine::TimeSpan::FromDays(2)).ToBinary());
    PricePointsServerSettings settings = Settings(server);
    settings.CertificateAuthorityFile = c.trusted;
    // A new catalogue for each case, made from the same storage with that case's authorities.
    IAPCatalog remote(storage, settings, controller, testing::LumoFactory(), [this] { return now; });
    server.answer = c.answer;
    ASSERT_TRUE(Refresh(remote, true));
    // The answers with usable text carry 25 gold, so 20 shows that nothing of them was applied.
    EXPECT_EQ(remote.FindProduct("com.isletown.gold.pack1")->Currencies.GetValue(CurrencyType::Gold), 20);
    EXPECT_EQ(remote.FindProduct("com.remote.only"), nullptr);
    EXPECT_EQ(storage.Get<std::int64_t>(IAPCatalog::CacheDateTimeKey, 0),
              (now - engine::TimeSpan::FromDays(2)).ToBinary());
  }
}

TEST_F(IAPCatalogTest, ThePricePointsAreNeverAskedOverPlainHttp) {
  PricePointsServer server(certificate);
  PricePointsServerSettings settings = Settings(server);
  // The same port with the plain scheme, so a request that was sent would reach the listener.
  settings.ServerAddress = "http://127.0.0.1:" + std::to_string(server.port);
  IAPCatalog catalog = MakeCatalog(settings);
  engine::testing::LogCapture log;
  ASSERT_TRUE(Refresh(catalog, true));
  // The address is turned down before a request is made, so the server counts none.
  EXPECT_EQ(server.served, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "must be https"));
  EXPECT_EQ(IAPCatalog::PricePointsUrl("https://host.example"), "https://host.example");
  // The upper case scheme is still plain http, and the scheme without a host is refused too.
  EXPECT_EQ(IAPCatalog::PricePointsUrl("HTTP://host.example"), std::nullopt);
  EXPECT_EQ(IAPCatalog::PricePointsUrl("https://"), std::nullopt);
}

TEST_F(IAPCatalogTest, ThePlatformsTextsAndPricesOverlayKnownProductsOnly) {
  IAPCatalog catalog = MakeCatalog();
  sdk::StoreProductInfo known;
  known.Id = "com.isletown.gold.pack1";
  known.LocalizedTitle = "20 Gold";
  // The formatted price is kept as text for display; the number comes from LocalizedPrice, written
  // with a point.
  known.LocalizedPriceString = "1,99 €";
  known.IsoCurrencyCode = "EUR";
  known.LocalizedPrice = "1.99";
  sdk::StoreProductInfo unknown;
  unknown.Id = "com.elsewhere";
  const std::size_t count = catalog.AllProducts().size();
  // The second product is not in the catalogue and must be passed over, which the unchanged count
  // confirms.
  catalog.UpdateProducts({known, unknown});
  EXPECT_EQ(catalog.AllProducts().size(), count);
  const LumoStoreProduct& gold = *catalog.FindProduct("com.isletown.gold.pack1");
  EXPECT_EQ(gold.Title, "20 Gold");
  EXPECT_EQ(gold.Description, "");  // the platform gave none
  EXPECT_EQ(gold.FormattedPrice, "1,99 €");
  EXPECT_EQ(gold.CurrencyCode, "EUR");
  EXPECT_EQ(gold.DollarPrice, engine::Decimal::Parse("1.99"));
  // Availability and contents are not the platform's to report, so both keep their shipped values.
  EXPECT_TRUE(gold.Available);
  EXPECT_EQ(gold.Currencies.GetValue(CurrencyType::Gold), 20);
}

TEST_F(IAPCatalogTest, FindsTheCheapestMatchingAvailableProduct) {
  IAPCatalog catalog = MakeCatalog();
  // Matches shop products that give gold, so the search has several packs to choose from.
  const auto gold = [](const LumoStoreProduct& product) {
    return product.Category == StoreProductCategory::Shop && product.Currencies.ContainsPositive(CurrencyType::Gold);
  };
  EXPECT_EQ(catalog.FindProduct(gold, false)->Identifier, "com.isletown.gold.pack1");
  // The pointer leads to the catalogue's own product, so the change counts in the next search.
  catalog.FindProduct("com.isletown.gold.pack1")->Available = false;
  EXPECT_EQ(catalog.FindProduct(gold, false)->Identifier, "com.isletown.gold.pack2");
  // With unavailable products included, the first pack is the cheapest again.
  EXPECT_EQ(catalog.FindProduct(gold, true)->Identifier, "com.isletown.gold.pack1");
  // One less, as the first gold pack is the only product switched off.
  EXPECT_EQ(catalog.AvailableProducts().size(), catalog.AllProducts().size() - 1);
}

}  // namespace
}  // namespace isle
