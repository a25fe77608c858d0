// The display panel: the CE, JC, CJD and AJD lines, the time line, the
// delta T line, the highlight and the clicks on date lines.
#include "MainFixture.h"

#include "main/AvailableParts.h"

using namespace lunavex;
using namespace lunavex::testing;

namespace {
constexpr int kZonePlus0100 = 26;
} // namespace

TEST_F(MainFixture, InstantJ2000AtGreenwich)
{
    frmMain& f = Start();
    f.optGreenwich.userClick();
    f.StopNowMode();
    f.dblCurrentAJDate = 2451545.0;
    f.ShowTimeLine();
    EXPECT_EQ(f.ShowDates(), "2000-01-01 CE");
    EXPECT_EQ(Value(CalAJD), "2,451,545.0000 AJD");
    EXPECT_EQ(Value(CalCJD), "2,451,545.5000 CJD");
    EXPECT_EQ(Value(CalCE), "2000-01-01 CE (Saturday, January 1, 2000)");
    EXPECT_EQ(f.lblCommonEraDate.value().toolTip(), "The 1st day of January in the year 2000 in the Common Era Calendar");
    EXPECT_EQ(Value(CalJC), "1999-12-19 JC (Saturday, December 19, 1999)");
    EXPECT_EQ(f.lblJulianCalendarDate.value().toolTip(), "The 19th day of December in the year 1999 in the Julian Calendar");
    EXPECT_EQ(TimeLine(), "12:00 (GMT=local)");
    EXPECT_EQ(f.ShownDateLine(CalCE).shortText, "2000-01-01 CE");
    // The entry calendar decides which short form is returned.
    f.EntryCalendarIndex = CalCJD;
    EXPECT_EQ(f.ShowDates(), "2,451,545.5000 CJD");
    f.EntryCalendarIndex = CalJC;
    EXPECT_EQ(f.ShowDates(), "1999-12-19 JC");
    f.EntryCalendarIndex = 9;
    EXPECT_EQ(f.ShowDates(), "");
}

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

TEST_F(MainFixture, LunarWeekFormOfTheTimeLineAndItsDayNumber)
{
    std::vector<int32_t> qlwDays;
    LaterParts later = RecordingParts();
    later.qlwLine = [&](int32_t day) {
        qlwDays.push_back(day);
        std::string text = "Q";
        text += std::to_string(day);
        return DateLineTexts{text, text + " (long)", ""};
    };
    frmMain& f = Start(later);
    f.cboTimeZone.userSelect(kZonePlus0100);
    f.lblQuorinLWCDate.heading().userClick();
    ShowInstant(2451545.0);
    EXPECT_EQ(TimeLine(), "07:00 (local QLW)");
    EXPECT_EQ(qlwDays.back(), 2451545);                 // floor(2451545.5417 - 0.25)
    EXPECT_EQ(Value(CalQLW), "Q2451545 (long)");
    EXPECT_EQ(f.ShowDates(), "Q2451545");
    // Local 03:00: the lunar week day is still the previous one.
    ShowInstant(2451545.0 - 10.0 / 24);                 // 03:00 local in GMT + 01:00
    EXPECT_EQ(TimeLine(), "21:00 (local QLW)");
    EXPECT_EQ(qlwDays.back(), 2451544);
    EXPECT_EQ(Value(CalCE), "2000-01-01 CE (Saturday, January 1, 2000)");
    f.optGreenwich.userClick();
    EXPECT_EQ(TimeLine(), "20:00 (Greenwich QLW)");
}

TEST_F(MainFixture, DeltaTLine)
{
    double deltaT = 0;
    LaterParts later = RecordingParts();
    later.deltaTForDate = [&](double) { return deltaT; };
    frmMain& f = Start(later);
    const struct { double minutes; const char* text; } cases[] = {
        {1440.0, "1 day"},
        {1440.5, "More than 24 hours"},
        {1e9, "More than 24 hours"},
        {62.5, "1 hour and 2 minutes"},       // halves to even
        {63.5, "1 hour and 4 minutes"},
        {1.04, "1 minute"},
        {-0.04, "0 minutes"},
    };
    for (const auto& c : cases) {
        deltaT = c.minutes;
        f.ShowDeltaT();
        EXPECT_EQ(f.lblDeltaT.value().caption(), c.text) << c.minutes;
    }
}

