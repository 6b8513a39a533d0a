/*
 * Registers three component classes in one call; a further tool component has to join this list to
 * be found by name.
 */
#include "tools/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "tools/aids/TestDemo.h"
#include "tools/mail/BackOfficeStart.h"
#include "tools/mail/MailBackStage.h"

namespace bellhop {

void RegisterToolsTypes() {
    ComponentTypes::Register<MailBS::BackOfficeStart, MailBS::MailBackStage, TestDemo>();
}

}  // namespace bellhop
