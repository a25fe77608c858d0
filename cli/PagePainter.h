#pragma once
// The page painter module (gui/LunationPageModule.h), loaded only when a
// command draws a lunation page: lunavex-cli links no Qt library itself.
#include "gui/LunationPageModule.h"

#include <string>

namespace lunavex::cli {

// Draws page as output with the day pictures of pictureFolder (ending in
// '/', or ""), the file's bytes in bytes. False with a one-line reason in
// error when the module cannot be found or loaded or does not draw it.
bool DrawLunationPage(const LunationPage& page, gui::LunationPageOutput output, const std::string& pictureFolder,
                      std::string& bytes, std::string& error);

} // namespace lunavex::cli
