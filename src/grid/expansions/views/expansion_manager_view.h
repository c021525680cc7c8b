// Takes taps on the island's locked land: a tap on a buildable tile of a block the player may buy
// opens the block's buy dialog. A tap on the block's chest is left to the chest, which previews what
// it holds.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/grid/island/view/island_input.h"

namespace isle {

class IExpansionManager;
class IsometricGridView;

class ExpansionManagerView : public engine::Component, public IIslandPointerHandler {
 public:
  // The manager belongs to the island, which outlives its view.
  void Initialize(IExpansionManager& expansionManager, IsometricGridView& isometricGridView, IslandInput& islandInput);

  IslandPointerHandlerPriority Priority() const override { return IslandPointerHandlerPriority::ExpansionManager; }
  bool AllowWhileBlocked() const override { return false; }
  bool HandlePointerClick(engine::PointerEventData& eventData) override;
  bool HandlePointerDown(engine::PointerEventData& /*eventData*/) override { return false; }
  bool HandlePointerUp(engine::PointerEventData& /*eventData*/) override { return false; }
  bool HandleDrag(engine::PointerEventData& /*eventData*/) override { return false; }

 protected:
  void OnDestroy() override;

 private:
  IExpansionManager* _expansionManager = nullptr;
  engine::ObjectRef<IsometricGridView> _isometricGridView;
  engine::ObjectRef<IslandInput> _islandInput;
};

}  // namespace isle
