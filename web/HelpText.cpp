/*
 * Holds the two fixed texts of the help window: the user guide from HelpText and the list of
 * methods, data and libraries from CreditsText. Both are raw string literals returned as
 * string_view. The views therefore point at static storage and stay valid for the whole run, and
 * neither function builds or allocates anything. HelpTextTest reads the help both line by line and
 * as slices between headings, so its layout is part of what it must keep.
 */
#include "web/HelpText.h"

namespace lunavex {

// HelpTextTest collects every line that starts with HelpExamplePrefix and passes the rest of it to
// ReadDateEntry in a fresh session, with ',' as the thousands and '.' as the decimal separator.
// Each example must therefore parse exactly as written and stay whole on one line. At least nine
// examples must exist, and together they must cover all nine calendar tags. This is why the CJD
// example carries thousands separators and a decimal point. A new calendar line needs its own
// example.
std::string_view HelpText()
{
    // The tests slice sections from one heading to the next: "TIME ZONE, LOCAL AND GREENWICH" up
    // to "MOVE", and "SAVED STATE" up to "KEYS". They then search those slices for phrases that
    // include line breaks, such as "keeps the clock time shown and" followed by a newline and
    // "moves the moment". Rewrapping such a paragraph, or renaming or reordering these headings,
    // makes those checks fail. Since the literal ends at the first closing parenthesis followed by
    // a double quote, the text must never contain that pair.
    return R"(LUNAVEX HELP

Lunavex shows one instant -- a date and a time of day -- in nine date
systems at once, together with the state of the Moon at that instant:
its phase, the illuminated part of the disc, the lunation number, the
Moon's age and a picture of the Moon as it looks. You move the instant
about by typing a date, by stepping, by searching, or from the history.

THE NINE DATE SYSTEMS

Each date line ends with a short tag. Type a date in the box "Enter
date/time:" in the same form, with the tag after it, and press Enter or
"Convert". Letters may be typed in either case; blanks and commas are
ignored. A time of day hh:mm may follow the tag (00:00 to 23:59); without
one the program takes 12:00. Text in parentheses after the tag (a weekday,
a history entry's zone) is not read. Without a tag the date is read in the
calendar of the highlighted heading (the entry calendar), as long as the
text has no blank. Clicking a date line copies its date into the box and
makes that calendar the entry calendar; clicking the time line puts the
time shown there after the date in the box.

CE  Common Era: the Gregorian calendar, year-month-day. Year 0 is 1 BCE,
    year -1 is 2 BCE.
    Example: 2001-12-31 CE 15:55
    Example: -0044-03-15 CE
JC  Julian calendar, year-month-day, counted the same way.
    Example: 2003-12-18 JC 15:55
ARC Archetypes Calendar: a lunisolar calendar whose months of 29 and 30
    days follow the Moon and whose years of 12 or 13 months follow the
    Sun, on a fixed cycle of 1803 years; year-month-day. Its years run
    about 2698 ahead of the Common Era (year 4708 began on 2010-02-14 CE).
    Example: 4708-01-22 ARC
VK  Varnel-Kesh Solilunar calendar: months follow the mean Moon and years
    the mean Sun (a year begins with the first month after the December
    solstice); cycle-year-month-day, 60 years a cycle, 12 or 13 months a
    year.
    Example: 86-41-13-17 VK
    Example: 87-06-11-28 VK 06:00
LLT Lunar Liberalia Triday calendar: a lunar calendar of 12 months, each
    cut into tridays of three days; year-month-triday-day in the present
    cycle, or cycle-year-month-triday-day (384 years a cycle; the present
    cycle, 0, began on 1900-03-31 CE).
    Example: 105-11-06-2 LLT
    Example: 0-131-07-10-3 LLT
DVG Dorran-Varnel Goddess calendar: a purely lunar calendar of thirteen
    months a year, 470 years a cycle; cycle-year-month-day.
    Example: 1-120-03-27 DVG
CJD Chronological Julian date: the count of days, whose days begin at
    midnight of the time shown (Greenwich or local). Written as a number
    with your own thousands and decimal separators; it takes no time of
    day (the fraction is the time).
    Example: 2,451,545.5 CJD
AJD Astronomical Julian date: the same count with days beginning at
    Greenwich noon, always in universal time.
    Example: 2451545.0 AJD
QLW Quorin Lunar Week calendar: an observed lunar calendar. A month runs
    from the day after a new moon to the day of the next one, each week
    ends on the day of a lunar phase (so weeks have six to nine days),
    and a year begins with the month after the new moon nearest the March
    equinox; year-month-week-day, the year being the Common Era year plus
    3000. Its days begin at 06:00.
    Example: 5001-10-3-1 QLW 18:00

The box "days" with "plus" or "minus" adds or subtracts whole or decimal
days: type 2001-12-31 CE, 100 in "days", then "Convert". With the date box
empty the days are counted from the instant shown.

THE MOON

The phase line names the phase (dark moon, crescent, half moon, gibbous,
full moon, waxing or waning) and the sunlit part of the disc in per cent;
the next line gives the lunation (lunation 0 began at the new moon of
2000-01-06) and the Moon's age since its new moon. The picture shows the
Moon lit from the right while waxing and from the left while waning.

TIME ZONE, LOCAL AND GREENWICH

The list "Timezone (location):" holds the offsets from GMT - 12:00 to
GMT + 12:00 in half hours. "Local" shows every date and time in the chosen
zone, "Greenwich" in universal time; the CJD line follows the choice, the
AJD line never does. Choosing another zone keeps the clock time shown and
moves the moment: a date and time typed for the wrong zone are put right
by choosing the right zone afterwards.
"Now" takes the present moment from the computer's clock in universal
time (UTC); the zone chosen only decides how it is shown. At the first
start the program picks the zone of the list nearest to the computer's
own; "Reset" leaves the zone as it is. While a green tick stands beside
"Now" the display follows the clock, every five seconds (choosing a zone
then keeps the clock's moment). Any other operation ends that.
Delta T, under the time, is the difference between terrestrial
(dynamical) time and universal time at the instant shown.

MOVE

Choose a step -- 1 minute, 1 hour or 1 day; 1 month, year or century of
the Common Era; 1 month or year of the Archetypes calendar; 1 month, year
or cycle of the solilunar, goddess or triday calendar; 1 week, month or
year of the lunar week calendar -- and "forward" or "back", then press
"Move". Calendar steps are taken in the calendar itself and keep the
time of day: one CE month from 31 January lands on the last day of
February. The lunar week day begins at 06:00, so a week, month or year of
the lunar week calendar taken between 00:00 and 06:00 also lands exactly
one unit on. A step that would leave -3200..6000 CE is not taken: the
instant stays where it is and a message says why.
With "repeatedly" ticked, "Move" keeps stepping at the refresh period you
choose (0.2 to 5 seconds) until you press "Stop"; "Pause" holds the run
and "Resume" carries it on. While it runs the other controls are locked.

SEARCH

Choose a target and "previous" or "next", then "Search for". The search
starts from the date typed in the box, or from the instant shown when the
box is empty. Targets:
  Full moon, Dark moon (new moon), Half moon (1st quarter), Half moon
  (last quarter), Quarter (the nearest of the four phases);
  Lunar or solar eclipse, Lunar eclipse, Total lunar eclipse, Total or
  partial lunar eclipse, Solar eclipse, Total solar eclipse, Annular
  solar eclipse -- the instant becomes the time of greatest eclipse, and
  the report beside the Moon gives the kind, the saros series and, for a
  lunar eclipse, the start and length of each phase;
  Eclipse in same saros series -- the eclipse of the series shown last,
  one saros (18 years 11 days) on;
  Coincidence of 1sts of month -- the next day on which the solilunar,
  Archetypes, triday and goddess calendars all begin a month (the triday
  calendar a triday);
  Next solar (lunar) eclipse visible here -- the next (or, with
  "previous", the previous) eclipse of which some part is above the
  horizon at your place; it asks for a place when none is set.
While a search runs, "Searching ..." stands beside the button.

YOUR PLACE
"Place..." in the window's context menu (right click), or Ctrl+L, opens
the place dialog: latitude in degrees, north positive; longitude in
degrees, east positive; height above sea level in metres; an optional
name; or a city to start from. "No place" clears it. The place is kept in
its own file beside the saved state. With a place set, a panel under the
Moon shows the Moon's and the Sun's rise, set and transit on the day shown
(in the time zone shown), and their altitude and azimuth at the instant;
where an event does not happen that day it says so ("no moonrise this
day", "up all day", "polar night"). A body rises or sets when its upper
limb touches the horizon with 34' of refraction; the Moon is seen from
the place (parallax). Beside an eclipse report the panel gives the
eclipse as seen from the place: for a solar eclipse its kind there,
magnitude, obscuration and the contacts with the Sun's altitude; for a
lunar eclipse which contacts happen with the Moon above the horizon.

THE RANGE

Lunavex accepts instants from -3200-01-01 CE to 6000-01-01 CE (AJD
552283.0 to 3912515.0, Greenwich). A date typed outside it is refused with
"Resultng date is earlier than -3200-01-01 CE." or "Resulting date is later
than 6000-01-01 CE." and nothing changes. A step that crosses an end says
"Earliest date exceeded." or "Latest date exceeded." and stops a repeated
move. A search that reaches an end says so: "No later full moon found: the
search reached 6000-01-01 CE, the end of the supported range."

LUNATION CALENDAR

"Display lunation with" opens a window that shows the whole lunation of
the instant -- from the day of its new moon to the day before the next --
as a calendar page of 29 or 30 days, each with its Moon picture, its day
in the lunation, its date in the calendar chosen in the list beside the
button, and the Common Era weekday and date. Its buttons step to the
previous and the next lunation.

HISTORY AND LOG

The history list keeps the last eight instants shown; choosing one shows
it again, with its time scale and zone.
With "Log results" ticked every new instant is written to the log, in the
calendars and the form chosen with "Set log preferences"; "Log this
result" logs the instant shown. "View log" opens the log, where you can
copy it (or the selected part) to the clipboard, save it to a text file
or clear it. The log lasts as long as the program runs.

SAVED STATE

"Save state" writes the instant, the zone and scale, the entry calendar,
the choices of the lists and options ("repeatedly" starts unticked), the
eclipse report shown and the log preferences to the file "lunavex.usr" in
the folder "Quorin Systems" of your settings
folder ($XDG_CONFIG_HOME, else ~/.config: usually
~/.config/Quorin Systems/lunavex.usr). The next start restores it; without
it the program starts at the present. The history and the log are not
saved. "Reset" returns the settings to their defaults (the zone stays),
and the log preferences too if you say so. Quitting saves nothing by
itself.

KEYS

  Enter           in the date box or the days box: Convert
  Alt+letter      the button whose letter is underlined
                  (Alt+M Move, Alt+S Search for, Alt+C Convert, Alt+N Now,
                  Alt+Q Quit, Alt+H Help, ...)
  Tab, Shift+Tab  from control to control; the two links at the bottom
                  open with Enter or Space
  F1              this help
  Ctrl+Q          quit

The links "Quorin Systems" and "Online documentation" open the maker's
home page and the online manual in your web browser. "Credits" in this
window names the methods, data and libraries that Lunavex is built on.
)";
}

// Returns the credits the same way as HelpText, as a view of a static literal. The credits test
// only checks that each of a list of names, the tidal-correction coefficient and the library names
// appears somewhere in the text. The wording around them may change, but those words must remain.
std::string_view CreditsText()
{
    // Plain text with two-space indents for entries and four-space indents for their continuation
    // lines. No part of it is parsed; it is only searched as a whole.
    return R"(LUNAVEX CREDITS

Lunavex computes its astronomy itself, from published methods and data:

  Jean Meeus, Astronomical Algorithms, 2nd edition (Willmann-Bell, 1998):
    the phases of the Moon (ch. 49), eclipses (ch. 54), the Sun (ch. 25),
    the equinoxes and solstices (ch. 27), nutation (ch. 22) and the
    Moon's position (ch. 47).
  ELP/MPP02, the lunar theory of J. Chapront and G. Francou (2003), for
    the Moon's apparent longitude.
  VSOP87, the planetary theory of P. Bretagnon and G. Francou (1988), for
    the Earth and so the Sun's apparent longitude.
  The IAU precession and nutation models (IAU 1980 nutation series as
    given by Meeus; IAU 2006 precession).
  Delta T: the polynomial expressions of F. Espenak and J. Meeus (NASA
    Five Millennium Canon of Solar Eclipses, 2006), with the canon's
    correction for the Moon's tidal acceleration,
    c = -0.000012932 (y - 1955)^2 seconds.
  Saros numbering and eclipse kinds as in NASA's canons.

For testing, the results are held against published tables:
  F. Espenak and J. Meeus, Five Millennium Canon of Solar Eclipses
    (NASA/TP-2006-214141) and Five Millennium Canon of Lunar Eclipses
    (NASA/TP-2009-214172), and NASA's lists of lunar phases;
  the U.S. Naval Observatory's tables of the Moon's phases and of the
    equinoxes and solstices, and JPL's ephemerides.

The calendars are the program's own arithmetic, after the methods of
E. M. Reingold and N. Dershowitz, Calendrical Calculations.

Libraries:
  Qt 6 (The Qt Company and contributors), used under the GNU Lesser
    General Public License v3 (LGPL) -- the window, its controls and pictures.
  stb_image and stb_image_write by Sean Barrett (public domain / MIT) --
    reading and writing the picture files.
  GoogleTest (BSD 3-Clause licence) -- the tests.
  Google Benchmark (Apache License 2.0) -- the benchmarks.

The Moon pictures and the application icon are drawn by the program's own
generators (assets/).
)";
}

} // namespace lunavex
