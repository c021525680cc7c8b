// A row that follows the reading direction: while the current culture is written right to left its
// children are laid out in reverse order. It looks again every frame, so a change of language
// mirrors rows that are already shown.
#pragma once

#include "engine/ui/horizontal_layout_group.h"

namespace isle {

class CultureHorizontalLayoutGroup : public engine::HorizontalLayoutGroup {
 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void FollowCurrentCulture();
};

}  // namespace isle
