// Small views of one running process, each redrawn once a second of the process's own clock until it
// finishes: a gold speed-up button, a progress bar and a time-left text. UpspeedableProcessView hands
// one process to a set of them (an entry of the cranes overview).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

class CurrencyView;
class LumoText;
class ProgressBar;
class UpspeedableProcess;

class UpspeedableProcessComponentView : public engine::Component {
 public:
  void Initialize(std::shared_ptr<UpspeedableProcess> upspeedableProcess);
  void Deinitialize();
  const std::shared_ptr<UpspeedableProcess>& Process() const { return _upspeedableProcess; }

 protected:
  virtual void UpdateVisuals(UpspeedableProcess& process) = 0;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Restart();
  engine::Routine RefreshRoutine();

  std::shared_ptr<UpspeedableProcess> _upspeedableProcess;
  engine::Coroutine _restartableRoutine;
};

class UpspeedableProcessButtonView : public UpspeedableProcessComponentView {
 public:
  void Configure(CurrencyView* currencyView) { _currencyView = currencyView; }
  // Bound to the button.
  void OnClicked();

 protected:
  void UpdateVisuals(UpspeedableProcess& process) override;

 private:
  engine::ObjectRef<CurrencyView> _currencyView;
};

class UpspeedableProcessProgressBarView : public UpspeedableProcessComponentView {
 public:
  void Configure(ProgressBar* progressBar) { _progressBar = progressBar; }

 protected:
  void UpdateVisuals(UpspeedableProcess& process) override;

 private:
  engine::ObjectRef<ProgressBar> _progressBar;
};

class UpspeedableProcessTimeLeftView : public UpspeedableProcessComponentView {
 public:
  void Configure(LumoText* text) { _text = text; }

 protected:
  void UpdateVisuals(UpspeedableProcess& process) override;

 private:
  engine::ObjectRef<LumoText> _text;
};

class UpspeedableProcessView : public engine::Component {
 public:
  void SetViewComponents(std::vector<UpspeedableProcessComponentView*> views);
  void Initialize(const std::shared_ptr<UpspeedableProcess>& upspeedableProcess);
  void Deinitialize();

 private:
  std::vector<engine::ObjectRef<UpspeedableProcessComponentView>> _viewComponents;
};

}  // namespace isle
