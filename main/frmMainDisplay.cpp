// frmMain: the display panel. The nine date lines, the time line and the
// delta T line, the highlighted entry calendar, and the clicks that copy a
// shown date into the entry box.
#include "main/frmMain.h"

#include "calendars/DatePr2.h"
#include "calendars/StrProc.h"
#include "main/DisplayTexts.h"
#include "main/TimeScale.h"

#include <algorithm>
#include <cmath>

namespace lunavex {

namespace {

// Day number of a chronological Julian date; the supported instants keep it
// well inside int32 (about 552283..3912516).
int32_t DayNumberOf(double cjd)
{
    return static_cast<int32_t>(std::floor(cjd));
}

DateLineTexts LineFromHook(const DateLineHook& hook, int32_t dayNumber)
{
    return hook ? hook(dayNumber) : DateLineTexts{};
}

} // namespace

const DateLineTexts& frmMain::ShownDateLine(int16_t calendarIndex) const
{
    static const DateLineTexts none;
    if (calendarIndex < 0 || calendarIndex >= CalendarCountValue)
        return none;
    return shownLines_[static_cast<size_t>(calendarIndex)];
}

std::string frmMain::ShowDates()
{
    std::string thousands, decimal;
    NumberSeparators(thousands, decimal);

    // 1. The Julian date lines: the instant and the chronological date c.
    const double c = AjdToCjd(dblCurrentAJDate);
    const std::string ajdText = FormatJulianDateNumber(dblCurrentAJDate, thousands, decimal) + " AJD";
    const std::string cjdText = FormatJulianDateNumber(c, thousands, decimal) + " CJD";
    shownLines_[CalAJD] = {ajdText, ajdText, ""};
    shownLines_[CalCJD] = {cjdText, cjdText, ""};

    // 2.-4. Every calendar's texts from the civil day number d; the lunar
    // week day begins at 06:00.
    const int32_t d = DayNumberOf(c);
    const int32_t qlwDay = DayNumberOf(c - 0.25);
    shownLines_[CalCE] = CivilDateLineTexts(d, kLetterGregorian);
    shownLines_[CalJC] = CivilDateLineTexts(d, kLetterJulian);
    shownLines_[CalARC] = LineFromHook(later_.arcLine, d);
    shownLines_[CalVK] = LineFromHook(later_.vkLine, d);
    shownLines_[CalLLT] = LineFromHook(later_.lltLine, d);
    shownLines_[CalDVG] = LineFromHook(later_.dvgLine, d);
    shownLines_[CalQLW] = LineFromHook(later_.qlwLine, qlwDay);

    // Short forms and tooltips first, in table order...
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        ui::Label& value = DateLine(i).value();
        value.setCaption(shownLines_[static_cast<size_t>(i)].shortText);
        if (i != CalAJD && i != CalCJD)
            value.setToolTip(shownLines_[static_cast<size_t>(i)].tooltip);
    }
    // 5. ...so that the entry calendar's line reads back its short form...
    std::string result;
    if (EntryCalendarIndex >= 0 && EntryCalendarIndex < CalendarCountValue)
        result = DateLine(EntryCalendarIndex).value().caption();
    // 6. ...and the window ends up with the long forms.
    for (int16_t i = 0; i < CalendarCountValue; ++i)
        DateLine(i).value().setCaption(shownLines_[static_cast<size_t>(i)].longText);
    return result;
}

void frmMain::ShowTimeLine()
{
    const int16_t z = TimeZoneMinutes();
    const bool g = GreenwichShown();
    const bool q = EntryCalendarIndex == CalQLW;
    std::string text;
    if (ClockRunning) {
        const ClockReading now = ReadClock();
        text = NowModeTimeText(now.hour, now.minute, z, g, q);
    } else {
        text = TimeOfDayText(TimeLineDayFraction(AjdToCjd(dblCurrentAJDate), q));
    }
    text += TimeScaleSuffix(z, g, q);
    lblTime.value().setCaption(std::move(text));
}

void frmMain::ShowDeltaT()
{
    if (!later_.deltaTForDate) {
        lblDeltaT.value().setCaption("");
        return;
    }
    const double minutes = later_.deltaTForDate(dblCurrentAJDate);
    if (std::isnan(minutes)) {
        lblDeltaT.value().setCaption("");
    } else if (minutes <= 1440) {
        // Rounded to the nearest whole minute, halves to even; -1440..1440
        // after the clamp of implausibly negative values.
        const double rounded = std::nearbyint(std::max(minutes, -1440.0));
        lblDeltaT.value().setCaption(DurationText(static_cast<int32_t>(rounded), true));
    } else {
        lblDeltaT.value().setCaption("More than 24 hours");
    }
}

void frmMain::BlankDisplay()
{
    for (ui::Label* heading : {&lblPhaseOfMoon.heading(), &lblAgeOfMoon.heading(), &lblTime.heading(),
                               &lblDeltaT.heading(), &lblTimeSystem, &lblTimeZone, &lblDays})
        heading->setForeColour(NormalColour);
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        DateLine(i).value().setCaption("");
        DateLine(i).value().setToolTip("");
        shownLines_[static_cast<size_t>(i)] = {};
    }
    for (ui::LabelArray* line : {&lblPhaseOfMoon, &lblAgeOfMoon, &lblTime, &lblDeltaT})
        line->value().setCaption("");
    picMoon.clearPicture();
}

void frmMain::HighlightEntryCalendar()
{
    for (int16_t i = 0; i < CalendarCountValue; ++i) {
        const bool entry = CalendarIndexOfTag(CalendarTags[static_cast<size_t>(i)]) == EntryCalendarIndex;
        DateLine(i).heading().setForeColour(entry ? HighlightColour : NormalColour);
    }
}

void frmMain::CopyDateToEntry()
{
    if (EntryCalendarIndex >= 0 && EntryCalendarIndex < CalendarCountValue)
        DateLine_Click(EntryCalendarIndex, 1);
}

void frmMain::DateLine_Click(int16_t calendarIndex, int element)
{
    if (calendarIndex < 0 || calendarIndex >= CalendarCountValue)
        return;
    EntryCalendarIndex = calendarIndex;
    if (element == 1) {
        const std::string& value = DateLine(calendarIndex).value().caption();
        if (calendarIndex == CalCJD || calendarIndex == CalAJD) {
            // The fraction carries the time of day.
            txbDate.setText(value);
        } else {
            txbDate.setText(ShortFormOfLineText(value));
            AppendTimeToEntry();
        }
    }
    HighlightEntryCalendar();
    SetTheFocus();
}

void frmMain::lblTime_Click(int /*element*/)
{
    AppendTimeToEntry();
}

void frmMain::AppendTimeToEntry()
{
    if (txbDate.textLength() <= 2)
        return;
    const double t = TimeLineDayFraction(AjdToCjd(dblCurrentAJDate), EntryCalendarIndex == CalQLW);
    txbDate.setText(EntryWithTime(txbDate.text(), TimeOfDayText(t)));
}

std::string frmMain::RefreshDisplay()
{
    ShowTimeLine();
    std::string result = ShowDates();
    if (later_.displayMoonData)
        later_.displayMoonData(NavyColour);
    ShowDeltaT();
    return result;
}

} // namespace lunavex
