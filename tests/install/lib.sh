# Shared by the install and package tests (sourced): a scratch folder, a
# failure counter, the layout of an installed tree and the program run from it.
#   source "$(dirname "$0")/lib.sh" BUILD_DIR; ...; finish "name"
BUILD=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
SRC="${WENDREL_SOURCE_DIR:?}"
APP_ID="${WENDREL_APP_ID:?}"
VERSION="${WENDREL_VERSION:?}"
BIN="$BUILD/bin/wendrel"
SAMPLE="$BUILD/sample/Wendrel.ini"
ICON_SIZES=(16 32 48 64 128 256)
FAILS=0
fail() { echo "FAIL: $*"; FAILS=$((FAILS + 1)); }
finish() {
    [ "$FAILS" = 0 ] && echo "$1: all passed"
    exit "$FAILS"
}

# Everything happens in a scratch folder that other users can enter (a test
# run as root drops to another user there).
SCRATCH=$(mktemp -d)
chmod 755 "$SCRATCH"
trap 'chmod -R u+w "$SCRATCH" 2>/dev/null; rm -rf "$SCRATCH"' EXIT
# The program runs from a folder of its own, never from the build or the tree.
WORK="$SCRATCH/work"
mkdir -p "$WORK"

# The width and height of a PNG file, from its header.
png_size() {
    local b
    read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
    [ ${#b[@]} = 8 ] || return 1
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# The value of KEY in the desktop entry FILE.
desktop_value() { sed -n "s/^$2=//p" "$1" | head -1; }

# check_tree ROOT: the layout under an installation prefix (/usr in a package).
check_tree() {
    local root=$1 entry path kind
    local expected=(
        "lib/wendrel/wendrel executable"
        "lib/wendrel/Quorvel.hlp file"
        "lib/wendrel/Quorvel.ico file"
        "share/applications/wendrel.desktop file"
        "share/metainfo/$APP_ID.metainfo.xml file"
        "share/icons/hicolor/scalable/apps/wendrel.svg file"
        "share/man/man1/wendrel.1.gz file"
        "share/bash-completion/completions/wendrel file"
        "share/doc/wendrel/copyright file"
        "share/doc/wendrel/changelog.gz file"
        "share/wendrel/basic/Quorvel.bas file"
    )
    for entry in "${expected[@]}"; do
        read -r path kind <<<"$entry"
        case $kind in
        executable) [ -f "$root/$path" ] && [ -x "$root/$path" ] || fail "$path: no executable" ;;
        file) [ -f "$root/$path" ] && [ -s "$root/$path" ] || fail "$path: missing or empty" ;;
        esac
    done
    # bin/wendrel is a relative link, so the tree works wherever it is put.
    local link="$root/bin/wendrel"
    if [ -L "$link" ]; then
        case $(readlink "$link") in
        /*) fail "bin/wendrel points to an absolute path: $(readlink "$link")" ;;
        esac
        [ "$(readlink -f "$link")" = "$(readlink -f "$root/lib/wendrel/wendrel")" ] ||
            fail "bin/wendrel does not lead to lib/wendrel/wendrel"
    else
        fail "bin/wendrel is not a link"
    fi
    local size png
    for size in "${ICON_SIZES[@]}"; do
        png="$root/share/icons/hicolor/${size}x${size}/apps/wendrel.png"
        if [ -f "$png" ]; then
            [ "$(png_size "$png")" = "${size}x${size}" ] ||
                fail "icon ${size}x${size} is $(png_size "$png")"
        else
            fail "no icon ${size}x${size}"
        fi
    done
    # What the desktop entry names is in the tree.
    local desktop="$root/share/applications/wendrel.desktop" exec icon
    if [ -f "$desktop" ]; then
        exec=$(desktop_value "$desktop" Exec)
        [ -x "$root/bin/${exec%% *}" ] || fail "desktop entry: Exec=$exec is not in bin/"
        icon=$(desktop_value "$desktop" Icon)
        [ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
            fail "desktop entry: Icon=$icon is not in the icon theme"
    fi
}

# run_checks ROOT: the command-line forms of the installed program, run from
# the work folder through bin/wendrel, answer as the built program does.
run_checks() {
    local root=$1 rc=0
    (cd "$WORK" && "$root/bin/wendrel" --quorvel --help) >"$SCRATCH/help.out" 2>&1 || rc=$?
    [ "$rc" = 0 ] || fail "--quorvel --help: exit status $rc: $(head -3 "$SCRATCH/help.out")"
    "$BIN" --quorvel --help >"$SCRATCH/help.expected" 2>&1
    cmp -s "$SCRATCH/help.out" "$SCRATCH/help.expected" || fail "--quorvel --help differs from the build's"

    # The design saved in the program folder, found through the link.
    cp "$SAMPLE" "$root/lib/wendrel/Wendrel.ini"
    rc=0
    (cd "$WORK" && "$root/bin/wendrel" --source engine) >"$SCRATCH/engine.out" 2>"$SCRATCH/engine.err" || rc=$?
    [ "$rc" = 0 ] || fail "--source engine: exit status $rc: $(cat "$SCRATCH/engine.err")"
    "$BIN" --source engine --settings "$SAMPLE" >"$SCRATCH/engine.expected"
    # The second line is the stamp: the time, and the executable's name.
    cmp -s <(sed 2d "$SCRATCH/engine.out") <(sed 2d "$SCRATCH/engine.expected") ||
        fail "--source engine from the program folder differs from the sample design's source"
    sed -n 2p "$SCRATCH/engine.out" | grep -q WENDREL || fail "--source engine: the stamp line does not name WENDREL"
    rm -f "$root/lib/wendrel/Wendrel.ini"
}
