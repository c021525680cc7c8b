/*
 * Runs the full life of a downloaded package on a temporary data folder: unpack an archive,
 * serialize and restore its record, load it, spoil it and delete it. The fixture points the
 * application's data path at that folder, so the code under test resolves its real storage paths
 * inside it. Archives are built in memory by the shared helpers, and Files() lists what is on
 * disk, so a leftover partial folder shows up as an extra entry. A refused unpack has to give an
 * error text, and a refused load has to give null.
 */
#include "src/citylife/requestable_assets/downloaded_asset_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include "engine/core/application.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/citylife/requestable_assets/requestable_assets_settings.h"
#include "src/citylife/requestable_assets/testing/package_fixtures.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

namespace fs = std::filesystem;
using testing::Archive;
using testing::PictureBytes;
using testing::Text;

class DownloadedAssetLanguageTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the folder exists by the time its path is handed
  // over. The destructor body resets the path while the folder object is still alive.
  DownloadedAssetLanguageTest() { engine::Application::SetPersistentDataPath(data.path()); }
  ~DownloadedAssetLanguageTest() override { engine::Application::SetPersistentDataPath({}); }

  // Every entry below the storage folder, so a test sees what an unpack left behind.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    const fs::path root = RequestableAssetsSettings::StorageFolder();
    // An unpack that failed early may not have created the storage folder, and the directory
    // iterator would throw on a missing one.
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) files.push_back(fs::relative(entry.path(), root).string());
    std::sort(files.begin(), files.end());
    return files;
  }

  engine::testing::TempFolder data;
  testing::PictureRenderer pictures;
};

TEST_F(DownloadedAssetLanguageTest, AnUnpackedPackageLoadsItsTextsAndPicturesAndSurvivesItsRecord) {
  auto extracted = DownloadedAssetLanguage::TryExtractZip(testing::SamplePackage("Spring is here"), "Spring", "en", 3);
  ASSERT_TRUE(extracted) << extracted.Error;
  // The exact list also proves that "Spring/.en.partial" is gone after a successful unpack.
  EXPECT_EQ(Files(), (std::vector<std::string>{"Spring", "Spring/en", "Spring/en/background.png", "Spring/en/manifest.json"}));

  // Loads through a restored record, so the hashes have to survive Serialize as well as the names
  // and the version.
  const DownloadedAssetLanguage restored(extracted.Language->Serialize());
  EXPECT_EQ(restored.Key(), "Spring");
  EXPECT_EQ(restored.LanguageISOCode(), "en");
  EXPECT_EQ(restored.Version(), 3);
  std::shared_ptr<LoadedAsset> loaded = restored.Load();
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->HasImage("Background"));
  EXPECT_EQ(loaded->TryGetText("Title").text.ToString(), Localization::Literal("Spring is here").ToString());
  const LoadedText missing = loaded->TryGetText("Nothing");
  EXPECT_EQ(missing.error, "Missing text with key 'Nothing'");
  EXPECT_EQ(static_cast<int>(missing.style), -1);
  EXPECT_EQ(loaded->TryGetImage("Nothing").error, "Missing image with key 'Nothing'");
  loaded->Dispose();
  EXPECT_FALSE(loaded->IsValid());
  // "Background" was found before Dispose, so the refusal now comes from the disposal and not from
  // the key.
  EXPECT_FALSE(loaded->HasImage("Background"));

  // A dictionary without the record's entries is accepted, and the version reads as -1.
  const DownloadedAssetLanguage old(StorageDictionary{});
  EXPECT_EQ(old.Version(), -1);
}

