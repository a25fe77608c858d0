// The place and the sky in the real window on the offscreen platform: the
// place dialog opened from the window's "Place..." action, a city chosen
// and a name typed through the widgets, OK; the sky panel's texts against
// the engine's own numbers; "Next solar eclipse visible here" searched and
// its local circumstances read; the place cleared; the search without a
// place. Screenshots of the dialog, the window with the panel and the local
// report are written into the build tree.
#include "tests/gui/MainWindowHarness.h"
#include "tests/gui/TestApp.h"

#include "astronomy/LocalEclipse.h"
#include "astronomy/RiseSet.h"
#include "gui/frmPlaceLayout.h"
#include "session/Cities.h"
#include "session/Search.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using namespace lunavex;
using gui::test::Click;
using gui::test::Shot;

namespace {

// "hh:mm" to the nearest minute of a UT instant in a zone.
std::string Hhmm(double jdUT, int zoneMinutes)
{
    // The Julian day begins at noon, so adding 0.5 moves the start of the day to midnight, and the
    // zone's minutes over 1440 shift it to local time. fmod keeps the fraction of the day, which
    // is then turned into minutes and rounded. For example, jdUT 2451545.25 in zone 120 gives a
    // fraction of 0.8333, which is 1200 minutes, shown as "20:00".
    int m = static_cast<int>(std::lround(std::fmod(jdUT + 0.5 + zoneMinutes / 1440.0, 1.0) * 1440.0));
    // A fraction just under 1.0 can round to 1440, which would print as "24:00". It is held to
    // 1439 so the text stays within the day.
    if (m >= 1440)
        m = 1439;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    return text;
}

std::string Deg(double value)
{
    char text[32];
    // One decimal followed by a two-byte UTF-8 suffix, so that 12.345 becomes "12.3" plus the
    // suffix. This is the form the test expects on the sky labels.
    std::snprintf(text, sizeof text, "%.1f\xC2\xB0", value);
    return text;
}

// Each test gets its own folder for the place file and a dialog window built from the form's place
// dialog. The tests then drive both the main window and the dialog through their real widgets.
class PlaceWindow : public ::testing::Test, protected gui::test::MainWindowHarness {
protected:
    std::filesystem::path folder;
    std::unique_ptr<gui::FormWindow> placeWindow;

