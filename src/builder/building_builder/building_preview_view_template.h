// The template of a building preview (what the editor would have saved), with its look from
// data/ui/building_preview.json:
//
//   (PREVIEW)          BuildingPreviewView
//     Stoeps           the preview's own sidewalk
//     Underlay         a landmark's boost area
//     Tiles            scaled to the footprint: Hole, Floor
//     four Arrows      placed for the footprint's size
//     Collider Root    the touch area, mirrored with the building
//     Hover            floats, and follows the finger while dragged
//       Lift           dropped in, lifted, swaying and settling by the tweens
//         Flip         turned edge-on and back when the building flips
//           Building   the building's picture with its decorations
//     Tweens           the intros, idle, flip and outro tweeners
//     three effects    the dust and sparkles of coming and going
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
