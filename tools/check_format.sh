#!/usr/bin/env bash
# Lists the tracked C++ files that differ from .clang-format's style and fails
# if there are any. Reformat with: tools/check_format.sh --fix
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
[ "${1:-}" = "--fix" ] && fix=1
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 2; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.hpp' '*.h')
if [ "$fix" -eq 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format -i
  exit 0
fi
# --dry-run prints one warning block per change; keep only the file names.
off=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run 2>&1 \
  | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$off" ]; then
  echo "These files are not formatted as .clang-format says (run tools/check_format.sh --fix):"
  echo "$off"
  exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
