#include "platform/ui/Services.h"

namespace lunavex::ui {

MsgBoxAnswer DefaultAnswerDialogs::msgBox(const std::string&, const std::string&, MsgBoxButtons buttons, MsgBoxIcon)
{
    return buttons == MsgBoxButtons::YesNo ? MsgBoxAnswer::Yes : MsgBoxAnswer::OK;
}

} // namespace lunavex::ui
