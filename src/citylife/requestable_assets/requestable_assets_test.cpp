/*
 * Exercises downloadable content end to end, with a real HTTP server on loopback, a temporary data
 * folder and a loop stepped by hand. Tests offer packages, start the cache, hold requests for date
 * windows and check what the callbacks heard, where a null entry marks an unload. The calendar
 * moves just when a test assigns now, while loop time moves with the steps, so waits for a date
 * and waits in seconds can be driven apart. A second start serializes the state, destroys the
 * cache and builds another over the same folder.
 */
#include "src/citylife/requestable_assets/requestable_assets.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "src/citylife/requestable_assets/downloaded_asset_language.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/citylife/requestable_assets/requestable_assets_download_queue.h"
#include "src/citylife/requestable_assets/requestable_assets_manifest_handler.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/citylife/requestable_assets/testing/package_fixtures.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Writes the high half of each byte first, in lowercase: 0xAB becomes "ab", and the 32-byte digest
// becomes 64 characters.
std::string Sha256(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    static constexpr char kHex[] = "0123456789abcdef";
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

// A content host on loopback: a catalogue of packages, each served as given or spoiled on the way.
class ContentHost {
 public:
  // CutShort is a complete HTTP reply with half the bytes, so the size gives it away. WrongByte
  // keeps the size, which leaves the hash to catch it. DropConnection announces the full size and
  // then breaks off.
  enum class Spoil { None, CutShort, WrongByte, DropConnection };

  // The handlers run on the server's threads while the test steps its loop on its own, hence the
  // lock at the start of each.
  ContentHost() {
    server.Get(R"(/requestableassets/raxo/v4/manifest\.json)", [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex);
      ++catalogueRequests;
      if (catalogueDown) {
        response.status = 503;
        return;
      }
      response.set_content(Catalogue(), "application/json");
    });
    server.Get(R"(/requestableassets/raxo/v4/([A-Za-z0-9_-]+)/([a-z]+)\.zip)",
               [this](const httplib::Request& request, httplib::Response& response) {
                 std::lock_guard lock(mutex);
                 // Counted before the lookup, so a request answered with 404 counts too.
                 ++archiveRequests;
                 auto found = packages.find(request.matches[1].str() + "/" + request.matches[2].str());
                 if (found == packages.end()) {
                   response.status = 404;
                   return;
                 }
                 // Spoiling works on a copy. The stored bytes stay intact, and the catalogue's
                 // size and hash are computed from those, so a spoiled body disagrees with them.
                 std::string body = found->second.bytes;
                 switch (spoil) {
                   case Spoil::None: break;
                   case Spoil::CutShort: body.resize(body.size() / 2); break;
                   case Spoil::WrongByte: body[body.size() / 2] ^= 0x55; break;
                   case Spoil::DropConnection: {
                     const std::string half = body.substr(0, body.size() / 2);
                     // For a body of 1000 bytes the first call, at offset 0, sends 500; the next,
                     // at offset 500, returns false and ends the transfer short of the announced
                     // length.
                     response.set_content_provider(body.size(), "application/zip",
                                                   [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                                     if (offset > 0) return false;  // the transfer dies midway
                                                     sink.write(half.data(), half.size());
                                                     return true;
                                                   });
                     return;
                   }
                 }
                 response.set_content(body, "application/zip");
               });
    // Binding comes before the thread starts, so the port is known by the time Url is used; the
    // constructor then waits until the server is running.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }
  // Stopping makes the listening call return, which lets the join finish. The thread has to be
  // joined before its member is destroyed, or the program would terminate.
  ~ContentHost() {
    server.stop();
    thread.join();
  }

  // Offering the same key and language again replaces the package, which is how a test publishes a
  // new version.
  void Offer(const std::string& key, const std::string& iso, int version, const std::vector<std::uint8_t>& archive) {
    std::lock_guard lock(mutex);
    packages[key + "/" + iso] = {version, std::string(archive.begin(), archive.end())};
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

  // Takes no lock itself: the catalogue handler calls it with the mutex already held, and locking
  // that mutex twice on one thread is not allowed.
  std::string Catalogue() const {
    nlohmann::json assets = nlohmann::json::array();
    std::map<std::string, nlohmann::json> byKey;
    for (const auto& [path, package] : packages) {
      // "Spring/en" yields key "Spring" and archive "en". Languages of one key share an entry,
      // whose version is that of the last path in map order.
      const std::string key = path.substr(0, path.find('/'));
      nlohmann::json& entry = byKey[key];
      entry["_key"] = key;
      entry["_version"] = package.version;
      entry["_archives"][path.substr(path.find('/') + 1)] = {{"_size", package.bytes.size()}, {"_sha256", Sha256(package.bytes)}};
    }
    for (auto& [key, entry] : byKey) assets.push_back(entry);
    return nlohmann::json{{"_cdnVersion", 4}, {"_assets", assets}}.dump();
  }

  struct Package {
    int version;
    std::string bytes;
  };
  std::mutex mutex;
  std::map<std::string, Package> packages;
  Spoil spoil = Spoil::None;
  bool catalogueDown = false;
  // Includes the pulls refused with 503, so a test can see that a failing attempt took place.
  int catalogueRequests = 0;
  int archiveRequests = 0;
  httplib::Server server;
  int port = 0;
  std::thread thread;
};

class RequestableAssetsTest : public ::testing::Test {
 protected:
  // The folder and the host address must be set before Start, since a new cache reads its saved
  // files and begins its first pull from them.
  RequestableAssetsTest() {
    engine::Application::SetPersistentDataPath(data.path());
    RequestableAssetsSettings::Configure({host.Url(), ""});
  }
  ~RequestableAssetsTest() override {
    // The cache goes first, while the folder and host settings it works with are still in place.
    assets.reset();
    RequestableAssetsSettings::Configure({});
    engine::Application::SetPersistentDataPath({});
  }

  // Acts as a restart of the game: the state of a live cache is carried over through saved, and
  // with no live cache saved is used as it stands. The clock and language are read through the
  // fixture on each call, so assigning now or language takes effect at once.
  void Start() {
    if (assets) saved = assets->Serialize();
    // make_unique would otherwise build the new cache while the old one still existed over the
    // same folder.
    assets.reset();
    assets = std::make_unique<RequestableAssets>(saved, nullptr, runner,
                                                 RequestableAssets::Options{[this] { return now; }, [this] { return language; }});
  }
  // Steps the loop (a tenth of a second a frame) until the condition holds or the wall-clock limit passes.
  bool StepUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 10s) {
    // The limit is in real time because the server answers in real time; the short sleep below
    // gives its threads room to work.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.1);
      std::this_thread::sleep_for(1ms);
    }
    // Asked once more after the loop, so the condition may be evaluated repeatedly and should have
    // no side effects.
    return condition();
  }
  // Advances loop time alone, without sleeping and without moving now: 3 seconds are six steps of
  // 0.5.
  void StepSeconds(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.5) loop.Step(0.5);
  }
  // The callback keeps the raw pointer, so the vector has to outlive the request. With no vector
  // the news is dropped.
  std::unique_ptr<AssetRequest> Request(const std::string& key, engine::DateTime from, engine::DateTime to,
                                        std::vector<std::shared_ptr<LoadedAsset>>* heard = nullptr) {
    return assets->RequestAsset(key, from, to, [heard](const std::shared_ptr<LoadedAsset>& asset) {
      if (heard) heard->push_back(asset);
    });
  }
  bool OnDisk(const std::string& key, const std::string& iso) const {
    return fs::exists(DownloadedAssetLanguage::GetAssetPath(key, iso));
  }
  std::vector<std::string> KeyFolder(const std::string& key) const {
    // A missing folder and an empty one both give an empty list.
    std::vector<std::string> names;
    const fs::path folder = RequestableAssetsSettings::StorageFolder() / key;
    if (fs::exists(folder))
      for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }

  // Declared first and therefore destroyed last, after the host and the cache that use the folder.
  engine::testing::TempFolder data;
  ContentHost host;
  testing::PictureRenderer pictures;
  engine::Loop loop;
  RoutineRunner runner{"RequestableAssetsTest"};
  engine::DateTime now{2024, 5, 1, 8, 0, 0, engine::DateTimeKind::Utc};
  std::string language = "en";
  StorageDictionary saved;
  std::unique_ptr<RequestableAssets> assets;
};

