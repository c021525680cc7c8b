// Where an interface object is drawn, and a scripted tap there.
#pragma once

#include "engine/core/game_object.h"
#include "engine/input/scripted_input_source.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

inline Vector2 Centre(const Component* component) {
  const auto corners = component->GetComponent<RectTransform>()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Whether inner is drawn whole within outer's rectangle, to half a unit.
inline bool DrawnWithin(const GameObject* inner, const GameObject* outer) {
  const auto in = inner->GetComponent<RectTransform>()->GetWorldCorners();
  const auto out = outer->GetComponent<RectTransform>()->GetWorldCorners();
  return in[0].x >= out[0].x - 0.5f && in[0].y >= out[0].y - 0.5f && in[2].x <= out[2].x + 0.5f &&
         in[2].y <= out[2].y + 0.5f;
}

// Pressed on the script's next frame and let go on the one after.
inline void ScriptTap(ScriptedInputSource& script, Vector2 at) {
  const int frame = script.frame() + 1;
  script.Press(frame, at).Release(frame + 1, at);
}

}  // namespace engine::testing
