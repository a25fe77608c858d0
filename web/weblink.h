#pragma once
// weblink: opens a web page (or any document) with the program the desktop
// associates with it, and tells the user in one message box when that fails.
//
// OpenWebPage asks the shell (platform/shell/WebOpener.h, ShellExecute) to
// open the target. A result above 32 is success and shows nothing. A
// failure shows "Error launching web browser, error code = N." under the
// title "Cannot launch web browser" (exclamation icon, OK), with a second
// paragraph for three codes:
//    2  "Please try once more."
//    8  "Out of memory."
//   31  "File extension 'EXT' is not associated with any application
//       program." (EXT: FileExtensionOf(target, true), possibly empty)
// Nothing is retried and no state changes.
#include "platform/shell/WebOpener.h"
#include "platform/ui/Services.h"

#include <string>
#include <string_view>

namespace lunavex {

// The extension of the last element of path: the text after its last ".",
// "" when it has none. Path elements are split on "/" and on "\".
// lowerCase: the extension in ASCII lower case.
std::string FileExtensionOf(std::string_view path, bool lowerCase);

// The message box text for a failed launch with result code (32 or below).
std::string WebLaunchErrorMessage(int code, std::string_view extension);
inline constexpr std::string_view WebLaunchErrorTitle = "Cannot launch web browser";

// Opens target; on failure shows the message above through dialogs.
// Returns the shell's result code.
int OpenWebPage(std::string_view target, shell::Launcher& launcher, ui::Dialogs& dialogs);

} // namespace lunavex