engine::DateTime May(int day) { return engine::DateTime(2024, 5, day, 0, 0, 0, engine::DateTimeKind::Utc); }

TEST_F(RequestableAssetsTest, AWindowDownloadsEarlyLoadsWhenItOpensAndAnOfflineStartLoadsFromTheCache) {
  host.Offer("Spring", "en", 3, testing::SamplePackage("Spring"));
  now = engine::DateTime(2024, 4, 27, 12, 0, 0, engine::DateTimeKind::Utc);
  Start();
  std::vector<std::shared_ptr<LoadedAsset>> heard;
  std::unique_ptr<AssetRequest> first = Request("Spring", May(1), May(5), &heard);
  std::unique_ptr<AssetRequest> second = Request("Spring", May(3), May(10));
  ASSERT_TRUE(StepUntil([&] { return assets->ManifestHandler().HasPulledManifest(); }));
  // The earlier of the two windows opens on 1 May, and the download date is three days before it:
  // 28 April at midnight.
  EXPECT_EQ(assets->Find("Spring")->DownloadFromDate(), engine::DateTime(2024, 4, 28, 0, 0, 0, engine::DateTimeKind::Utc));
  // The clock stays at 27 April however long the loop runs, so a download here would mean the date
  // was ignored.
  StepSeconds(3);
  EXPECT_EQ(host.archiveRequests, 0) << "nothing is fetched before the download date";

  now = engine::DateTime(2024, 4, 28, 1, 0, 0, engine::DateTimeKind::Utc);
  ASSERT_TRUE(StepUntil([&] { return assets->Find("Spring")->HasDownloadedAsset("en"); }));
  EXPECT_TRUE(heard.empty()) << "the content waits for its window";
  now = May(1).AddMinutes(1);
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  ASSERT_NE(heard.back(), nullptr);
  EXPECT_TRUE(heard.back()->HasImage("Background"));
  EXPECT_EQ(heard.back()->TryGetText("Title").text.ToString(), Localization::Literal("Spring").ToString());

  // A request made while the content is loaded hears it at once.
  std::vector<std::shared_ptr<LoadedAsset>> late;
  std::unique_ptr<AssetRequest> third = Request("Spring", May(2), May(4), &late);
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0], heard.back());
  third.reset();

  // The next start has no host, yet the copy on disk serves the windows asked for again.
  first.reset();
  second.reset();
  // With no host the catalogue is never pulled in this start, so whatever is heard must come from
  // disk.
  RequestableAssetsSettings::Configure({});
  now = engine::DateTime(2024, 4, 30, 0, 0, 0, engine::DateTimeKind::Utc);
  Start();
  heard.clear();
  first = Request("Spring", May(1), May(5), &heard);
  second = Request("Spring", May(3), May(10));
  now = May(1).AddMinutes(1);
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_NE(heard[0], nullptr);
  EXPECT_TRUE(heard[0]->HasImage("Background"));

  // Releasing the later window does not move the unload already waiting for 10 May.
  second.reset();
  EXPECT_EQ(assets->Find("Spring")->AvailableToDate(), May(5));
  // The available-to date has gone back to 5 May, yet the unload keeps its earlier moment: on 6
  // May the content is still loaded, and a minute into 10 May the null arrives.
  now = May(6);
  StepSeconds(2);
  EXPECT_TRUE(first->HasLoadedAsset());
  now = May(10).AddMinutes(1);
  ASSERT_TRUE(StepUntil([&] { return heard.back() == nullptr; }));
  // The vector still owns the object, so it can be asked after the unload; it merely reports
  // itself invalid.
  EXPECT_FALSE(heard[0]->IsValid());
  // One fetch served both starts.
  EXPECT_EQ(host.archiveRequests, 1);
}

