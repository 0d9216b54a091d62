// The invoice data of the writer's tests (client 15, commission and
// estimate 123/1) in the application context a window is given: scripted
// UI services, fake printers, and documents kept by the recording output.
#pragma once

#include "output/core/SeiMitFixture.h"

#include "platform/os/FixedKeyboardState.h"
#include "platform/os/FixedScreenMetrics.h"
#include "platform/print/FakePrinters.h"
#include "platform/ui/ScriptedUiServices.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/core/SchemaSetup.h"
#include "startup/ui/AppContext.h"
#include "support/WidgetTestApp.h"

namespace kadrelo::fixtures {

struct SeiMitAppFixture : SeiMitFixture {
    SeiMitAppFixture() {
        kadrelo::testing::widgetTestApp();
        session.gScale = Currency::fromYen(1);
        schema::createScratchTables(db());
        printers.addPrinter(u"事務所"_s);
        printers.makeDefault(u"事務所"_s);
    }

    // The alerts shown, in order.
    QStringList alerts() const {
        QStringList texts;
        for (const auto& call : services.callsOf(ui::ScriptedUiServices::CallKind::ShowAlert))
            texts << call.texts.value(0);
        return texts;
    }

    ui::ScriptedUiServices services;
    ui::WindowRegistry windows;
    os::FixedKeyboardState keyboard;
    os::FixedScreenMetrics screen{QSize(1280, 1024)};
    print::FakePrinters printers;
    OutputContext output{engine, printers, printer};
    AppContext app{session, services, windows, keyboard, screen, folder.path(), output, nullptr};
};

} // namespace kadrelo::fixtures
