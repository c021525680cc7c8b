// The view templates of the expansions' grid tiles: the sign with its land and water frames, and
// the chest with its idle looks and its drop, opening, closing and leaving animations, all from the
// "buildings/<PrefabName>..." pictures.
#pragma once

namespace engine {
class Transform;
}

namespace isle {

class GridObjectView;
class IGridObject;

struct ExpansionTileViewTemplates {
  static constexpr int FrameCount = 4;
  static constexpr int ChestAnimationFrameCount = 6;
  static constexpr float ChestFramesPerSecond = 12;

  // Null for a tile that is neither a sign nor a chest.
  static GridObjectView* Instantiate(IGridObject& gridObject, engine::Transform* parent);
};

}  // namespace isle
