// frmMain: what the window reads from its platform services (the computer
// clock, the number settings) and the opening of a web page.
#include "main/frmMain.h"

#include "platform/shell/Clock.h"
#include "platform/shell/NumberSettings.h"
#include "platform/shell/WebOpener.h"

namespace lunavex {

ClockReading frmMain::ReadClock() const
{
    const shell::LocalDateTime t = services_.clock->now();
    return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

void frmMain::NumberSeparators(std::string& thousands, std::string& decimal) const
{
    const shell::NumberSeparators s = services_.numbers->separators();
    thousands = s.thousands;
    decimal = s.decimal.empty() ? std::string(".") : s.decimal;
}

void frmMain::OpenWithShell(std::string_view address)
{
    const int code = shell::ShellExecute(std::string(address), *services_.web);
    if (code > 32)
        return;
    app().msgBox("Error launching web browser, error code = " + std::to_string(code) + ".",
                 "Cannot launch web browser", ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
}

} // namespace lunavex
