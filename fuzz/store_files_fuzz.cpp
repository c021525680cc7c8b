// The local store's files: its catalogue and settings in the data folder, and its file of
// unconfirmed transactions (purchasing_pending.json) in the player's data folder, which whatever
// ends a run half way may leave damaged. The first byte picks the file; the store reads them all.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/purchasing/purchasing_sdk.h"

namespace {

struct Folders {
  engine::testing::TempFolder data;
  engine::testing::TempFolder player;
  Folders() {
    std::filesystem::create_directories(data / "IAP");
    engine::Resources::SetRoot(data.path());
    engine::Application::SetPersistentDataPath(player.path());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folders* folders = new Folders();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::filesystem::path files[] = {folders->data / std::string(sdk::LocalPurchasingSdk::CatalogFile),
                                         folders->data / std::string(sdk::LocalPurchasingSdk::SettingsFile),
                                         folders->player / "purchasing_pending.json"};
  for (const std::filesystem::path& file : files) std::filesystem::remove(file);
  std::ofstream(files[data[0] % 3], std::ios::binary | std::ios::trunc) << text;
  auto store = std::make_shared<sdk::LocalPurchasingSdk>();
  (void)store;
  return 0;
}
