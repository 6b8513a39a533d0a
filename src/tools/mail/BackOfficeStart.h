#pragma once

#include "core/events/EventArgs.h"
#include "engine/scene/Component.h"

namespace bellhop::MailBS {

// The back office's start-up, in place of the game's: it gets the clock and the tables, and then shows the form.
class BackOfficeStart final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnServiceReady(const EventArgs&);

    Ref<Object> form;
    int awaited = 0;
};

}  // namespace bellhop::MailBS
