/*
 * Builds the views for expansion signs and chests in code, choosing by the kind of the grid
 * object. Both start from the shared tile template, with a callback that puts the fitting view
 * component on the root. A sign animates the template's main picture, while a chest gets a child
 * object for each state and animation, handed over through SetParts. Sprite names are put together
 * from the prefab name, so the pictures must follow the suffixes used here.
 */
#include "src/buildings/expansion_chests/views/expansion_tile_view_templates.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/buildings/expansion_chests/views/expansion_chest_view.h"
#include "src/buildings/expansion_chests/views/expansion_sign_view.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/i_grid_tile_properties.h"

namespace isle {

namespace {

// Numbers run from 0: a prefix "a_" with count 3 loads a_0, a_1 and a_2. A count of 0 gives an
// empty list.
std::vector<engine::Sprite> Frames(const std::string& prefix, int count) {
  std::vector<engine::Sprite> frames;
  for (int i = 0; i < count; ++i) frames.push_back(engine::SpriteLibrary::Load(prefix + std::to_string(i)));
  return frames;
}

// A picture of the chest drawn with the tile's sorting order.
engine::SpriteRenderer* AddPart(GridObjectRendererGroup& group, const char* name, const engine::Sprite& sprite) {
  engine::GameObject* object = engine::GameObject::Create(name, group.transform());
  auto* spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
  spriteRenderer->SetSprite(sprite);
  spriteRenderer->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
  auto* renderer = object->AddComponent<GridObjectRenderer>();
  GridObjectRenderer::Parts parts;
  parts.spriteRenderer = spriteRenderer;
  renderer->Configure(parts);
  // Joining the group lets it handle this picture along with the tile's others.
  group.AddChildRenderer(renderer);
  return spriteRenderer;
}

AnimatedSprite* AddAnimation(GridObjectRendererGroup& group, const char* name, std::vector<engine::Sprite> frames) {
  // The first frame serves as the still picture until the animation starts. It has to be taken
  // before the frames are moved away below.
  engine::SpriteRenderer* spriteRenderer = AddPart(group, name, frames.empty() ? engine::Sprite() : frames.front());
  auto* animated = spriteRenderer->gameObject()->AddComponent<AnimatedSprite>();
  animated->SetSpriteRenderer(spriteRenderer);
  // The chest view waits until IsPlaying turns false, so these animations must run once and end; a
  // looping one would hold its routine forever.
  animated->SetAnimationMode(AnimationMode::Single);
  // The view starts each animation itself, some of them well after making the object visible.
  animated->SetPlayOnStart(false);
  animated->ReplaceSprites(std::move(frames), ExpansionTileViewTemplates::ChestFramesPerSecond);
  return animated;
}

GridObjectView* BuildSign(const IGridTileProperties& properties, engine::Transform* parent) {
  const std::string& name = properties.PrefabName();
  ExpansionSignView* sign = nullptr;
  // The callback fills in the local pointer while Build runs; the lines after Build use it without
  // a check.
  GridTileViewTemplates::Build(name, properties.Size(), 0, parent, [&sign](engine::GameObject& root) {
    sign = root.AddComponent<ExpansionSignView>();
    return sign;
  });
  engine::SpriteRenderer* main = sign->MainSpriteRenderer();
  auto* animated = main->gameObject()->AddComponent<AnimatedSprite>();
  animated->SetSpriteRenderer(main);
  // Unlike the chest's animations, the sign repeats for as long as it is shown.
  animated->SetAnimationMode(AnimationMode::Loop);
  // For a prefab named "Sign" this loads buildings/Sign_Land_0 onwards and buildings/Sign_Water_0
  // onwards. Both sets are handed over, as the surface is not known until Initialize.
  sign->Configure(animated, Frames("buildings/" + name + "_Land_", ExpansionTileViewTemplates::FrameCount),
                  Frames("buildings/" + name + "_Water_", ExpansionTileViewTemplates::FrameCount));
  return sign;
}

GridObjectView* BuildChest(const IGridTileProperties& properties, engine::Transform* parent) {
  const std::string base = "buildings/" + properties.PrefabName();
  ExpansionChestView* chest = nullptr;
  GridTileViewTemplates::Build(properties.PrefabName(), properties.Size(), 0, parent, [&chest](engine::GameObject& root) {
    chest = root.AddComponent<ExpansionChestView>();
    return chest;
  });
  // The main picture keeps the tap area; the parts below draw the chest in each of its states.
  chest->MainSpriteRenderer()->SetColor({1, 1, 1, 0});
  GridObjectRendererGroup& group = *chest->RendererGroup();
  const int frames = ExpansionTileViewTemplates::ChestAnimationFrameCount;
  ExpansionChestView::Parts parts;
  parts.lockedIdleObjectLand = AddPart(group, "Locked Land", engine::SpriteLibrary::Load(base))->gameObject();
  parts.lockedIdleObjectWater = AddPart(group, "Locked Water", engine::SpriteLibrary::Load(base + "_water"))->gameObject();
  // Unlocked, the chest waits with its lid ajar for the player to open it.
  parts.unlockedIdleObjectLand = AddPart(group, "Unlocked Land", engine::SpriteLibrary::Load(base + "_open_1"))->gameObject();
  // Only the idle looks have water pictures; the four animations below use the same frames on land
  // and water.
  parts.unlockedIdleObjectWater =
      AddPart(group, "Unlocked Water", engine::SpriteLibrary::Load(base + "_water_open"))->gameObject();
  parts.enterAnimatedSprite = AddAnimation(group, "Enter", Frames(base + "_enter_", frames));
  parts.openAnimatedSprite = AddAnimation(group, "Open", Frames(base + "_open_", frames));
  parts.closeAnimatedSprite = AddAnimation(group, "Close", Frames(base + "_close_", frames));
  parts.exitAnimatedSprite = AddAnimation(group, "Exit", Frames(base + "_exit_", frames));
  // A bare object outside the renderer group, there only to give the spawned particles a parent.
  parts.fountainParticlesParent = engine::GameObject::Create("Fountain", chest->transform())->transform();
  // The view needs its parts before Initialize, which hides the four animations and picks the
  // first idle look or the drop.
  chest->SetParts(parts);
  return chest;
}

}  // namespace

// Other kinds give null, so a caller has to be ready for no view.
GridObjectView* ExpansionTileViewTemplates::Instantiate(IGridObject& gridObject, engine::Transform* parent) {
  switch (gridObject.Kind()) {
    case GridObjectKind::ExpansionSign: return BuildSign(gridObject.Properties(), parent);
    case GridObjectKind::ExpansionChest: return BuildChest(gridObject.Properties(), parent);
    default: return nullptr;
  }
}

}  // namespace isle
