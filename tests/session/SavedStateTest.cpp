// The saved state: the file's exact bytes, reading back every item, files
// that must restore nothing, the atomic save, Reset and the zone nearest
// the computer's.
#include "session/SavedState.h"

#include "platform/shell/AtomicFile.h"
#include "platform/shell/NumberSettings.h"
#include "session/Redraw.h"
#include "session/TimeOps.h"
#include "tests/session/RecordingSessionView.h"
#include "tests/session/SavedStateSample.h"
#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <vector>
#include <fstream>
#include <sstream>

using namespace lunavex;

namespace {

// A view that shows nothing: these tests read the session.
class QuietView : public lunavex::testing::QuietSessionView {
public:
    // Records the last call made on the save button, so a test can see whether a restore or a save
    // enabled or disabled it.
    int saveEnabled = -1;   // last state of the save button: 1, 0, -1 untouched
    void EnableSaveState() override { saveEnabled = 1; }
    void DisableSaveState() override { saveEnabled = 0; }
};

// Reads the whole file as raw bytes, for comparison with the exact text it should hold.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next line reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The good file of the tests (SavedStateSample.h).
const std::string GoodFile(lunavex::testing::kGoodSavedState);

// Each test gets its own folder named by process id and test name. The session's services use a
// fake clock at 2026-12-12 09:30 local, fixed number settings, and fake dialogs that record every
// message box.
class SavedStateFiles : public ::testing::Test {
protected:
    QuietView view;
    ui::FakeDialogs dialogs;
    shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 9, 30, 0}};
    shell::FixedNumberSettings numbers;
    Session session;
    SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, nullptr};
    std::filesystem::path folder;
    std::filesystem::path file;

    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("lunavex-state-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "lunavex.usr";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(SavedStateFiles, TheFileBytesAsWritten)
{
    SavedState state;
    // Parsing the sample and formatting it again must give the same bytes, including the CR LF
    // line ends and the quoted two-line report.
    ASSERT_TRUE(ParseSavedState(GoodFile, state));
    EXPECT_EQ(FormatSavedState(state), GoodFile);
    // The items as they stand in a fresh session.
    Session fresh;
    fresh.instant.jd = 2451545.0;
    // A default session with only the instant set gives the default of each item. The whole-number
    // instant 2451545.0 is written without a decimal part.
    EXPECT_EQ(FormatSavedState(CaptureState(fresh)),
              "2451545\r\n0\r\n-1\r\n-1\r\n-1\r\n0\r\n2\r\n0\r\n24\r\n2\r\n0\r\n0\r\n\"\"\r\n"
              "\"Looking for something?\"\r\n-1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n");
}

TEST_F(SavedStateFiles, RestoreAppliesEveryItem)
{
    WriteFile(file, GoodFile);
    // Logging is turned off first, so the true value read after the restore can only come from the
    // file.
    session.blnLogResults = false;
    ASSERT_TRUE(RestoreSavedState(session, services, file.string()));
    EXPECT_DOUBLE_EQ(session.instant.jd, 2452275.25);
    EXPECT_EQ(session.EntryCalendarIndex, CalARC);
    EXPECT_TRUE(session.MoveBack);
    EXPECT_TRUE(session.Minus);
    EXPECT_TRUE(session.SearchPrevious);
    EXPECT_TRUE(session.Greenwich);
    EXPECT_EQ(session.MoveStepIndex, 8);
    EXPECT_EQ(session.Target, SearchTarget::TotalSolarEclipse);
    EXPECT_EQ(session.TimeZoneIndex, 35);
    // Zone index 35 is applied as 330 minutes, which is GMT+05:30.
    EXPECT_EQ(session.AppliedTimeZoneMinutes, 330);
    EXPECT_EQ(session.RefreshPeriodIndex, 3);
    EXPECT_FALSE(session.Repeating);
    // Item 11 of the sample reads 1, yet Repeatedly stays off after the restore.
    EXPECT_FALSE(session.Repeatedly);   // never restored on
    EXPECT_TRUE(session.blnLogResults);
    EXPECT_EQ(session.shown.eclipseReport, "Total solar eclipse\r\nSaros 145");
    EXPECT_EQ(session.log.preferences.format, 1);
    EXPECT_FALSE(session.log.preferences.calendars[CalCE]);
    EXPECT_TRUE(session.log.preferences.calendars[CalJC]);
    EXPECT_FALSE(session.log.preferences.calendars[CalQLW]);
    EXPECT_FALSE(session.log.preferences.lunationAndAge);
    EXPECT_TRUE(session.log.preferences.phaseAndIllumination);
    EXPECT_EQ(session.MonthCalendarIndex, 3);
    EXPECT_FALSE(session.ClockRunning);
    EXPECT_FALSE(session.RestoringState);
    EXPECT_EQ(view.saveEnabled, 0);
    // Shown, recorded in the history and logged (logging was saved as on).
    ASSERT_EQ(session.history.entries.size(), 1u);
    // The ARC date text is taken from the shown date lines, not spelled out here. The history
    // entry and the log both begin with it, followed by 18:00, which is the time of day of
    // 2452275.25.
    const std::string arcDate = session.shown.lines[CalARC].shortText;   // the ARC line of 2001-12-31
    EXPECT_EQ(arcDate.substr(arcDate.size() - 4), " ARC");
    EXPECT_EQ(session.history.entries[0].text, arcDate + " 18:00 (Greenwich; local = GMT+05:30)");
    // The file had logging on, so the restore is itself logged under this heading.
    EXPECT_NE(session.log.text.find("Restore saved state on startup\r\n" + arcDate + " 18:00"), std::string::npos)
        << session.log.text;
}

TEST_F(SavedStateFiles, SaveThenRestoreGivesBackEveryItem)
{
    // Several sessions: both scales, zones west and east, every option flipped.
    const struct { double ajd; int16_t zone; bool greenwich; int16_t entry; } cases[] = {
        {552283.0, 0, false, CalQLW}, {2451545.123456789, 24, true, CalAJD},
        {3912515.0, 48, false, CalVK}, {2460000.5, 4, true, CalCJD},
    };
    // The cases include both ends of the accepted instant range, 552283.0 and 3912515.0, and zone
    // indices 0, 4, 24 and 48. The options are set from c.greenwich, so each is written with both
    // values across the cases.
    for (const auto& c : cases) {
        Session a;
        a.instant.jd = c.ajd;
        a.TimeZoneIndex = c.zone;
        a.Greenwich = c.greenwich;
        a.EntryCalendarIndex = c.entry;
        a.MoveBack = c.greenwich;
        a.Minus = !c.greenwich;
        a.SearchPrevious = c.greenwich;
        a.MoveStepIndex = 19;
        a.Target = SearchTarget::Coincidence;
        a.RefreshPeriodIndex = 0;
        a.blnLogResults = !c.greenwich;
        a.shown.eclipseReport = "line one\nline two";
        a.log.preferences.format = c.greenwich ? 1 : 0;
        a.log.preferences.calendars[CalDVG] = false;
        a.log.preferences.lunationAndAge = c.greenwich;
        a.MonthCalendarIndex = 4;
        ASSERT_TRUE(SaveState(a, services, file.string()));
        Session b;
        ASSERT_TRUE(RestoreSavedState(b, services, file.string())) << ReadFile(file);
        // Formatting both captured states compares every saved item at once, and the field checks
        // below name the most telling ones.
        EXPECT_EQ(FormatSavedState(CaptureState(b)), FormatSavedState(CaptureState(a)));
        EXPECT_DOUBLE_EQ(b.instant.jd, c.ajd);
        EXPECT_EQ(b.TimeZoneIndex, c.zone);
        EXPECT_EQ(b.Greenwich, c.greenwich);
        EXPECT_EQ(b.EntryCalendarIndex, c.entry);
        // A report with LF breaks must come back unchanged, so the quoting keeps the break inside
        // its item.
        EXPECT_EQ(b.shown.eclipseReport, "line one\nline two");
        EXPECT_EQ(b.log.preferences.calendars, a.log.preferences.calendars);
        EXPECT_EQ(b.MonthCalendarIndex, 4);
    }
}

TEST_F(SavedStateFiles, FilesThatRestoreNothing)
{
    // Each case breaks one item or the file's framing, with items counted from 1. The instant
    // cases lie just outside the ends restored by the save test above. Item 9 set to 49 is one
    // past the highest zone index, 48. "box value 2" uses rfind to turn item 25 from 0 into 2.
    std::vector<std::pair<std::string, std::string>> cases{
        {"empty", ""},
        {"binary", std::string("\x00\x01\x02\xff", 4) + GoodFile},
        {"no closing quote", GoodFile.substr(0, GoodFile.find("Saros"))},
        {"instant too early", "552282.9" + GoodFile.substr(GoodFile.find('\r'))},
        {"instant too late", "3912515.5" + GoodFile.substr(GoodFile.find('\r'))},
        {"instant not finite", "inf" + GoodFile.substr(GoodFile.find('\r'))},
        {"instant not a number", "x2452275" + GoodFile.substr(GoodFile.find('\r'))},
        {"entry calendar 9", "2452275.25\r\n9" + GoodFile.substr(GoodFile.find("\r\n0\r\n0\r\n0"))},
        {"zone 49", "2452275.25\r\n2\r\n0\r\n0\r\n0\r\n-1\r\n8\r\n11\r\n49" + GoodFile.substr(GoodFile.find("\r\n3\r\n1\r\n1"))},
        // (An unquoted report is read to the end of its line: one that holds
        // a quote cannot be a report of ours.)
        {"report not quoted, holding a quote",
         "2452275.25\r\n2\r\n0\r\n0\r\n0\r\n-1\r\n8\r\n11\r\n35\r\n3\r\n1\r\n1\r\nTotal \"x\r\n" +
             GoodFile.substr(GoodFile.find("\"Looking"))},
        {"over-long item", "2452275.25\r\n2\r\n0\r\n0\r\n0\r\n-1\r\n8\r\n11\r\n35\r\n3\r\n1\r\n1\r\n\"" +
                               std::string(SavedStateItemMaxBytes + 1, 'x') + "\"\r\n" +
                               GoodFile.substr(GoodFile.find("\"Looking"))},
        {"box value 2", GoodFile.substr(0, GoodFile.rfind("0\r\n0\r\n3\r\n")) + "2\r\n0\r\n3\r\n"},
    };
    // Cut after item N, for a few N.
    size_t at = 0;
    for (int item = 1; item <= 26; ++item) {
        // Steps to the start of the next item. For a quoted item the line-end search begins at its
        // closing quote, so the CR LF inside item 13's two-line report is not taken as its end.
        at = GoodFile.find('\n', GoodFile[at] == '"' ? GoodFile.find('"', at + 1) : at) + 1;
        // Cutting after item 13 ends the file right after the quoted report. Cutting after item 26
        // drops only the last item, 27.
        if (item == 1 || item == 8 || item == 12 || item == 13 || item == 26)
            cases.push_back({"cut after item " + std::to_string(item), GoodFile.substr(0, at)});
    }
    for (const auto& [name, bytes] : cases) {
        WriteFile(file, bytes);
        Session s;
        // The session starts at values the file does not hold (instant 2400000.0, zone 10). The
        // comparison below would show any item that a failing restore applied before giving up.
        s.instant.jd = 2400000.0;
        s.TimeZoneIndex = 10;
        const std::string before = FormatSavedState(CaptureState(s));
        EXPECT_FALSE(RestoreSavedState(s, services, file.string())) << name;
        EXPECT_EQ(FormatSavedState(CaptureState(s)), before) << name;   // nothing applied
        EXPECT_TRUE(s.history.entries.empty()) << name;
    }
    // A missing file and an empty path restore nothing as well, and no case shows a message box.
    EXPECT_FALSE(RestoreSavedState(session, services, (folder / "missing").string()));
    EXPECT_FALSE(RestoreSavedState(session, services, ""));
    EXPECT_TRUE(dialogs.boxes().empty());   // restoring never shows a message
}

TEST_F(SavedStateFiles, LineEndsAndTheSarosTarget)
{
    std::string lf = GoodFile;
    // Erases the CR of every CR LF, the one inside the quoted report too. That is why the report
    // is checked on its own and then copied across before the two states are compared.
    for (size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);
    SavedState a, b;
    ASSERT_TRUE(ParseSavedState(GoodFile, a));
    ASSERT_TRUE(ParseSavedState(lf, b));   // LF only reads the same (the report keeps its own break)
    EXPECT_EQ(b.eclipseReport, "Total solar eclipse\nSaros 145");
    b.eclipseReport = a.eclipseReport;
    EXPECT_EQ(FormatSavedState(a), FormatSavedState(b));
    // The saros-series target comes back as "Lunar or solar eclipse".
    std::string saros = GoodFile;
    // The first "\r\n11\r\n" is item 8, the target row. Row 13, the saros-series row, reads back
    // as row 6.
    saros.replace(saros.find("\r\n11\r\n"), 6, "\r\n13\r\n");
    ASSERT_TRUE(ParseSavedState(saros, a));
    EXPECT_EQ(a.target, 6);   // the row of "Lunar or solar eclipse"
}

TEST_F(SavedStateFiles, TheTargetRowsReadAsTargets)
{
    // The file keeps the row of the window's target list; the session a
    // target, or none for a blank row, which is written back as the first.
    const struct { const char* row; TargetChoice target; const char* written; } cases[] = {
        {"0", SearchTarget::FullMoon, "0"},          {"4", SearchTarget::Quarter, "4"},
        {"5", std::nullopt, "5"},                    {"9", SearchTarget::UmbralLunarEclipse, "9"},
        {"12", SearchTarget::AnnularSolarEclipse, "12"}, {"14", std::nullopt, "5"},
        {"15", SearchTarget::Coincidence, "15"},
    };
    for (const auto& c : cases) {
        std::string text = GoodFile;
        // Item 8 is replaced by the row under test, with the CR LF on each side kept.
        text.replace(text.find("\r\n11\r\n"), 6, std::string("\r\n") + c.row + "\r\n");
        WriteFile(file, text);
        Session s;
        ASSERT_TRUE(RestoreSavedState(s, services, file.string())) << c.row;
        EXPECT_EQ(s.Target, c.target) << c.row;
        EXPECT_EQ(std::to_string(CaptureState(s).target), c.written) << c.row;
    }
    std::string outside = GoodFile;
    // Row 16 lies past 15, the highest row the table reads, so parsing fails.
    outside.replace(outside.find("\r\n11\r\n"), 6, "\r\n16\r\n");
    SavedState state;
    EXPECT_FALSE(ParseSavedState(outside, state));
}

// Files that the file's reading rules read with every value in range: each
// restores, with the value the rule reads.
TEST_F(SavedStateFiles, FilesTheReadingRulesAccept)
{
    // The good file with item N (1-based) replaced by text.
    auto withItem = [](int item, const std::string& text) {
        // Skips item - 1 items with the same quote-aware step as the cut loop above.
        std::string bytes = GoodFile;
        size_t at = 0;
        for (int n = 1; n < item; ++n)
            at = bytes.find('\n', bytes[at] == '"' ? bytes.find('"', at + 1) : at) + 1;
        // For a quoted item, the end search starts after its closing quote so that a break inside
        // it is skipped. The replaced span stops before the CR LF, so the text becomes the item's
        // whole line.
        size_t end = bytes[at] == '"' ? bytes.find('"', at + 1) + 1 : at;
        end = bytes.find("\r\n", end);
        return bytes.replace(at, end - at, text);
    };
    // Each case pairs a file with a check of the one item it changed. The loop also requires the
    // sample's instant and zone, so a changed item must not upset items 1 and 9.
    const struct {
        std::string name;
        std::string bytes;
        std::function<bool(const Session&)> check;
    } cases[] = {
        {"item 11 'x' (read as text, not used)", withItem(11, "x"), [](const Session& s) { return !s.Repeatedly; }},
        {"item 11 empty", withItem(11, ""), [](const Session& s) { return !s.Repeatedly; }},
        {"item 12 '1 ' (trailing blank)", withItem(12, "1 "), [](const Session& s) { return s.blnLogResults; }},
        {"item 12 ' 1'", withItem(12, " 1"), [](const Session& s) { return s.blnLogResults; }},
        {"item 12 '0x'", withItem(12, "0x"), [](const Session& s) { return !s.blnLogResults; }},
        {"item 12 '1.0'", withItem(12, "1.0"), [](const Session& s) { return s.blnLogResults; }},
        {"item 16 '0abc' (leading number)", withItem(16, "0abc"),
         [](const Session& s) { return !s.log.preferences.calendars[CalCE]; }},
        {"item 16 '1abc'", withItem(16, "1abc"), [](const Session& s) { return s.log.preferences.calendars[CalCE]; }},
        {"item 16 'abc' (no number: 0)", withItem(16, "abc"),
         [](const Session& s) { return !s.log.preferences.calendars[CalCE]; }},
        {"item 26 '+1'", withItem(26, "+1"), [](const Session& s) { return s.log.preferences.calendars[CalQLW]; }},
        {"item 14 unquoted (to the end of its line)", withItem(14, "Looking for something?"),
         [](const Session& s) { return s.MonthCalendarIndex == 3; }},
        {"item 14 unquoted, any text", withItem(14, "anything \"at all"),
         [](const Session& s) { return s.MonthCalendarIndex == 3; }},
        {"item 2 ' 2 ' (a number read as a number: blanks around it)", withItem(2, " 2 "),
         [](const Session& s) { return s.EntryCalendarIndex == CalARC; }},
        {"item 13 unquoted (one line)", withItem(13, "Total solar eclipse"),
         [](const Session& s) { return s.shown.eclipseReport == "Total solar eclipse"; }},
    };
    for (const auto& c : cases) {
        WriteFile(file, c.bytes);
        Session s;
        EXPECT_TRUE(RestoreSavedState(s, services, file.string())) << c.name << "\n" << c.bytes;
        EXPECT_TRUE(c.check(s)) << c.name;
        EXPECT_DOUBLE_EQ(s.instant.jd, 2452275.25) << c.name;
        EXPECT_EQ(s.TimeZoneIndex, 35) << c.name;
    }
    // The rule reads the value, and the range is still checked: these still
    // restore nothing.
    for (const auto& [item, text] : std::vector<std::pair<int, std::string>>{
             {12, "2 "}, {12, "-1"}, {12, "0.5"}, {16, "2abc"}, {26, "99999999999999999999"}, {2, "\"2\""}, {2, "2x"}, {13, "Total \"solar"}}) {
        // Each text is read by the same rules but gives a value the item does not allow. Item 2
        // also fails when quoted or followed by letters, and item 13 fails when unquoted but
        // holding a quote. None of them may record anything in the history.
        WriteFile(file, withItem(item, text));
        Session s;
        EXPECT_FALSE(RestoreSavedState(s, services, file.string())) << item << " '" << text << "'";
        EXPECT_TRUE(s.history.entries.empty());
    }
}

TEST_F(SavedStateFiles, NoRegularFileRestoresNothingAndNeverWaits)
{
    // A FIFO (or a link to one) at the state path: nobody writes into it,
    // so an open that waits would wait for ever. A folder and a device too.
    const std::filesystem::path fifo = folder / "fifo";
    // The FIFO has no writer, so an open that waited for one would never return. The link to it,
    // the folder, /dev/zero and /dev/null are none of them regular files.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, folder / "link-to-fifo");
    std::filesystem::create_directories(folder / "a folder");
    for (const std::string path : {fifo.string(), (folder / "link-to-fifo").string(), (folder / "a folder").string(),
                                   std::string("/dev/zero"), std::string("/dev/null")}) {
        Session s;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(RestoreSavedState(s, services, path)) << path;
        // The two-second bound fails the test if a read blocks instead of refusing the path.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << path;
        EXPECT_TRUE(s.history.entries.empty()) << path;
    }
    EXPECT_TRUE(dialogs.boxes().empty());
    // A link to a good file is read.
    WriteFile(folder / "good", GoodFile);
    // A symbolic link to a regular file is followed and restores.
    std::filesystem::create_symlink(folder / "good", folder / "link-to-good");
    EXPECT_TRUE(RestoreSavedState(session, services, (folder / "link-to-good").string()));
}

TEST_F(SavedStateFiles, SaveKeepsALinkItsModeAndRefusesAReadOnlyFile)
{
    session.instant.jd = 2451545.0;
    std::filesystem::create_directories(folder / "dotfiles");
    WriteFile(folder / "dotfiles" / "lunavex.usr", GoodFile);
    ::chmod((folder / "dotfiles" / "lunavex.usr").c_str(), 0600);
    // The state path is a link into a dotfiles folder whose target has mode 0600. The save must
    // write through the link and keep both the link and the target's mode; status() follows the
    // link.
    std::filesystem::create_symlink(folder / "dotfiles" / "lunavex.usr", file);
    ASSERT_TRUE(SaveState(session, services, file.string()));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(ReadFile(folder / "dotfiles" / "lunavex.usr"), FormatSavedState(CaptureState(session)));
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A read-only state file: a message, the file as it was.
    ::chmod((folder / "dotfiles" / "lunavex.usr").c_str(), 0444);
    const std::string before = ReadFile(file);
    session.instant.jd = 2451546.0;
    // With the target read-only (0444) the save fails with this message and leaves the bytes as
    // they were. The view's last save-button call is still to enable it.
    EXPECT_FALSE(SaveState(session, services, file.string()));
    ASSERT_NE(dialogs.last(), nullptr);
    EXPECT_EQ(dialogs.last()->text, "Error when attempting to save the state: the file is read-only");
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(view.saveEnabled, 1);
}

TEST_F(SavedStateFiles, AFullDiskLeavesTheLastGoodFile)
{
    // SmallDisk mounts a tiny file system, and without superuser rights the test is skipped.
    lunavex::testing::SmallDisk disk("state");
    if (!disk.available())
        GTEST_SKIP() << "mounting a small file system needs the superuser";
    const std::filesystem::path onDisk = disk.root() / "lunavex.usr";
    WriteFile(onDisk, GoodFile);
    ASSERT_TRUE(disk.fill());
    session.instant.jd = 2451545.0;
    // A 3000-byte report makes the new file larger than the space left, so the save fails with the
    // system's ENOSPC text. The old file stays, and no temporary file is left.
    session.shown.eclipseReport = std::string(3000, 'r');   // more than any page left
    EXPECT_FALSE(SaveState(session, services, onDisk.string()));
    ASSERT_NE(dialogs.last(), nullptr);
    EXPECT_EQ(dialogs.last()->text, "Error when attempting to save the state: No space left on device");
    EXPECT_EQ(ReadFile(onDisk), GoodFile);
    EXPECT_EQ(disk.files(), std::vector<std::string>{"lunavex.usr"});   // no temporary file
}

TEST_F(SavedStateFiles, AFailedSaveLeavesTheLastGoodFile)
{
    WriteFile(file, GoodFile);
    std::string error;
    for (size_t cut : {size_t{0}, size_t{1}, size_t{40}, GoodFile.size() - 1}) {
        // Each cut value given as the last argument must make the atomic write fail with an error.
        // The 300 bytes of x never replace the good file.
        EXPECT_FALSE(shell::WriteFileAtomically(file.string(), std::string(300, 'x'), error, cut)) << cut;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadFile(file), GoodFile) << cut;
    }
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 1);
    // A folder that does not exist: the message names the reason.
    session.instant.jd = 2451545.0;
    EXPECT_FALSE(SaveState(session, services, (folder / "no" / "such" / "lunavex.usr").string()));
    ASSERT_NE(dialogs.last(), nullptr);
    EXPECT_EQ(dialogs.last()->title, "Save state");
    EXPECT_EQ(dialogs.last()->text, "Error when attempting to save the state: No such file or directory");
    EXPECT_EQ(view.saveEnabled, 1);
    // An empty path gives a message that begins with "there is no folder".
    EXPECT_FALSE(SaveState(session, services, ""));
    EXPECT_EQ(dialogs.last()->text.rfind("Error when attempting to save the state: there is no folder", 0), 0u);
}

