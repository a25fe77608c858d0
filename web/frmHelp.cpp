#include "web/frmHelp.h"

#include "web/HelpText.h"

#include <string>

namespace lunavex {

namespace {

// Shows form without blocking, or brings it back from the task bar.
void ShowOrRestore(ui::Form& form)
{
    if (form.visible() && form.windowState() == ui::WindowState::Minimized)
        form.setWindowState(ui::WindowState::Normal);
    form.show(ui::ShowMode::Modeless);   // an open window comes to the front
}

// The fixed text with the box's CR LF line ends.
std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 40);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

void SetUpTextBox(ui::TextBox& box, std::string_view text)
{
    box.setMultiLine(true);
    box.setLocked(true);
    box.setVerticalScrollBar(true);
    box.setText(WithCrLf(text));
}

} // namespace

frmCredits::frmCredits(ui::Application& app) : ui::Form(app, "frmCredits")
{
    setCaption("Lunavex credits");
    SetUpTextBox(txbText, CreditsText());
    cmdClose.setCaption("Close");
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void frmCredits::ShowCredits()
{
    ShowOrRestore(*this);
}

void frmCredits::cmdClose_Click()
{
    hide();
}

frmHelp::frmHelp(ui::Application& app) : ui::Form(app, "frmHelp"), credits_(app)
{
    setCaption("Lunavex help");
    SetUpTextBox(txbText, HelpText());
    cmdCredits.setCaption("Credits");
    cmdClose.setCaption("Close");
    cmdCredits.onClick = [this] { cmdCredits_Click(); };
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void frmHelp::ShowHelp()
{
    ShowOrRestore(*this);
}

void frmHelp::cmdCredits_Click()
{
    credits_.ShowCredits();
}

void frmHelp::cmdClose_Click()
{
    hide();
}

} // namespace lunavex
