/*
 * Runs a real GameServer over a temporary data folder and checks what it offers, once through the
 * game's own content client and once through a plain HTTP client. The tests write packages after
 * the server has started, which works because the folder is read at each request. The client's
 * settings are static, so the fixture sets them up and clears them around each test.
 */
#include "server/downloads/download_routes.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/citylife/requestable_assets/asset_manifest.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/citylife/requestable_assets/requestable_assets.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/citylife/requestable_assets/testing/package_fixtures.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the file's bytes, size and time
  // are settled before the next request looks at them.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The game's downloadable content client against the game's server on a loopback port.
class DownloadRoutesTest : public ::testing::Test {
 protected:
  DownloadRoutesTest() {
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.Tls = false;
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder / "isletown.sqlite3"));
    server->Start();
    engine::Application::SetPersistentDataPath(gameFolder.path());
    RequestableAssetsSettings::Configure({server->BaseUrl(), ""});
  }
  ~DownloadRoutesTest() override {
    // Cleared so that a later test in the same process does not inherit this server's address or
    // this game folder.
    RequestableAssetsSettings::Configure({});
    engine::Application::SetPersistentDataPath({});
  }

  // Members are destroyed in reverse order, so the server goes before the folder it reads.
  engine::testing::TempFolder serverFolder;
  engine::testing::TempFolder gameFolder;
  std::unique_ptr<GameServer> server;
  isle::testing::PictureRenderer pictures;
  engine::Loop loop;
  RoutineRunner runner{"DownloadRoutesTest"};
};

TEST_F(DownloadRoutesTest, TheGameDownloadsAndShowsAPackageTheServersFolderOffers) {
  Write(serverFolder / "downloads" / "Spring" / "en.zip", isle::testing::SamplePackage("Spring"));
  std::ofstream(serverFolder / "downloads" / "Spring" / "version") << "7";
  // The spaces make this no plain name, so the catalogue below must hold one package, not two.
  fs::create_directories(serverFolder / "downloads" / "not a key");

  const RequestableAssetManifest catalogue =
      RequestableAssetManifest::ParseFromJson(DownloadFolder(serverFolder / "downloads").Catalogue());
  ASSERT_EQ(catalogue.Assets().size(), 1u);
  EXPECT_EQ(catalogue.Assets()[0].Key(), "Spring");
  EXPECT_EQ(catalogue.Assets()[0].Version(), 7);
  ASSERT_NE(catalogue.Assets()[0].FindArchive("en"), nullptr);
  EXPECT_EQ(DownloadFolder(serverFolder / "downloads").Archive("..", "en"), std::nullopt);
  // This path would lead back to the real Spring/en.zip, so the refusal comes from the name check
  // and not from a missing file.
  EXPECT_EQ(DownloadFolder(serverFolder / "downloads").Archive("Spring", "../Spring/en"), std::nullopt);

  const engine::DateTime now(2024, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc);
  RequestableAssets assets(StorageDictionary(), nullptr, runner,
                           RequestableAssets::Options{[now] { return now; }, [] { return std::string("en"); }});
  std::shared_ptr<LoadedAsset> loaded;
  // The window runs from 30 April to 2 May around the fixed clock's 1 May, so the package is
  // wanted now.
  auto request = assets.RequestAsset("Spring", now.AddDays(-1), now.AddDays(1),
                                     [&](const std::shared_ptr<LoadedAsset>& asset) { loaded = asset; });
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (loaded == nullptr && std::chrono::steady_clock::now() < deadline) {
    // Each turn moves the game's loop on by 0.1 seconds, while the short sleep leaves real time
    // for the transfer. The deadline ends the wait if nothing arrives.
    loop.Step(0.1);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->HasImage("Background"));
  EXPECT_EQ(assets.Find("Spring")->DownloadedLanguages(), std::vector<std::string>{"en"});
}

// The catalogue names each archive's digest without reading every package at each request.
TEST_F(DownloadRoutesTest, AnArchiveIsHashedAgainOnlyWhenItsSizeOrModificationTimeChanges) {
  const fs::path archive = serverFolder / "downloads" / "Spring" / "en.zip";
  // Asks the running server, whose one DownloadFolder keeps its digests between requests; a fresh
  // DownloadFolder would have none and hash every time. Any failure gives an empty string.
  const auto digest = [this] {
    httplib::Client client("127.0.0.1", server->Port());
    const auto answer = client.Get("/requestableassets/raxo/v4/manifest.json");
    if (!answer) return std::string();
    const RequestableAssetManifest catalogue = RequestableAssetManifest::ParseFromJson(answer->body);
    const auto* found = catalogue.Assets().empty() ? nullptr : catalogue.Assets()[0].FindArchive("en");
    return found != nullptr ? found->Sha256 : std::string();
  };
  std::vector<std::uint8_t> bytes = isle::testing::SamplePackage("Spring");
  Write(archive, bytes);
  const std::string first = digest();
  ASSERT_FALSE(first.empty());

  // Other bytes of the same size under the same time are taken for the archive already hashed.
  const fs::file_time_type written = fs::last_write_time(archive);
  // Flipping every bit of the last byte surely changes the content and keeps the length.
  bytes.back() ^= 0xFF;
  Write(archive, bytes);
  // Writing moved the modification time; putting it back makes size and time match the stored
  // digest again.
  fs::last_write_time(archive, written);
  EXPECT_EQ(digest(), first);

  // A replaced archive is hashed again, whether its time or only its size tells.
  fs::last_write_time(archive, written + 2s);
  // The altered bytes were already on disk; only the time has moved since, and that alone brings
  // out their digest.
  const std::string second = digest();
  EXPECT_NE(second, first);
  bytes.push_back(0);
  Write(archive, bytes);
  // The same time as for the second digest, so the one added byte is all that tells the archives
  // apart.
  fs::last_write_time(archive, written + 2s);
  EXPECT_NE(digest(), second);
}

}  // namespace
}  // namespace isle::server
