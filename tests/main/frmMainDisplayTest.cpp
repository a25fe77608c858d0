// The display panel: the CE, JC, CJD and AJD lines, the time line, the
// delta T line, the highlight and the clicks on date lines.
#include "MainFixture.h"

#include "calendars/QLWC.h"
#include "session/Redraw.h"

#include <cmath>

using namespace lunavex;
using namespace lunavex::testing;

namespace {
// List index in the time-zone box of the zone one hour ahead of Greenwich: with it, noon GMT shows
// as 13:00 local in the tests below.
constexpr int kZonePlus0100 = 26;
} // namespace

// AJD 2451545.0 is noon GMT, and with the Greenwich option the CJD adds half a day, 2451545.5,
// because its day starts at midnight; the CE and JC lines name the same Saturday thirteen days
// apart.
TEST_F(MainFixture, InstantJ2000AtGreenwich)
{
    frmMain& f = Start();
    f.optGreenwich.userClick();
    ShowInstant(2451545.0);
    // RedrawDates returns the short form of the entry calendar's line, here the CE one, as the
    // later changes of EntryCalendarIndex show.
    EXPECT_EQ(RedrawDates(session, f.services()), "2000-01-01 CE");
    EXPECT_EQ(Value(CalAJD), "2,451,545.0000 AJD");
    EXPECT_EQ(Value(CalCJD), "2,451,545.5000 CJD");
    EXPECT_EQ(Value(CalCE), "2000-01-01 CE (Saturday, January 1, 2000)");
    EXPECT_EQ(f.lblCommonEraDate.value().toolTip(), "The 1st day of January in the year 2000 in the Common Era Calendar");
    EXPECT_EQ(Value(CalJC), "1999-12-19 JC (Saturday, December 19, 1999)");
    EXPECT_EQ(f.lblJulianCalendarDate.value().toolTip(), "The 19th day of December in the year 1999 in the Julian Calendar");
    // While the Greenwich option is on, the suffix names GMT first; the heading-click test shows
    // "local=GMT" for the same offset without it.
    EXPECT_EQ(TimeLine(), "12:00 (GMT=local)");
    EXPECT_EQ(f.ShownDateLine(CalCE).shortText, "2000-01-01 CE");
    // The entry calendar decides which short form is returned.
    session.EntryCalendarIndex = CalCJD;
    EXPECT_EQ(RedrawDates(session, f.services()), "2,451,545.5000 CJD");
    session.EntryCalendarIndex = CalJC;
    EXPECT_EQ(RedrawDates(session, f.services()), "1999-12-19 JC");
    // Index 9 lies past the nine date lines, which the loops in the later tests count from 0 to 8,
    // so no short form is found and the result is empty.
    session.EntryCalendarIndex = 9;
    EXPECT_EQ(RedrawDates(session, f.services()), "");
}

// One hour ahead moves the time line and the CJD fraction, 0.5 + 1/24 = 0.541666… shown as .5417,
// while the AJD, counted in GMT, stays at 2451545.0.
TEST_F(MainFixture, InstantJ2000LocalPlusOneHour)
{
    frmMain& f = Start();
    f.cboTimeZone.userSelect(kZonePlus0100);
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "13:00 (local)");
    EXPECT_EQ(Value(CalCE), "2000-01-01 CE (Saturday, January 1, 2000)");
    EXPECT_EQ(Value(CalCJD), "2,451,545.5417 CJD");
    EXPECT_EQ(Value(CalAJD), "2,451,545.0000 AJD");
}

// The lunar week day runs from 06:00 local, so the QLW form of the time line is six hours behind
// the local clock: 13:00 local shows as 07:00.
TEST_F(MainFixture, LunarWeekFormOfTheTimeLineAndItsDayNumber)
{
    // The lunar week date of a day number, as the calendar gives it.
    const auto qlwShortText = [](int32_t day) {
        QlwDate date;
        date.jdn = day;
        // A zero result from JdnToQlwDate is treated as a failed conversion.
        EXPECT_NE(JdnToQlwDate(date), 0);
        return QlwDateText(date, 1);
    };
    frmMain& f = Start();
    f.cboTimeZone.userSelect(kZonePlus0100);
    // Clicking the QLW heading makes QLW the entry calendar, which puts the time line into its QLW
    // form.
    f.lblQuorinLWCDate.heading().userClick();
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "07:00 (local QLW)");
    const std::string day2451545 = qlwShortText(2451545);   // floor(2451545.5417 - 0.25)
    // Only the prefix is compared: the short form, then the opening of the long form in
    // parentheses.
    EXPECT_EQ(Value(CalQLW).substr(0, day2451545.size() + 2), day2451545 + " (");
    EXPECT_EQ(RedrawDates(session, f.services()), day2451545);
    // Local 03:00: the lunar week day is still the previous one.
    ShowInstant(2451545.0 - 10.0 / 24);                 // 03:00 local in GMT + 01:00
    // Here CJD = 2451545.5 - 10/24 + 1/24 = 2451545.125, and floor(2451545.125 - 0.25) = 2451544;
    // 03:00 minus six hours is 21:00 of that earlier day.
    EXPECT_EQ(TimeLine(), "21:00 (local QLW)");
    EXPECT_EQ(f.ShownDateLine(CalQLW).shortText, qlwShortText(2451544));
    EXPECT_EQ(Value(CalCE), "2000-01-01 CE (Saturday, January 1, 2000)");
    f.optGreenwich.userClick();
    // At Greenwich the same instant is 02:00 GMT, and six hours back gives 20:00.
    EXPECT_EQ(TimeLine(), "20:00 (Greenwich QLW)");
}

