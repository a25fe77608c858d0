// The log through the main window's controls: "Log results", "Log this
// result", the preferences window, the viewer (copy, clear, close box,
// placement, Save as…), and entries whose items are the labels' texts.
#include "MainFixture.h"

#include "log/LogFile.h"
#include "session/LogEntry.h"
#include "session/Redraw.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace lunavex;
using namespace lunavex::testing;

namespace {

// Text the log starts with before its first entry, written once; the entry tests measure from its
// end while the log is still empty.
const std::string Header = "Lunavex 1.02\r\nhttps://www.quorinsystems.com/lunavex/\r\n\r\n";

// The lines of text (split at CR LF).
std::vector<std::string> Lines(const std::string& text)
{
    // Splits at CR LF without keeping the separators: "a\r\n\r\nb" gives "a", "" and "b", while a
    // final CR LF adds no empty last line and empty text gives no lines at all.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the file's bytes as written, so the comparison sees the exact line ends
    // the save produced.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Fixture that records instants the way an operation does.
class MainLog : public MainFixture {
protected:
    // A new instant recorded as an operation records it.
    void Record(double ajd, const std::string& heading)
    {
        // The now mode is stopped before the instant is set, and the change's heading becomes the
        // first line of the log entry, as the three-line entry in the preferences test shows.
        StopNowMode(session, form->services());
        session.instant.jd = ajd;
        InstantChange change;
        change.heading = heading;
        ShowNewInstant(session, form->services(), change);
    }
};

} // namespace

// With logging on, each recorded instant must add exactly five lines: the heading, the entry
// calendar's date, the other calendars, the Moon and a blank line; both formats are tried with CE
// and then QLW as entry calendar, so the left-out calendar differs.
TEST_F(MainLog, EntryItemsAreTheLabelsTextsExactly)
{
    frmMain& f = Start();
    f.chkLog.userClick();
    ASSERT_TRUE(session.blnLogResults);
    const double instants[] = {2452275.1632, 2460676.9, 1721424.25, 600000.5, 2451545.0};
    const char* const tags[] = {"CE", "JC", "ARC", "VK", "LLT", "DVG", "CJD", "AJD", "QLW"};
    // tags is indexed by calendar index, while order gives the sequence of the log's calendar
    // line, with QLW ahead of CJD and AJD.
    const int16_t order[] = {CalCE, CalJC, CalARC, CalVK, CalLLT, CalDVG, CalQLW, CalCJD, CalAJD};
    for (int16_t format : {0, 1}) {
        f.LogPreferencesWindow().optLogFormat[format].userClick();
        ASSERT_EQ(session.log.preferences.format, format);
        for (int16_t entryCalendar : {CalCE, CalQLW}) {
            // Makes entryCalendar the entry calendar, so its label is left out of the calendar
            // line built below.
            f.DateLine_Click(entryCalendar, 0);
            for (double ajd : instants) {
                // Before the first entry the header is written too, so the new entry starts after
                // Header; later it starts at the old end of the log.
                const std::size_t before = session.log.text.empty() ? Header.size() : session.log.text.size();
                Record(ajd, "Check");
                const std::vector<std::string> lines = Lines(session.log.text.substr(before));
                ASSERT_EQ(lines.size(), 5u) << ajd;
                // The calendar line from the nine labels on the window.
                std::string expected;
                for (int16_t i : order) {
                    if (i == entryCalendar)
                        continue;
                    const std::string label = f.DateLine(i).value().caption();
                    const std::string tag = tags[i];
                    // Format 0 writes each calendar as TAG=value and two spaces, the value being
                    // the label up to " TAG"; format 1 joins labels with ", ", cut at " (" except
                    // for CJD and AJD, whose whole label, tag included, is kept.
                    if (format == 0) {
                        ASSERT_NE(label.find(" " + tag), std::string::npos) << label;
                        expected += tag + "=" + label.substr(0, label.find(" " + tag)) + "  ";
                    } else {
                        if (!expected.empty())
                            expected += ", ";
                        expected += (i == CalCJD || i == CalAJD) ? label : label.substr(0, label.find(" ("));
                    }
                }
                EXPECT_EQ(lines[2], expected) << ajd << " format " << format;
                // The Moon line from the two Moon labels.
                const std::string phase = f.lblPhaseOfMoon.value().caption();
                // The phase caption is split at its first comma: the part before it is the phase,
                // and everything after the comma, leading space included, follows "illum. =".
                const std::size_t comma = phase.find(',');
                ASSERT_NE(comma, std::string::npos) << phase;
                EXPECT_EQ(lines[3], phase.substr(0, comma) + ", illum. = " + phase.substr(comma + 1) +
                                        ", lunat. and age = " + f.lblAgeOfMoon.value().caption() + ".");
                EXPECT_EQ(lines[4], "");
            }
        }
    }
    // None of these entries raised a message box.
    EXPECT_TRUE(dialogs.boxes().empty());
}

// At start-up "Now" ran with logging off, so its result waits for "Log this result"; one click
// writes the header and that entry and leaves nothing held back.
TEST_F(MainLog, LogThisResultAndTheLogResultsBox)
{
    frmMain& f = Start();
    // Start-up ran "Now" with logging off: the result is held back.
    EXPECT_TRUE(f.cmdLogThisResult.enabled());
    EXPECT_FALSE(f.cmdViewLog.enabled());
    f.cmdLogThisResult.userClick();
    // rfind with position 0 tests that the log starts with the given text.
    EXPECT_EQ(session.log.text.rfind(Header + "Now\r\n2000-01-01 CE 12:00 (local = GMT)\r\n", 0), 0u);
    EXPECT_FALSE(f.cmdLogThisResult.enabled());
    EXPECT_TRUE(f.cmdViewLog.enabled());
    EXPECT_EQ(f.chkLog.value(), 0);
    EXPECT_TRUE(f.txbDate.hasFocus());

    // "Log results" ticked: white caption, results go straight in.
    f.chkLog.userClick();
    // Once "Log results" is ticked, a time-zone change is logged at once as "Timezone changed."
    // and nothing is held for "Log this result".
    EXPECT_EQ(f.chkLog.foreColour(), f.HighlightColour);
    const std::size_t before = session.log.text.size();
    f.cboTimeZone.userSelect(26);   // GMT + 01:00
    EXPECT_EQ(session.log.text.substr(before).rfind("Timezone changed.\r\n2000-01-01 CE", 0), 0u);
    EXPECT_FALSE(f.cmdLogThisResult.enabled());
    f.chkLog.userClick();
    EXPECT_EQ(f.chkLog.foreColour(), f.NormalColour);
    EXPECT_FALSE(session.blnLogResults);
}

// The preferences window is not loaded until its button is first clicked; it opens non-modal with
// every box ticked, none bold, and format 0.
TEST_F(MainLog, PreferencesWindowSetAllClearAllAndClose)
{
    frmMain& f = Start();
    frmLogPreferences& p = f.LogPreferencesWindow();
    EXPECT_FALSE(p.loaded());
    f.cmdLogPreferences.userClick();
    ASSERT_TRUE(p.visible());
    EXPECT_FALSE(p.modal());
    EXPECT_EQ(p.caption(), "Set log preferences");
    EXPECT_TRUE(p.cmdClose.hasFocus());
    EXPECT_TRUE(p.chkIncludeQLWC.visible());
    for (ui::CheckBox* box : p.CheckBoxes()) {
        EXPECT_EQ(box->value(), 1) << box->name();
        EXPECT_FALSE(box->font().bold) << box->name();
    }
    EXPECT_TRUE(p.optLogFormat[0].value());

    p.optLogFormat[1].userClick();
    // Clear all unticks every calendar and both Moon items but keeps the chosen format; Set all
    // below does the reverse, again keeping the format.
    p.cmdClearAll.userClick();
    EXPECT_EQ(session.log.preferences.calendars, (std::array<bool, 9>{}));
    EXPECT_FALSE(session.log.preferences.phaseAndIllumination);
    EXPECT_FALSE(session.log.preferences.lunationAndAge);
    EXPECT_EQ(session.log.preferences.format, 1);
    // With every box cleared an entry is three lines.
    f.chkLog.userClick();
    // Only the heading, the entry date line and the blank line remain.
    Record(2451546.0, "Three lines");
    EXPECT_EQ(session.log.text, Header + "Three lines\r\n2000-01-02 CE 12:00 (local = GMT)\r\n\r\n");

    p.cmdSetALL.userClick();
    EXPECT_EQ(session.log.preferences.calendars, (std::array<bool, 9>{true, true, true, true, true, true, true, true, true}));
    EXPECT_TRUE(session.log.preferences.phaseAndIllumination && session.log.preferences.lunationAndAge);
    EXPECT_EQ(session.log.preferences.format, 1);
    p.chkIncludeVK.userClick();
    EXPECT_FALSE(session.log.preferences.calendars[CalVK]);

    // "Close" and the title-bar close box only hide it; the choices stay.
    p.cmdClose.userClick();
    EXPECT_FALSE(p.visible());
    f.cmdLogPreferences.userClick();
    p.userClose();
    EXPECT_FALSE(p.visible());
    f.cmdLogPreferences.userClick();
    EXPECT_TRUE(p.visible());
    // After both ways of hiding, the reopened window still shows VK unticked and format 1.
    EXPECT_EQ(p.chkIncludeVK.value(), 0);
    EXPECT_TRUE(p.optLogFormat[1].value());
    EXPECT_FALSE(session.log.preferences.calendars[CalVK]);
}

TEST_F(MainLog, ViewerShowsFollowsCopiesClearsAndSurvivesItsCloseBox)
{
    frmMain& f = Start();
    frmLog& v = f.LogWindow();
    // An empty log: a message and no window.
    f.cmdViewLog.setEnabled(true);
    f.cmdViewLog.userClick();
    ASSERT_NE(dialogs.last(), nullptr);
    EXPECT_EQ(dialogs.last()->text, "Log is empty");
    EXPECT_EQ(dialogs.last()->title, "View Log");
    EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::Information);
    EXPECT_FALSE(v.visible());
    dialogs.reset();

