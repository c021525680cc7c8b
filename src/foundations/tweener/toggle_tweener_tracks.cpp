/*
 * Both tracks turn the curve value into on or off with ToggleValue and compare it with the
 * target's present flag before writing.
 */
#include "src/foundations/tweener/toggle_tweener_tracks.h"

#include "engine/core/game_object.h"

namespace isle {

void SceneObjectToggleTweenerTrack::UpdateComponentValue(float v) {
  engine::GameObject* object = component()->gameObject();
  const bool active = ToggleValue(_from, _to, v);
  // Samples come repeatedly, so SetActive is called only when the object's own flag differs.
  if (object->activeSelf() != active) object->SetActive(active);
}
void SceneObjectToggleTweenerTrack::ResetDynamicFromValue() { _from = component()->gameObject()->activeSelf(); }

void ComponentToggleTweenerTrack::UpdateComponentValue(float v) {
  const bool enabled = ToggleValue(_from, _to, v);
  if (component()->enabled() != enabled) component()->SetEnabled(enabled);
}
void ComponentToggleTweenerTrack::ResetDynamicFromValue() { _from = component()->enabled(); }

}  // namespace isle
