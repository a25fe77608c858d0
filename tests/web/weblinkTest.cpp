// The web-page opener: the extension of a target, and the message box of
// every failure code through a fake launcher (no browser is started).
#include "web/weblink.h"

#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace lunavex;
using shell::LaunchResult;

TEST(FileExtensionOf, LastElementSplitOnBothSlashes)
{
    struct Case {
        const char* path;
        bool lower;
        const char* ext;
    };
    const Case cases[] = {
        {"https://quorin.example/lunavex/manual.html", true, "html"},
        {"https://quorin.example/", true, ""},              // the last element is empty
        {"C:\\Docs\\Manual.PDF", true, "pdf"},
        {"C:\\Docs\\Manual.PDF", false, "PDF"},
        {"/home/me/notes.d/README", true, ""},              // the dot is in a folder's name
        {"C:\\notes.d\\README", true, ""},
        {"mixed/dir.x\\file.TXT", true, "txt"},
        {"archive.tar.GZ", false, "GZ"},
        {"noextension", true, ""},
        {"trailing.", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileExtensionOf(c.path, c.lower), c.ext) << c.path;
}

TEST(OpenWebPage, EachFailureCodeShowsItsMessage)
{
    struct Case {
        const char* target;
        LaunchResult result;   // what the fake xdg-open answers
        int code;
        const char* text;      // "" for no message box
    };
    const Case cases[] = {
        {"https://quorin.example/lunavex/manual.html", {LaunchResult::Status::Exited, 0}, shell::kShellExecuteOk, ""},
        {"https://quorin.example/", {LaunchResult::Status::StillRunning, 0}, shell::kShellExecuteOk, ""},
        // No program to open it: the target's extension in the second paragraph.
        {"https://quorin.example/lunavex/manual.HTML", {LaunchResult::Status::SpawnFailed, ENOENT}, 31,
         "Error launching web browser, error code = 31.\r\n\r\n"
         "File extension 'html' is not associated with any application program."},
        {"https://quorin.example/", {LaunchResult::Status::Exited, 3}, 31,
         "Error launching web browser, error code = 31.\r\n\r\n"
         "File extension '' is not associated with any application program."},
        {"https://quorin.example/", {LaunchResult::Status::SpawnFailed, ENOMEM}, 8,
         "Error launching web browser, error code = 8.\r\n\r\nOut of memory."},
        {"https://quorin.example/", {LaunchResult::Status::Exited, 2}, 2,
         "Error launching web browser, error code = 2.\r\n\r\nPlease try once more."},
        // Any other code: the first line alone.
        {"https://quorin.example/", {LaunchResult::Status::Exited, 5}, 5, "Error launching web browser, error code = 5."},
    };
    for (const Case& c : cases) {
        shell::FakeLauncher launcher;
        ui::FakeDialogs dialogs;
        launcher.queueResult(c.result);
        EXPECT_EQ(OpenWebPage(c.target, launcher, dialogs), c.code) << c.target;
        ASSERT_EQ(launcher.calls().size(), 1u);
        EXPECT_EQ(launcher.calls()[0].program, "xdg-open");
        EXPECT_EQ(launcher.calls()[0].argument, c.target);
        if (*c.text == '\0') {
            EXPECT_TRUE(dialogs.boxes().empty()) << c.target;
            continue;
        }
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.code;
        const auto& box = dialogs.boxes()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, "Cannot launch web browser");
        EXPECT_EQ(box.buttons, ui::MsgBoxButtons::OK);
        EXPECT_EQ(box.icon, ui::MsgBoxIcon::Exclamation);
    }
}

TEST(OpenWebPage, AnUnusableTargetStartsNothing)
{
    shell::FakeLauncher launcher;
    ui::FakeDialogs dialogs;
    EXPECT_EQ(OpenWebPage("--version", launcher, dialogs), 2);
    EXPECT_TRUE(launcher.calls().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text, "Error launching web browser, error code = 2.\r\n\r\nPlease try once more.");
}
