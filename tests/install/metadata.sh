#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators, and the
# metainfo agrees with the rest: the desktop entry it launches, the icon and
# binary the tree installs, the program's version, and a screenshot in
# docs/images for each one it shows.
#   metadata.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"

DESKTOP="$SRC/resources/wendrel.desktop"
METAINFO="$SRC/resources/$APP_ID.metainfo.xml"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { fail "missing $tool (scripts/setup installs it)"; finish "metadata"; }
done

desktop-file-validate "$DESKTOP" >"$SCRATCH/desktop.log" 2>&1 ||
    fail "desktop-file-validate: $(cat "$SCRATCH/desktop.log")"
appstreamcli validate --no-net "$METAINFO" >"$SCRATCH/metainfo.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$SCRATCH/metainfo.log")"

# The text of the first element NAME (with its attributes) in the metainfo.
element() { sed -n "s|.*<$1>\(.*\)</${1%% *}>.*|\1|p" "$METAINFO" | head -1; }
[ "$(element id)" = "$APP_ID" ] || fail "metainfo id '$(element id)', its file is named for '$APP_ID'"
[ "$(element 'launchable type="desktop-id"')" = "$(basename "$DESKTOP")" ] ||
    fail "metainfo launches '$(element 'launchable type="desktop-id"')'"
[ "$(element 'icon type="stock"')" = "$(desktop_value "$DESKTOP" Icon)" ] ||
    fail "metainfo icon '$(element 'icon type="stock"')' is not the desktop entry's"
[ "$(element binary)" = "$(desktop_value "$DESKTOP" Exec)" ] ||
    fail "metainfo binary '$(element binary)' is not the desktop entry's Exec"
[ -f "$SRC/resources/icons/$(desktop_value "$DESKTOP" Icon).svg" ] || fail "the icon's SVG is not in resources/icons"

grep -q "<release version=\"$VERSION\"" "$METAINFO" || fail "no release $VERSION in the metainfo"

shots=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$METAINFO")
[ -n "$shots" ] || fail "the metainfo shows no screenshot"
for url in $shots; do
    case $url in
    https://*/docs/images/*.png) [ -f "$SRC/docs/images/${url##*/docs/images/}" ] || fail "screenshot $url: not in docs/images" ;;
    *) fail "screenshot $url is not an https address of docs/images" ;;
    esac
done

finish "metadata"
