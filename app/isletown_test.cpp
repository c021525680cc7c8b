// The built game, run offscreen and quit at a chosen frame: whatever it was doing then (starting,
// loading behind the splash screen, waiting for the model's services, opening the welcome scene), it
// must end cleanly, with the run's state released while the engine and the log still run.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/application.h"
#include "engine/core/testing/temp_folder.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace {

namespace fs = std::filesystem;

enum class SaveKind { Good, Damaged };

struct QuitCase {
  SaveKind save;
  int frames;
};

void PrintTo(const QuitCase& c, std::ostream* out) {
  *out << (c.save == SaveKind::Good ? "save" : "damaged save") << ", quit at frame " << c.frames;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A save, so the game goes past the language selection of a fresh install to the splash screen, the
// model-loading request and the welcome scene; and player prefs, so nothing logs before the loader
// holds its request. A damaged save makes the request log while it loads.
void SeedDataFolder(const fs::path& folder, SaveKind save) {
  fs::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder);
  isle::StorageController(isle::StorageClock()).Save();
  engine::Application::SetPersistentDataPath({});
  std::ofstream(folder / "prefs.json") << "{}";
  if (save == SaveKind::Damaged) {
    for (const auto& file : fs::directory_iterator(folder / isle::StorageController::StoragePath().filename())) {
      if (file.is_regular_file()) std::ofstream(file.path(), std::ios::trunc) << "garbage";
    }
  }
}

class QuitAtFrameTest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitAtFrameTest, ExitsCleanly) {
  const QuitCase c = GetParam();
  engine::testing::TempFolder data;
  SeedDataFolder(data / "game", c.save);
  const fs::path errors = data / "stderr.txt";
  const std::string command = Quoted(ISLETOWN_PATH) + " --headless --frames " + std::to_string(c.frames) +
                              " --size 320x180 --data-dir " + Quoted(data / "game") + " >/dev/null 2>" +
                              Quoted(errors);
  const int status = std::system(command.c_str());
  const std::string log = ReadText(errors);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << log;
  EXPECT_EQ(WEXITSTATUS(status), 0) << log;
  // The request's model is released while the hosts of its routines still exist, not after main.
  EXPECT_EQ(log.find("has already been destroyed"), std::string::npos) << log;
}

// The frames at which the run changes phase, and their neighbours: the start scene (1-2), the splash
// loader opening (3-38), the model-loading request at work, its save read at 41 and its wait for the
// server's time (39-162), the welcome scene loading and activating (163-199), the welcome scene (200).
INSTANTIATE_TEST_SUITE_P(
    Frames, QuitAtFrameTest,
    ::testing::Values(QuitCase{SaveKind::Good, 1}, QuitCase{SaveKind::Good, 2}, QuitCase{SaveKind::Good, 3},
                      QuitCase{SaveKind::Good, 4}, QuitCase{SaveKind::Good, 20}, QuitCase{SaveKind::Good, 38},
                      QuitCase{SaveKind::Good, 39}, QuitCase{SaveKind::Good, 40}, QuitCase{SaveKind::Good, 41},
                      QuitCase{SaveKind::Good, 42}, QuitCase{SaveKind::Good, 100}, QuitCase{SaveKind::Good, 161},
                      QuitCase{SaveKind::Good, 162}, QuitCase{SaveKind::Good, 163}, QuitCase{SaveKind::Good, 164},
                      QuitCase{SaveKind::Good, 199}, QuitCase{SaveKind::Good, 200}, QuitCase{SaveKind::Damaged, 42},
                      QuitCase{SaveKind::Damaged, 163}, QuitCase{SaveKind::Damaged, 200}),
    [](const ::testing::TestParamInfo<QuitCase>& info) {
      return std::string(info.param.save == SaveKind::Good ? "Save" : "DamagedSave") + "Frame" +
             std::to_string(info.param.frames);
    });

// The desktop's handler of isletown: links starts this build's game with the link as its argument.
TEST(LinkHandlerTest, TheDesktopEntryStartsThisBuildsGameWithTheLink) {
  engine::testing::TempFolder home;
  const fs::path game = fs::canonical(ISLETOWN_PATH);
  const fs::path build = game.parent_path().parent_path();
  const fs::path script = fs::path(ISLE_DATA_DIR).parent_path() / "scripts" / "register-link-handler";
  const std::string command = "HOME=" + Quoted(home.path()) + " XDG_DATA_HOME=" + Quoted(home / "share") + " " +
                              Quoted(script) + " " + Quoted(build) + " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string entry = ReadText(home / "share" / "applications" / "isletown.desktop");
  EXPECT_NE(entry.find("Exec=\"" + game.string() + "\" %u\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("MimeType=x-scheme-handler/isletown;\n"), std::string::npos) << entry;
  // A folder without the game is refused, and no entry points at it.
  const std::string refused = "HOME=" + Quoted(home.path()) + " XDG_DATA_HOME=" + Quoted(home / "other") + " " +
                              Quoted(script) + " " + Quoted(home.path()) + " 2>/dev/null";
  EXPECT_NE(std::system(refused.c_str()), 0);
  EXPECT_FALSE(fs::exists(home / "other" / "applications" / "isletown.desktop"));
}

}  // namespace
