/*
 * Opens the title scene's two popups, which share one modal background, and builds the notice for
 * a failed model load. The notice's buttons lead on to the support form or to a fresh load of the
 * welcome scene through the stored model and scene loader. SetParts comes before Initialize, which
 * passes the background on to the popups. A request made while its popup is open is dropped, not
 * kept for later.
 */
#include "src/backend/welcome_scene/welcome_scene_popup_manager_view.h"

#include <string>

#include "src/core/model/model.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/generic_popup/generic_popup_welcome.h"
#include "src/popups/popup_views/popup_modal_background.h"
#include "src/popups/support_form_popup/support_form_popup.h"

namespace isle {

void WelcomeScenePopupManagerView::SetParts(PopupModalBackground* modalBackground, GenericPopupWelcome* genericPopup,
                                           SupportFormPopupWelcome* supportFormPopup) {
  _modalBackground = modalBackground;
  _genericPopup = genericPopup;
  _supportFormPopup = supportFormPopup;
}

void WelcomeScenePopupManagerView::Initialize(std::shared_ptr<Model> model, SceneLoader* sceneLoader) {
  _model = std::move(model);
  _sceneLoader = sceneLoader;
  if (GenericPopupWelcome* popup = _genericPopup.get()) popup->Initialize(_modalBackground.get());
  if (SupportFormPopupWelcome* popup = _supportFormPopup.get()) popup->Initialize(_modalBackground.get());
}

// The generic popup is asked first, so it wins if both are open.
BasePopup* WelcomeScenePopupManagerView::TopPopup() const {
  if (GenericPopupWelcome* popup = _genericPopup.get(); popup != nullptr && popup->IsOpen()) return popup;
  if (SupportFormPopupWelcome* popup = _supportFormPopup.get(); popup != nullptr && popup->IsOpen()) return popup;
  return nullptr;
}

void WelcomeScenePopupManagerView::ShowGenericPopup(std::shared_ptr<GenericPopupRequest> request) {
  GenericPopupWelcome* popup = _genericPopup.get();
  if (popup == nullptr || popup->IsOpen()) return;
  popup->Open(std::move(request));
}

void WelcomeScenePopupManagerView::ShowModelCrashedPopup() {
  auto request = std::make_shared<GenericPopupRequest>("model_crash_notice", GameContext::Default);
  // Both callbacks capture this, so they may run only while this view exists.
  request
      ->SetTexts(Localization::Key("oops_something_went_wrong"),
                 Localization::Format(Localization::Key("game_loading_failed_notice_body"),
                                      {Localization::Literal(LumoGameConstants::GameTitle)}),
                 std::nullopt, TextStyleType::Default_Black)
      .SetIcon("ui_sprites/Alert", std::nullopt, false)
      .SetLeftButton(Localization::Key("contact_us"), [this] { ShowSupportFormPopup(); },
                     ButtonStyleType::RectangleLarge_Blue, std::nullopt, std::string("ui_sprites/Support"))
      .SetRightButton(
          Localization::Key("restart"),
          [this] {
            // After a failed load _model is null; the request is made with it all the same, and
            // the load that follows builds a new model.
            if (_sceneLoader != nullptr) _sceneLoader->LoadScene(std::make_shared<WelcomeSceneRequest>(_model));
          },
          ButtonStyleType::RectangleLarge_Red);
  ShowGenericPopup(std::move(request));
}

// Looks only at the form's own state, so the notice's button can open the form whether or not the
// notice has closed yet.
void WelcomeScenePopupManagerView::ShowSupportFormPopup() {
  SupportFormPopupWelcome* popup = _supportFormPopup.get();
  if (popup == nullptr || popup->IsOpen()) return;
  popup->Open();
}

}  // namespace isle
