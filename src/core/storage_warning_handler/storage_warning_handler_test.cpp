/*
 * Runs the handler against a real StorageController whose file layer is a fake, so a failed write
 * travels the whole way from error code to warning to queued popup. The popups are recorded rather
 * than shown, and the tests read them back.
 */
#include "src/core/storage_warning_handler/storage_warning_handler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>

#include "src/foundations/testing/fake_text_localizer.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/storage/storage_files/storage_files.h"

namespace isle {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = "/data/Storage";

// A device without files whose writes fail with the error set, when one is set.
class FailingWrites final : public IStorageFiles {
 public:
  // An errno value that the next writes return; 0 lets them succeed.
  int failure = 0;

  std::error_code CreateDirectories(const fs::path&) override { return {}; }
  engine::ListFilesResult ListFiles(const fs::path&, std::string_view) override { return {}; }
  engine::ReadBytesResult ReadBytes(const fs::path&, std::size_t) override {
    // Reads find no file, so the controller has no earlier save to load.
    return {{}, std::make_error_code(std::errc::no_such_file_or_directory)};
  }
  std::error_code WriteAtomically(const fs::path&, const fs::path&, std::span<const std::uint8_t>) override {
    return failure != 0 ? std::error_code(failure, std::generic_category()) : std::error_code();
  }
  std::error_code MoveDurably(const fs::path&, const fs::path&) override { return {}; }
  std::error_code Delete(const fs::path&) override { return {}; }
};

// Member order matters: the controller is built on files, and failure refers into it, so files
// must come first.
struct Fixture {
  FailingWrites files;
  StorageController controller{kFolder, {}, files};
  testing::RecordingPopupManager popups;
  int& failure = files.failure;

  const GenericPopupRequest& Popup(size_t index) const {
    // Takes the first popup of the sequence at index. A missing entry or a popup of another type
    // throws, which fails the test instead of reading a wrong object.
    return dynamic_cast<const GenericPopupRequest&>(*popups.QueuedSequences().at(index).at(0));
  }
};

// A successful save queues nothing; of the two failed saves after it, only the first queues a
// popup.
TEST(StorageWarningHandlerTest, AFailedSaveShowsOneWarningPerGame) {
  Fixture f;
  StorageWarningHandler handler(f.popups, f.controller);
  f.controller.Save();
  EXPECT_TRUE(f.popups.QueuedSequences().empty());

  f.failure = EIO;
  f.controller.Save();
  f.controller.Save();
  ASSERT_EQ(f.popups.QueuedSequences().size(), 1u);
  ASSERT_EQ(f.popups.QueuedSequences()[0].size(), 1u);

  const GenericPopupRequest& popup = f.Popup(0);
  testing::FakeTextLocalizer localizer;
  // The template shows that the address really fills the placeholder, which comparing keys alone
  // would not.
  localizer.texts["storage.cannot_save_warning"] = "Write to {0}";
  EXPECT_EQ(popup.AnalyticsScreenName(), "storage_warning");
  EXPECT_EQ(popup.Context(), GameContext::Default);
  EXPECT_EQ(popup.WindowStyle(), PopupWindowStyleType::Square_Red);
  EXPECT_EQ(popup.Title(), Localization::Key("disk_warning_title"));
  EXPECT_EQ(popup.Body().Resolve(localizer), "Write to " + LumoGameConstants::PlatformSpecificSupportEmailAddress());
  EXPECT_FALSE(popup.Subtitle().has_value());
  EXPECT_EQ(popup.BodyTextStyle(), TextStyleType::Default_Black);
  ASSERT_TRUE(popup.LeftButton().has_value());
  EXPECT_EQ(popup.LeftButton()->Text, Localization::Key("ok"));
  EXPECT_FALSE(popup.LeftButton()->Action);
  EXPECT_EQ(popup.LeftButton()->Style, ButtonStyleType::RectangleLarge_Green);
  handler.Release();
}

// The warning lives in the controller and the shown flag in the handler, so a new handler judges
// by the latest save alone.
TEST(StorageWarningHandlerTest, TheWarningOfTheLastSaveDecidesForTheNextGame) {
  Fixture f;
  f.failure = ENOSPC;
  f.controller.Save();
  {
    // A game built while saving fails warns at once, with the disk-full texts.
    StorageWarningHandler handler(f.popups, f.controller);
    ASSERT_EQ(f.popups.QueuedSequences().size(), 1u);
    EXPECT_EQ(f.Popup(0).Title(), Localization::Key("disk_full_title"));
    EXPECT_EQ(f.Popup(0).Body(), Localization::Key("storage.disk_full_warning"));
    handler.Release();
  }
  f.failure = 0;
  f.controller.Save();
  StorageWarningHandler next(f.popups, f.controller);
  // Still the one popup of the first handler: the successful save cleared the warning before this
  // handler was built.
  EXPECT_EQ(f.popups.QueuedSequences().size(), 1u);
}

// The destructor runs after an explicit Release here, so this also covers releasing twice.
TEST(StorageWarningHandlerTest, AReleasedHandlerNoLongerListens) {
  Fixture f;
  auto handler = std::make_unique<StorageWarningHandler>(f.popups, f.controller);
  handler->Release();
  handler.reset();
  f.failure = EACCES;
  f.controller.Save();
  EXPECT_TRUE(f.popups.QueuedSequences().empty());
  // The controller still records the failure, so the empty queue comes from the handler having
  // unsubscribed and not from a save that succeeded.
  EXPECT_EQ(f.controller.StorageWarning(), StorageWarning::CreateDirectoryUnauthorizedException);
}

}  // namespace
}  // namespace isle
