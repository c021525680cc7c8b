/*
 * Forwards both quits to engine::Application, which does the minimising or quitting.
 */
#include "src/core/session_restarter/lumo_app.h"

#include "engine/core/application.h"

namespace isle {

void LumoApp::Quit() { engine::Application::MinimizeWindow(); }

void LumoApp::ForceQuit() { engine::Application::Quit(); }

}  // namespace isle
