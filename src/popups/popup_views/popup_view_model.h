// The scene views that popups may reach, built by the game scene's bootstrapper and handed to every
// popup's Initialize. A view the scene does not have is null.
#pragma once

namespace isle {

class HUDRegionUpdater;
class InputDisableRequestHandler;

struct PopupViewModel {
  HUDRegionUpdater* hudRegionUpdater = nullptr;
  InputDisableRequestHandler* inputDisableRequestHandler = nullptr;
};

}  // namespace isle
