/*
 * Draws the shown Moon and places it and the eclipse report inside the band. MoonPainter is handed
 * to the picture widget as its drawing callback and keeps the last image it drew. PlaceMoonBand
 * works out the two rectangles from the band's size and the report text's size. MoonBand takes
 * both widgets as children and places them again on each resize and each time the form calls its
 * moonShown hook; its destructor clears that hook so the form stops calling into a destroyed band.
 */
#include "gui/MoonBand.h"

#include "gui/Adapters.h"
#include "main/frmMain.h"
#include "astro/MoonDrawing.h"
#include "session/MoonLook.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace lunavex::gui {

namespace {

// Gap between the Moon and the report, whether the report sits beside it or under it.
constexpr int kSpacing = 10;

// The drawn Moon of the shown instant, kept while its look and size stay
// the same (the clock's tick redraws the window every few seconds). When
// the Moon's phase is not known, the last look is drawn again.
class MoonPainter {
public:
    explicit MoonPainter(const frmMain& form) : form_(&form) {}

    // Returns an empty image when no look has ever been known or drawing fails; the side is
    // clamped to the drawing's limits, so a side above kMoonDrawingMaxSize is drawn at that
    // maximum.
    QImage operator()(int sideDevicePixels)
    {
        // Keeps the last known look, so a phase that is not known repeats the previous drawing
        // instead of blanking the picture.
        if (const std::optional<MoonLook> look = ShownMoonLook(form_->session().shown)) last_ = *look;
        if (!last_) return {};
        const int side = std::clamp(sideDevicePixels, kMoonDrawingMinSize, kMoonDrawingMaxSize);
        // Redraws only when the side or the look changed; the null image covers the first call,
        // while drawnLook_ is still default-built.
        if (image_.isNull() || side != drawnSide_ || !SameLook(*last_, drawnLook_)) {
            RgbaImage rgba;
            if (DrawMoon(*last_, side, ui::kNavy, rgba) != MoonDrawingStatus::Drawn) return {};
            // copy() detaches the image from rgba's buffer, which dies at the end of this block;
            // the stride is 4 bytes per pixel.
            image_ = QImage(rgba.rgba.data(), side, side, side * 4, QImage::Format_RGBA8888).copy();
            drawnSide_ = side;
            drawnLook_ = *last_;
        }
        return image_;
    }

private:
    // Compared exactly, so any change in these three fields causes a redraw.
    static bool SameLook(const MoonLook& a, const MoonLook& b)
    {
        return a.illuminatedFraction == b.illuminatedFraction && a.waxing == b.waxing && a.shadow == b.shadow;
    }

    const frmMain* form_;
    std::optional<MoonLook> last_;
    MoonLook drawnLook_;
    int drawnSide_ = 0;
    QImage image_;
};

} // namespace

// With report 150x80 in a 400x300 band and spacing 10: beside = min(300, 240) = 240 and under =
// min(400, 210) = 210, so the Moon is a 240 square and the report starts at x 250, 150 wide.
MoonBandPlaces PlaceMoonBand(QSize band, QSize reportText, int spacing, int minSide)
{
    const int w = band.width(), h = band.height();
    MoonBandPlaces places;
    if (reportText.isEmpty()) {
        const int side = std::max(minSide, std::min(w, h));
        places.moon = QRect(0, 0, side, side);
        // min keeps the report's x inside the band when the Moon fills the band's width.
        places.report = QRect(std::min(w, side + spacing), 0, std::max(0, w - side - spacing), h);
        return places;
    }
    const int beside = std::min(h, w - spacing - reportText.width());
    const int under = std::min(w, h - spacing - reportText.height());
    // Ties go beside, and under is used only when it reaches minSide.
    if (beside >= under || under < minSide) {
        const int side = std::max(minSide, beside);
        places.moon = QRect(0, 0, side, side);
        places.report = QRect(side + spacing, 0, std::max(0, w - side - spacing), h);
    } else {
        places.reportUnder = true;
        places.moon = QRect(0, 0, under, under);
        places.report = QRect(0, under + spacing, w, std::max(0, h - under - spacing));
    }
    return places;
}

MoonBand::MoonBand(frmMain& form, PictureWidget& moon, QLabel& report, int minSide)
    : form_(form), moon_(moon), report_(report), minSide_(minSide)
{
    // The band places both children itself in relayout, with no Qt layout involved.
    moon_.setParent(this);
    report_.setParent(this);
    moon_.setMinimumSize(minSide, minSide);
    // Lifts any maximum size so the picture can grow with the band.
    moon_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    moon_.setDrawing(MoonPainter(form));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The report text may have changed length, so placement is redone before the Moon repaints
    // through MoonPainter.
    form.moonShown = [this] {
        relayout();
        moon_.update();
    };
}

MoonBand::~MoonBand()
{
    form_.moonShown = nullptr;
}

QSize MoonBand::reportTextSize() const
{
    // Trimmed so trailing newlines add no line; two lines at 15-pixel spacing give a height of 34,
    // unless the label's minimum height is larger.
    const QString text = report_.text().trimmed();
    if (text.isEmpty()) return {};
    const QFontMetrics metrics = report_.fontMetrics();
    const QStringList lines = text.split(QRegularExpression("\r?\n"));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return {widest + 4, std::max(report_.minimumHeight(), static_cast<int>(lines.size()) * metrics.lineSpacing() + 4)};
}

QSize MoonBand::minimumSizeHint() const
{
    // Room for the smallest Moon plus the gap; no width is reserved for the report.
    return {minSide_ + kSpacing, std::max(minSide_, report_.minimumHeight())};
}

QSize MoonBand::sizeHint() const
{
    return minimumSizeHint();
}

void MoonBand::relayout()
{
    const MoonBandPlaces places = PlaceMoonBand(size(), reportTextSize(), kSpacing, minSide_);
    moon_.setGeometry(places.moon);
    report_.setGeometry(places.report);
}

void MoonBand::resizeEvent(QResizeEvent*)
{
    relayout();
}

} // namespace lunavex::gui
