// Level views: the balloon's colour by level and a level icon without a requirement.
#include "src/gui/level_views/level_views.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/image.h"
#include "src/gui/text/lumo_text.h"

namespace isle {
namespace {

TEST(LevelViewsTest, BalloonsGoFromRedToGreenAndStayGreenFromLevelTen) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Balloon");
  auto* image = object->AddComponent<engine::Image>();
  auto* text = engine::GameObject::Create("Label", object->transform())->AddComponent<LumoText>();
  auto* label = object->AddComponent<LevelLabelView>();
  label->Configure(image, text);
  struct Case {
    int level;
    std::size_t colour;
  };
  for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{4, 4}, Case{10, 10}, Case{12, 10}}) {
    label->Initialize(c.level);
    EXPECT_EQ(image->color().ToColor32(), LevelLabelView::LabelColors[c.colour]) << c.level;
    EXPECT_EQ(text->text(), std::to_string(c.level));
  }

  auto* icon = engine::GameObject::Create("Icon")->AddComponent<LevelIconView>();
  icon->Initialize(nullptr);
  EXPECT_FALSE(icon->gameObject()->activeSelf());
}

}  // namespace
}  // namespace isle
