// The web-page opener: the extension of a target, and the message box of
// every failure code through a fake launcher (no browser is started).
#include "web/weblink.h"

#include "tests/support/FakeShell.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace lunavex;
using shell::LaunchResult;

// The extension is taken from the last path element only, splitting on both '/' and '\\'.
TEST(FileExtensionOf, LastElementSplitOnBothSlashes)
{
    struct Case {
        const char* path;
        bool lower;
        const char* ext;
    };
    // A trailing slash, a dot in a folder name, or a dot as the last character all give an empty
    // extension. lower decides whether the result is lower-cased, and only the last dot counts, so
    // "archive.tar.GZ" gives "GZ".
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

// Each launcher outcome maps to a return code and, on failure, to one message box with a fixed
// reason.
TEST(OpenWebPage, EachFailureCodeShowsItsMessage)
{
    struct Case {
        const char* target;
        LaunchResult result;   // what the fake xdg-open answers
        int code;
        const char* reason;    // the second paragraph; nullptr for no message box
    };
    // StillRunning counts as success, like exit 0. ENOENT at spawn and exit 3 both map to 31 with
    // the same reason. ENOMEM maps to 8. Exit 2 maps to 2 with a retry message, and any other exit
    // code is returned as is and named in the text.
    const Case cases[] = {
        {"https://www.quorinsystems.com/lunavex/manual.html", {LaunchResult::Status::Exited, 0}, shell::kShellExecuteOk,
         nullptr},
        {"https://www.quorinsystems.com/lunavex/", {LaunchResult::Status::StillRunning, 0}, shell::kShellExecuteOk,
         nullptr},
        // No program to open it.
        {"https://www.quorinsystems.com/lunavex/manual.HTML", {LaunchResult::Status::SpawnFailed, ENOENT}, 31,
         "No program on this computer is set to open web pages."},
        {"https://www.quorinsystems.com/lunavex/", {LaunchResult::Status::Exited, 3}, 31,
         "No program on this computer is set to open web pages."},
        {"https://www.quorinsystems.com/lunavex/", {LaunchResult::Status::SpawnFailed, ENOMEM}, 8, "Out of memory."},
        {"https://www.quorinsystems.com/lunavex/", {LaunchResult::Status::Exited, 2}, 2, "Please try once more."},
        {"https://www.quorinsystems.com/lunavex/", {LaunchResult::Status::Exited, 5}, 5,
         "The web-page opener ended with code 5."},
    };
    for (const Case& c : cases) {
        shell::FakeLauncher launcher;
        ui::FakeDialogs dialogs;
        // Each case gets fresh fakes, so the call and box counts below cover only this case's
        // launch.
        launcher.queueResult(c.result);
        EXPECT_EQ(OpenWebPage(c.target, launcher, dialogs), c.code) << c.target;
        ASSERT_EQ(launcher.calls().size(), 1u);
        EXPECT_EQ(launcher.calls()[0].program, "xdg-open");
        EXPECT_EQ(launcher.calls()[0].argument, c.target);
        // Success must show no message box at all.
        if (!c.reason) {
            EXPECT_TRUE(dialogs.boxes().empty()) << c.target;
            continue;
        }
        ASSERT_EQ(dialogs.boxes().size(), 1u) << c.code;
        const auto& box = dialogs.boxes()[0];
        // The address alone in the first paragraph: no code, no "File extension".
        const std::string first = "Lunavex could not open this address in a web browser:\r\n\r\n" +
                                  std::string(c.target) + "\r\n\r\n";
        // The text is exactly the fixed first paragraph with CR LF breaks, then the reason.
        // Nothing else, such as a code or an extension, is added.
        EXPECT_EQ(box.text, first + c.reason);
        EXPECT_EQ(box.text.find("File extension"), std::string::npos);
        EXPECT_EQ(box.title, "Cannot open the web page");
        EXPECT_EQ(box.buttons, ui::MsgBoxButtons::OKCopyAddress);
        EXPECT_EQ(box.icon, ui::MsgBoxIcon::Exclamation);
    }
}

TEST(OpenWebPage, CopyAddressPutsTheAddressOnTheClipboard)
{
    // CopyAddress must replace the clipboard text with the address. OK must leave the earlier text
    // in place.
    for (const ui::MsgBoxAnswer answer : {ui::MsgBoxAnswer::CopyAddress, ui::MsgBoxAnswer::OK}) {
        shell::FakeLauncher launcher;
        ui::FakeDialogs dialogs;
        ui::MemoryClipboard clipboard;
        clipboard.setText("before");
        launcher.queueResult({LaunchResult::Status::SpawnFailed, ENOENT});
        dialogs.queueAnswer(answer);
        // The clipboard is optional: the other tests call OpenWebPage without one.
        EXPECT_EQ(OpenWebPage("https://www.quorinsystems.com/lunavex/", launcher, dialogs, &clipboard), 31);
        EXPECT_EQ(clipboard.text(), answer == ui::MsgBoxAnswer::CopyAddress ? "https://www.quorinsystems.com/lunavex/"
                                                                             : "before");
    }
}

TEST(OpenWebPage, AnUnusableTargetStartsNothing)
{
    shell::FakeLauncher launcher;
    ui::FakeDialogs dialogs;
    // "--version" reads as an option rather than an address. The call must return 2 and show the
    // retry message without calling the launcher.
    EXPECT_EQ(OpenWebPage("--version", launcher, dialogs), 2);
    EXPECT_TRUE(launcher.calls().empty());
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.boxes()[0].text,
              "Lunavex could not open this address in a web browser:\r\n\r\n--version\r\n\r\nPlease try once more.");
}