TEST_F(MainFixture, ClickOnValueCopiesTheShortFormWithTheTime)
{
    frmMain& f = Start();
    clock.set({2000, 1, 1, 14, 28, 30});
    f.cmdNow.userClick();
    f.txbDate.setText("2003-05-05 CE 09:30");
    f.lblCommonEraDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2000-01-01 CE 14:28");
    EXPECT_EQ(f.EntryCalendarIndex, CalCE);
    EXPECT_EQ(f.focused(), &f.txbDate);
    EXPECT_EQ(f.txbDate.selStart(), f.txbDate.textLength());
    // The Julian line: its short form and the time; the highlight follows.
    f.lblJulianCalendarDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "1999-12-19 JC 14:28");
    EXPECT_EQ(f.lblJulianCalendarDate.heading().foreColour(), HighlightColourValue);
    EXPECT_EQ(f.lblCommonEraDate.heading().foreColour(), NormalColourValue);
    // The Julian date lines copy their whole text: the fraction is the time.
    f.lblChronologicalJulianDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2,451,545.6031 CJD");
    f.lblAstronomicalJulianDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2,451,545.1031 AJD");
    EXPECT_EQ(f.EntryCalendarIndex, CalAJD);
    // A line whose calendar is not plugged in copies nothing and does not fail.
    f.lblArchetypesDate.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "");
}

TEST_F(MainFixture, ClickOnHeadingOnlyChangesTheEntryCalendar)
{
    frmMain& f = Start();
    ShowInstant(2451545.0);
    f.txbDate.setText("2003-05-05 CE 09:30");
    f.lblQuorinLWCDate.heading().userClick();
    EXPECT_EQ(f.txbDate.text(), "2003-05-05 CE 09:30");
    EXPECT_EQ(f.EntryCalendarIndex, CalQLW);
    EXPECT_EQ(TimeLine(), "06:00 (local QLW)");
    f.lblJulianCalendarDate.heading().userClick();
    EXPECT_EQ(f.txbDate.text(), "2003-05-05 CE 09:30");
    EXPECT_EQ(f.EntryCalendarIndex, CalJC);
    EXPECT_EQ(TimeLine(), "12:00 (local=GMT)");
    for (int16_t i = 0; i < 9; ++i)
        EXPECT_EQ(f.DateLine(i).heading().foreColour(), i == CalJC ? HighlightColourValue : NormalColourValue);
}

TEST_F(MainFixture, TimeLineClickAppendsTheTime)
{
    frmMain& f = Start();
    ShowInstant(2451545.0 + 2.0 / 24 + 28.0 / 1440);
    f.txbDate.setText("");
    f.lblTime.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "");                       // empty box: nothing
    f.txbDate.setText("ab");
    f.lblTime.heading().userClick();
    EXPECT_EQ(f.txbDate.text(), "ab");                     // two characters: nothing
    f.txbDate.setText("  2001-12-31 CE 9:05 ");
    f.lblTime.value().userClick();
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE 14:28");
    f.txbDate.setText("2001-12-31 CE");
    f.AppendTimeToEntry();
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE 14:28");
    f.EntryCalendarIndex = CalQLW;                         // lunar week day from 06:00
    f.txbDate.setText("1-2-3 QLW 14:28");
    f.AppendTimeToEntry();
    EXPECT_EQ(f.txbDate.text(), "1-2-3 QLW 08:28");
}

TEST_F(MainFixture, CopyDateToEntryAndBlankDisplay)
{
    frmMain& f = Start();
    ShowInstant(2452275.25);
    f.EntryCalendarIndex = CalCE;
    f.CopyDateToEntry();
    EXPECT_EQ(f.txbDate.text(), "2001-12-31 CE 18:00");
    f.txbDate.setText("x");
    f.EntryCalendarIndex = -1;
    f.CopyDateToEntry();
    EXPECT_EQ(f.txbDate.text(), "x");
    f.BlankDisplay();
    for (int16_t i = 0; i < 9; ++i)
        EXPECT_EQ(Value(i), "");
    EXPECT_EQ(TimeLine(), "");
    EXPECT_EQ(f.lblTime.heading().foreColour(), NormalColourValue);
}

TEST_F(MainFixture, NumberSettingsOfTheUser)
{
    numbers.set({".", ","});
    frmMain& f = Start();
    f.optGreenwich.userClick();
    ShowInstant(2451545.0);
    EXPECT_EQ(Value(CalCJD), "2.451.545,5000 CJD");
    EXPECT_EQ(Value(CalAJD), "2.451.545,0000 AJD");
}

TEST_F(MainFixture, PluggedCalendarsFillTheirLines)
{
    form = std::make_unique<frmMain>(app, MainServices{&clock, &numbers, &launcher, ""}, RecordingParts());
    PlugAvailableParts(*form);
    form->load();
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
