// The template of one line of a building's figures: a cream strip with the icon, the name, the
// amount, the upgrade gain in green with its arrow, the boost part in purple and the
// extra-experience badge, sized for the column it stands in.
#pragma once

#include "engine/base/vector.h"
#include "src/foundations/utilities/object_template.h"

namespace isle {

class BuildingPropertyLineView;

ObjectTemplate<BuildingPropertyLineView> BuildingPropertyLineViewTemplate(engine::Vector2 size);

}  // namespace isle