TEST_F(RequestableAssetsTest, AStoppedCutShortOrAlteredDownloadLeavesNoCopyAndIsFetchedAgainLater) {
  for (ContentHost::Spoil spoil : {ContentHost::Spoil::DropConnection, ContentHost::Spoil::CutShort, ContentHost::Spoil::WrongByte}) {
    SCOPED_TRACE(static_cast<int>(spoil));
    host.Offer("Summer", "en", 1, testing::SamplePackage("Summer"));
    host.spoil = spoil;
    host.archiveRequests = 0;
    // Both the saved state and the live cache are cleared, or Start would serialize the previous
    // round's state back into saved.
    saved = StorageDictionary();
    assets.reset();
    Start();
    std::vector<std::shared_ptr<LoadedAsset>> heard;
    std::unique_ptr<AssetRequest> request = Request("Summer", now.AddDays(-1), now.AddDays(5), &heard);
    // Both halves are needed: no download is active before the first one begins either, and the
    // count rises while the transfer is still under way.
    ASSERT_TRUE(StepUntil([&] {
      return host.archiveRequests == 1 && assets->DownloadQueue().ActiveDownloadRequest() == nullptr;
    }));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(assets->Find("Summer")->HasDownloadedAsset("en"));
    EXPECT_TRUE(KeyFolder("Summer").empty());
    // The delay starts at 5 seconds and one failure doubles it to 10.
    EXPECT_EQ(assets->DownloadQueue().CurrentDelay(), 10.f);

    // The next start asks again, and a good transfer is used.
    host.spoil = ContentHost::Spoil::None;
    request.reset();
    Start();
    request = Request("Summer", now.AddDays(-1), now.AddDays(5), &heard);
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    ASSERT_NE(heard.back(), nullptr);
    EXPECT_TRUE(heard.back()->HasImage("Background"));
    // The single name also shows that no partial folder was left beside the finished copy.
    EXPECT_EQ(KeyFolder("Summer"), std::vector<std::string>{"en"});
    request.reset();
    assets.reset();
    // Removes the good copy so that the next kind of spoiling starts with nothing on disk.
    fs::remove_all(RequestableAssetsSettings::StorageFolder());
  }
}

