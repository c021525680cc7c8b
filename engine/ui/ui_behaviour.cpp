/*
 * Looks the rectangle up among the object's components on every call.
 */
#include "engine/ui/ui_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace engine