    void SetUp() override
    {
        gui::test::testApp("gui_PlaceWindowTest");
        // The process id and the test's name keep separate runs and separate tests from sharing
        // one place file.
        folder = std::filesystem::temp_directory_path() /
                 ("lunavex-place-window-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing the folder first means no leftover place file can give the session a place at
        // start, which the no-place test relies on.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        gui::test::MainWindowOptions options;
        // The place file is pointed into the test folder, so PlacePath() can check when the file
        // is written or removed.
        options.services = [this](MainServices& s) { s.placeFilePath = PlacePath(); };
        options.beforeLoad = [this] {
            // The dialog's window is built and laid out in the beforeLoad hook. Its widgets then
            // exist before the main form loads, and PlaceWidget can reach them.
            placeWindow = std::make_unique<gui::FormWindow>(form->PlaceWindow());
            gui::LayoutPlaceWindow(*placeWindow, form->PlaceWindow());
        };
        Open(options);
    }
    void TearDown() override
    {
        // The dialog's window wraps form->PlaceWindow(), so it is destroyed before Close() tears
        // down the form.
        placeWindow.reset();
        Close();
        std::filesystem::remove_all(folder);
    }

    std::string PlacePath() const { return (folder / "lunavex-place.txt").string(); }
    // qobject_cast gives null when the control's widget is not a QLabel.
    QLabel* Label(ui::Control& c) { return qobject_cast<QLabel*>(window->widgetFor(c)); }
    QWidget* PlaceWidget(ui::Control& c) { return placeWindow->widgetFor(c); }

    // The window's "Place..." action, as its context menu or Ctrl+L runs it.
    void OpenPlaceDialog()
    {
        QAction* place = nullptr;
        // The action is found by its text among the main window's actions. If more than one
        // matches, the last one is kept.
        for (QAction* a : window->actions())
            if (a->text() == QStringLiteral("Place..."))
                place = a;
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
        place->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(placeWindow->isVisible());
    }

    void ChooseTarget(int index)
    {
        auto* targets = qobject_cast<QComboBox*>(window->widgetFor(form->cboTarget));
        ASSERT_NE(targets, nullptr);
        targets->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, since Qt emits that signal only for a
        // user's choice. It is emitted here so the form's handler runs as it would for a pick from
        // the list.
        emit targets->activated(index);
        QApplication::processEvents();
    }
};

TEST_F(PlaceWindow, WithoutAPlaceThereIsNoPanel)
{
    EXPECT_FALSE(session.place.has_value());
    EXPECT_FALSE(window->widgetFor(form->sky.fraSky)->isVisible());
    EXPECT_FALSE(placeWindow->isVisible());
    // The search for an eclipse visible here asks for a place, then opens
    // the dialog; Cancel leaves the session without one.
    auto* targets = qobject_cast<QComboBox*>(window->widgetFor(form->cboTarget));
    // There are 18 targets. Indices 16 and 17 are the two searches that need a place, and
    // ChooseTarget(16) below relies on this.
    ASSERT_EQ(targets->count(), 18);
    EXPECT_EQ(targets->itemText(16), QStringLiteral("Next solar eclipse visible here"));
    EXPECT_EQ(targets->itemText(17), QStringLiteral("Next lunar eclipse visible here"));
    const double before = session.instant.jd;
    ChooseTarget(16);
    EXPECT_EQ(session.Target, SearchTarget::SolarEclipseVisibleHere);
    Click(window->widgetFor(form->cmdSearch));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    // The only box is the request for a place. The unchanged instant shows that no search ran
    // before the dialog opened.
    EXPECT_EQ(dialogs.boxes()[0].text, NoPlaceMessage);
    EXPECT_EQ(session.instant.jd, before);
    EXPECT_TRUE(placeWindow->isVisible());
    Click(PlaceWidget(form->PlaceWindow().cmdCancel));
    EXPECT_FALSE(placeWindow->isVisible());
    EXPECT_FALSE(session.place.has_value());
    // Cancel writes no place file.
    EXPECT_FALSE(std::filesystem::exists(PlacePath()));
}

TEST_F(PlaceWindow, SetAPlaceSeeTheSkyAndAnEclipseFromThere)
{
    OpenPlaceDialog();
    frmPlace& dialog = form->PlaceWindow();
    // Cairo from the list of cities.
    auto* cities = qobject_cast<QComboBox*>(PlaceWidget(dialog.cboCity));
    ASSERT_NE(cities, nullptr);
    const int cairo = cities->findText(QStringLiteral("Cairo"));
    // findText gives -1 when the city is absent. Requiring more than 0 also rules out the first
    // entry.
    ASSERT_GT(cairo, 0);
    cities->setCurrentIndex(cairo);
    emit cities->activated(cairo);
    QApplication::processEvents();
    auto* latitude = qobject_cast<QLineEdit*>(PlaceWidget(dialog.txbLatitude));
    auto* name = qobject_cast<QLineEdit*>(PlaceWidget(dialog.txbName));
    ASSERT_NE(latitude, nullptr);
    ASSERT_NE(name, nullptr);
    // Choosing the city fills latitude and longitude with two decimals.
    EXPECT_EQ(latitude->text(), QStringLiteral("30.04"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(PlaceWidget(dialog.txbLongitude))->text(), QStringLiteral("31.24"));
    // The name typed over.
    name->selectAll();
    QTest::keyClicks(name, "Cairo, Tahrir");
    QApplication::processEvents();
    EXPECT_EQ(dialog.txbName.text(), "Cairo, Tahrir");
    Shot(*placeWindow, "place_dialog.png");
    Click(PlaceWidget(dialog.cmdOK));
    // Valid fields give no box, and OK closes the dialog. The place file written must read back
    // equal to the session's place.
    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_FALSE(placeWindow->isVisible());
    ASSERT_TRUE(session.place.has_value());
    EXPECT_EQ(session.place->name, "Cairo, Tahrir");
    EXPECT_DOUBLE_EQ(session.place->place.latDeg, 30.04);
    ASSERT_TRUE(ReadPlaceFile(PlacePath()).has_value());
    EXPECT_EQ(*ReadPlaceFile(PlacePath()), *session.place);

    // The panel: the engine's numbers for the shown local day.
    auto* group = qobject_cast<QGroupBox*>(window->widgetFor(form->sky.fraSky));
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isVisible());
    EXPECT_TRUE(group->title().startsWith(QStringLiteral("Sky from Cairo, Tahrir, times in ")))
        << group->title().toStdString();
    // The offset is zero when Greenwich time is chosen; otherwise it is the zone's offset in
    // minutes.
    const int zone = session.Greenwich ? 0 : TimeZoneMinutes(session);
    // This is the UT Julian day of local midnight at the start of the shown day. For example, jd
    // 2451545.0 in zone 120 gives floor(2451545.5833) - 0.5 - 0.0833 = 2451544.4167, which is
    // 22:00 UT the day before.
    const double dayStart = std::floor(session.instant.jd + zone / 1440.0 + 0.5) - 0.5 - zone / 1440.0;
    sky::SkyState engine;
    // The engine works on the same one-day window the panel shows, so its times and angles can be
    // compared text for text.
    ASSERT_EQ(sky::skyState(session.place->place, session.instant, InstantUT{dayStart}, InstantUT{dayStart + 1},
                            engine),
              sky::SkyStatus::Ok);
    auto text = [&](int row, int column) { return Label(form->sky.lblSkyRow[row][column])->text().toStdString(); };
    EXPECT_EQ(text(0, 0), "Rise:");
    // The Moon may not rise on a given day, and then the panel shows the text below instead of a
    // time.
    if (engine.moonDay.riseUT)
        EXPECT_EQ(text(0, 1), Hhmm(*engine.moonDay.riseUT, zone));
    else
        EXPECT_EQ(text(0, 1), "no moonrise this day");
    // At Cairo's latitude the Sun is required to both rise and set within the day.
    ASSERT_TRUE(engine.sunDay.riseUT && engine.sunDay.setUT);
    EXPECT_EQ(text(0, 2), Hhmm(*engine.sunDay.riseUT, zone));
    EXPECT_EQ(text(1, 2), Hhmm(*engine.sunDay.setUT, zone));
    EXPECT_EQ(text(3, 1), Deg(engine.moon.apparentAltitudeDeg));
    EXPECT_EQ(text(3, 2), Deg(engine.sun.apparentAltitudeDeg));
    EXPECT_EQ(text(4, 1), Deg(engine.moon.azimuthDeg));
    EXPECT_EQ(text(4, 2), Deg(engine.sun.azimuthDeg));
    EXPECT_FALSE(Label(form->sky.lblLocalEclipse)->isVisible());
    Shot(*window, "sky_panel.png");

    // One day on: the panel follows the instant.
    const std::string sunriseBefore = text(0, 2);
    Click(window->widgetFor(form->cmdMove));
    // After a Move the moon's azimuth must differ from the one computed for the first instant, so
    // the panel has been recomputed.
    EXPECT_NE(text(4, 1), Deg(engine.moon.azimuthDeg));

    // The next solar eclipse visible from Cairo, and its local circumstances.
    ChooseTarget(16);
    Click(window->widgetFor(form->cmdSearch));
    EXPECT_TRUE(dialogs.boxes().empty());
    sky::VisibleEclipse v;
    // The engine's own search starts from the end of the first shown local day. The window's
    // search must land on the same lunation.
    ASSERT_EQ(sky::findVisibleEclipse(session.place->place, sky::EclipseFamily::Solar, InstantUT{dayStart + 1.0}, true,
                                      0, v),
              sky::SkyStatus::Ok);
    EXPECT_EQ(session.search.lunation, v.lunation);
    EXPECT_TRUE(Label(form->lblActualEclipseData)->text().contains(QStringLiteral("solar eclipse")));
    QLabel* local = Label(form->sky.lblLocalEclipse);
    ASSERT_TRUE(local->isVisible());
    // The local report is split into lines: a summary first, then one line for each contact.
    const QStringList lines = local->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    char magnitude[16];
    // The magnitude is formatted to three decimals, the form the summary line is expected to
    // contain.
    std::snprintf(magnitude, sizeof magnitude, "%.3f", v.solar.magnitude);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("From here: ")));
    EXPECT_TRUE(lines[0].contains(QString::fromStdString(std::string("magnitude ") + magnitude)))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1].toStdString(), "c1 (first contact) " + Hhmm(v.solar.c1.jdUT, zone) + ", Sun at " +
                                          Deg(v.solar.c1.sunAltitudeDeg));
    // The max and c4 lines must each appear exactly once, but their positions are not fixed.
    EXPECT_TRUE(lines.filter(QStringLiteral("max (maximum) ")).size() == 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("c4 (last contact) ")).size() == 1);
    // Nothing of the panel is cut off at the bottom of the window.
    const QRect panel(group->mapTo(window.get(), QPoint(0, 0)), group->size());
    EXPECT_TRUE(window->rect().contains(panel));
    // The label must be tall enough to show every line of the report.
    EXPECT_GE(local->height(), lines.size() * local->fontMetrics().lineSpacing());
    Shot(*window, "sky_local_eclipse.png");

    // "No place": the panel goes, and the file.
    OpenPlaceDialog();
    // Reopening the dialog shows the place saved before.
    EXPECT_EQ(qobject_cast<QLineEdit*>(PlaceWidget(dialog.txbName))->text(), QStringLiteral("Cairo, Tahrir"));
    // "No place" clears the session's place, hides the panel and removes the file.
    Click(PlaceWidget(dialog.cmdNoPlace));
    EXPECT_FALSE(session.place.has_value());
    EXPECT_FALSE(group->isVisible());
    EXPECT_FALSE(std::filesystem::exists(PlacePath()));
}

