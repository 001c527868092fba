#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every shipped language is complete and up to date with the sources, the program speaks the
# user's language (LANGUAGE, LC_ALL, LANG), and an unknown language falls back to English.
set -euo pipefail
probe=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
lupdate=/usr/lib/qt6/bin/lupdate
lrelease=/usr/lib/qt6/bin/lrelease

for language in de fr es; do
    ts=$source_dir/translations/tiko_$language.ts
    complete() { grep -q " 0 unfinished" <<<"$1" && ! grep -q "untranslated" <<<"$1"; }
    report=$("$lrelease" "$ts" -qm "$work/$language.qm")
    complete "$report" || fail "tiko_$language.ts has unfinished entries: $report"
    # A text added to the sources but not to the translation shows as unfinished here.
    cp "$ts" "$work/current_$language.ts"
    (cd "$source_dir" && "$lupdate" program files ini settings tiko tiko-sim -I . -no-obsolete -locations none \
        -ts "$work/current_$language.ts" >/dev/null 2>&1)
    report=$("$lrelease" "$work/current_$language.ts" -qm "$work/current.qm")
    complete "$report" ||
        fail "tiko_$language.ts lacks texts the sources have (cmake --target update_translations): $report"
done

# Each text is filed under a context that the code looks its translation up in: a context of
# lupdate's own making would leave those texts English in every language.
looked_up=$(cd "$source_dir" && {
    grep -rhoP 'Q_DECLARE_TR_FUNCTIONS\(\K[^)]+' program files ini settings tiko tiko-sim
    grep -rhoP 'translate\(\s*"\K[^"]+' program files ini settings tiko tiko-sim
    grep -rlZ Q_OBJECT program files ini settings tiko tiko-sim |
        xargs -0 grep -hoP '^class \K\w+(?=\s*:\s*public)' | sed 's/^/tiko::/'
} | sort -u)
for language in de fr es; do
    filed=$(grep -hoP '<name>\K[^<]+' "$source_dir/translations/tiko_$language.ts" | sort -u)
    stray=$(comm -23 <(echo "$filed") <(echo "$looked_up"))
    [[ -z $stray ]] || fail "tiko_$language.ts files texts under contexts the code never asks for: $stray"
done

menu() { # environment settings...
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" QT_QPA_PLATFORM=offscreen "$probe" 2>/dev/null
}
expect() { # what, expected, actual
    [[ $2 == "$3" ]] || fail "$1: expected
$2
got
$3"
}
expect "German" "$(printf '&Tiko\nTiko-&Optionen...\nImmer im &Vordergrund\n&Andocken\n&Beenden\nOptionen für Brenk Tiko')" \
    "$(menu LANGUAGE=de LANG=C.UTF-8)"
expect "French" "$(printf '&Tiko\n&Options de Tiko...\nToujours au &premier plan\n&Ancrer\n&Quitter\nOptions de Brenk Tiko')" \
    "$(menu LANG=fr_FR.UTF-8)"
expect "Spanish" "$(printf '&Tiko\n&Opciones de Tiko...\n&Siempre visible\n&Acoplar\nSa&lir\nOpciones de Brenk Tiko')" \
    "$(menu LC_ALL=es_ES.UTF-8)"
english=$(printf '&Tiko\nTiko &Options...\n&Always On Top\n&Dock\n&Exit\nBrenk Tiko Options')
expect "unknown language" "$english" "$(menu LANGUAGE=xx LANG=C.UTF-8)"
expect "no language" "$english" "$(menu LANG=C)"

# Within each menu every entry has a mnemonic of its own.
for setting in LANGUAGE=de LANGUAGE=fr LANGUAGE=es LANGUAGE=en; do
    letters=$(menu "$setting" | sed -n '2,5p' | grep -o '&.' | tr '[:upper:]' '[:lower:]' | sort)
    [[ $(wc -l <<<"$letters") -eq 4 && -z $(uniq -d <<<"$letters") ]] ||
        fail "$setting: mnemonics not unique: $(tr '\n' ' ' <<<"$letters")"
done
echo "languages: all checks passed"