TEST_F(SavedStateFiles, ResetAsksAboutTheLogPreferences)
{
    // Reset runs twice, answering No and then Yes to the question about the log preferences. Only
    // the log preferences depend on the answer.
    for (const bool yes : {false, true}) {
        Session s;
        s.EntryCalendarIndex = CalVK;
        s.Greenwich = true;
        s.MoveBack = true;
        s.Target = SearchTarget::TotalSolarEclipse;
        s.MoveStepIndex = 9;
        s.blnLogResults = true;
        s.MonthCalendarIndex = 3;
        s.log.preferences.format = 1;
        s.log.preferences.calendars.fill(false);
        s.log.preferences.phaseAndIllumination = false;
        s.TimeZoneIndex = 35;   // GMT + 05:30, not the computer's zone
        s.AppliedTimeZoneMinutes = 330;
        dialogs.queueAnswer(yes ? ui::MsgBoxAnswer::Yes : ui::MsgBoxAnswer::No);
        // The fake clock is set to UTC-10:00, so its local 09:30 on 2026-12-12 is 19:30 UT.
        clock.setUtcOffsetMinutes(-600);
        ResetState(s, services);
        EXPECT_EQ(dialogs.last()->text, "Reset log preferences also?");
        EXPECT_EQ(dialogs.last()->title, "Reset");
        EXPECT_EQ(dialogs.last()->buttons, ui::MsgBoxButtons::YesNo);
        EXPECT_EQ(dialogs.last()->icon, ui::MsgBoxIcon::None);
        EXPECT_EQ(s.EntryCalendarIndex, CalCE);
        EXPECT_FALSE(s.Greenwich);
        EXPECT_FALSE(s.MoveBack);
        EXPECT_EQ(s.Target, SearchTarget::FullMoon);
        EXPECT_EQ(s.MoveStepIndex, 2);
        EXPECT_FALSE(s.blnLogResults);
        EXPECT_EQ(s.MonthCalendarIndex, 3);          // left as it was
        EXPECT_EQ(s.TimeZoneIndex, 35);              // the zone stays: it only decides how time is shown
        EXPECT_TRUE(s.ClockRunning);                 // "Now": the clock's UTC instant
        // 2461387.0 is noon of 2026-12-12, so minus 0.5 gives its midnight. Adding 9.5 h of local
        // time and the 10 h offset gives 19:30 UT.
        EXPECT_DOUBLE_EQ(s.instant.jd, 2461387.0 + 9.5 / 24 + 10.0 / 24 - 0.5 - 0.0);
        EXPECT_EQ(s.log.preferences.format, yes ? 0 : 1);
        EXPECT_EQ(s.log.preferences.calendars[CalCE], yes);
        EXPECT_EQ(s.log.preferences.phaseAndIllumination, yes);
        EXPECT_FALSE(s.log.preferences.calendars[CalQLW]);   // keeps its value either way
    }
}

