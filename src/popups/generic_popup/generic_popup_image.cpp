/*
 * Draws the popup's icon in one of three ways: a picture with a backing, a picture without one, or
 * a building. ApplySettings first clears what an earlier call left, then finds the concrete kind
 * of the settings by dynamic cast, fills the matching part and finally switches the icon's root on
 * or off. Its result tells the caller whether there is an icon at all. SetParts has to come first,
 * as parts that are null are skipped.
 */
#include "src/popups/generic_popup/generic_popup_image.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/popups/generic_popup/generic_popup_request.h"

namespace isle {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void GenericPopupImage::SetParts(const Parts& parts) {
  _iconRoot = parts.iconRoot;
  _smallImage = parts.smallImage;
  _imageWithBackgroundRoot = parts.imageWithBackgroundRoot;
  _imageWithBackground = parts.imageWithBackground;
  _imageWithoutBackgroundRoot = parts.imageWithoutBackgroundRoot;
  _imageWithoutBackground = parts.imageWithoutBackground;
  _buildingRoot = parts.buildingRoot;
  _buildingImage = parts.buildingImage;
}

bool GenericPopupImage::ApplySettings(const std::shared_ptr<const IIconSettings>& settings) {
  SetActive(_imageWithBackgroundRoot.get(), false);
  SetActive(_imageWithoutBackgroundRoot.get(), false);
  SetActive(_buildingRoot.get(), false);
  // Released on each call, even if the next settings are a building again, so Initialize below
  // follows a Deinitialize.
  if (BuildingImage* building = _buildingImage.get()) building->Deinitialize();
  bool shown = false;
  // Stays null unless a known kind is found. It points into the settings object, which the
  // caller's shared pointer keeps alive during the call.
  const std::optional<std::string>* smallIcon = nullptr;
  if (const auto* image = dynamic_cast<const ImageIconSettings*>(settings.get())) {
    engine::GameObject* root = image->ShowBackground ? _imageWithBackgroundRoot.get() : _imageWithoutBackgroundRoot.get();
    engine::Image* picture = image->ShowBackground ? _imageWithBackground.get() : _imageWithoutBackground.get();
    SetActive(root, true);
    if (picture != nullptr) picture->SetSprite(engine::SpriteLibrary::Load(image->LargeIcon));
    smallIcon = &image->SmallIcon;
    shown = true;
  } else if (const auto* building = dynamic_cast<const BuildingIconSettings*>(settings.get())) {
    SetActive(_buildingRoot.get(), true);
    if (BuildingImage* picture = _buildingImage.get()) {
      picture->Initialize(building->BuildingProperties, building->BuildingImageData.get(), MaterialType::UI_Clip);
    }
    smallIcon = &building->SmallIcon;
    shown = true;
  } else if (settings != nullptr) {
    // A reference is needed because typeid of a dereferenced polymorphic object names its real
    // class, while typeid of a pointer would name only the interface. Null settings never get
    // here: no icon is an ordinary case and is not logged.
    const auto& unknown = *settings;
    engine::Log::Error(std::string("Invalid IIconSettings implementation: ") + typeid(unknown).name());
  }
  if (engine::Image* small = _smallImage.get()) {
    // The small picture is hidden in three cases: no known settings, no key, or an empty key.
    const bool showSmall = smallIcon != nullptr && smallIcon->has_value() && !(*smallIcon)->empty();
    small->gameObject()->SetActive(showSmall);
    if (showSmall) small->SetSprite(engine::SpriteLibrary::Load(**smallIcon));
  }
  SetActive(_iconRoot.get(), shown);
  return shown;
}

}  // namespace isle
