// The kit's shipped style tables (text styles, button styles, materials), loaded and registered for
// a test's lifetime, as the first scene registers them for a run.
#pragma once

#include <memory>

#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/buttons/button_style_asset_collection.h"
#include "src/gui/text/text_style_asset_collection.h"

namespace isle::testing {

struct KitStyles {
  KitStyles()
      : materials(MaterialAssetCollection::Load()),
        textStyles(TextStyleAssetCollection::Load()),
        buttonStyles(ButtonStyleAssetCollection::Load(*textStyles)) {
    materials->Initialize();
    textStyles->Initialize();
    buttonStyles->Initialize();
  }

  std::unique_ptr<MaterialAssetCollection> materials;
  std::unique_ptr<TextStyleAssetCollection> textStyles;
  std::unique_ptr<ButtonStyleAssetCollection> buttonStyles;
};

}  // namespace isle::testing
