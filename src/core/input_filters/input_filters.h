// The registered input filters that the builders ask before acting. Nothing is switched off here:
// an interaction is allowed when every filter of the asked kind allows it, and so when there is none.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "src/core/input_filters/i_input_filter.h"

namespace isle {

class InputFilters {
 public:
  struct Answer {
    bool IsAllowed = true;
    // At least one filter of the asked kind is registered.
    bool HasFilter = false;
  };

  // The same filter may be registered twice. A filter must deregister before it goes away.
  void RegisterInputFilter(IInputFilter& inputFilter);
  // The first registration.
  void DeregisterInputFilter(IInputFilter& inputFilter);

  // Asks the filters that are a T, in registration order.
  template <class T>
  Answer AskInteractionAllowed(const std::function<bool(T&)>& predicate) const {
    std::vector<T*> asked;
    for (IInputFilter* filter : _inputFilters) {
      if (T* typed = dynamic_cast<T*>(filter)) asked.push_back(typed);
    }
    // The first filter that refuses decides; the later ones are not asked.
    const bool allowed =
        std::all_of(asked.begin(), asked.end(), [&predicate](T* filter) { return predicate(*filter); });
    return Answer{allowed, !asked.empty()};
  }
  template <class T>
  bool IsInteractionAllowed(const std::function<bool(T&)>& predicate) const {
    return AskInteractionAllowed<T>(predicate).IsAllowed;
  }

 private:
  std::vector<IInputFilter*> _inputFilters;
};

}  // namespace isle