    f.chkLog.userClick();
    Record(2452275.1632, "Move 1 day forward");
    ASSERT_TRUE(f.cmdViewLog.enabled());
    f.cmdViewLog.userClick();
    ASSERT_TRUE(v.visible());
    EXPECT_FALSE(v.modal());
    EXPECT_EQ(v.caption(), "Log for Lunavex 1.02");
    EXPECT_EQ(v.width(), f.width());
    EXPECT_EQ(v.left(), f.left());
    // The viewer takes the main window's left and width, and its top lies 800 below the QLW row's
    // top, counted through the dates frame.
    EXPECT_EQ(v.top(), f.top() + f.fraDates.top() + f.lblQuorinLWCDate[0].top() + 800);
    EXPECT_EQ(v.txbText.text(), session.log.text);
    EXPECT_EQ(v.txbText.selStart(), v.txbText.textLength());
    EXPECT_TRUE(v.cmdClose.hasFocus());
    EXPECT_EQ(v.cmdCopyToClipboard.caption(), "Copy to clipboard");
    EXPECT_EQ(v.cmdCopyToClipboard.width(), frmLog::CopyWidthShort);
    // Clear sits 500 right of centre with the short copy caption and 1000 with the long one; Close
    // stays 210 from the right edge.
    EXPECT_EQ(v.cmdClear.left(), (v.width() - v.cmdClear.width()) / 2 + 500);
    EXPECT_EQ(v.cmdClose.left(), v.width() - v.cmdClose.width() - 210);

