// The top bar in one row where the screen is wide enough, in two where it is not: there the wallet
// (cash, gold and cranes) goes under the level and city bars, and what hangs under the top bar moves
// down by the row it gained.
#pragma once

#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/rect_transform.h"

namespace isle {

class HUDButtonColumn;

class HUDTopBarLayout : public engine::Component {
 public:
  struct Settings {
    // Narrower than this, the top bar takes two rows.
    float oneRowWidth = 0;
    // How far what lies under the top bar moves down in two rows.
    float drop = 0;
  };
  // A bar of the wallet and where it sits in two rows; its place in one row is where it is now.
  struct WalletBar {
    engine::RectTransform* rect = nullptr;
    engine::Vector2 twoRowPosition{0, 0};
  };

  // Scene data, set by the builder once everything is at its one-row place.
  void Configure(const Settings& settings, const std::vector<WalletBar>& wallet,
                 const std::vector<engine::RectTransform*>& below, const std::vector<HUDButtonColumn*>& belowColumns);
  bool TwoRows() const { return _twoRows; }
  void Arrange();

 protected:
  void LateUpdate() override;

 private:
  struct Placed {
    engine::ObjectRef<engine::RectTransform> rect;
    engine::Vector2 oneRow{0, 0};
    engine::Vector2 twoRows{0, 0};
  };
  struct Column {
    engine::ObjectRef<HUDButtonColumn> column;
    engine::Vector2 oneRow{0, 0};
  };
  bool WantsTwoRows() const;

  Settings _settings;
  std::vector<Placed> _placed;
  std::vector<Column> _columns;
  bool _twoRows = false;
};

}  // namespace isle
