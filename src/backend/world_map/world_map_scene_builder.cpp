/*
 * Creates the map's object tree in code from the loaded style and wires its parts together. Small
 * helpers make centred rects, pictures and labels, from which the markers are put together; the
 * paths are bare line graphics on the same canvas. Markers and paths use layout units, which the
 * map's scale turns into world units, while the camera rig and its bounds are set in world units
 * directly. The tree is left inactive under the returned view, which receives the pieces it needs
 * through SetSceneObjects.
 */
#include "src/backend/world_map/world_map_scene_builder.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_island_view.h"
#include "src/backend/world_map/world_map_style.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/gui/bezier/dotted_line_graphic.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_templates.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/materials/lock_icon_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;

// With anchors and pivot all in the middle, the position runs from the parent's centre to this
// rect's centre and the size delta is the plain size, whatever the parent measures. A name offset
// of -150 under a 300 high marker thus centres the name on the picture's bottom edge.
RectTransform* Placed(const char* name, RectTransform* parent, Vector2 position, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// The sprite keeps its proportions inside the rect, so a picture that is not square leaves part of
// it empty. Only the island's picture is a raycast target; the decorations let a press through to
// it.
engine::Image* Picture(RectTransform* rect, const std::string& key, bool raycastTarget) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(raycastTarget);
  return image;
}

LumoText* Label(RectTransform* rect, int fontSize) {
  LumoTextLook look;
  look.style = TextStyleType::Outline_WhiteOnBlack;
  look.fontSize = static_cast<FontSize>(fontSize);
  look.bold = true;
  LumoText* text = BuildLumoText(*rect, look);
  // The label may overlap the picture, and as a target it would take the press meant for the
  // button.
  text->SetRaycastTarget(false);
  return text;
}

// Gathers the parts while building and hands them over at the end. SetParts stores a copy, so a
// part filled in after that call would not reach the view.
WorldMapIslandView* BuildMarker(RectTransform* map, IslandId id, Vector2 position, const WorldMapStyle::Marker& s) {
  const std::string name = ToString(id);
  RectTransform* root = Placed(name.c_str(), map, position, {s.iconSize, s.iconSize});
  auto* view = root->gameObject()->AddComponent<WorldMapIslandView>();
  view->SetIslandId(id);
  WorldMapIslandView::Parts parts;
  parts.icon = Placed("Icon", root, {}, {s.iconSize, s.iconSize});
  // The island's ToString name serves both as the object's name and as the sprite key, so the
  // picture must be stored under that name.
  engine::Image* picture = Picture(parts.icon, "islands/" + name, true);
  parts.button = parts.icon->gameObject()->AddComponent<engine::Button>();
  parts.button->SetTargetGraphic(picture);
  // The picture is the island, not a button face: it keeps its look while the map takes no taps.
  parts.button->SetTransition(engine::Selectable::Transition::None);
  // A press on a marker may still become a drag of the map.
  parts.icon->gameObject()->AddComponent<DraggableWorldMap>();
  parts.nameText = Label(Placed("Name", root, {0, s.nameOffset}, {s.iconSize * 1.4f, s.nameFontSize * 1.6f}), s.nameFontSize);

  RectTransform* lock = Placed("Lock", root, s.lockOffset, {s.lockSize, s.lockSize});
  RectTransform* locked = Placed("Locked", lock, {}, {s.lockSize, s.lockSize});
  Picture(locked, "icons/lock", false);
  // Hangs over the lock's lower right corner: for a lock of 96 its centre is at (33.6, -28.8) and
  // its side about 63, so it reaches roughly 65 to the right where the lock ends at 48.
  RectTransform* timer = Placed("Timer", lock, {s.lockSize * 0.35f, -s.lockSize * 0.3f}, {s.lockSize * 0.66f, s.lockSize * 0.66f});
  Picture(timer, "icons/timer", false);
  RectTransform* opened = Placed("Opened", lock, {}, {s.lockSize, s.lockSize});
  Picture(opened, "icons/check", false);
  parts.lockIcon = lock->gameObject()->AddComponent<LockIconView>();
  parts.lockIcon->SetParts(lock->gameObject(), locked->gameObject(), nullptr, timer->gameObject(), nullptr,
                           opened->gameObject());
  parts.lockIcon->Hide();

  // Uses the lock's offset on purpose, as WorldMapIslandView::UpdateVisuals hides one of the two
  // whenever it shows the other.
  RectTransform* level = Placed("Level", root, s.lockOffset, {s.levelSize, s.levelSize});
  Picture(level, "grid_tile_icons/BuildingLevelBalloon", false);
  RectTransform* levelText = Placed("Level Text", level, {0, s.levelSize * 0.06f}, {s.levelSize * 0.8f, s.levelSize * 0.6f});
  parts.levelIcon = level->gameObject()->AddComponent<LevelIconView>();
  parts.levelIcon->SetLevelText(Label(levelText, s.levelFontSize));
  // Starts hidden like the lock and the percentage; UpdateVisuals turns on what applies once the
  // marker is bound to an island.
  level->gameObject()->SetActive(false);

  RectTransform* unlocked = Placed("Unlocked", root, {0, s.percentageOffset}, {s.iconSize, s.percentageFontSize * 1.6f});
  parts.unlockedContainer = unlocked->gameObject();
  RectTransform* percentage = Placed("Percentage", unlocked, {}, {s.iconSize, s.percentageFontSize * 1.6f});
  parts.unlockedPercentageText = Label(percentage, s.percentageFontSize);
  unlocked->gameObject()->SetActive(false);
  // A point without size that serves as the overlay's parent; its scale enlarges the overlay
  // without touching the shared template.
  parts.progressRoot = Placed("Unlock Progress", root, {0, s.progressOffset}, {0, 0});
  parts.progressRoot->transform()->SetLocalScale({s.progressScale, s.progressScale, 1});
  view->SetParts(parts);
  return view;
}

