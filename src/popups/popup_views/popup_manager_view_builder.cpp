/*
 * Assembles the objects popups live in and gives the popup templates two shared finishing steps.
 * The canvas is the root; a rectangle filling it carries the view and its canvas group, and the
 * shade is a child of that rectangle. The view later builds popups under the same rectangle, which
 * makes them siblings of the shade and lets drawing order be set by sibling index. The returned
 * view shows nothing until its Initialize connects it to a manager.
 */
#include "src/popups/popup_views/popup_manager_view_builder.h"

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/materials/modal_background.h"
#include "src/gui/safe_area/root_canvas.h"
#include "src/popups/cloud_storage_conflict_popup/cloud_storage_conflict_popup_builder.h"
#include "src/popups/generic_popup/generic_popup_builder.h"
#include "src/popups/popup_views/base_popup.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_modal_background.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_window_fit.h"
#include "src/popups/small_popups/small_popup_builders.h"
#include "src/quests/views/quest_popup_builders.h"
#include "src/popups/support_form_popup/support_form_popup_builder.h"

namespace isle::popup_builders {

using popup_layout::Picture;
using popup_layout::Stretched;

// Lists the templates without building a popup; the view calls a template's build on first use.
// Popup types must differ between entries, as the view drops a second template of the same type
// with a logged error.
std::vector<PopupManagerView::PopupTemplate> PopupTemplates(const std::shared_ptr<const PopupStyle>& style) {
  return {
      GenericPopupTemplate(style),
      SpinnerPopupTemplate(style),
      AboutUsPopupTemplate(style),
      DailyQuestsPopupTemplate(style),
      OngoingQuestsPopupTemplate(style),
      CloudStorageConflictPopupTemplate(style),
      SupportFormPopupTemplate(style),
  };
}

namespace {

// One object carries the picture, the button, the fade and both shade components, so switching
// that object off removes the look and the press area together.
PopupModalBackground* BuildShade(engine::RectTransform* parent, const PopupStyle& style) {
  engine::RectTransform* rect = Stretched("Modal Background", parent);
  // Woken only once its tweener is set, wherever it is built.
  rect->gameObject()->SetActive(false);
  engine::Image* image = Picture(rect, style.modalBackgroundPicture);
  image->SetType(engine::Image::Type::Sliced);
  image->SetColor(style.modalBackgroundColor);
  // A press on the shade asks the popup shown last; nothing below it is reached.
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  // Without a transition the button leaves the picture's colour alone when pressed.
  button->SetTransition(engine::Selectable::Transition::None);
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();

  auto* tweener = rect->gameObject()->AddComponent<Tweener>();
  auto* fade = rect->gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>();
  // The fade drives the group and not the picture, so the style's colour keeps its own alpha. With
  // a colour alpha of 0.6, the shade is at 0.3 halfway through the fade and at 0.6 at its end.
  fade->SetComponent(group);
  fade->SetFrom(0.0f);
  fade->SetTo(1.0f);
  fade->SetDuration(style.modalBackgroundFadeSeconds);
  fade->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  tweener->AddTrack(fade);

  auto* shade = rect->gameObject()->AddComponent<ModalBackground>();
  shade->SetShowTweener(tweener);
  auto* popupShade = rect->gameObject()->AddComponent<PopupModalBackground>();
  popupShade->SetModalBackground(shade);
  // The raw pointer is good for as long as the button is, since both components belong to the same
  // object.
  button->onClick.Add([popupShade] { popupShade->OnBackgroundClicked(); });
  // Waking switches it off again until a popup wants it.
  rect->gameObject()->SetActive(true);
  return popupShade;
}

}  // namespace

PopupManagerView* BuildPopupManagerView(const std::shared_ptr<const PopupStyle>& style,
                                        std::vector<PopupManagerView::PopupTemplate> templates,
                                        engine::Scene* scene) {
  engine::GameObject* canvasObject =
      scene != nullptr ? scene->CreateGameObject("Popups Canvas") : engine::GameObject::Create("Popups Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(kPopupCanvasSortingOrder);
  LumoCanvasScaler::AddScreenSizeScaler(*canvasObject, style->referenceResolution, style->matchWidthOrHeight);
  canvasObject->AddComponent<engine::GraphicRaycaster>();
  // Popups that keep clear of the screen's unsafe edges measure against it.
  canvasObject->AddComponent<RootCanvas>();
  // No rectangle is added explicitly: this relies on the components above having brought one.
  auto* root = canvasObject->GetComponent<engine::RectTransform>();

  engine::RectTransform* rect = Stretched("Popup Manager", root);
  // Sits above the shade and the popups in the tree, so the view can freeze them together by
  // making this one group uninteractable.
  auto* group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  PopupModalBackground* shade = BuildShade(rect, *style);
  auto* view = rect->gameObject()->AddComponent<PopupManagerView>();
  view->SetCanvasGroup(group);
  view->SetModalBackground(shade);
  view->SetPopupTemplates(std::move(templates));
  return view;
}

// The component goes on the popup's root, which is what shrinks; the window is passed as the part
// that has to fit within the margin.
void FitWindowToScreen(engine::RectTransform& popupRoot, engine::RectTransform& window, const PopupStyle& style) {
  popupRoot.gameObject()->AddComponent<PopupWindowFit>()->Configure(&window, style.generic.screenMargin);
}

// Both tracks hang on one tweener, so the popup runs the fade and the growth as a single
// animation.
void AddOpenAnimation(BasePopup& popup, engine::CanvasGroup& group, engine::Transform& window, const PopupStyle& style) {
  engine::GameObject* object = popup.gameObject();
  auto* tweener = object->AddComponent<Tweener>();
  auto* fade = object->AddComponent<CanvasGroupAlphaTweenerTrack>();
  fade->SetComponent(&group);
  fade->SetFrom(0.0f);
  fade->SetTo(1.0f);
  // The fade takes 70% of the opening: with openSeconds at 0.3 the popup is opaque after 0.21 s
  // and grows for another 0.09 s.
  fade->SetDuration(style.openSeconds * 0.7f);
  fade->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  tweener->AddTrack(fade);
  auto* grow = object->AddComponent<TransformScaleTweenerTrack>();
  grow->SetComponent(&window);
  // Depth stays at 1. An openFromScale of 0.8 starts the window at 80% of its width and height.
  grow->SetFromAndToScale({style.openFromScale, style.openFromScale, 1}, {1, 1, 1});
  grow->SetDuration(style.openSeconds);
  tweener->AddTrack(grow);
  // Handed over last, when both tracks are in place.
  popup.SetOpenTweener(tweener);
}

}  // namespace isle::popup_builders
