// The layout files under ui/ that the screens and popups read with readers of their own (downloaded
// content may replace them): the layout numbers most popups share, the purchase buttons, the quests'
// frames and icons, the chase, the dialogs, the tutorials' overlay and the world map. The first byte
// picks the reader, the rest is the file. Each reads it or keeps its built-in values; every size,
// offset and number the layout numbers hand out is one in its range or the builder's own.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/vector.h"
#include "engine/core/resources.h"
#include "engine/core/testing/temp_folder.h"
#include "src/backend/world_map/world_map_style.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/gui/purchase_buttons/purchase_button_builders.h"
#include "src/popups/dialogs/views/dialog_views_builder.h"
#include "src/quests/city_situations/views/catching_crooks_templates.h"
#include "src/quests/views/quest_frame_styles.h"
#include "src/quests/views/quest_icon_view.h"
#include "src/tutorials/view/tutorial_view_style.h"

namespace {

// Out of every range, so that a value handed back is known to be the fallback.
constexpr engine::Vector2 kNoSize{-1, -1};
constexpr engine::Vector2 kNoOffset{-20000, -20000};
constexpr float kNoNumber = -1;

bool Within(float value, float low, float high) { return value >= low && value <= high; }
bool Same(engine::Vector2 a, engine::Vector2 b) { return a.x == b.x && a.y == b.y; }

void Ask(const isle::LayoutNumbers& layout, const std::string& section, const std::string& key) {
  const engine::Vector2 size = layout.Size(section, key, kNoSize);
  if (!Same(size, kNoSize) && !(size.x > 0 && size.x <= 10000 && size.y > 0 && size.y <= 10000)) std::abort();
  const engine::Vector2 offset = layout.Offset(section, key, kNoOffset);
  if (!Same(offset, kNoOffset) && !(Within(offset.x, -10000, 10000) && Within(offset.y, -10000, 10000))) {
    std::abort();
  }
  const float number = layout.Number(section, key, kNoNumber);
  if (number != kNoNumber && !Within(number, 0, 10000)) std::abort();
}

// Asks for the names the file gives, a few of each, and one it may not.
void ReadLayoutNumbers(std::string_view text) {
  const isle::LayoutNumbers layout = isle::LayoutNumbers::Parse("ui/fuzzed.json", text);
  Ask(layout, "window", "size");
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return;
  int sections = 0;
  for (auto section = root.begin(); section != root.end() && sections < 8; ++section, ++sections) {
    if (!section->is_object()) {
      Ask(layout, section.key(), "size");
      continue;
    }
    int keys = 0;
    for (auto key = section->begin(); key != section->end() && keys < 16; ++key, ++keys) {
      Ask(layout, section.key(), key.key());
    }
  }
}

// A data folder of its own for the readers of a fixed file.
struct Folder {
  engine::testing::TempFolder data;
  Folder() {
    std::filesystem::create_directories(data / "ui");
    engine::Resources::SetRoot(data.path());
  }
  void Write(std::string_view relative, std::string_view text) const {
    std::ofstream(data / std::string(relative), std::ios::binary | std::ios::trunc) << text;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folder* folder = new Folder();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 8) {
    case 0: ReadLayoutNumbers(text); break;
    case 1: (void)isle::PurchaseButtonLook::Parse(text); break;
    case 2: (void)isle::QuestFrameStyleTable::Parse(text); break;
    case 3: (void)isle::QuestIconTable::Parse(text); break;
    case 4:
      folder->Write(isle::CatchingCrooksStyle::AssetPath, text);
      (void)isle::CatchingCrooksStyle::Load();
      break;
    case 5:
      folder->Write(isle::DialogViewStyle::AssetPath, text);
      (void)isle::DialogViewStyle::Load();
      break;
    case 6:
      folder->Write(isle::TutorialViewStyle::AssetPath, text);
      (void)isle::TutorialViewStyle::Load();
      break;
    default:
      folder->Write(isle::WorldMapStyle::AssetPath, text);
      (void)isle::WorldMapStyle::Load();
      break;
  }
  return 0;
}