// Minutes round half to even, one gets the singular, exactly 1440 reads as a day and anything
// above it as more than 24 hours; -0.04 rounds to zero, and NaN gives no text.
TEST_F(MainFixture, DeltaTLine)
{
    const struct { double minutes; const char* text; } cases[] = {
        {1440.0, "1 day"},
        {1440.5, "More than 24 hours"},
        {1e9, "More than 24 hours"},
        {62.5, "1 hour and 2 minutes"},       // halves to even
        {63.5, "1 hour and 4 minutes"},
        {1.04, "1 minute"},
        {-0.04, "0 minutes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeltaTText(c.minutes), c.text) << c.minutes;
    EXPECT_EQ(DeltaTText(std::nan("")), "");
    // The window shows the delta T of its instant.
    frmMain& f = Start();
    ShowInstant(2451545.0);
    EXPECT_EQ(f.lblDeltaT.value().caption(), "1 minute");
}

// With the clock at 14:28:30 and "Now" shown, a value click puts the line's short form and HH:MM
// in the box, dropping the seconds, makes that calendar the entry calendar, and leaves the caret
// at the end of the focused box.
TEST_F(MainFixture, ClickOnValueCopiesTheShortFormWithTheTime)
{
    frmMain& f = Start();
    clock.set({2000, 1, 1, 14, 28, 30});
    f.cmdNow.userClick();
    f.txbDate.setText("2003-05-05 CE 09:30");
    f.lblCommonEraDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2000-01-01 CE 14:28");
    EXPECT_EQ(session.EntryCalendarIndex, CalCE);
    EXPECT_EQ(f.focused(), &f.txbDate);
    EXPECT_EQ(f.txbDate.selStart(), f.txbDate.textLength());
    // The Julian line: its short form and the time; the highlight follows.
    f.lblJulianCalendarDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "1999-12-19 JC 14:28");
    EXPECT_EQ(f.lblJulianCalendarDate.heading().foreColour(), HighlightColourValue);
    EXPECT_EQ(f.lblCommonEraDate.heading().foreColour(), NormalColourValue);
    // The Julian date lines copy their whole text: the fraction is the time.
    f.lblChronologicalJulianDate.value().userClick();
    // The Julian lines keep their fraction instead of a time: 52110 s / 86400 = 0.603125 of a day
    // from local midnight, .6031 in CJD, and half a day less in AJD, since local equals GMT here.
    EXPECT_EQ(f.txbDate.text(), "2,451,545.6031 CJD");
    f.lblAstronomicalJulianDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2,451,545.1031 AJD");
    EXPECT_EQ(session.EntryCalendarIndex, CalAJD);
    // Every calendar's line copies its short form and the time.
    f.lblArchetypesDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "4697-11-25 ARC 14:28");
}

// A heading click leaves the box alone but moves the entry calendar, the highlight and the form of
// the time line; with QLW, 12:00 shows as 06:00.
TEST_F(MainFixture, ClickOnHeadingOnlyChangesTheEntryCalendar)
{
    frmMain& f = Start();
    ShowInstant(2451545.0);
    f.txbDate.setText("2003-05-05 CE 09:30");
    f.lblQuorinLWCDate.heading().userClick();
    EXPECT_EQ(f.txbDate.text(), "2003-05-05 CE 09:30");
    EXPECT_EQ(session.EntryCalendarIndex, CalQLW);
    EXPECT_EQ(TimeLine(), "06:00 (local QLW)");
    f.lblJulianCalendarDate.heading().userClick();
    EXPECT_EQ(f.txbDate.text(), "2003-05-05 CE 09:30");
    EXPECT_EQ(session.EntryCalendarIndex, CalJC);
    EXPECT_EQ(TimeLine(), "12:00 (local=GMT)");
    for (int16_t i = 0; i < 9; ++i)
        EXPECT_EQ(f.DateLine(i).heading().foreColour(), i == CalJC ? HighlightColourValue : NormalColourValue);
}

