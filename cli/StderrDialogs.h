#pragma once
// Message boxes of lunavex-cli: nobody can answer them, so every question
// gets its default answer (the first button) and nothing blocks; the texts
// are kept and reported on stderr, one line each, after the command's
// output: "lunavex-cli COMMAND: text".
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
    void report(std::ostream& err) const
    {
        for (const std::string& text : texts_)
            err << "lunavex-cli " << command_ << ": " << text << '\n';
    }

private:
    std::string command_;
    std::vector<std::string> texts_;
    ui::DefaultAnswerDialogs quiet_;
};

} // namespace lunavex::cli
