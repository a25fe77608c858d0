// The Moon lines and picture of the main window drawn from a MoonState.
#include "main/MoonDisplay.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

#include <algorithm>

namespace lunavex {

namespace {

// Draws first and reports afterwards, so the age line is already written when the failure message
// appears.
void DrawAndReport(MoonDataContext& ctx, const MoonState& state, ui::Colour backgroundColour)
{
    DrawMoonState(ctx, state, backgroundColour);
    if (!state.phaseKnown())
        ReportGetPhaseFailure(ctx, state.getPhaseStatus);
}

} // namespace

// The age caption is written on every call. The phase caption and picture change only when the
// phase is known, so after a failure they still show the previous state.
void DrawMoonState(MoonDataContext& ctx, const MoonState& state, ui::Colour backgroundColour)
{
    ctx.lblAgeOfMoon[1].setCaption(state.ageText);
    if (state.phaseKnown())
        DrawMoon(ctx, state.illuminatedFraction, state.waxing, backgroundColour);
}

void DisplayMoonData(MoonDataContext& ctx, ui::Colour backgroundColour)
{
    // All three entry points differ only in how the MoonState is computed. The instant is wrapped
    // as universal time from the context's astronomical Julian date.
    DrawAndReport(ctx, ComputeMoonState(InstantUT{ctx.dblCurrentAJDate}, ctx.blnExact, ctx.decimalSeparator), backgroundColour);
}

void DisplayMoonDataFromPositions(MoonDataContext& ctx, double moonLongitudeRad, ui::Colour backgroundColour)
{
    DrawAndReport(ctx, MoonStateFromPositions(InstantUT{ctx.dblCurrentAJDate}, ctx.blnExact, moonLongitudeRad, ctx.decimalSeparator),
                  backgroundColour);
}

void DisplayMoonDataFromPhases(MoonDataContext& ctx, ui::Colour backgroundColour)
{
    DrawAndReport(ctx, MoonStateFromPhases(InstantUT{ctx.dblCurrentAJDate}, ctx.blnExact, ctx.decimalSeparator), backgroundColour);
}

void ReportGetPhaseFailure(MoonDataContext& ctx, int16_t code)
{
    // The message goes through the application that owns picMoon's form. The text depends on the
    // failure code and the title is fixed.
    ctx.picMoon.form().app().msgBox(GetPhaseFailureText(code), std::string(GetPhaseFailureTitle),
                                    ui::MsgBoxButtons::OK, ui::MsgBoxIcon::Exclamation);
}

void DrawMoon(MoonDataContext& ctx, double f, bool waxing, ui::Colour c)
{
    // The phase text is written and the optional repaint hook runs before any picture work, so the
    // texts show even while the picture is slow or fails.
    ctx.lblPhaseOfMoon[1].setCaption(MoonPhaseText(f, waxing));
    if (ctx.repaintWindow) ctx.repaintWindow();
    ui::PictureBox& pic = ctx.picMoon;
    pic.setDrawWidth(1);
    pic.setBackColour(c);
    // The box is one pixel larger than the largest coordinate: 89 gives 90 by 90. A negative
    // maximum is clamped to -1 and gives a zero size. The box is resized only when its size
    // differs.
    const int width = std::max<int>(ctx.intMaxX, -1) + 1;
    const int height = std::max<int>(ctx.intMaxY, -1) + 1;
    if (pic.pixelWidth() != width || pic.pixelHeight() != height) pic.setPixelSize(width, height);

    MoonCanvas canvas;
    // The canvas is rendered on the background colour and handed to the box only when rendering
    // succeeded.
    if (RenderMoonPicture(canvas, ctx.strPicPath, f, waxing, c, ctx.intMaxX, ctx.intMaxY)) {
        pic.setPicture(canvas);
    } else {
        // A missing or unreadable picture file: the box stays blank in the
        // background colour; the texts are already written.
        pic.clearPicture();
    }
    pic.setVisible(true);
}

namespace {

ui::Picture PictureOf(const ui::PictureBox& box)
{
    // Copies the box's current size and pixels into a standalone picture. Both encoders below work
    // on this picture rather than on the box.
    ui::Picture picture;
    picture.width = box.pixelWidth();
    picture.height = box.pixelHeight();
    picture.pixels = box.pixels();
    return picture;
}

} // namespace

bool EncodePictureBoxPng(const ui::PictureBox& box, std::string& png, std::string* error)
{
    return EncodePicturePng(PictureOf(box), png, error);
}

bool WritePictureBoxPng(const ui::PictureBox& box, const std::string& path, std::string* error)
{
    return WritePicturePng(PictureOf(box), path, error);
}

} // namespace lunavex
