#!/usr/bin/env bash
# Checks that every folder of src/ includes only itself and the folders below it (README draws
# the layers). Prints each include that reaches up or sideways and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
domain="base|records|resources|reports"
kit="kit/core|kit/forms|kit/menus|kit/dialogs"
# content/content_ids.h is made by the build from content/ (CMake target ohmara_content_ids).
services="$domain|$kit|machine/printing|machine/system|content"
# folder: the folders it may include besides itself
rules=(
  "base:"
  "records:base"
  "resources:base"
  "reports:base|records"
  "kit/core:base|resources"
  "kit/forms:base|resources|kit/core"
  "kit/menus:base|resources|kit/core"
  "kit/dialogs:base|resources|kit/core"
  "kit/headless:base|kit/core"
  "kit/terminal:base|kit/core"
  "machine/printing:base"
  "machine/system:base"
  "app:$services"
  "demand:$services|app"
  "cost:$services|app"
  "circuits:$services|app"
  "shell:$services|app|demand|cost|circuits|kit/terminal"
)
status=0
for rule in "${rules[@]}"; do
  folder=${rule%%:*}
  allowed=${rule#*:}
  pattern="#include \"($folder${allowed:+|$allowed})/[a-z_]+\.h\""
  if grep -nE '^#include "[a-z_/]+\.h"' "$folder"/*.h "$folder"/*.cpp 2>/dev/null |
    grep -vE ":[0-9]+:$pattern"; then
    status=1
  fi
done
[ "$status" -eq 0 ] || echo "These includes reach a folder above or beside their own." >&2
exit "$status"
