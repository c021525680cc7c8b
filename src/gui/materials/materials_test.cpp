// Materials given to graphics, the lock icon's four states and the modal background's fades.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/materials/lock_icon_view.h"
#include "src/gui/materials/material_extensions.h"
#include "src/gui/materials/material_setter.h"
#include "src/gui/materials/modal_background.h"
#include "src/gui/testing/kit_styles.h"

namespace isle {
namespace {

// A graphic that masks cannot clip.
class PlainGraphic : public engine::Graphic {};

TEST(MaterialsTest, AMaterialSetsTheMaskableFlagOnlyWhereThereIsOne) {
  engine::Loop loop;
  testing::KitStyles styles;
  auto* image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
  auto* plain = engine::GameObject::Create("Plain")->AddComponent<PlainGraphic>();
  // Starting from false means the true checked below can only have come from the material's
  // settings.
  image->SetMaskable(false);
  MaterialExtensions::ApplyMaterial(*image, MaterialType::UI_ClipGreyscale);
  MaterialExtensions::ApplyMaterial(*plain, MaterialType::UI_ClipGreyscale);
  EXPECT_TRUE(image->maskable());
  EXPECT_TRUE(image->material()->greyscale());
  EXPECT_TRUE(plain->material()->greyscale());

  // None must not clear anything: the image keeps the greyscale material it was given above.
  MaterialExtensions::ApplyMaterial(*image, MaterialType::None);
  EXPECT_TRUE(image->material()->greyscale());

  // The setter sits on the image's object but acts on the list it is given, so the plain graphic
  // on another object changes too. The new material turns both greyscale and the maskable flag
  // back off.
  auto* setter = image->gameObject()->AddComponent<MaterialSetter>();
  setter->SetGraphics({image, plain});
  setter->SetMaterial(MaterialType::UI_Transparent);
  EXPECT_FALSE(image->material()->greyscale());
  EXPECT_FALSE(image->maskable());
  EXPECT_FALSE(plain->material()->greyscale());
}

TEST(LockIconViewTest, EachStateShowsItsParts) {
  engine::Loop loop;
  engine::GameObject* root = engine::GameObject::Create("Lock");
  engine::GameObject* locked = engine::GameObject::Create("Locked", root->transform());
  engine::GameObject* timer = engine::GameObject::Create("Timer", root->transform());
  engine::GameObject* unlock = engine::GameObject::Create("Unlock", root->transform());
  auto* view = root->AddComponent<LockIconView>();
  // Both tweeners are null, so each Show and Hide below also runs through the checks for missing
  // parts.
  view->SetParts(root, locked, nullptr, timer, nullptr, unlock);
  struct Case {
    LockIconView::LockState state;
    bool root, locked, timer, unlock;
  };
  const Case cases[] = {
      {LockIconView::LockState::Locked, true, true, false, false},
      {LockIconView::LockState::Unlocking, true, true, true, false},
      {LockIconView::LockState::UnlockedAnimation, true, false, false, true},
      {LockIconView::LockState::Unlocked, false, false, false, false},
  };
  // One view goes through all the states in turn, so each Show must also undo the one before: the
  // timer turned on by Unlocking has to be off again for UnlockedAnimation. The checks read each
  // object's own flag, which a switched-off root does not affect.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    view->Show(c.state, false);
    EXPECT_EQ(root->activeSelf(), c.root);
    EXPECT_EQ(locked->activeSelf(), c.locked);
    EXPECT_EQ(timer->activeSelf(), c.timer);
    EXPECT_EQ(unlock->activeSelf(), c.unlock);
  }
  // The loop ended on Unlocked with the root off, so it is shown again first to give Hide
  // something to switch off.
  view->Show(LockIconView::LockState::Locked, true);
  view->Hide();
  EXPECT_FALSE(root->activeSelf());
}

// Fixture with a linear fade of the group's alpha from 0 to 1 over 0.2 seconds.
class ModalBackgroundTest : public ::testing::Test {
 protected:
  ModalBackgroundTest() {
    engine::GameObject* object = engine::GameObject::Create("Modal");
    // Built as a scene builder would: the fade is set before the background wakes.
    object->SetActive(false);
    group = object->AddComponent<engine::CanvasGroup>();
    fade = object->AddComponent<Tweener>();
    auto* track = object->AddComponent<CanvasGroupAlphaTweenerTrack>();
    track->SetComponent(group);
    track->SetFrom(0.0f);
    track->SetTo(1.0f);
    track->SetDuration(0.2f);
    track->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
    fade->AddTrack(track);
    background = object->AddComponent<ModalBackground>();
    background->SetShowTweener(fade);
    // Awake runs here, with the tweener already set, and subscribes to its end. Had it run before
    // SetShowTweener, nothing would hear a fade-out finish and the object would stay on. Awake
    // also switches the object off again.
    object->SetActive(true);
    modal = object;
  }

  // Each step is 0.05 seconds, so two make half the fade, four the whole, and six leave a margin.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) loop.Step(0.05);
  }

  engine::Loop loop;
  engine::GameObject* modal = nullptr;
  engine::CanvasGroup* group = nullptr;
  Tweener* fade = nullptr;
  ModalBackground* background = nullptr;
};

TEST_F(ModalBackgroundTest, ItFadesInAndOutAndSwitchesOffWhenGone) {
  EXPECT_FALSE(modal->activeSelf());  // off until shown
  background->Hide();                 // nothing to hide
  EXPECT_FALSE(modal->activeSelf());

  background->Show();
  EXPECT_TRUE(modal->activeSelf());
  Steps(2);
  const float halfWay = group->alpha();
  // A restart here would put alpha back to 0, so an unchanged value shows that the second Show
  // returned early.
  background->Show();  // fading in already
  EXPECT_FLOAT_EQ(group->alpha(), halfWay);
  Steps(4);
  EXPECT_FLOAT_EQ(group->alpha(), 1);

  // Half of the fade-out is not its end: the object must stay on while alpha drops.
  background->Toggle(false);
  Steps(2);
  EXPECT_TRUE(modal->activeSelf());
  EXPECT_LT(group->alpha(), 1.0f);
  // Shown again while fading out: the fade-in starts over.
  background->Show();
  // No step has run since Show, so the 0 comes from the reset to the start and not from the
  // fade-out reaching its end.
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FALSE(fade->IsPlaybackReversed());
  Steps(6);
  background->Hide();
  // Six steps outlast the reversed fade, whose finish is what switches the object off.
  Steps(6);
  EXPECT_FALSE(modal->activeSelf());
}

}  // namespace
}  // namespace isle
