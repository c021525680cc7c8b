// The cinematic bars: black bands that slide in over the top and bottom of the screen while any
// feature asks for them. Requests stack; the newest one styles the bars and sets their texts, and
// the bars leave when the last one is withdrawn.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class BannerGradient;
class CinematicHUDRequest;
class LumoText;
class ModalBackground;
class Tweener;

class CinematicHUD : public engine::Component {
 public:
  struct SceneObjects {
    Tweener* tweener = nullptr;  // the bars' show animation; played backwards to hide
    std::vector<BannerGradient*> bannerGradients;
    LumoText* titleText = nullptr;
    LumoText* bottomText = nullptr;
    ModalBackground* modalBackground = nullptr;
  };
  void SetSceneObjects(SceneObjects objects);

  // A request already listed is not added again.
  void Show(const std::shared_ptr<const CinematicHUDRequest>& request);
  void Hide(const std::shared_ptr<const CinematicHUDRequest>& request);
  void Toggle(const std::shared_ptr<const CinematicHUDRequest>& request, bool show);
  void HideInstant();

  bool IsShowing() const { return _isShowing; }
  bool IsAnimating() const;
  std::size_t RequestCount() const { return _requests.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateVisibility();

  SceneObjects _sceneObjects;
  std::vector<std::shared_ptr<const CinematicHUDRequest>> _requests;
  bool _isShowing = false;
  engine::EventHandle _finishedHandle = 0;
};

}  // namespace isle
