#pragma once
// The help and credits windows of the desktop program: the models
// (web/frmHelp.h) with their Qt windows, laid out with Qt layouts. The help
// text is shown in a fixed-width font (its tables are aligned with blanks).
//
//     gui::HelpWindows help(app);
//     services.showHelp = [&help] { help.form.ShowHelp(); };
#include "gui/FormWindow.h"
#include "web/frmHelp.h"

namespace lunavex::gui {

class HelpWindows {
public:
    explicit HelpWindows(ui::Application& app);
    frmHelp form;
    FormWindow helpWindow{form};
    FormWindow creditsWindow{form.CreditsWindow()};
};

} // namespace lunavex::gui
