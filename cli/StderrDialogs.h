#pragma once
// Message boxes of lunavex-cli: nobody can answer them, so every question
// gets its default answer (the first button) and nothing blocks; the texts
// are kept. Every box the window shows is an error or a refusal, so a
// command that saw one fails (exit 1) with the first text as its one line
// on stderr: "lunavex-cli COMMAND: text" (CommandLine::refuse).
#include "platform/ui/Services.h"

#include <ostream>
#include <string>
#include <vector>

namespace lunavex::cli {

class StderrDialogs : public ui::Dialogs {
public:
    explicit StderrDialogs(std::string command) : command_(std::move(command)) {}

    ui::MsgBoxAnswer msgBox(const std::string& text, const std::string& title, ui::MsgBoxButtons buttons,
                            ui::MsgBoxIcon icon) override
    {
        texts_.push_back(text);
        return quiet_.msgBox(text, title, buttons, icon);
    }

    bool empty() const { return texts_.empty(); }
    // The first text shown ("" for none): the one a failing command reports.
    const std::string& first() const
    {
        static const std::string none;
        return texts_.empty() ? none : texts_.front();
    }

private:
    std::string command_;
    std::vector<std::string> texts_;
    ui::DefaultAnswerDialogs quiet_;
};

} // namespace lunavex::cli
