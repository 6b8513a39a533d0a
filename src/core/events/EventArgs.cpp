/*
 * Logs a read that asks for another type than the value holds; index must be within the list.
 */
#include "core/events/EventArgs.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentTypes.h"

namespace bellhop {

void EventArgs::ReportWrongType(int index, const std::type_info& wanted) const {
    Log::Error("value {} is read as {} but holds {}", index, ComponentTypes::NameOf(wanted),
               ComponentTypes::NameOf(values[index].held.type()));
}

}  // namespace bellhop
