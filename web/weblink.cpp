/*
 * Opens a target through the shell, and when the shell's result is 32 or below, shows one message
 * box with the address and a cause for the failure. The user can then copy the address to the
 * clipboard. FileExtensionOf is a separate path helper.
 */
#include "web/weblink.h"

#include <cctype>

namespace lunavex {

std::string FileExtensionOf(std::string_view path, bool lowerCase)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The dot is searched only in the last element, so "dir.x/file" gives "", while "a/b.c\d.TXT"
    // gives "TXT", or "txt" when lowerCase is set.
    const size_t dot = last.rfind('.');
    std::string ext = dot == std::string_view::npos ? std::string() : std::string(last.substr(dot + 1));
    if (lowerCase) {
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

std::string WebLaunchErrorMessage(std::string_view target, int code)
{
    std::string m = "Lunavex could not open this address in a web browser:\r\n\r\n";
    m += target;
    m += "\r\n\r\n";
    switch (code) {
    case 31: m += "No program on this computer is set to open web pages."; break;
    case 8: m += "Out of memory."; break;
    case 2: m += "Please try once more."; break;
    default: m += "The web-page opener ended with code " + std::to_string(code) + "."; break;
    }
    return m;
}

int OpenWebPage(std::string_view target, shell::Launcher& launcher, ui::Dialogs& dialogs, ui::Clipboard* clipboard)
{
    const int r = shell::ShellExecute(std::string(target), launcher);
    // Results above 32 mean success, and nothing is shown.
    if (r > 32)
        return r;
    const ui::MsgBoxAnswer answer = dialogs.msgBox(WebLaunchErrorMessage(target, r), std::string(WebLaunchErrorTitle),
                                                   ui::MsgBoxButtons::OKCopyAddress, ui::MsgBoxIcon::Exclamation);
    // With no clipboard given, the "Copy address" answer does nothing.
    if (answer == ui::MsgBoxAnswer::CopyAddress && clipboard)
        clipboard->setText(std::string(target));
    // A failure also returns the shell's code, so callers can tell the cases apart.
    return r;
}

} // namespace lunavex