TEST_F(DownloadedAssetLanguageTest, ABrokenOrUnsafeArchiveLeavesNothingOnDisk) {
  const std::vector<std::uint8_t> manifest =
      Text(R"({"Texts": {}, "Images": {"Background": {"ImagePath": "background.png"}}})");
  struct Case {
    const char* name;
    std::vector<std::uint8_t> archive;
    const char* key;
  } cases[] = {
      {"not an archive", Text("PK but not really"), "Spring"},
      {"no manifest", Archive({{"background.png", PictureBytes()}}), "Spring"},
      {"an invalid manifest", Archive({{"manifest.json", Text(R"({"Texts": {}})")}}), "Spring"},
      {"a missing picture", Archive({{"manifest.json", manifest}}), "Spring"},
      {"a picture outside the folder",
       Archive({{"manifest.json", Text(R"({"Texts": {}, "Images": {"a": {"ImagePath": "../../evil.png"}}})")},
                {"x.png", PictureBytes()}}),
       "Spring"},
      {"a picture named like the manifest",
       Archive({{"manifest.json", Text(R"({"Texts": {}, "Images": {"a": {"ImagePath": "manifest.json"}}})")}}), "Spring"},
      {"a key that is a path", Archive({{"manifest.json", manifest}, {"background.png", PictureBytes()}}), "../Spring"},
  };
  // Not const, because each archive is moved into the call.
  for (Case& c : cases) {
    auto extracted = DownloadedAssetLanguage::TryExtractZip(std::move(c.archive), c.key, "en", 1);
    EXPECT_FALSE(extracted) << c.name;
    EXPECT_FALSE(extracted.Error.empty()) << c.name;
    // Delete removes "Spring/en" and "Spring/.en.partial" but not their parent, so "Spring" itself
    // may remain. The cases share one storage folder, so that entry can come from an earlier case.
    for (const std::string& file : Files()) EXPECT_EQ(file, "Spring") << c.name;  // at most the empty key folder
  }
  EXPECT_FALSE(fs::exists(data.path().parent_path() / "evil.png"));
}

TEST_F(DownloadedAssetLanguageTest, AChangedOrMissingFileOnDiskRefusesTheCopy) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"one byte of the picture", [](const fs::path& folder) {
         // Opening for both input and output keeps the content; output alone would truncate the
         // file. The case relies on byte 40 not being 0x7f already, since the file would otherwise
         // stay unchanged.
         std::fstream file(folder / "background.png", std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(40);
         file.put('\x7f');
       }},
      {"the picture cut short", [](const fs::path& folder) { fs::resize_file(folder / "background.png", 100); }},
      {"the picture gone", [](const fs::path& folder) { fs::remove(folder / "background.png"); }},
      {"the manifest edited", [](const fs::path& folder) {
         // JSON permits trailing white space, so the manifest still says the same thing and only
         // its hash gives the edit away.
         std::ofstream(folder / "manifest.json", std::ios::app) << " ";
       }},
  };
  for (const Case& c : cases) {
    // Unpacked afresh for each case, so the damage done by one does not carry over to the next.
    auto extracted = DownloadedAssetLanguage::TryExtractZip(testing::SamplePackage(), "Spring", "en", 1);
    ASSERT_TRUE(extracted) << extracted.Error;
    c.spoil(DownloadedAssetLanguage::GetAssetPath("Spring", "en"));
    EXPECT_EQ(extracted.Language->Load(), nullptr) << c.name;
    extracted.Language->Delete();
    EXPECT_FALSE(fs::exists(DownloadedAssetLanguage::GetAssetPath("Spring", "en"))) << c.name;
  }
}

TEST_F(DownloadedAssetLanguageTest, AManifestWithoutPicturesLoadsTextsOnly) {
  auto extracted = DownloadedAssetLanguage::TryExtractZip(
      Archive({{"manifest.json", Text(R"({"Texts": {"Title": {"Text": "Hi {0}"}}, "Images": {}})")}}), "Texts", "de", 2);
  ASSERT_TRUE(extracted) << extracted.Error;
  std::shared_ptr<LoadedAsset> loaded = extracted.Language->Load();
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->TryGetText("Title", 1));
  // "Hi {0}" has one placeholder, so asking for 1 succeeds and asking for 2 fails although the key
  // exists.
  EXPECT_FALSE(loaded->TryGetText("Title", 2));
  EXPECT_FALSE(loaded->TryGetSpriteSheet("Title"));
}

}  // namespace
}  // namespace isle
