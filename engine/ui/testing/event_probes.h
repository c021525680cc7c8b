// Components that write the events they receive into a journal ("button.Click"), for event tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/recorder.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/pinch_event_data.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::testing {

// Holds what the probes share: each handler passes its event's name to Record. The journal is kept
// by reference, so it must outlive the probe, including any event that arrives during teardown.
class ProbeBase : public Component {
 public:
  explicit ProbeBase(Journal& journal) : _journal(journal) {}
  // Runs after an event was written down, with the event's name.
  std::function<void(const std::string& event, BaseEventData& data)> action;

 protected:
  // The entry is written first, so anything the action adds to the journal comes after it. An
  // empty action is skipped.
  void Record(const char* event, BaseEventData& data) {
    _journal.Add(name() + "." + event);
    if (action) action(event, data);
  }

 private:
  Journal& _journal;
};

class ClickProbe : public ProbeBase, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  using ProbeBase::ProbeBase;
  // Filled together with buttons, so the same index in both describes one click.
  std::vector<int> clickCounts;
  std::vector<PointerEventData::InputButton> buttons;
  void OnPointerDown(PointerEventData& e) override { Record("Down", e); }
  void OnPointerUp(PointerEventData& e) override { Record("Up", e); }
  // Both lists are filled before Record, so an action run by it already sees this click in them.
  void OnPointerClick(PointerEventData& e) override {
    clickCounts.push_back(e.clickCount);
    buttons.push_back(e.button);
    Record("Click", e);
  }
};

class DragProbe : public ProbeBase,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
 public:
  using ProbeBase::ProbeBase;
  Vector2 dragged;  // the sum of the drag deltas
  void OnInitializePotentialDrag(PointerEventData& e) override { Record("InitializePotentialDrag", e); }
  void OnBeginDrag(PointerEventData& e) override { Record("BeginDrag", e); }
  void OnDrag(PointerEventData& e) override {
    // Added before the action runs. Deltas of {3, 0} and {4, -1} leave {7, -1}; the sum is not
    // reset when a new drag begins.
    dragged += e.delta;
    Record("Drag", e);
  }
  void OnEndDrag(PointerEventData& e) override { Record("EndDrag", e); }
};

class HoverProbe : public ProbeBase, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  using ProbeBase::ProbeBase;
  void OnPointerEnter(PointerEventData& e) override { Record("Enter", e); }
  void OnPointerExit(PointerEventData& e) override { Record("Exit", e); }
};

class ScrollProbe : public ProbeBase, public IScrollHandler {
 public:
  using ProbeBase::ProbeBase;
  // The sum of the scroll deltas, over all the events received.
  Vector2 scrolled;
  void OnScroll(PointerEventData& e) override {
    scrolled += e.scrollDelta;
    Record("Scroll", e);
  }
};

class PinchProbe : public ProbeBase, public IBeginPinchHandler, public IPinchHandler, public IEndPinchHandler {
 public:
  using ProbeBase::ProbeBase;
  // Begin, move and end events share this list; the journal tells which was which.
  std::vector<PinchEventData> events;  // copies, in order
  void OnBeginPinch(PinchEventData& e) override { Keep("BeginPinch", e); }
  void OnPinch(PinchEventData& e) override { Keep("Pinch", e); }
  void OnEndPinch(PinchEventData& e) override { Keep("EndPinch", e); }

 private:
  // Stores a copy, since the caller's object may change after the handler returns, but hands the
  // original to Record, so an action works on the live event.
  void Keep(const char* event, PinchEventData& e) {
    events.push_back(e);
    Record(event, e);
  }
};

}  // namespace engine::testing
