#!/usr/bin/env bash
# scripts/package builds the Debian package from the build folder. lintian
# reports neither an error nor a warning on it; it depends on the package of
# every Qt library the program links and on the fonts it draws with; it carries
# the copyright, the change log and the compressed manual page; it holds the
# same tree as `cmake --install` under /usr, and, unpacked into a scratch
# folder with `dpkg-deb -x`, runs from there.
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

# The fonts the program draws with come along, and the SVG image plugin its
# pictures are drawn with (loaded, not linked: dpkg-shlibdeps cannot see it).
for font in fonts-liberation2 fonts-dejavu-core; do
    grep -Eq "(^|, )$font( |,|$)" <<<"$depends" || fail "Depends lacks $font: $depends"
done
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)
svg_plugin=$(dpkg -S "$(readlink -f "$plugins/imageformats/libqsvg.so")" 2>/dev/null | head -1 | cut -d: -f1)
[ -n "$svg_plugin" ] || fail "no package holds the SVG image plugin"
grep -Eq "(^|, )$svg_plugin( |,|$)" <<<"$depends" || fail "Depends lacks $svg_plugin (the SVG image plugin): $depends"

# lintian finds no error and no warning, and among its notes none on the
# hardening the build asks for (read-only relocations bound at start, a
# position-independent program). Its note hardening-no-fortify-functions
# stays although the build fortifies: each call that could be checked is
# either proved in bounds when compiled or writes where the compiler cannot
# see the size, so none ends up as the checking variant lintian looks for.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" \
        >"$SCRATCH/lintian.log" 2>&1 ||
        fail "lintian: $(grep -E '^[EW]:' "$SCRATCH/lintian.log" || cat "$SCRATCH/lintian.log")"
    hardening=$(grep -E 'hardening-no-(relro|bindnow|pie)' "$SCRATCH/lintian.log")
    [ -z "$hardening" ] || fail "lintian: $hardening"
else
    fail "missing lintian (scripts/setup installs it)"
fi

ROOT="$SCRATCH/root"
dpkg-deb -x "$deb" "$ROOT" || fail "dpkg-deb -x failed"
check_tree "$ROOT/usr"
run_checks "$ROOT/usr"
# The documentation a package carries: the copyright in the machine-readable
# form, the change log and the manual page compressed, the log's newest entry
# the package's version.
DOC="$ROOT/usr/share/doc/wendrel"
head -1 "$DOC/copyright" 2>/dev/null | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "no machine-readable usr/share/doc/wendrel/copyright"
if [ -f "$DOC/changelog.gz" ]; then
    first=$(gzip -dc "$DOC/changelog.gz" | head -1)
    [ "$first" = "wendrel ($VERSION) unstable; urgency=medium" ] ||
        fail "changelog.gz starts with '$first', not version $VERSION"
else
    fail "no usr/share/doc/wendrel/changelog.gz"
fi
[ -f "$ROOT/usr/share/man/man1/wendrel.1.gz" ] || fail "no compressed manual page"
[ -e "$ROOT/usr/share/man/man1/wendrel.1" ] && fail "the manual page is also there uncompressed"

# Nothing outside /usr, and nothing of the build's own.
outside=$(cd "$ROOT" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "the package puts files outside /usr: $outside"
stray=$(cd "$ROOT/usr" && find . -name 'test_*' -o -name '*.a' -o -name 'gallery')
[ -z "$stray" ] || fail "the package holds build files: $stray"

finish "package"