TEST_F(MainFixture, TimeLineClickAppendsTheTime)
{
    frmMain& f = Start();
    // 2/24 + 28/1440 is 2 h 28 min past noon GMT, so the time reads 14:28 with local equal to GMT.
    ShowInstant(2451545.0 + 2.0 / 24 + 28.0 / 1440);
    f.txbDate.setText("");
    f.lblTime.value().userClick();
    // An empty box and one of two characters stay as they are, for clicks on the value and on the
    // heading alike.
    EXPECT_EQ(f.txbDate.text(), "");                       // empty box: nothing
    f.txbDate.setText("ab");
    f.lblTime.heading().userClick();
    EXPECT_EQ(f.txbDate.text(), "ab");                     // two characters: nothing
    // Surrounding spaces are trimmed and the old time, even one with a single-digit hour, is
    // replaced; a date without a time gets one appended.
    f.txbDate.setText("  2001-12-31 CE 9:05 ");
    f.lblTime.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE 14:28");
    f.txbDate.setText("2001-12-31 CE");
    f.lblTime.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE 14:28");
    session.EntryCalendarIndex = CalQLW;                         // lunar week day from 06:00
    f.txbDate.setText("1-2-3 QLW 14:28");
    f.lblTime.value().userClick();
    // With QLW as the entry calendar the appended time is the QLW one: 14:28 - 6 h = 08:28.
    EXPECT_EQ(f.txbDate.text(), "1-2-3 QLW 08:28");
}

// 2452275.25 AJD is six hours after the AJD noon start, 18:00 GMT, shown on 2001-12-31 with local
// equal to GMT.
TEST_F(MainFixture, CopyDateToEntryAndBlankDisplay)
{
    frmMain& f = Start();
    ShowInstant(2452275.25);
    session.EntryCalendarIndex = CalCE;
    const auto copyDateToEntry = [&] {
        session.EntryText = EntryTextOfDateLine(session, session.EntryCalendarIndex);
        f.ShowEntry(session);
    };
    copyDateToEntry();
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE 18:00");
    f.txbDate.setText("x");
    // With no entry calendar (-1) the box keeps its text.
    session.EntryCalendarIndex = -1;
    copyDateToEntry();
    EXPECT_EQ(f.txbDate.text(), "x");
    // BlankDisplay empties all nine value lines and the time line, and returns the time heading to
    // the normal colour.
    f.BlankDisplay();
    for (int16_t i = 0; i < 9; ++i)
        EXPECT_EQ(Value(i), "");
    EXPECT_EQ(TimeLine(), "");
    EXPECT_EQ(f.lblTime.heading().foreColour(), NormalColourValue);
}

TEST_F(MainFixture, NumberSettingsOfTheUser)
{
    // The first setting is the group separator and the second the decimal mark, as the CJD and AJD
    // texts below show.
    numbers.set({".", ","});
    frmMain& f = Start();
    f.optGreenwich.userClick();
    ShowInstant(2451545.0);
    EXPECT_EQ(Value(CalCJD), "2.451.545,5000 CJD");
    EXPECT_EQ(Value(CalAJD), "2.451.545,0000 AJD");
}

// Each of the five calendars must give a short form, a value with a long form in parentheses and,
// except QLW, a tooltip; the printed values are for a reader of the test output and are not
// checked.
TEST_F(MainFixture, EveryCalendarFillsItsLine)
{
    Start();
    form->optGreenwich.userClick();
    ShowInstant(2451545.0);
    for (int16_t i : {CalARC, CalVK, CalLLT, CalDVG, CalQLW}) {
        EXPECT_FALSE(form->ShownDateLine(i).shortText.empty()) << i;
        EXPECT_NE(Value(i).find(" ("), std::string::npos) << Value(i);
        EXPECT_EQ(form->DateLine(i).value().toolTip().empty(), i == CalQLW) << i;   // QLW has no tooltip
    }
    EXPECT_FALSE(form->lblDeltaT.value().caption().empty());
    EXPECT_FALSE(form->lblAgeOfMoon.value().caption().empty());
    std::cout << "ARC " << Value(CalARC) << "\nVK " << Value(CalVK) << "\nLLT " << Value(CalLLT) << "\nDVG "
              << Value(CalDVG) << "\nQLW " << Value(CalQLW) << "\ndelta T " << form->lblDeltaT.value().caption() << "\nphase "
              << form->lblPhaseOfMoon.value().caption() << "\nage " << form->lblAgeOfMoon.value().caption() << "\n";
    ShowInstant(2451550.0);   // 2000-01-06: the first day of solilunar month 0
    EXPECT_EQ(form->ShownDateLine(CalVK).shortText, "86-40-01-01 VK");
}
