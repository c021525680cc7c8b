// The asset collections and interface layouts of the data folder (downloadable content brings some
// of them from a server): the collections under asset_collections/ and ui/, the styles of the
// screens and popups, and the fonts file. The first byte picks what reads the rest; each reads it,
// logs what it refuses and keeps its built-in values, never more.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/ui/font_face.h"
#include "src/citylife/asset_collections/audio_asset_collections.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/font_asset_collection.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/cinematic/cinematic_style.h"
#include "src/citylife/road_agents/road_agent_path_assets.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/core/scene_loading/scenes/loading_screen_style.h"
#include "src/economy/currencies/popup/reward_popups_style.h"
#include "src/grid/view/overlays/surface_type_colors.h"
#include "src/gui/buttons/button_style_asset_collection.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_templates.h"
#include "src/gui/hud/hud_style.h"
#include "src/gui/progress_bars/progress_bar_style_asset_collection.h"
#include "src/gui/text/text_style_asset_collection.h"
#include "src/popups/building_popup/building_popup_style.h"
#include "src/popups/buy_expansion_popup/land_popups_style.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/shop_popup/shop_popup_layout.h"
#include "src/services/language_select/language_select_style.h"

namespace {

// Relative to the data folder. Every reader in ReadCollection gets this one name, so a single
// write serves them all.
constexpr std::string_view kFile = "fuzzed.json";

// A data folder of its own: the fuzzed file under every name a fixed-path reader reads.
struct Folder {
  engine::testing::TempFolder data;
  Folder() {
    // Needed before the first layout is written, as opening an output stream does not create
    // missing folders.
    std::filesystem::create_directories(data / "ui");
    // Set once for the process; the readers then find their relative paths inside this folder.
    engine::Resources::SetRoot(data.path());
  }
  void Write(std::string_view relative, std::string_view text) {
    // Binary mode keeps the fuzzed bytes as they are, and truncation leaves no tail of a longer
    // earlier input. The temporary stream closes at the end of the statement, so the text is on
    // disk before a reader opens the file.
    std::ofstream(data / std::string(relative), std::ios::binary | std::ios::trunc) << text;
  }
};

// Readers of a path of our choice.
void ReadCollection(int kind) {
  // Results are discarded throughout, since only a crash or an escaping exception counts as a
  // failure here.
  switch (kind) {
    case 0: (void)isle::AudioAssetCollection::Load(kFile); break;
    case 1: (void)isle::MusicAssetCollection::Load(kFile); break;
    case 2: (void)isle::CurrencySpriteAssetCollection::Load(kFile); break;
    // Both paths name the same file, so one input has to serve as both.
    case 3: (void)isle::FontAssetCollection::Load(kFile, kFile); break;
    case 4: (void)isle::MaterialAssetCollection::Load(kFile); break;
    case 5: (void)isle::ParticlesAssetCollection::Load(kFile); break;
    case 6: (void)isle::RoadPathAssetCollection::Load(kFile); break;
    case 7: (void)isle::RoadLayerSettingsAssetCollection::Load(kFile); break;
    case 8: (void)isle::RoadSettingsAssetCollection::Load(kFile); break;
    case 9: (void)isle::FrameStyleSettingsAssetCollection::Load(kFile); break;
    case 10: (void)isle::FrameGradientAssetCollection::Load(kFile); break;
    case 11: (void)isle::BannerGradientAssetCollection::Load(kFile); break;
    case 12: (void)isle::CurrencyViewSettings::Load(kFile); break;
    case 13: (void)isle::ProgressBarStyleAssetCollection::Load(kFile); break;
    default: {
      // The button styles are read against the text styles, so those load first and stay alive
      // through the call. Both come from the same bytes.
      const auto texts = isle::TextStyleAssetCollection::Load(kFile);
      (void)isle::ButtonStyleAssetCollection::Load(*texts, kFile);
      break;
    }
  }
}

// Readers of a fixed file under ui/.
void ReadLayout(Folder& folder, int kind, std::string_view text) {
  // The order must match the switch below: entry n is read by case n, and the last, the fonts
  // file, by default. A new entry needs its case too, and it changes which file a given first byte
  // selects.
  static constexpr std::string_view kFiles[] = {
      "ui/cinematic.json", "ui/language_select.json", "ui/grid_tile_icons.json", "ui/hud.json",
      "ui/building_popup.json", "ui/popups.json", "ui/land_popups.json", "ui/shop_popup.json",
      "ui/reward_popups.json", "ui/surface_type_colors.json", "ui/loading_screens.json", "ui/fonts.json"};
  // The kind wraps round the 12 names: a first byte of 255 arrives as 127, and 127 % 12 is 7, the
  // shop popup.
  const std::string_view file = kFiles[static_cast<std::size_t>(kind) % std::size(kFiles)];
  folder.Write(file, text);
  switch (static_cast<std::size_t>(kind) % std::size(kFiles)) {
    case 0: (void)isle::CinematicStyle::Load(); break;
    case 1: (void)isle::LanguageSelectStyle::Load(); break;
    case 2: (void)isle::GridTileIconStyle::Load(); break;
    case 3: (void)isle::HUDStyle::Load(); break;
    case 4: (void)isle::BuildingPopupStyle::Load(); break;
    case 5: (void)isle::PopupStyle::Load(); break;
    case 6: (void)isle::LandPopupsStyle::Load(); break;
    case 7: (void)isle::ShopPopupLayout::Load(); break;
    case 8: (void)isle::RewardPopupsStyle::Load(); break;
    case 9: (void)isle::SurfaceTypeColors::Load(); break;
    case 10: (void)isle::LoadingScreenStyle::Load(); break;
    default: (void)engine::FontFace::Default(); break;
  }
  // Removed so that a later input does not meet this one's layout.
  std::filesystem::remove(folder.data / std::string(file));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Created at the first input and kept for the whole run, so the resource root stays valid
  // between calls.
  static Folder* folder = new Folder();
  // Without a first byte there is nothing to pick a reader with.
  if (size == 0) return 0;
  // A view into the fuzzer's buffer, good only during this call. One byte of input gives an empty
  // text, which is still written and read.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The lower half of the byte's range picks a collection, the upper half a layout.
  if (data[0] < 128) {
    folder->Write(kFile, text);
    // 15 is the 14 numbered cases plus the default: a byte of 29 gives 14, the text and button
    // styles. A case added there needs a larger number here, or it is not reached.
    ReadCollection(data[0] % 15);
  } else {
    ReadLayout(*folder, data[0] - 128, text);
  }
  return 0;
}
