#!/usr/bin/env bash
# The man page names exactly the options and subcommands that --help lists.
set -euo pipefail
binary=$1 man_page=$2

options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
help_text=$("$binary" --help)
help_options=$(options <<<"$help_text")
man_options=$(sed 's/\\-/-/g' "$man_page" | options)
status=0
if ! diff <(echo "$help_options") <(echo "$man_options") >/dev/null; then
  echo "FAIL: options differ between --help (<) and $man_page (>):"
  diff <(echo "$help_options") <(echo "$man_options") | grep '^[<>]' || true
  status=1
fi
subcommands=$(sed -n '/^Subcommands:/,$p' <<<"$help_text" | awk 'NF && !/:$/ {print $1}')
for name in $subcommands; do
  grep -q "^\.BI\? \"\?$name" "$man_page" || { echo "FAIL: subcommand '$name' is not in $man_page"; status=1; }
done
exit $status