TEST_F(RequestableAssetsTest, ACopySpoiledOnDiskIsDroppedAndDownloadedAgain) {
  host.Offer("Autumn", "en", 2, testing::SamplePackage("Autumn"));
  Start();
  std::vector<std::shared_ptr<LoadedAsset>> heard;
  std::unique_ptr<AssetRequest> request = Request("Autumn", now.AddDays(-1), now.AddDays(5), &heard);
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  request.reset();
  {
    // Opening for both reading and writing keeps the file's contents, so one byte at offset 60 is
    // overwritten and the rest stays. The enclosing block closes the file, and so flushes it,
    // before the next start reads it.
    std::fstream file(DownloadedAssetLanguage::GetAssetPath("Autumn", "en") / "background.png",
                      std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(60);
    file.put('\x01');
  }
  Start();
  heard.clear();
  request = Request("Autumn", now.AddDays(-1), now.AddDays(5), &heard);
  EXPECT_TRUE(heard.empty()) << "the spoiled copy is not shown";
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  ASSERT_NE(heard.back(), nullptr);
  EXPECT_TRUE(heard.back()->HasImage("Background"));
  // The first fetch and the one that replaced the spoiled copy.
  EXPECT_EQ(host.archiveRequests, 2);
}

TEST_F(RequestableAssetsTest, ANewVersionReplacesTheLoadedCopyAndTheCatalogueIsRetriedAMinuteAfterAFailure) {
  host.Offer("Winter", "en", 1, testing::SamplePackage("Old"));
  Start();
  std::vector<std::shared_ptr<LoadedAsset>> heard;
  std::unique_ptr<AssetRequest> request = Request("Winter", now.AddDays(-1), now.AddDays(5), &heard);
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  request.reset();

  host.Offer("Winter", "en", 2, testing::SamplePackage("New"));
  host.catalogueDown = true;
  Start();
  heard.clear();
  request = Request("Winter", now.AddDays(-1), now.AddDays(5), &heard);
  // Checked without stepping the loop: the old copy on disk is delivered during the request
  // itself, although the catalogue is down.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]->TryGetText("Title").text.ToString(), Localization::Literal("Old").ToString());
  const int pulls = host.catalogueRequests;
  ASSERT_TRUE(StepUntil([&] { return host.catalogueRequests == pulls + 1; }));
  // Gives the 503 reply time to be handled. The retry is due a minute later by now, which stands
  // still, so these steps cannot set it off.
  StepSeconds(2);
  EXPECT_FALSE(assets->ManifestHandler().HasPulledManifest());
  host.catalogueDown = false;
  // A failure at 08:00 set the retry for 08:01. The wait lasts only while the clock is earlier
  // than that, so reaching the exact minute is enough.
  now = now.AddMinutes(1);
  // The three entries are the old copy, the null of its unload and the new copy.
  ASSERT_TRUE(StepUntil([&] { return heard.size() >= 3; }));
  EXPECT_EQ(heard[1], nullptr) << "the outdated copy is unloaded first";
  EXPECT_FALSE(heard[0]->IsValid());
  ASSERT_NE(heard[2], nullptr);
  EXPECT_EQ(heard[2]->TryGetText("Title").text.ToString(), Localization::Literal("New").ToString());
}

TEST_F(RequestableAssetsTest, AStartDropsExpiredAssetsOtherLayoutsAndFoldersNobodyRecorded) {
  host.Offer("Gone", "en", 1, testing::SamplePackage());
  host.Offer("Kept", "en", 1, testing::SamplePackage());
  Start();
  std::vector<std::shared_ptr<LoadedAsset>> gone, kept;
  auto a = Request("Gone", now.AddDays(-1), now.AddDays(1), &gone);
  auto b = Request("Kept", now.AddDays(-1), now.AddDays(30), &kept);
  ASSERT_TRUE(StepUntil([&] { return !gone.empty() && !kept.empty(); }));
  a.reset();
  b.reset();
  // Two kinds of leftovers: a folder whose key has no record, and a partial folder under a key
  // that is recorded.
  fs::create_directories(RequestableAssetsSettings::StorageFolder() / "Stray" / "en");
  fs::create_directories(RequestableAssetsSettings::StorageFolder() / "Kept" / ".en.partial");
  // From 1 May the clock goes to 3 May, past the end of "Gone" on 2 May and well before that of
  // "Kept" on 31 May.
  now = now.AddDays(2);
  Start();
  EXPECT_EQ(assets->Find("Gone"), nullptr);
  ASSERT_NE(assets->Find("Kept"), nullptr);
  EXPECT_FALSE(fs::exists(RequestableAssetsSettings::StorageFolder() / "Gone"));
  EXPECT_FALSE(fs::exists(RequestableAssetsSettings::StorageFolder() / "Stray"));
  EXPECT_EQ(KeyFolder("Kept"), std::vector<std::string>{"en"});

  saved = assets->Serialize();
  // The default of 0 differs from the expected 4, so a missing key fails the check too.
  EXPECT_EQ(saved.Get<std::int32_t>(RequestableAssets::CDNVersionKey, 0), 4);
  saved.Set(RequestableAssets::CDNVersionKey, 3);
  // Must come before Start, which would otherwise serialize the live cache over the edited
  // version.
  assets.reset();
  Start();
  EXPECT_TRUE(assets->Assets().empty());
  EXPECT_FALSE(fs::exists(RequestableAssetsSettings::StorageFolder() / "Kept"));
}

TEST_F(RequestableAssetsTest, ARequestHeldPastTheCacheLetsGoWithoutReachingIt) {
  Start();
  std::unique_ptr<AssetRequest> early = Request("Spring", now.AddDays(1), now.AddDays(3));
  std::unique_ptr<AssetRequest> late = Request("Spring", now.AddDays(2), now.AddDays(4));
  // Both requests outlive the cache here, so everything after this line runs against one that no
  // longer exists.
  assets.reset();
  // Letting the earlier window go moves the download date, which a live cache would reschedule.
  early.reset();
  EXPECT_FALSE(late->HasLoadedAsset());
  late.reset();
}

TEST_F(RequestableAssetsTest, APackageNameThatIsAPathIsNeverFetched) {
  Start();
  std::vector<std::shared_ptr<LoadedAsset>> heard;
  auto request = Request("../../escape", now.AddDays(-1), now.AddDays(1), &heard);
  // No download starts before the catalogue is in, so counting requests any earlier would prove
  // nothing.
  ASSERT_TRUE(StepUntil([&] { return assets->ManifestHandler().HasPulledManifest(); }));
  StepSeconds(2);
  EXPECT_EQ(host.archiveRequests, 0);
  EXPECT_TRUE(heard.empty());
  // The packages live in "DownloadedAssets" inside the data folder, so two steps up from there end
  // in the data folder's parent, where "escape" would have appeared.
  EXPECT_FALSE(fs::exists(data.path().parent_path() / "escape"));
}

}  // namespace
}  // namespace isle
