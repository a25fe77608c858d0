// The entry point of the page painter module (LunationPageModule.h): checks
// the request and hands it to the painter of its output kind.
#include "gui/LunationPageModule.h"

#include "gui/LunationPng.h"

extern "C" __attribute__((visibility("default"))) bool
lunavex_draw_lunation_page(const lunavex::gui::LunationPageRequest* drawing)
{
    // A null request has nowhere to put a reason, so it fails without one.
    if (!drawing)
        return false;
    const lunavex::gui::LunationPageRequest& request = *drawing;
    using lunavex::gui::LunationPageOutput;
    std::string ignored;
    // When the caller gives no error string, reasons go to a local one and are dropped.
    std::string& error = request.error ? *request.error : ignored;
    // Both sizes must equal this build's records exactly, and the page and output pointers must be
    // set.
    if (request.requestSize != sizeof(lunavex::gui::LunationPageRequest) ||
        request.pageSize != sizeof(lunavex::LunationPage) || !request.page || !request.bytes) {
        error = "the page painter belongs to another build of the program";
        return false;
    }
    // A null folder is treated as no folder.
    const std::string folder = request.pictureFolder ? request.pictureFolder : "";
    switch (request.output) {
    case LunationPageOutput::Png:
        return lunavex::gui::EncodeLunationPng(*request.page, folder, *request.bytes, &error);
    case LunationPageOutput::Pdf:
        return lunavex::gui::EncodeLunationPdf(*request.page, folder, *request.bytes, &error);
    }
    // Reached for an output number outside the enumeration.
    error = "the page painter draws no such output";
    return false;
}
