/*
 * Fills the two labels of the info bar with localized lines, putting the player id and the version
 * into their placeholders; SetLabels has to run before Initialize, and a label that is not set is
 * skipped.
 */
#include "src/backend/welcome_scene/welcome_scene_info_bar_view.h"

#include <string>

#include "src/core/model/device/device.h"
#include "src/core/model/device/user.h"
#include "src/core/model/model.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void WelcomeSceneInfoBarView::SetLabels(LumoText* playerIdLabel, LumoText* versionLabel) {
  _playerIdLabel = playerIdLabel;
  _versionLabel = versionLabel;
}

void WelcomeSceneInfoBarView::Initialize(Model* model) {
  const std::string playerId = User::GetPlayerId(model != nullptr ? &model->GetDevice().GetUser() : nullptr);
  // The id goes in as literal text, while the word for a missing id is a key and so is translated
  // too.
  const LocalizedString id = playerId.empty() ? Localization::Key("unknown") : Localization::Literal(playerId);
  if (LumoText* label = _playerIdLabel.get()) {
    label->SetLocalizedString(Localization::Format(Localization::Key("your_support_id"), {id}));
  }
  if (LumoText* label = _versionLabel.get()) {
    label->SetLocalizedString(Localization::Format(Localization::Key("your_game_version"),
                                                   {Localization::Literal(LumoGameConstants::Version)}));
  }
}

}  // namespace isle
