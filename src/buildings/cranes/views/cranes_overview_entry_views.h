// The cards of the cranes overview: one per running building process (the building's picture, what
// is happening to it, its progress, time left and speed-up price, and the crane it occupies), then one
// per idle crane with a show-me button, all in a recycling list.
#pragma once

#include <memory>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/economy/currencies/currency_type.h"
#include "src/gui/recycler/recycler_scroll_rect.h"

namespace engine {
class Image;
}

namespace isle {

class BuildingImage;
class CurrencyIconView;
class FrameViewBase;
class ICraneManager;
class PopupManager;
class ProgressBar;
class UpspeedableProcessView;
struct CraneProcess;

// One card of the list: a building process, or an idle crane of a crane currency.
struct CranesOverviewRecyclerElement {
  enum class Kind : int { Building = 0, Idle = 1 };
  Kind ElementKind = Kind::Idle;
  std::shared_ptr<const isle::CraneProcess> CraneProcess;
  CurrencyType CraneType = CurrencyType::Crane;
  engine::Vector2 ElementSize{215, 420};
  engine::Vector2 Size() const { return ElementSize; }
  friend bool operator==(const CranesOverviewRecyclerElement& a, const CranesOverviewRecyclerElement& b) {
    return a.ElementKind == b.ElementKind && a.CraneProcess == b.CraneProcess && a.CraneType == b.CraneType;
  }
};

class CranesOverviewBuildingFrameView : public engine::Component {
 public:
  struct Parts {
    UpspeedableProcessView* upspeedableProcessView = nullptr;
    BuildingImage* buildingImage = nullptr;
    engine::Image* processTypeIcon = nullptr;
    ProgressBar* progressBar = nullptr;
    CurrencyIconView* craneIconView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  void Initialize(std::shared_ptr<const CraneProcess> craneProcess, PopupManager& popupManager);
  void Deinitialize();
  // Bound to the info button and to the card.
  void OnInfoClicked();
  void OnFrameClicked();

  const std::shared_ptr<const CraneProcess>& Process() const { return _craneProcess; }

 private:
  Parts _parts;
  std::shared_ptr<const CraneProcess> _craneProcess;
  PopupManager* _popupManager = nullptr;
};

class CranesOverviewIdleFrameView : public engine::Component {
 public:
  struct Parts {
    FrameViewBase* frameView = nullptr;
    CurrencyIconView* currencyIconView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  void Initialize(CurrencyType craneType, ICraneManager& craneManager);
  // Bound to the show-me button.
  void OnShowMeClicked();

 private:
  Parts _parts;
  ICraneManager* _craneManager = nullptr;
};

class CranesOverviewEntryView : public engine::Component {
 public:
  enum class ContentType : int { Unknown = 0, Building = 1, Idle = 2 };

  void Configure(CranesOverviewBuildingFrameView* buildingFrameView, CranesOverviewIdleFrameView* idleFrameView) {
    _buildingFrameView = buildingFrameView;
    _idleFrameView = idleFrameView;
  }
  void Initialize(const CranesOverviewRecyclerElement& element, PopupManager& popupManager, ICraneManager& craneManager);
  void Deinitialize();
  ContentType Content() const { return _content; }
  CranesOverviewBuildingFrameView* BuildingFrame() const { return _buildingFrameView.get(); }
  CranesOverviewIdleFrameView* IdleFrame() const { return _idleFrameView.get(); }

 private:
  engine::ObjectRef<CranesOverviewBuildingFrameView> _buildingFrameView;
  engine::ObjectRef<CranesOverviewIdleFrameView> _idleFrameView;
  ContentType _content = ContentType::Unknown;
};

class CranesOverviewRecyclerScrollRect
    : public RecyclerScrollRect<CranesOverviewRecyclerElement, CranesOverviewEntryView> {
 public:
  void SetItemSize(engine::Vector2 itemSize) { _itemSize = itemSize; }
  void SetPopupManager(PopupManager* popupManager) { _popupManager = popupManager; }
  // Every tracked process in the manager's order, then every idle crane (temporary ones first).
  void Show(ICraneManager& craneManager);

 protected:
  void InitializeElementView(CranesOverviewEntryView& view, const CranesOverviewRecyclerElement& element) override;
  void DeinitializeElementView(CranesOverviewEntryView& view) override;

 private:
  engine::Vector2 _itemSize{215, 420};
  PopupManager* _popupManager = nullptr;
  ICraneManager* _craneManager = nullptr;
};

}  // namespace isle
