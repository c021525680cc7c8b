/*
 * Builds the object tree of a building preview in code, from built-in values that a JSON file may
 * override. Instantiate reads the layout first, then hangs the floor, arrows, touch area,
 * building, tweens and effects under one root, and finally hands their pointers to the view.
 * Hovering, lifting and turning each get a transform of their own, so the motions add up instead
 * of overwriting one another. The tree is only prepared here: effects are inactive and no tween is
 * started until the view is initialized with a preview.
 */
#include "src/builder/building_builder/building_preview_view_template.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_builder/building_preview_view.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/builder/building_renderer/building_sprite.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

namespace {

// How the building comes, sways, turns and goes; all in seconds and world units.
struct PreviewMotion {
  float buildIntroSeconds = 0.35f;
  // The height above its resting place from which a new building starts.
  float buildDropHeight = 60;
  float moveIntroSeconds = 0.25f;
  // One whole sway, up and down again: at 1.6 the top is reached after 0.8 seconds.
  float idleSeconds = 1.6f;
  float idleHeight = 5;
  // The length of each half of the turn, so a full turn takes twice as long, 0.2 seconds.
  float flipSeconds = 0.1f;
  float outroSeconds = 0.2f;
};

// The initial values here are the built-in look. LoadLayout replaces them key by key, so each must
// work without the file.
struct PreviewLayout {
  BuildingPreviewView::Look look;
  PreviewMotion motion;
  // Also the distance of the move intro and the outro, which run between the ground and this
  // height.
  float hoverHeight = 14;
  std::string boostUnderlaySortingLayer = "Ground";
  int boostUnderlaySortingOrder = 30000;
  std::string buildIntroParticles = "particles/building_preview_build.json";
  std::string moveIntroParticles = "particles/building_preview_lift.json";
  std::string outroParticles = "particles/building_preview_drop.json";
  std::string arrowPicture = "preview/arrow";
  // The arrows' places around a footprint of the default size, NW, NE, SW, SE.
  engine::Vector2 arrowOffsets[4] = {{-75, 78}, {75, 78}, {-75, 22}, {75, 22}};
};

// A broken file keeps the built-in look: the preview is still usable.
PreviewLayout LoadLayout() {
  PreviewLayout layout;
  const std::optional<std::string> text = engine::Resources::LoadText(BuildingPreviewViewTemplate::AssetPath);
  // A missing file is no error and is not logged; only one that exists but cannot be read is.
  if (!text) return layout;
  // With exceptions switched off, bad syntax gives a discarded value. That is no object either, so
  // the check below catches both broken text and a file whose top level is, say, a list.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::ErrorFormat("The building preview's look '{0}' could not be read.", BuildingPreviewViewTemplate::AssetPath);
    return layout;
  }
  // The current value is passed as the fallback, here and below, so the file need only name what
  // it changes.
  layout.look.landFloorPicture = json.value("landFloorPicture", layout.look.landFloorPicture);
  layout.look.landHolePicture = json.value("landHolePicture", layout.look.landHolePicture);
  layout.look.waterFloorPicture = json.value("waterFloorPicture", layout.look.waterFloorPicture);
  layout.look.waterHolePicture = json.value("waterHolePicture", layout.look.waterHolePicture);
  layout.hoverHeight = json.value("hoverHeight", layout.hoverHeight);
  layout.boostUnderlaySortingLayer = json.value("boostUnderlaySortingLayer", layout.boostUnderlaySortingLayer);
  layout.boostUnderlaySortingOrder = json.value("boostUnderlaySortingOrder", layout.boostUnderlaySortingOrder);
  layout.buildIntroParticles = json.value("buildIntroParticles", layout.buildIntroParticles);
  layout.moveIntroParticles = json.value("moveIntroParticles", layout.moveIntroParticles);
  layout.outroParticles = json.value("outroParticles", layout.outroParticles);
  if (const auto motion = json.find("motion"); motion != json.end() && motion->is_object()) {
    PreviewMotion& m = layout.motion;
    // A length that is not a positive number keeps its default: a tween of no time never ends well.
    const auto seconds = [&motion](const char* key, float& value) {
      const float read = motion->value(key, value);
      // A read of 0.5 replaces the default, while 0 or -1 leaves it; an absent key reads back the
      // default itself.
      if (read > 0) value = read;
    };
    seconds("buildIntroSeconds", m.buildIntroSeconds);
    seconds("moveIntroSeconds", m.moveIntroSeconds);
    seconds("idleSeconds", m.idleSeconds);
    seconds("flipSeconds", m.flipSeconds);
    seconds("outroSeconds", m.outroSeconds);
    // Heights are taken as they come, unlike the lengths: zero merely means no travel, and a
    // negative one goes the other way.
    m.buildDropHeight = motion->value("buildDropHeight", m.buildDropHeight);
    m.idleHeight = motion->value("idleHeight", m.idleHeight);
  }
  layout.arrowPicture = json.value("arrowPicture", layout.arrowPicture);
  // The four places go together, so a list of any other length is ignored as a whole.
  if (const auto arrows = json.find("arrowOffsets"); arrows != json.end() && arrows->is_array() && arrows->size() == 4) {
    for (std::size_t i = 0; i < 4; ++i) {
      const nlohmann::json& pair = (*arrows)[i];
      // A malformed pair costs only its own arrow the new place. The types are checked first
      // because get would throw on, for example, a string.
      if (pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number()) {
        layout.arrowOffsets[i] = {pair[0].get<float>(), pair[1].get<float>()};
      }
    }
  }
  return layout;
}

