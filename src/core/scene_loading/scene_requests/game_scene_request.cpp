/*
 * Gives this request no work of its own: its routine finishes at once.
 */
#include "src/core/scene_loading/scene_requests/game_scene_request.h"

namespace isle {

engine::Routine GameSceneRequest::LoadDuringSceneSwitch() { co_return; }

}  // namespace isle
