// The looks of each kind of chest, read from data/ui/treasure_chest_assets.json:
//   {"entries": [{"key": <TreasureChestType>, "value": {"icon", "popupWindowStyle",
//                 "frameStyle": {"normal", "locked"}, "popup": {"backgroundGradient", "chest"}}}]}
// The icon is a picture key, the window style a PopupWindowStyleType, the frame styles
// FrameStyleTypes, the background a FrameGradientType, and the chest the picture prefix of the
// filmed chest ("<chest>_body", "_lid", "_inside").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/citylife/asset_collections/asset_collection.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/frame_gradient_type.h"
#include "src/popups/popup_views/popup_window_style_type.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace isle {

// What the opening popup takes of a chest kind.
struct TreasureChestPopupSettings {
  FrameGradientType backgroundFrameGradientType = FrameGradientType::None;
  std::string treasureChestPrefab;
};

class TreasureChestAssetSettings {
 public:
  struct Values {
    std::string icon;
    PopupWindowStyleType popupWindowStyle = PopupWindowStyleType::Rounded_Gold;
    FrameStyleType frameStyle = FrameStyleType::None;
    FrameStyleType lockedFrameStyle = FrameStyleType::None;
    isle::TreasureChestPopupSettings popup;
  };
  explicit TreasureChestAssetSettings(Values values) : _values(std::move(values)) {}

  const std::string& Icon() const { return _values.icon; }
  PopupWindowStyleType PopupWindowStyleSettings() const { return _values.popupWindowStyle; }
  FrameStyleType FrameStyle(bool locked) const { return locked ? _values.lockedFrameStyle : _values.frameStyle; }
  const isle::TreasureChestPopupSettings& TreasureChestPopupSettings() const { return _values.popup; }

 private:
  Values _values;
};

using TreasureChestAssetSettingsPtr = std::shared_ptr<const TreasureChestAssetSettings>;

class TreasureChestAssetSettingsAssetCollection
    : public DictionaryAssetCollection<TreasureChestType, TreasureChestAssetSettingsPtr,
                                       TreasureChestAssetSettingsAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "TreasureChestAssetSettingsAssetCollection";
  static constexpr std::string_view AssetPath = "ui/treasure_chest_assets.json";

  explicit TreasureChestAssetSettingsAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}
  // Entries that cannot be read are logged and left out; a missing file gives an empty collection.
  static std::unique_ptr<TreasureChestAssetSettingsAssetCollection> Load(std::string_view path = AssetPath);
};

}  // namespace isle