    // New entries appear at once and the caret follows them.
    Record(2452276.1632, "Move 1 day forward");
    EXPECT_EQ(v.txbText.text(), session.log.text);
    EXPECT_EQ(v.txbText.selStart(), v.txbText.textLength());

    // Copy of the whole log: LF line ends on the clipboard.
    app.clipboard().setText("before");
    v.cmdCopyToClipboard.userClick();
    EXPECT_EQ(app.clipboard().text(), WithPlatformLineEnds(session.log.text));
    EXPECT_EQ(app.clipboard().text().find('\r'), std::string::npos);
    EXPECT_NE(app.clipboard().text().find("\nMove 1 day forward\n"), std::string::npos);
    EXPECT_TRUE(v.cmdClose.hasFocus());

    // A selection (made with the mouse) is copied alone.
    v.txbText.userSetSelection(0, 12);
    // The caption and width switch on the mouse event that follows the selection; characters 0 to
    // 12 are the header's first line, copied alone, after which the caption returns to the short
    // one.
    v.txbText.userMouse(ui::key::kLeftButton, true, 0, 10, 10);
    EXPECT_EQ(v.cmdCopyToClipboard.caption(), "Copy selected text to clipboard");
    EXPECT_EQ(v.cmdCopyToClipboard.width(), frmLog::CopyWidthLong);
    EXPECT_EQ(v.cmdClear.left(), (v.width() - v.cmdClear.width()) / 2 + 1000);
    v.cmdCopyToClipboard.userClick();
    EXPECT_EQ(app.clipboard().text(), "Lunavex 1.02");
    EXPECT_EQ(v.cmdCopyToClipboard.caption(), "Copy to clipboard");

