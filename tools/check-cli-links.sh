#!/usr/bin/env bash
# lunavex-cli runs on the core alone: no Qt library among the libraries it
# loads (lunation --png loads the page painter module, which brings QtGui,
# only when it draws), and no window model (the main window, the log windows,
# the lunation calendar window, the help windows) among the code linked into
# it. Given the module too, every function of ours that the module takes from
# the program must be exported by it.
# Usage: tools/check-cli-links.sh path/to/lunavex-cli [path/to/lunavex-lunation-page.so]
set -u
cli=${1:?usage: check-cli-links.sh path/to/lunavex-cli [path/to/module]}
module=${2:-}
status=0
if ! ldd "$cli" >/dev/null 2>&1; then
  echo "cannot list the libraries of $cli"; exit 1
fi
if ldd "$cli" | grep -qi 'libQt'; then
  echo "lunavex-cli loads Qt libraries:"; ldd "$cli" | grep -i 'libQt'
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
if [ -n "$module" ]; then
  exported=$(nm -D --defined-only "$cli" | awk '{print $3}')
  for symbol in $(nm -D --undefined-only "$module" | awk '{print $2}' | grep '^_ZN7lunavex'); do
    if ! grep -qxF "$symbol" <<<"$exported"; then
      echo "the page painter needs $(c++filt "$symbol"), which lunavex-cli does not export"
      status=1
    fi
  done
fi
exit $status
