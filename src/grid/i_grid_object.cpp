/*
 * Names a grid object after its dynamic class unless that class overrides it.
 */
#include "src/grid/i_grid_object.h"

#include <typeinfo>

#include "src/foundations/utilities/extensions.h"

namespace isle {

std::string IGridObject::ToString() const { return Extensions::FriendlyName(typeid(*this)); }

}  // namespace isle
