#pragma once
// The page painter as a module of its own (lunavex-lunation-page.so), which
// lunavex-cli loads with dlopen only when a command draws a page: the
// program itself links no Qt library, so every other command starts without
// loading one.
//
// The module has one entry point, lunavex_draw_lunation_page, with C
// linkage so that the loader finds it by name. It draws a lunation page as
// one kind of output and hands back the bytes of the file; the caller writes
// them (through the program's one atomic writer). The module and the
// program are built from one tree: the request records the sizes of the
// caller's records, and the module refuses a request whose records are not
// its own. No Qt header here.
#include "lunation/LunationPage.h"

#include <cstdint>
#include <string>

namespace lunavex::gui {

// What the page is drawn as.
enum class LunationPageOutput : int32_t {
    Png = 1,   // the page drawn as the window shows it, a PNG picture
    Pdf = 2,   // the same drawing as a PDF document
};

struct LunationPageRequest {
    uint32_t requestSize = sizeof(LunationPageRequest);   // the caller's records,
    uint32_t pageSize = sizeof(LunationPage);             // checked by the module
    const LunationPage* page = nullptr;
    LunationPageOutput output = LunationPageOutput::Png;
    const char* pictureFolder = "";   // the day pictures' folder, ending in '/' ("": none)
    std::string* bytes = nullptr;     // out: the file's bytes
    std::string* error = nullptr;     // out: why it could not be drawn
};

// The module's file name, and the name of its entry point.
inline constexpr const char* kLunationPageModuleFile = "lunavex-lunation-page.so";
inline constexpr const char* kLunationPageEntry = "lunavex_draw_lunation_page";

// The entry point: true with request->bytes filled, or false with a reason in
// request->error (an output kind this module does not draw, records of
// another build, a drawing that cannot be encoded).
using LunationPageEntry = bool (*)(const LunationPageRequest* request);

} // namespace lunavex::gui

extern "C" bool lunavex_draw_lunation_page(const lunavex::gui::LunationPageRequest* request);