TEST(SavedStateZones, NearestZoneOfTheComputer)
{
    // The expected index is 24 + minutes / 30, in half-hour steps, kept within 0 to 48: 330 gives
    // 24 + 11 = 35, and -600 gives 24 - 20 = 4. An offset at a quarter hour goes away from
    // Greenwich (15 gives 25, 345 gives 36). Offsets beyond +12:00 stay at 48.
    const struct { int minutes; int16_t index; } cases[] = {
        {0, 24}, {330, 35}, {-600, 4},
        {345, 36},                                  // +05:45 halfway: away from Greenwich
        {-210, 17}, {720, 48}, {780, 48}, {840, 48}, {-720, 0},
        {-690, 1}, {15, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestTimeZoneIndex(c.minutes), c.index) << c.minutes;
}

TEST(SavedStateZones, SystemClockOffsetFollowsTZ)
{
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    // POSIX TZ strings give the offset west of Greenwich, so "IST-5:30" is 330 minutes east and
    // "HST10" is 600 minutes west.
    const struct { const char* tz; int minutes; } cases[] = {{"UTC0", 0}, {"IST-5:30", 330}, {"HST10", -600}};
    for (const auto& c : cases) {
        setenv("TZ", c.tz, 1);
        EXPECT_EQ(shell::SystemClock().utcOffsetMinutes(), c.minutes) << c.tz;
    }
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
}

} // namespace