// Puts the picture on a child object in the preview's own sorting layer, where the order alone
// decides what covers what.
engine::SpriteRenderer* AddRenderer(engine::Transform* parent, const char* name, int order) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetSortingLayerName(BuildingPreviewViewTemplate::SortingLayer);
  renderer->SetSortingOrder(order);
  return renderer;
}

engine::AnimationCurve EaseOut() {
  // Leaves steeply and arrives flat. Read as a cubic Hermite curve it is 2t - t * t, so at half
  // the time three quarters of the way is done.
  return engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
}

// A tweener on owner; its tracks are added beside it.
Tweener* AddTweener(engine::GameObject* owner, bool loop) {
  auto* tweener = owner->AddComponent<Tweener>();
  tweener->SetLoop(loop);
  return tweener;
}

void AddHeight(Tweener* tweener, engine::Transform* target, float from, float to, float seconds,
               engine::AnimationCurve curve) {
  // The track is a component of the tweener's object but moves the target. As the six tweeners
  // share one object, AddTrack is what ties a track to its own tweener.
  auto* track = tweener->gameObject()->AddComponent<TransformLocalPositionYTweenerTrack>();
  track->SetComponent(target);
  track->SetFrom(from);
  track->SetTo(to);
  track->SetDuration(seconds);
  track->SetCurve(std::move(curve));
  tweener->AddTrack(track);
}

void AddScale(Tweener* tweener, engine::Transform* target, engine::Vector3 from, engine::Vector3 to, float seconds,
              engine::AnimationCurve curve) {
  auto* track = tweener->gameObject()->AddComponent<TransformScaleTweenerTrack>();
  track->SetComponent(target);
  track->SetFromAndToScale(from, to);
  track->SetDuration(seconds);
  track->SetCurve(std::move(curve));
  tweener->AddTrack(track);
}

// Changes the width alone and leaves the height as it is, which is what makes the building seem to
// turn about its upright axis.
void AddScaleX(Tweener* tweener, engine::Transform* target, float from, float to, float seconds) {
  auto* track = tweener->gameObject()->AddComponent<TransformScaleXTweenerTrack>();
  track->SetComponent(target);
  track->SetFrom(from);
  track->SetTo(to);
  track->SetDuration(seconds);
  track->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tweener->AddTrack(track);
}

// A missing or broken effect leaves the preview without it.
SpawnedParticles* AddParticles(engine::Transform* parent, const std::string& path) {
  std::string error;
  const std::optional<SpawnedParticlesTemplate> effect = SpawnedParticlesTemplate::Load(path, &error);
  if (!effect) {
    engine::Log::Error("The building preview's effect '" + path + "' cannot be shown: " + error);
    // The null ends up in the scene objects, so the view has to expect an effect that is not
    // there.
    return nullptr;
  }
  SpawnedParticles* particles = effect->Instantiate(parent);
  // Kept inactive so it does not show until the view switches it on at the right moment.
  if (particles != nullptr) particles->gameObject()->SetActive(false);
  return particles;
}

}  // namespace

