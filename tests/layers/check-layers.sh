#!/usr/bin/env bash
# Fails when a file includes code of a layer above its own. The layers, lowest first: the engine,
# the game's spine (game/frame), the game's subsystems, the game flow, the developer tools. A folder may include itself and
# the folders of lower levels; folders of one level stay apart. Anything else of the project it
# includes is reported.
set -u
root=${1:-.}

# One level a line, lowest first.
levels=(
  "engine"
  "game/frame"
  "game/content"
  "game/localization"
  "game/services"
  "game/progression"
  "game/audio"
  "game/meta game/gameplay"
  "game/hub"
  "game/flow"
  "game/debug"
)

status=0
below=""
for level in "${levels[@]}"; do
  for folder in $level; do
    [ -d "$root/$folder" ] || continue
    allowed="$folder $below"
    while IFS= read -r hit; do
      target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/' <<<"${hit#*:*:}")
      case $target in engine/* | game/* | app/* | tools/* | tests/* | bench/*) ;; *) continue ;; esac
      ok=0
      for prefix in $allowed; do
        [[ $target == "$prefix"/* ]] && ok=1
      done
      if [ $ok = 0 ]; then
        echo "${hit%%:*}: $folder includes $target, not below its layer"
        status=1
      fi
    done < <(cd "$root" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$folder")
  done
  below="$below $level"
done
exit $status