namespace {

TEST(SavedStateFolder, TheFileLivesInTheMakersFolderOrNowhere)
{
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "lunavex-xdg";
    // The base is removed and made again, so the maker's folder inside it must be created by
    // UserDataFilePath itself.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    setenv("XDG_CONFIG_HOME", base.string().c_str(), 1);
    EXPECT_EQ(UserDataFilePath(), (base / "Quorin Systems" / "lunavex.usr").string());
    EXPECT_TRUE(std::filesystem::is_directory(base / "Quorin Systems"));   // created
    // A data folder that cannot be made (its parent is a file): no path, so
    // saving reports it and the restore fails silently.
    std::ofstream(base / "file") << "x";
    // A regular file as the configuration base leaves no folder to make inside it, so the path
    // comes back empty.
    setenv("XDG_CONFIG_HOME", (base / "file").string().c_str(), 1);
    EXPECT_EQ(UserDataFilePath(), "");
    // ... and the problem names the path that is wrong and what is wrong
    // with it: the data folder itself, or the maker's folder in it.
    std::filesystem::create_directories(base / "config");
    // Here the base is a folder, but a file already holds the maker's folder name, which is the
    // second way the path can fail.
    std::ofstream(base / "config" / "Quorin Systems") << "x";
    const struct { std::filesystem::path xdg; std::string problem; } cases[] = {
        {base / "file", "the folder for the program's data cannot be made: " + (base / "file").string() +
                            " is a file, not a folder"},
        {base / "config", "the folder for the program's data cannot be made: " +
                              (base / "config" / "Quorin Systems").string() + " is a file, not a folder"},
    };
    for (const auto& c : cases) {
        setenv("XDG_CONFIG_HOME", c.xdg.string().c_str(), 1);
        std::string problem;
        EXPECT_EQ(UserDataFilePath(&problem), "");
        EXPECT_EQ(problem, c.problem);
        // Save says so.
        lunavex::testing::QuietSessionView view;
        ui::FakeDialogs dialogs;
        shell::FakeClock clock{shell::LocalDateTime{2026, 12, 12, 9, 30, 0}};
        shell::FixedNumberSettings numbers;
        Session session;
        SessionServices services{&view, &dialogs, &clock, &numbers, nullptr, nullptr, nullptr};
        // SaveState gets the empty path together with the problem text, and the message box shows
        // that text after the fixed prefix.
        EXPECT_FALSE(SaveState(session, services, "", problem));
        ASSERT_NE(dialogs.last(), nullptr);
        EXPECT_EQ(dialogs.last()->text, "Error when attempting to save the state: " + c.problem);
    }
    // The variable is restored and the base removed, so later tests see the environment as it was.
    if (oldXdg)
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(base);
}

} // namespace
