// The contents of the generic popup: window style, title, texts, icon and buttons from a
// GenericPopupRequest, and the button presses that run the request's actions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class GenericPopupButton;
class GenericPopupImage;
class GenericPopupRequest;
class LumoText;
class PopupWindow;

class GenericPopupBody : public engine::Component {
 public:
  using CloseCallback = std::function<void(const std::shared_ptr<GenericPopupRequest>&)>;

  // Scene data, set by the template's builder.
  struct Parts {
    engine::GameObject* closeButton = nullptr;
    PopupWindow* popupWindow = nullptr;
    GenericPopupImage* genericPopupImage = nullptr;
    LumoText* bodyText = nullptr;
    LumoText* body2Text = nullptr;
    GenericPopupButton* leftButton = nullptr;
    GenericPopupButton* rightButton = nullptr;
  };
  void SetParts(const Parts& parts);

  void Show(std::shared_ptr<GenericPopupRequest> request, CloseCallback closePopupCallback);

  // Bound to the two buttons and the close button.
  void OnLeftButtonClicked();
  void OnRightButtonClicked();
  void OnCloseClicked();

  const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }
  const std::shared_ptr<GenericPopupRequest>& Request() const { return _request; }

 private:
  void InvokeButtonAction(std::function<void()> action);

  engine::ObjectRef<engine::GameObject> _closeButton;
  engine::ObjectRef<PopupWindow> _popupWindow;
  engine::ObjectRef<GenericPopupImage> _genericPopupImage;
  engine::ObjectRef<LumoText> _bodyText;
  engine::ObjectRef<LumoText> _body2Text;
  engine::ObjectRef<GenericPopupButton> _leftButton;
  engine::ObjectRef<GenericPopupButton> _rightButton;

  std::shared_ptr<GenericPopupRequest> _request;
  std::function<void()> _leftButtonAction;
  std::function<void()> _rightButtonAction;
  std::function<void()> _closedAction;
  CloseCallback _closePopupCallback;
  std::string _analyticsScreenName;
};

}  // namespace isle
