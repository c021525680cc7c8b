// Overrides the sizes a rectangle asks of its layout group, or takes it out of the group's layout.
// A negative value leaves that size to the other elements on the object (an image, a text).
#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore);
  float minWidth() const override { return _minWidth; }
  void SetMinWidth(float value) { Set(_minWidth, value); }
  float minHeight() const override { return _minHeight; }
  void SetMinHeight(float value) { Set(_minHeight, value); }
  float preferredWidth() const override { return _preferredWidth; }
  void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
  float preferredHeight() const override { return _preferredHeight; }
  void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
  float flexibleWidth() const override { return _flexibleWidth; }
  void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
  float flexibleHeight() const override { return _flexibleHeight; }
  void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
  int layoutPriority() const override { return _layoutPriority; }
  void SetLayoutPriority(int priority);

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }

 private:
  void Set(float& field, float value);
  void SetDirty();

  bool _ignoreLayout = false;
  float _minWidth = -1;
  float _minHeight = -1;
  float _preferredWidth = -1;
  float _preferredHeight = -1;
  float _flexibleWidth = -1;
  float _flexibleHeight = -1;
  int _layoutPriority = 1;
};

}  // namespace engine
