// The template of a building preview (what the editor would have saved), with its look from
// data/ui/building_preview.json:
//
//   (PREVIEW)          BuildingPreviewView
//     Stoeps           the preview's own sidewalk
//     Tiles            scaled to the footprint: Hole, Floor (with the touch area), four Arrows
//     Collider Root    mirrored with the building
//       Hover          floats while dragged
//         Building     the building's picture
#pragma once

namespace engine {
class Transform;
}

namespace isle {

class BuildingPreviewView;

struct BuildingPreviewViewTemplate {
  static constexpr const char* AssetPath = "ui/building_preview.json";
  static constexpr const char* SortingLayer = "BuildingPreview";

  static BuildingPreviewView* Instantiate(engine::Transform& parent);
};

}  // namespace isle
