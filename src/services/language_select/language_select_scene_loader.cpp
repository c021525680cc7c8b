/*
 * Switches the linked event system off as loading starts, and does nothing when none is linked.
 */
#include "src/services/language_select/language_select_scene_loader.h"

#include "engine/core/game_object.h"  // event_system.h needs it whole
#include "engine/ui/events/event_system.h"

namespace isle {

void LanguageSelectSceneLoader::OnStartLoading() {
  if (_eventSystem != nullptr) _eventSystem->SetEnabled(false);
}

}  // namespace isle
