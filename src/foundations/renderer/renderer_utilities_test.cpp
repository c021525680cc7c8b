/*
 * Checks the two renderer helpers on engine objects created inside a loop. Alpha set through one
 * renderer is read back through another, and sorting values are compared before and after the
 * loop's first step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/mesh_material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "src/foundations/renderer/mesh_renderer_alpha.h"
#include "src/foundations/renderer/set_renderer_sorting_layer.h"

namespace isle {
namespace {

TEST(MeshRendererAlpha, SettingItOnOneRendererFadesEveryRendererOfTheMaterial) {
  engine::Loop loop;
  auto material = std::make_shared<engine::MeshMaterial>();
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::MeshRenderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::MeshRenderer>();
  a->SetSharedMaterial(material);
  b->SetSharedMaterial(material);
  auto* alpha = a->gameObject()->AddComponent<MeshRendererAlpha>();
  alpha->SetMeshRenderer(a);
  alpha->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat(MeshRendererAlpha::AlphaProperty()), 0.25f);
}

TEST(SetRendererSortingLayer, PutsTheRendererOnItsLayerAtStartAndFollowsOrderChanges) {
  // The layers are declared before NameToID looks one up, and cut back to Default at the end so
  // that Buildings does not reach later tests.
  engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings"});
  engine::Loop loop;
  auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  auto* setter = sprite->gameObject()->AddComponent<SetRendererSortingLayer>();
  setter->Configure(sprite, engine::SortingLayer::NameToID("Buildings"), 7);
  EXPECT_EQ(sprite->sortingLayerName(), "Default");
  // Start runs during this step; until then Configure has only stored its values and the sprite
  // stays on Default.
  loop.Step(1.0 / 60);
  EXPECT_EQ(sprite->sortingLayerName(), "Buildings");
  EXPECT_EQ(sprite->sortingOrder(), 7);
  // Once started, a new order reaches the renderer at once, without another step.
  setter->UpdateSortingOrder(-2);
  EXPECT_EQ(sprite->sortingOrder(), -2);
  engine::SortingLayer::SetLayers({"Default"});
}

}  // namespace
}  // namespace isle
