/*
 * Counts the start events still due, and shows the form when the last one brings the count back to
 * zero.
 */
#include "tools/mail/BackOfficeStart.h"

#include "core/assets/ResMgr.h"
#include "core/events/EvtManager.h"
#include "core/timers/TimeUtils.h"
#include "engine/scene/Fields.h"

namespace bellhop::MailBS {

void BackOfficeStart::Describe(Fields& fields) {
    fields("form", form);
}

void BackOfficeStart::OnStart() {
    for (const std::string_view event : {EvtName::OnTimeInited, EvtName::OnResInited}) {
        EvtManager::Instance().AddListener(event, {this, &BackOfficeStart::OnServiceReady});
        ++awaited;
    }
    // Both listeners are counted before either service starts, so an early report cannot bring the
    // count to zero too soon.
    TimeUtils::Instance().InitTime();
    ResMgr::Instance().InitStartRes();
}

void BackOfficeStart::OnServiceReady(const EventArgs&) {
    if (--awaited == 0) form->SetActive(true);
}

}  // namespace bellhop::MailBS
