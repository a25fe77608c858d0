#pragma once
// weblink: opens a web page (or any document) with the program the desktop
// associates with it, and tells the user in one message box when that fails.
//
// OpenWebPage asks the shell (platform/shell/WebOpener.h, ShellExecute) to
// open the target. A result above 32 is success and shows nothing. A
// failure shows one box under the title "Cannot open the web page"
// (exclamation icon, "OK" and "Copy address"): the address in its first
// paragraph, and what went wrong in the second:
//    2  "Please try once more."
//    8  "Out of memory."
//   31  "No program on this computer is set to open web pages."
//   any other: "The web-page opener ended with code N."
// "Copy address" puts the address on the clipboard. Nothing is retried and
// no state changes.
#include "platform/shell/WebOpener.h"
#include "platform/ui/Services.h"

#include <string>
#include <string_view>

namespace lunavex {

// The extension of the last element of path: the text after its last ".",
// "" when it has none. Path elements are split on "/" and on "\".
// lowerCase: the extension in ASCII lower case.
std::string FileExtensionOf(std::string_view path, bool lowerCase);

// The message box text for a failed launch of target with result code (32
// or below).
std::string WebLaunchErrorMessage(std::string_view target, int code);
inline constexpr std::string_view WebLaunchErrorTitle = "Cannot open the web page";

// Opens target; on failure shows the message above through dialogs and,
// on "Copy address", copies target to clipboard (when given).
// Returns the shell's result code.
int OpenWebPage(std::string_view target, shell::Launcher& launcher, ui::Dialogs& dialogs,
                ui::Clipboard* clipboard = nullptr);

} // namespace lunavex
