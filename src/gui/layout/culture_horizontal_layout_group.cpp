/*
 * Copies the current culture's reading direction into the row's arrangement, on enabling and on
 * each update.
 */
#include "src/gui/layout/culture_horizontal_layout_group.h"

#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {

void CultureHorizontalLayoutGroup::OnEnable() {
  // Set before the base class enables, so its first layout already has the right order.
  FollowCurrentCulture();
  engine::HorizontalLayoutGroup::OnEnable();
}

void CultureHorizontalLayoutGroup::Update() { FollowCurrentCulture(); }

void CultureHorizontalLayoutGroup::FollowCurrentCulture() {
  // Unchanged values do not dirty the layout.
  SetReverseArrangement(Localization::CurrentCulture().Info().IsRightToLeft());
}

}  // namespace isle
