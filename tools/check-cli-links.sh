#!/usr/bin/env bash
# lunavex-cli runs on the core alone: no Qt Widgets among the libraries it
# loads, and no window model (the main window, the log windows, the lunation
# calendar window, the help windows) among the code linked into it.
# Usage: tools/check-cli-links.sh path/to/lunavex-cli
set -u
cli=${1:?usage: check-cli-links.sh path/to/lunavex-cli}
status=0
if ldd "$cli" | grep -q 'libQt6Widgets'; then
  echo "lunavex-cli loads Qt6 Widgets:"; ldd "$cli" | grep 'libQt6Widgets'
  status=1
fi
models=$(nm -C "$cli" | grep -E ' lunavex::(frmMain|frmLog|frmLogPreferences|frmCalendar|frmMsgNowLoading|frmHelp|frmCredits)\b' | head -5)
if [ -n "$models" ]; then
  echo "lunavex-cli links window models:"; echo "$models"
  status=1
fi
if nm -C "$cli" | grep -q ' lunavex::ui::Form::'; then
  echo "lunavex-cli links the window toolkit's forms"
  status=1
fi
exit $status
