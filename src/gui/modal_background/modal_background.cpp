/*
 * Switches a separate background object on or off, and reports not shown when none is set.
 */
#include "src/gui/modal_background/modal_background.h"

#include "engine/core/game_object.h"

namespace isle {

void ModalBackground::Toggle(bool show) {
  if (_background != nullptr) _background->SetActive(show);
}

bool ModalBackground::IsShown() const { return _background != nullptr && _background->activeSelf(); }

}  // namespace isle
