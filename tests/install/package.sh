#!/usr/bin/env bash
# scripts/package builds the Debian package from the build folder; it depends
# on the package of every Qt library the program links, holds the same tree as
# `cmake --install` under /usr, and, unpacked into a scratch folder with
# `dpkg-deb -x`, runs from there.
#   package.sh BUILD_DIR
set -u
source "$(dirname "$0")/lib.sh"

if ! deb=$("$SRC/scripts/package" "$BUILD" 2>"$SCRATCH/package.log"); then
    cat "$SCRATCH/package.log"
    fail "scripts/package failed"
    finish "package"
fi
[ -f "$deb" ] || { fail "scripts/package named no package file: '$deb'"; finish "package"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wendrel ] || fail "package name is '$(field Package)'"
[ -n "$VERSION" ] && [ "$(field Version)" = "$VERSION" ] ||
    fail "package version '$(field Version)', the program's is '$VERSION'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture '$(field Architecture)'"

# Every Qt library the executable links comes with a dependency on its package.
depends=$(field Depends)
qt_libraries=$(readelf -d "$BIN" | sed -n 's/.*(NEEDED).*\[\(libQt6[^]]*\)\].*/\1/p')
[ -n "$qt_libraries" ] || fail "the program links no Qt library?"
for library in $qt_libraries; do
    path=$(ldd "$BIN" | awk -v name="$library" '$1 == name { print $3 }')
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -1 | cut -d: -f1)
    if [ -z "$owner" ]; then
        fail "no package holds $library"
    elif ! grep -Eq "(^|, )$owner( |,|$)" <<<"$depends"; then
        fail "Depends lacks $owner (for $library): $depends"
    fi
done

ROOT="$SCRATCH/root"
dpkg-deb -x "$deb" "$ROOT" || fail "dpkg-deb -x failed"
check_tree "$ROOT/usr"
run_checks "$ROOT/usr"
# Nothing outside /usr, and nothing of the build's own.
outside=$(cd "$ROOT" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"
stray=$(cd "$ROOT/usr" && find . -name 'test_*' -o -name '*.a' -o -name 'gallery')
[ -z "$stray" ] || fail "the package holds build files: $stray"

finish "package"