// A gentle S between neighbours: each handle a third of the way, level.
void BuildPath(RectTransform* map, Vector2 from, Vector2 to, float markerSize, const WorldMapStyle::Path& s) {
  // Centred on the map without an offset, so the curve's points can use the same coordinates as
  // the marker positions.
  RectTransform* rect = Placed("Path", map, {}, {1, 1});
  auto* line = rect->gameObject()->AddComponent<DottedLineGraphic>();
  // Slightly less than half a marker, so the line ends under the picture's edge and leaves no gap.
  // With markers of 300 at x = 0 and 450 the inset is 135, the line runs from 135 to 315 and each
  // handle is 60 long. The signs suit neighbours listed from left to right.
  const float inset = markerSize * 0.45f;
  const engine::Vector3 a{from.x + inset, from.y, 0};
  const engine::Vector3 b{to.x - inset, to.y, 0};
  const float handle = (b.x - a.x) / 3;
  line->SetBezierPoints({BezierPoint{a, {handle, 0, 0}, {}, false}, BezierPoint{b, {}, {-handle, 0, 0}, false}});
  line->SetColor(s.color);
  line->SetThickness(s.thickness);
  line->SetResolution(s.resolution);
  line->SetPattern(s.dash, s.gap);
  line->SetAnimationSpeed(s.scrollSpeed);
  line->SetRaycastTarget(false);
}

}  // namespace

