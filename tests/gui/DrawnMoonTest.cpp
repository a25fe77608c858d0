// The Moon drawn in the band above Move, through the real main window: its
// size follows the band as the window is resized, its pixels are the
// drawing of the shown instant at the screen's device pixel ratio (not an
// enlarged 90-pixel picture), a new and a full moon differ, a total lunar
// eclipse found by "Search for" turns it reddish, and a long report goes
// under the Moon where that leaves it larger. Screenshots are written into
// the build tree (also run at twice the scale, see CMakeLists.txt).
#include "astro/MoonDrawing.h"
#include "gui/Adapters.h"
#include "gui/MoonBand.h"
#include "session/MoonLook.h"
#include "session/TimeOps.h"
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace lunavex;
using gui::test::Click;

namespace {

class DrawnMoon : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    void SetUp() override
    {
        gui::test::testApp("gui_DrawnMoonTest");
        Open();
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override { Close(); }

    QWidget* Moon() { return W(form->picMoon); }

    static std::string Scale()
    {
        const qreal r = qApp->devicePixelRatio();
        return r == std::floor(r) ? std::to_string(static_cast<int>(r)) : std::to_string(r).substr(0, 3);
    }

    void Resize(int w, int h)
    {
        window->resize(w, h);
        QApplication::processEvents();
    }

    void Show(double ajd)
    {
        ShowInstant(session, form->services(), ajd);
        QApplication::processEvents();
    }

    // The Moon widget as painted, at device pixels.
    QImage Painted() { return Moon()->grab().toImage().convertToFormat(QImage::Format_RGBA8888); }

    // Mean green over the disc's inner part (a square around the centre).
    static double CentreBrightness(const QImage& image)
    {
        const int side = std::min(image.width(), image.height());
        double sum = 0;
        int n = 0;
        for (int y = side * 3 / 8; y < side * 5 / 8; ++y)
            for (int x = side * 3 / 8; x < side * 5 / 8; ++x, ++n) sum += image.pixelColor(x, y).green();
        return sum / n;
    }
};

} // namespace

TEST_F(DrawnMoon, SizeFollowsTheBandAboveMove)
{
    struct Case {
        int width, height;
    };
    const Case cases[] = {{1240, 600}, {1240, 730}, {1400, 900}, {1155, 600}};
    int previousSide = 0;
    for (const Case& c : cases) {
        Resize(c.width, c.height);
        QWidget* moon = Moon();
        auto* band = qobject_cast<QWidget*>(moon->parentWidget());
        ASSERT_NE(band, nullptr);
        // A square as large as the band allows (no report shown), at its top left.
        EXPECT_EQ(moon->width(), moon->height());
        EXPECT_EQ(moon->pos(), QPoint(0, 0));
        EXPECT_EQ(moon->width(), std::min(band->width(), band->height())) << c.width << "x" << c.height;
        EXPECT_GE(moon->width(), 90);
        // The band ends above the Move group.
        const QPoint bandBottom = band->mapTo(window.get(), QPoint(0, band->height()));
        EXPECT_LE(bandBottom.y(), W(form->fraMove)->mapTo(window.get(), QPoint(0, 0)).y());
        std::cout << c.width << " x " << c.height << ": band " << band->width() << " x " << band->height()
                  << ", Moon " << moon->width() << " px\n";
        if (c.width == 1400) {
            EXPECT_GT(moon->width(), previousSide);   // a taller window, a larger Moon
        }
        previousSide = moon->width();
    }
    Resize(1240, 730);
    EXPECT_GT(Moon()->width(), 200);
}

