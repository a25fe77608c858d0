#include "web/weblink.h"

#include <cctype>

namespace lunavex {

std::string FileExtensionOf(std::string_view path, bool lowerCase)
{
    const size_t slash = path.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = last.rfind('.');
    std::string ext = dot == std::string_view::npos ? std::string() : std::string(last.substr(dot + 1));
    if (lowerCase) {
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext;
}

std::string WebLaunchErrorMessage(int code, std::string_view extension)
{
    std::string m = "Error launching web browser, error code = " + std::to_string(code) + ".";
    switch (code) {
    case 31:
        m += "\r\n\r\nFile extension '";
        m += extension;
        m += "' is not associated with any application program.";
        break;
    case 8:
        m += "\r\n\r\nOut of memory.";
        break;
    case 2:
        m += "\r\n\r\nPlease try once more.";
        break;
    default:
        break;
    }
    return m;
}

int OpenWebPage(std::string_view target, shell::Launcher& launcher, ui::Dialogs& dialogs)
{
    const std::string ext = FileExtensionOf(target, true);
    const int r = shell::ShellExecute(std::string(target), launcher);
    if (r > 32)
        return r;
    dialogs.msgBox(WebLaunchErrorMessage(r, ext), std::string(WebLaunchErrorTitle), ui::MsgBoxButtons::OK,
                   ui::MsgBoxIcon::Exclamation);
    return r;
}

} // namespace lunavex
