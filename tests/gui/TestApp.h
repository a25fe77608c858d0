#pragma once
// The one QApplication of a GUI test executable, made on first use with the
// program's look; the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include "gui/QtServices.h"

#include <QApplication>

#include <cstdlib>
#include <string>

namespace lunavex::gui::test {

inline QApplication& testApp(const char* programName)
{
    static std::string name = programName;
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        auto* a = new QApplication(argc, argv);
        gui::applyLook(*a);
        return a;
    }();
    return *app;
}

} // namespace lunavex::gui::test
