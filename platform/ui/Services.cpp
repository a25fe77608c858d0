/*
 * Answers message boxes that nobody sees by pressing their first button.
 */
#include "platform/ui/Services.h"

namespace lunavex::ui {

MsgBoxAnswer DefaultAnswerDialogs::msgBox(const std::string&, const std::string&, MsgBoxButtons buttons, MsgBoxIcon)
{
    // YesNo gives Yes, SaveDiscardCancel gives Save, and OK, OKCancel and OKCopyAddress give OK.
    return buttons == MsgBoxButtons::YesNo               ? MsgBoxAnswer::Yes
           : buttons == MsgBoxButtons::SaveDiscardCancel ? MsgBoxAnswer::Save
                                                         : MsgBoxAnswer::OK;
}

} // namespace lunavex::ui
