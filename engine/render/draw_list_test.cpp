// The draw list's back-to-front order, without a renderer.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Commands told apart by the x of their placement.
void Add(DrawList& list, SortingKey key, float tag) {
  auto geometry = std::make_shared<Geometry>();
  geometry->vertices.resize(3);
  geometry->indices = {0, 1, 2};
  list.AddGeometry(geometry, nullptr, Affine2D{1, 0, 0, 1, tag, 0}, key);
}

std::vector<float> Tags(const DrawList& list) {
  std::vector<float> tags;
  for (const DrawCommand& command : list.commands()) tags.push_back(command.world.tx);
  return tags;
}

// Read between additions, as a frame's camera passes do: what is added later still sorts by
// layer, then order, then when it was added, among what was sorted before.
TEST(DrawListTest, SortsByLayerThenOrderThenSubmissionAcrossReads) {
  DrawList list;
  Add(list, {1, 0}, 1);
  Add(list, {0, 5}, 2);
  Add(list, {0, 5}, 3);
  Add(list, {0, -2}, 4);
  EXPECT_EQ(Tags(list), (std::vector<float>{4, 2, 3, 1}));
  Add(list, {0, 5}, 5);
  Add(list, {1, 0}, 6);
  Add(list, {-1, 9}, 7);
  EXPECT_EQ(Tags(list), (std::vector<float>{7, 4, 2, 3, 5, 1, 6}));
  list.Clear();
  Add(list, {2, 0}, 8);
  Add(list, {2, 0}, 9);
  EXPECT_EQ(Tags(list), (std::vector<float>{8, 9}));
}

}  // namespace
}  // namespace engine
