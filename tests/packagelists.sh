#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT
#
# The package lists, checked: scripts/packages reads debian/control's Build-Depends as dpkg's
# own parser does; tests/packages.txt repeats none of them; and every package that a script
# names to scripts/setup itself is in one of the two lists. Usage: packagelists.sh SOURCE_DIR
set -euo pipefail
cd "$1"
failed=0

dpkg_view=$(perl -MDpkg::Control::Info -MDpkg::Deps -e '
    my $field = Dpkg::Control::Info->new("debian/control")->get_source()->{"Build-Depends"};
    for my $dep (deps_parse($field, build_dep => 1, reduce_arch => 0)->get_deps()) {
        print $dep->isa("Dpkg::Deps::Simple") ? $dep->{package} : "alternatives: $dep", "\n";
    }' | sort)
ours=$(scripts/packages --build | sort)
if [ "$dpkg_view" != "$ours" ]; then
    echo "scripts/packages --build reads Build-Depends otherwise than dpkg (<: dpkg, >: ours):"
    diff <(echo "$dpkg_view") <(echo "$ours") || true
    failed=1
fi

twice=$(scripts/packages --test | sort | comm -12 - <(echo "$ours"))
if [ -n "$twice" ]; then
    echo "in tests/packages.txt and in Build-Depends:" "$(echo "$twice" | tr '\n' ' ')"
    failed=1
fi

# The words after "scripts/setup" on the lines that call it, but for what scripts/packages prints.
listed=$(scripts/packages | sort -u)
# shellcheck disable=SC2016 # $( is the text looked for
named=$({ grep -h '^[^#]*scripts/setup ' scripts/* tests/debian/check || true; } |
    sed -e 's/.*scripts\/setup //' -e 's/\$(scripts\/packages[^)]*)//g' -e 's/[;)].*//' |
    tr ' ' '\n' | grep -v '^$' | sort -u)
# scripts/setup's own base set: the compiler, and fonts for the rendering tests and the demo.
base=$(sed -n 's/^packages=(\(.*\) "\$@")$/\1/p' scripts/setup | tr ' ' '\n' | sort -u)
for package in $named $base; do
    case "$package" in
    g++ | make | fonts-dejavu-core) ;;
    *)
        if ! grep -qxF "$package" <<<"$listed"; then
            echo "named to scripts/setup but in neither list: $package"
            failed=1
        fi
        ;;
    esac
done
[ -n "$base" ] || { echo "scripts/setup's base set not found"; failed=1; }

[ "$failed" -eq 0 ] && echo "the package lists agree"
exit "$failed"