    // Clear answered with Cancel keeps everything.
    dialogs.queueAnswer(ui::MsgBoxAnswer::Cancel);
    v.cmdClear.userClick();
    EXPECT_EQ(dialogs.last()->text, "Erase all data in the log?");
    EXPECT_TRUE(v.visible());
    EXPECT_FALSE(session.log.text.empty());

    // The title-bar close box hides the window and keeps the log.
    const std::string kept = session.log.text;
    v.userClose();
    EXPECT_FALSE(v.visible());
    EXPECT_EQ(session.log.text, kept);
    EXPECT_TRUE(f.cmdViewLog.enabled());
    Record(2452277.1632, "Move 1 day forward");
    // Searching from position 1 finds no second header, so an entry written after the close box
    // adds none.
    EXPECT_EQ(session.log.text.find("Lunavex 1.02", 1), std::string::npos);   // no second header
    f.cmdViewLog.userClick();
    ASSERT_TRUE(v.visible());
    EXPECT_EQ(v.txbText.text(), session.log.text);

    // A minimised viewer is restored and placed under the lunar week row.
    v.userSetWindowState(ui::WindowState::Minimized);
    v.userMove(5000, 5000);
    f.cmdViewLog.userClick();
    EXPECT_EQ(v.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(v.left(), f.left());

    // Clear with OK: the log is empty, the window hides, "View log" is disabled.
    dialogs.queueAnswer(ui::MsgBoxAnswer::OK);
    v.cmdClear.userClick();
    EXPECT_EQ(session.log.text, "");
    EXPECT_EQ(v.txbText.text(), "");
    EXPECT_FALSE(v.visible());
    EXPECT_FALSE(f.cmdViewLog.enabled());
    // Copy on an empty log leaves the clipboard alone.
    v.cmdCopyToClipboard.userClick();
    EXPECT_EQ(app.clipboard().text(), "Lunavex 1.02");
}

// Text typed into the viewer replaces the log text; the next entry is appended to it with no
// header, since the log is not empty, and emptying the text disables "View log".
TEST_F(MainLog, UserEditsInTheViewerAreTheLog)
{
    frmMain& f = Start();
    f.chkLog.userClick();
    Record(2451544.0, "Move 1 day back");
    f.cmdViewLog.userClick();
    frmLog& v = f.LogWindow();
    v.txbText.userSetText("My note\r\n");
    EXPECT_EQ(session.log.text, "My note\r\n");
    Record(2451546.0, "Move 1 day forward");
    EXPECT_EQ(session.log.text.rfind("My note\r\nMove 1 day forward\r\n", 0), 0u);
    EXPECT_EQ(v.txbText.text(), session.log.text);
    v.txbText.userSetText("");
    EXPECT_FALSE(f.cmdViewLog.enabled());
}

TEST_F(MainLog, FullLogThroughTheWindowClosesTheViewerOnClear)
{
    frmMain& f = Start();
    f.chkLog.userClick();
    Record(2451544.0, "Move 1 day back");
    f.cmdViewLog.userClick();
    // The capacity is set 50 bytes past the current text so the next entry does not fit; Yes
    // answers "Log is full.  Clear log?" and OK the box that follows.
    session.log.capacity = session.log.text.size() + 50;
    dialogs.queueAnswer(ui::MsgBoxAnswer::Yes);
    dialogs.queueAnswer(ui::MsgBoxAnswer::OK);
    Record(2451546.0, "Move 1 day forward");
    ASSERT_EQ(dialogs.boxes().size(), 2u);
    EXPECT_EQ(dialogs.boxes()[0].text, "Log is full.  Clear log?");
    // After the clear the viewer is hidden and the entry is held for "Log this result", which,
    // with the capacity restored, writes it after a fresh header.
    EXPECT_FALSE(f.LogWindow().visible());
    EXPECT_FALSE(f.cmdViewLog.enabled());
    EXPECT_TRUE(f.cmdLogThisResult.enabled());
    session.log.capacity = LogCapacityBytes;
    f.cmdLogThisResult.userClick();
    EXPECT_EQ(session.log.text.rfind(Header + "Move 1 day forward\r\n", 0), 0u);
}

TEST_F(MainLog, SaveAsWritesTheWholeFileOrNothing)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lunavex-log-save-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    frmMain& f = Start();
    f.chkLog.userClick();
    Record(2451544.0, "Move 1 day back");
    f.cmdViewLog.userClick();
    frmLog& v = f.LogWindow();
    // Save as stays disabled until a file chooser is set and the viewer is activated.
    EXPECT_FALSE(v.cmdSaveAs.enabled());   // no file dialog yet

