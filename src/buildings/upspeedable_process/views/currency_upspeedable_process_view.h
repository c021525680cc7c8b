// The speed-up panel of a running process: the gold price on its button, a video button that either
// finishes the process or halves its time, an optional cancel button, and the time left, redrawn once a
// second of the process's own clock. Hosted by the speed-up popup and the island popup's unlocking.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/time_span.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
}

namespace isle {

class CurrencyView;
class LumoButton;
class LumoText;
class PopupManager;
class UpspeedableProcess;
class WatchVideoButton;

// The time left as the panels show it: narrowed to single precision and rounded to whole seconds,
// halves to the even neighbour.
engine::TimeSpan RoundedTimeLeft(double secondsLeft);

class CurrencyUpspeedableProcessView : public engine::Component {
 public:
  enum class VideoButtonType : int { None = 0, Speedup = 1, HalfTime = 2 };
  using CancelDelegate = std::function<void(UpspeedableProcess&)>;
  using UpdateTimerDelegate = std::function<void(UpspeedableProcess&)>;

  // Scene data, set by the template's builder.
  struct Parts {
    CurrencyView* currencyView = nullptr;
    LumoButton* speedupButton = nullptr;
    engine::GameObject* watchVideoButtonRoot = nullptr;
    LumoText* watchVideoUpperText = nullptr;
    WatchVideoButton* watchVideoButton = nullptr;
    LumoText* watchVideoText = nullptr;
    engine::GameObject* cancelButtonRoot = nullptr;
    LumoText* cancelUpperText = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // The process is shared so that a late refresh never reaches a process that is gone.
  void Initialize(std::shared_ptr<UpspeedableProcess> upspeedableProcess, PopupManager& popupManager,
                  bool showCancelButton, CancelDelegate cancelCallback, UpdateTimerDelegate updateCallback);
  // Keeps the cancel callback: the cancel button may still be pressed while the popup closes.
  void Deinitialize();

  // Bound to the price button and the cancel button.
  void OnSpeedupClicked();
  void OnCancelClicked();

  VideoButtonType GetVideoButtonType() const { return _videoButtonType; }
  const std::shared_ptr<UpspeedableProcess>& Process() const { return _upspeedableProcess; }

 protected:
  void OnDestroy() override;

 private:
  void Refresh();
  engine::Routine TimerRoutine();
  void StopTimer();

  Parts _parts;
  std::shared_ptr<UpspeedableProcess> _upspeedableProcess;
  VideoButtonType _videoButtonType = VideoButtonType::None;
  bool _showCancelButton = false;
  CancelDelegate _cancelCallback;
  UpdateTimerDelegate _updateCallback;
  engine::Coroutine _timerRoutine;
  bool _refreshingInRoutine = false;
};

}  // namespace isle