WorldMapView* WorldMapSceneBuilder::Build(engine::Scene& scene, engine::EventSystem* eventSystem) {
  const WorldMapStyle style = WorldMapStyle::Load();
  engine::GameObject* viewObject = scene.CreateGameObject("World Map");
  auto* view = viewObject->AddComponent<WorldMapView>();
  engine::GameObject* root = engine::GameObject::Create("Root", viewObject->transform());

  // The rig: the pan transform at the map's height 0, the zoom transform holding the camera.
  engine::GameObject* rig = engine::GameObject::Create("Camera Rig", root->transform());
  rig->transform()->SetPosition({style.map.originX, 0, 0});
  engine::GameObject* zoom = engine::GameObject::Create("Camera Zoom", rig->transform());
  // The camera sits 2000 in front of the plane z = 0. Moving the rig pans and moving this child
  // zooms, so the two never disturb each other.
  zoom->transform()->SetLocalPosition({0, 0, -WorldMapCameraOperatorView::DefaultZoom});
  auto* camera = zoom->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(style.map.seaColor);
  camera->SetDepth(style.map.cameraDepth);
  // Half the visible height: 2000 * 0.3 = 600 world units. It has to match the zoom depth set
  // above.
  camera->SetOrthographicSize(WorldMapCameraOperatorView::DefaultZoom * WorldMapCameraOperatorView::OrthographicSizePerZoom);

  // One map unit is one pixel at the neutral zoom on a 720-pixel-high screen.
  const float unit = WorldMapCameraOperatorView::DefaultZoom * WorldMapCameraOperatorView::OrthographicSizePerZoom / 360;
  RectTransform* map = RectTransform::Create("Map", root->transform());
  map->transform()->SetPosition({style.map.originX, 0, 0});
  // The factor is 600 / 360, about 1.67, so a marker of 300 layout units is 500 world units wide.
  // Children keep plain layout coordinates.
  map->transform()->SetLocalScale({unit, unit, 1});
  map->SetSizeDelta({1, 1});
  auto* canvas = map->gameObject()->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  canvas->SetWorldCamera(camera);
  map->gameObject()->AddComponent<engine::GraphicRaycaster>();

  // Start values that any island replaces. WorldMapStyle::Load fills an empty list with the
  // regular islands, which keeps these extremes out of the bounds below.
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  // Joins each island to the next, so n islands get n - 1 paths. Writing i + 1 < size avoids the
  // unsigned wrap that size - 1 would give for an empty list.
  for (std::size_t i = 0; i + 1 < style.islands.size(); ++i) {
    BuildPath(map, style.islands[i].second, style.islands[i + 1].second, style.marker.iconSize, style.path);
  }
  WorldMapView::SceneObjects objects;
  // Loaded once and shared, so the markers do not each hold their own templates.
  const auto icons = std::make_shared<const GridTileIconAssetCollection>(GridTileIconStyle::Load());
  for (const auto& [id, position] : style.islands) {
    objects.islands.push_back(BuildMarker(map, id, position, style.marker));
    objects.islands.back()->SetIconAssetCollection(icons);
    minX = std::min(minX, position.x);
    maxX = std::max(maxX, position.x);
  }

  // The pan stays between the first and the last island; unlocked, a little above and below.
  auto* bounds = root->AddComponent<engine::BoxCollider2D>();
  // The collider only stores a rectangle for the camera view; disabled, it takes no part in
  // physics.
  bounds->SetEnabled(false);
  // Set on the root and not on the scaled map, so the origin and the unit are applied by hand.
  // Islands from x = 0 to 900 with the default origin and margin give the offset 40750 and a size
  // of 1500 by 400.
  bounds->SetOffset({style.map.originX + (minX + maxX) * 0.5f * unit, 0});
  bounds->SetSize({(maxX - minX) * unit, 2 * style.map.boundsMargin * unit});

  auto* cameraView = rig->AddComponent<WorldMapCameraOperatorView>();
  cameraView->SetSceneObjects(camera, rig->transform(), zoom->transform(), bounds, eventSystem);
  objects.root = root;
  objects.eventSystem = eventSystem;
  objects.cameraOperatorView = cameraView;
  view->SetSceneObjects(std::move(objects));
  // Switched off last, after everything is wired. The view sits on the object above the root, so
  // it is not switched off with it.
  root->SetActive(false);
  return view;
}

}  // namespace isle