TEST_F(DrawnMoon, PixelsAreTheDrawingAtTheDevicePixelRatio)
{
    Resize(1240, 730);
    Show(2451564.697222);   // 2000-01-21, full moon
    const QImage full = Painted();
    const qreal ratio = Moon()->devicePixelRatioF();
    const int side = Moon()->width();
    const int devicePx = static_cast<int>(std::lround(side * ratio));
    EXPECT_EQ(full.width(), devicePx);
    // The painted pixels are the drawing made for that many device pixels.
    const std::optional<MoonLook> look = ShownMoonLook(session.shown);
    ASSERT_TRUE(look.has_value());
    RgbaImage drawn;
    ASSERT_EQ(DrawMoon(*look, devicePx, ui::kNavy, drawn), MoonDrawingStatus::Drawn);
    int differing = 0;
    for (int y = 0; y < devicePx; ++y)
        for (int x = 0; x < devicePx; ++x) {
            const uint8_t* p = drawn.rgba.data() + (static_cast<size_t>(y) * devicePx + x) * 4;
            const QColor c = full.pixelColor(x, y);
            if (c.red() != p[0] || c.green() != p[1] || c.blue() != p[2]) ++differing;
        }
    EXPECT_EQ(differing, 0) << "of " << devicePx * devicePx << " pixels";
    gui::test::Shot(*window, "drawn_moon_" + Scale() + "x_full.png");

    Show(2451550.1);   // 2000-01-06, new moon
    const QImage dark = Painted();
    EXPECT_NE(dark, full);
    EXPECT_GT(CentreBrightness(full), 200);
    EXPECT_LT(CentreBrightness(dark), 60);
    // Redrawn for every instant shown: a waxing crescent lit on the right.
    Show(2451554.3);
    const QImage crescent = Painted();
    const int y = crescent.height() / 2;
    EXPECT_GT(crescent.pixelColor(crescent.width() * 19 / 20, y).green(), 120);
    EXPECT_LT(crescent.pixelColor(crescent.width() / 20, y).green(), 60);
    gui::test::Shot(*window, "drawn_moon_" + Scale() + "x_crescent.png");
}

TEST_F(DrawnMoon, TotalLunarEclipseFoundBySearchIsReddish)
{
    Resize(1240, 730);
    Show(2451545.0);   // 2000-01-01: the next total lunar eclipse is 2000-01-21
    auto* targets = qobject_cast<QComboBox*>(W(form->cboTarget));
    ASSERT_NE(targets, nullptr);
    targets->setCurrentIndex(8);   // "Total lunar eclipse"
    emit targets->activated(8);
    QApplication::processEvents();
    Click(W(form->optNext));
    Click(W(form->cmdSearch));
    QApplication::processEvents();
    ASSERT_TRUE(dialogs.boxes().empty());
    auto* report = qobject_cast<QLabel*>(W(form->lblActualEclipseData));
    ASSERT_TRUE(report->text().startsWith(QStringLiteral("Total lunar eclipse"))) << report->text().toStdString();
    const QImage eclipse = Painted();
    const QColor centre = eclipse.pixelColor(eclipse.width() / 2, eclipse.height() / 2);
    EXPECT_GT(centre.red(), 1.8 * centre.green());
    // The report clear of the Moon (under it here: its lines are too wide
    // to go beside a Moon larger than 90 pixels), inside the band, every
    // line shown.
    EXPECT_FALSE(report->geometry().intersects(Moon()->geometry()));
    EXPECT_GE(report->y(), Moon()->y() + Moon()->height());
    EXPECT_GT(Moon()->width(), 200);
    EXPECT_TRUE(QRect(QPoint(0, 0), report->parentWidget()->size()).contains(report->geometry()))
        << report->x() << "," << report->y() << " " << report->width() << "x" << report->height() << " in "
        << report->parentWidget()->width() << "x" << report->parentWidget()->height();
    EXPECT_GE(report->height(), 6 * report->fontMetrics().lineSpacing());
    gui::test::Shot(*window, "drawn_moon_" + Scale() + "x_total_lunar_eclipse.png");

    // Moved on a day: the report is gone, the Moon sunlit again.
    Click(W(form->cmdMove));
    const QImage after = Painted();
    const QColor plain = after.pixelColor(after.width() / 2, after.height() / 2);
    EXPECT_LT(plain.red(), 1.2 * plain.green());
}

TEST(MoonBandPlaces, ReportBesideOrUnder)
{
    using gui::PlaceMoonBand;
    // No report: the largest square.
    auto p = PlaceMoonBand({470, 230}, {}, 10, 90);
    EXPECT_EQ(p.moon, QRect(0, 0, 230, 230));
    EXPECT_FALSE(p.reportUnder);
    // A short report beside, the Moon as tall as the band.
    p = PlaceMoonBand({470, 230}, {150, 100}, 10, 90);
    EXPECT_EQ(p.moon, QRect(0, 0, 230, 230));
    EXPECT_EQ(p.report.left(), 240);
    // A wide report in a tall band: under the Moon.
    p = PlaceMoonBand({470, 600}, {360, 100}, 10, 90);
    EXPECT_TRUE(p.reportUnder);
    EXPECT_EQ(p.moon, QRect(0, 0, 470, 470));
    EXPECT_EQ(p.report, QRect(0, 480, 470, 120));
    // A wide report in a low band: beside, the Moon at its least.
    p = PlaceMoonBand({470, 120}, {400, 100}, 10, 90);
    EXPECT_FALSE(p.reportUnder);
    EXPECT_EQ(p.moon.width(), 90);
    EXPECT_EQ(p.report.left(), 100);
}
