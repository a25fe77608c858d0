#pragma once
// A form holding the Moon lines and picture of the main window, and the
// helpers the MoonData tests share.
#include "main/MoonDisplay.h"
#include "platform/ui/Ui.h"
#include "tests/support/FakeUi.h"

#include <string>

namespace lunavex::testing {

// Folder of the committed Moon pictures (assets/ of the repository).
inline std::string MoonPicturePath() { return std::string(LUNAVEX_TEST_DATA) + "/../../assets/"; }

struct MoonForm : ui::Form {
    explicit MoonForm(ui::Application& app) : ui::Form(app, "frmMain") {}
    ui::LabelArray lblPhaseOfMoon{*this, "lblPhaseOfMoon"};
    ui::LabelArray lblAgeOfMoon{*this, "lblAgeOfMoon"};
    ui::PictureBox picMoon{*this, "picMoon"};
};

struct MoonFixture {
    ui::Application app;
    ui::FakeDialogs dialogs;
    MoonForm form{app};
    MoonDataContext ctx{form.lblPhaseOfMoon, form.lblAgeOfMoon, form.picMoon};

    MoonFixture()
    {
        app.setDialogs(&dialogs);
        form.picMoon.setPixelSize(90, 90);
        ctx.strPicPath = MoonPicturePath();
    }
    ~MoonFixture() { app.setDialogs(nullptr); }

    const std::string& phaseText() const { return form.lblPhaseOfMoon[1].caption(); }
    const std::string& ageText() const { return form.lblAgeOfMoon[1].caption(); }
    ui::Colour pixel(int x, int y) const { return form.picMoon.point(x, y); }
};

// The picture file as DrawMoon shows it unchanged: key colour replaced by c.
inline ui::Picture PlainPicture(const std::string& baseName, ui::Colour c)
{
    auto pic = ui::loadPictureFile(MoonPicturePath() + baseName + ".bmp");
    if (!pic) return {};
    for (auto& p : pic->pixels)
        if (p == MoonKeyColour) p = c;
    return *pic;
}

// Mean of the three components of a colour.
inline int Brightness(ui::Colour c) { return (ui::redOf(c) + ui::greenOf(c) + ui::blueOf(c)) / 3; }

} // namespace lunavex::testing