TEST_F(PlaceWindow, AFieldThatIsNoNumberIsRefused)
{
    OpenPlaceDialog();
    frmPlace& dialog = form->PlaceWindow();
    auto* latitude = qobject_cast<QLineEdit*>(PlaceWidget(dialog.txbLatitude));
    auto* longitude = qobject_cast<QLineEdit*>(PlaceWidget(dialog.txbLongitude));
    // "95" lies outside -90 to 90, so OK is refused with one box and the dialog stays open.
    QTest::keyClicks(latitude, "95");
    // The longitude is typed with a decimal comma.
    QTest::keyClicks(longitude, "10,5");
    Click(PlaceWidget(dialog.cmdOK));
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "Latitude must be a number of degrees from -90 to 90 (north positive).");
    EXPECT_TRUE(placeWindow->isVisible());
    EXPECT_FALSE(session.place.has_value());
    latitude->selectAll();
    QTest::keyClicks(latitude, "-33.9");
    Click(PlaceWidget(dialog.cmdOK));
    // The box count is still one, so the second OK raised no new box.
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    ASSERT_TRUE(session.place.has_value());
    EXPECT_DOUBLE_EQ(session.place->place.lonDeg, 10.5);   // a decimal comma is taken
    // Height was never entered, so it is 0.
    EXPECT_DOUBLE_EQ(session.place->place.heightM, 0.0);
}

} // namespace
