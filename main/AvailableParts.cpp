/*
 * Fills the main window's hooks with the modules that exist. One wrapper per calendar sets a day
 * number in a fresh date record, converts it with that calendar's module, and formats the three
 * texts of a date line. PlugAvailableParts installs these wrappers, the start-up initialisations,
 * the delta T lookup and the Moon display. Hooks it does not assign are left as they were.
 */
#include "main/AvailableParts.h"

#include "astro/MoonData.h"
#include "astro/MoonGateway.h"
#include "calendars/ArcCal.h"
#include "calendars/DVGCal.h"
#include "calendars/DatePr2.h"
#include "calendars/QLWC.h"
#include "calendars/StrProc.h"
#include "calendars/VkLltCal.h"
#include "main/frmMain.h"

namespace lunavex {

namespace {

DateLineTexts ArcLine(int32_t dayNumber)
{
    // The three texts come from formats 1, 2 and 4 of the Archetypes module. The date record is
    // filled only after its calendar field is set.
    EuroDate date{};
    date.jdn = dayNumber;
    date.calendar = kLetterArchetypes;
    JdnToArcDate(date);
    return {ArcDateText(date, 1), ArcDateText(date, 2), ArcDateText(date, 4)};
}

DateLineTexts VkLine(int32_t dayNumber)
{
    VkDate date{};
    date.jdn = dayNumber;
    JdnToVkDate(date);
    return {VkDateText(date, 1), VkDateText(date, 2), VkDateText(date, 4)};
}

DateLineTexts LltLine(int32_t dayNumber)
{
    LltDate date{};
    date.jdn = dayNumber;
    JdnToLltDate(date);
    // Here the formats are 1, 2 and 3. The goddess line below also uses 1, 2 and 3, each with the
    // extra true argument.
    return {LltDateText(date, 1), LltDateText(date, 2), LltDateText(date, 3)};
}

DateLineTexts DvgLine(int32_t dayNumber)
{
    DvgDate date;
    date.jdn = dayNumber;
    JdnToDvgDate(date);
    return {DvgDateText(date, 1, true), DvgDateText(date, 2, true), DvgDateText(date, 3, true)};
}

// The day number is the lunar week calendar's own, not the civil one. A zero result from the
// conversion yields three empty texts, and no formatting is attempted.
DateLineTexts QlwLine(int32_t qlwDayNumber)
{
    QlwDate date;
    date.jdn = qlwDayNumber;
    if (JdnToQlwDate(date) == 0)
        return {};   // a day outside the years the calendar computes
    const std::string shortText = QlwDateText(date, 1);
    // The second text joins the first format with the second format in parentheses, e.g. "A (B)".
    // The first format is computed once and reused.
    return {shortText, shortText + " (" + QlwDateText(date, 2) + ")", QlwDateText(date, 4)};
}

} // namespace

void PlugAvailableParts(frmMain& form)
{
    LaterParts& later = form.laterParts();
    later.arcLine = ArcLine;
    later.vkLine = VkLine;
    later.lltLine = LltLine;
    later.dvgLine = DvgLine;
    later.qlwLine = QlwLine;
    // In start-up order: the lunation base, then the equinox table of the
    // lunar week calendar (the other modules' tables are constants).
    later.initialiseModules = [] {
        // The lunation base is set up before the equinox tables load.
        InitLunationBase();
        LoadEquinoxTables();
    };
    later.deltaTForDate = [](double ajd) { return DeltaTForDate(ajd); };
    // Captures the window by reference, so the window must outlive this hook. Each call copies the
    // window's current instant, exactness, picture folder and picture size into a fresh context.
    // Later changes on the window are therefore picked up on the next call.
    later.displayMoonData = [&form](int32_t backgroundColour) {
        MoonDataContext ctx{form.lblPhaseOfMoon, form.lblAgeOfMoon, form.picMoon};
        ctx.dblCurrentAJDate = form.dblCurrentAJDate;
        ctx.blnExact = form.blnExact;
        ctx.strPicPath = form.strPicPath;
        ctx.intMaxX = form.intMaxX;
        ctx.intMaxY = form.intMaxY;
        std::string thousands;
        form.NumberSeparators(thousands, ctx.decimalSeparator);
        DisplayMoonData(ctx, backgroundColour);
    };
}

} // namespace lunavex
