#!/usr/bin/env bash
# The layer check passes on a copy of the tree and fails on the same copy once a place includes a
# panel, or the world includes a place: an include pointing up cannot slip in unseen.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$top/src" "$work/src"
"$top/scripts/check-layers" --root "$work" >/dev/null

plant() {  # FILE INCLUDE EXPECTED-MESSAGE
    rm -rf "$work/src" && cp -r "$top/src" "$work/src"
    echo "#include \"$2\"" >>"$work/src/$1"
    if output=$("$top/scripts/check-layers" --root "$work" 2>&1); then
        echo "FAIL: an include of $2 in $1 passed the check" >&2
        exit 1
    fi
    grep -qF "$3" <<<"$output" || { echo "FAIL: unexpected message: $output" >&2; exit 1; }
}
plant level/room/RoomStates.cpp panels/RoomUpgradeHudMediator.h "the level layer includes panels/RoomUpgradeHudMediator.h of the panels layer"
plant world/CameraController.cpp level/world/GameManager.h "the world layer includes level/world/GameManager.h of the level layer"
plant hud/HudManager.cpp world/GameView.h "the hud layer includes world/GameView.h of the world layer"
plant engine/Engine.cpp core/Log.h "the engine layer includes core/Log.h of the core layer"
plant render/Window.cpp world/Joystick.h "the render layer includes world/Joystick.h of the world layer"

rm -rf "$work/src" && cp -r "$top/src" "$work/src" && mkdir -p "$work/src/misc" && touch "$work/src/misc/Stray.h"
if "$top/scripts/check-layers" --root "$work" >/dev/null 2>&1; then
    echo "FAIL: a folder that belongs to no layer passed the check" >&2
    exit 1
fi
echo "planted upward includes are caught"
