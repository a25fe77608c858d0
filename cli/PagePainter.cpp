// Loading the page painter module: beside the program (the build tree),
// else in the program's library folder of an installed tree
// (LUNAVEX_INSTALLED_MODULES, "../lib/lunavex" from bin/).
#if defined(LUNAVEX_CLI_PNG)
#include "PagePainter.h"

#include "platform/shell/Folders.h"

#include <dlfcn.h>

namespace lunavex::cli {

namespace {

// The module's entry point, loaded once; nullptr with a reason in error.
gui::LunationPageEntry LoadEntry(std::string& error)
{
    static gui::LunationPageEntry entry = nullptr;
    static std::string reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const std::string folder = shell::DataFolderOf(shell::ProgramFolder(), LUNAVEX_INSTALLED_MODULES,
                                                       gui::kLunationPageModuleFile);
        const std::string path = folder + "/" + gui::kLunationPageModuleFile;
        // Kept loaded to the end: Qt is not made to be unloaded.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            reason = std::string("cannot load the page painter (") + (why ? why : path.c_str()) + ")";
        } else if (!(entry = reinterpret_cast<gui::LunationPageEntry>(dlsym(module, gui::kLunationPageEntry)))) {
            reason = "cannot load the page painter (" + path + " has no " + gui::kLunationPageEntry + ")";
        }
    }
    if (!entry)
        error = reason;
    return entry;
}

} // namespace

bool DrawLunationPage(const LunationPage& page, gui::LunationPageOutput output, const std::string& pictureFolder,
                      std::string& bytes, std::string& error)
{
    const gui::LunationPageEntry entry = LoadEntry(error);
    if (!entry)
        return false;
    gui::LunationPageRequest request;
    request.page = &page;
    request.output = output;
    request.pictureFolder = pictureFolder.c_str();
    request.bytes = &bytes;
    request.error = &error;
    return entry(&request);
}

} // namespace lunavex::cli
#endif