    std::string asked;
    std::string answer = (folder / "log.txt").string();
    v.chooseSaveFile = [&](const std::string& suggested) {
        asked = suggested;
        return answer;
    };
    v.userActivate();
    ASSERT_TRUE(v.cmdSaveAs.enabled());
    std::ofstream(folder / "log.txt") << "an older file";
    // An existing file is overwritten with the log in platform line ends, and the chooser is
    // offered the suggested name checked below.
    v.cmdSaveAs.userClick();
    EXPECT_EQ(asked, "lunavex-log.txt");
    EXPECT_EQ(ReadFile(folder / "log.txt"), WithPlatformLineEnds(session.log.text));
    EXPECT_TRUE(dialogs.boxes().empty());

    struct Case {
        const char* what;
        std::string path;
        std::string message;
    };
    // A path inside a missing folder and a path that is itself a folder each give one "Save log"
    // message naming the path.
    const Case failures[] = {
        {"missing folder", (folder / "no-such-folder" / "log.txt").string(),
         "Cannot save the log to \"" + (folder / "no-such-folder" / "log.txt").string() +
             "\": No such file or directory."},
        {"a folder", folder.string(), "Cannot save the log to \"" + folder.string() + "\": a folder of that name is there."},
    };
    for (const Case& c : failures) {
        dialogs.reset();
        answer = c.path;
        v.cmdSaveAs.userClick();
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.last()->text, c.message) << c.what;
        EXPECT_EQ(dialogs.last()->title, "Save log") << c.what;
    }
    // Cancelled: nothing happens.
    dialogs.reset();
    // An empty answer from the chooser counts as cancelled: no message and no write.
    answer = "";
    v.cmdSaveAs.userClick();
    EXPECT_TRUE(dialogs.boxes().empty());
    // No temporary file is left beside the target.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
    std::filesystem::remove_all(folder);
}