// The scene holds the new objects, under the given parent, and the caller gets a borrowed pointer.
// Initialize must follow before the view shows a preview.
BuildingPreviewView* BuildingPreviewViewTemplate::Instantiate(engine::Transform& parent) {
  // The order is shared with arrowOffsets and with the mirroring by index below; all three change
  // together.
  static constexpr const char* kArrowNames[] = {"Arrow NW", "Arrow NE", "Arrow SW", "Arrow SE"};
  const PreviewLayout layout = LoadLayout();
  engine::GameObject* root = engine::GameObject::Create("(PREVIEW)", &parent);
  auto* view = root->AddComponent<BuildingPreviewView>();
  BuildingPreviewView::SceneObjects objects;

  // Lifted by half a tile's height, as a grid object's view: sidewalks are drawn from their tile's top.
  engine::GameObject* stoeps = engine::GameObject::Create("Stoeps", root->transform());
  stoeps->transform()->SetLocalPosition({0, 50, 0});
  objects.stoepsParent = stoeps->transform();

  // Under the footprint and the sidewalk, over the ground: the tiles a landmark would boost.
  objects.boostUnderlay = BuildingUnderlay::Create(root->transform());
  if (engine::SpriteRenderer* underlay = objects.boostUnderlay->SpriteRenderer()) {
    underlay->SetSortingLayerName(layout.boostUnderlaySortingLayer);
    underlay->SetSortingOrder(layout.boostUnderlaySortingOrder);
  }

  engine::GameObject* tiles = engine::GameObject::Create("Tiles", root->transform());
  // This is the part scaled to the footprint. The arrows and the touch area hang from the root
  // instead, so they keep their size.
  objects.tiles = tiles->transform();
  // From back to front: the hole at -3, the arrows at -2 and the floor at -1.
  objects.hole = AddRenderer(tiles->transform(), "Hole", -3);
  objects.floor = AddRenderer(tiles->transform(), "Floor", -1);
  for (int i = 0; i < 4; ++i) {
    engine::SpriteRenderer* arrow = AddRenderer(root->transform(), kArrowNames[i], -2);
    arrow->SetSprite(engine::SpriteLibrary::Load(layout.arrowPicture));
    // The picture points to the upper right; the others are its mirror images.
    arrow->SetFlipX(i == 0 || i == 2);
    // Together with the line above: 1, the upper right, stays as drawn, 0 is mirrored sideways, 3
    // upside down and 2 both ways.
    arrow->SetFlipY(i >= 2);
    auto* arrowView = arrow->gameObject()->AddComponent<BuildingPreviewArrowView>();
    arrowView->SetSceneObjects(arrow->transform(), arrow, layout.arrowOffsets[i]);
    arrowView->Initialize({1, 1, 1}, -2);
    objects.arrows[i] = arrowView;
  }

  // The touch area keeps its own scale: its outline is drawn for the footprint's size in tiles.
  engine::GameObject* colliderRoot = engine::GameObject::Create("Collider Root", root->transform());
  objects.buildingColliderRoot = colliderRoot->transform();
  objects.floorCollider = colliderRoot->AddComponent<engine::PolygonCollider2D>();

  // Hover follows the finger; Lift plays the intros, the sway and the outro; Flip turns the building.
  const PreviewMotion& m = layout.motion;
  // Hover, Lift and Flip are nested so that their places add up: with the built-in values a new
  // building starts at 14 + 60 = 74 and comes to rest at 14.
  engine::GameObject* hover = engine::GameObject::Create("Hover", root->transform());
  hover->transform()->SetLocalPosition({0, layout.hoverHeight, 0});
  objects.buildingHover = hover->transform();
  engine::GameObject* lift = engine::GameObject::Create("Lift", hover->transform());
  engine::GameObject* flip = engine::GameObject::Create("Flip", lift->transform());
  objects.buildingSprite = BuildingSprite::Create("Building", flip->transform());
  // On Lift and not below Flip, so the source rises and falls with the building but is not
  // squeezed by the turn.
  objects.currencyAnimationSource = lift->AddComponent<CurrencyAnimationSource>();
  objects.currencyAnimationSource->SetPositionType(CurrencyAnimPositionType::WorldPosition);

  engine::GameObject* tweens = engine::GameObject::Create("Tweens", root->transform());
  engine::Transform* lifted = lift->transform();
  objects.buildIntroTweener = AddTweener(tweens, false);
  // The drop and the growth run on one tweener for the same length, so they end together.
  AddHeight(objects.buildIntroTweener, lifted, m.buildDropHeight, 0, m.buildIntroSeconds, EaseOut());
  AddScale(objects.buildIntroTweener, lifted, {0.6f, 0.6f, 1}, {1, 1, 1}, m.buildIntroSeconds, EaseOut());
  objects.moveIntroTweener = AddTweener(tweens, false);
  // Starting 14 below the hover height of 14 puts the building at 0, on the ground where it stood,
  // and from there it rises.
  AddHeight(objects.moveIntroTweener, lifted, -layout.hoverHeight, 0, m.moveIntroSeconds, EaseOut());
  objects.idleTweener = AddTweener(tweens, true);
  // The curve returns to 0, so the upper value is the peak at half time and the loop closes
  // without a jump. It also begins at 0, where both intros end.
  AddHeight(objects.idleTweener, lifted, 0, m.idleHeight, m.idleSeconds,
            engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
  objects.outroTweener = AddTweener(tweens, false);
  // The move intro backwards: the building sinks from the hover height to the ground.
  AddHeight(objects.outroTweener, lifted, 0, -layout.hoverHeight, m.outroSeconds,
            engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  objects.flipIntroTweener = AddTweener(tweens, false);
  // The turn is split in two so that the picture can be mirrored between the halves, when its
  // width is 0 and the change cannot be seen.
  AddScaleX(objects.flipIntroTweener, flip->transform(), 1, 0, m.flipSeconds);
  objects.flipOutroTweener = AddTweener(tweens, false);
  AddScaleX(objects.flipOutroTweener, flip->transform(), 0, 1, m.flipSeconds);

  // Hung from the root and not from Lift, so the effects stay in place while the building moves.
  objects.buildIntroParticles = AddParticles(root->transform(), layout.buildIntroParticles);
  objects.moveIntroParticles = AddParticles(root->transform(), layout.moveIntroParticles);
  objects.outroParticles = AddParticles(root->transform(), layout.outroParticles);

  // Handed over only now, when the struct is complete; a pointer set after this line might never
  // reach the view.
  view->SetSceneObjects(objects);
  view->SetLook(layout.look);
  return view;
}

}  // namespace isle
