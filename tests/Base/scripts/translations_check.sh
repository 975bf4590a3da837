#!/usr/bin/env bash
# The translation files follow the sources: lupdate, run over the programs' sources onto a copy
# of each translations/Language_XX.ts, must leave the copy as it is. A text added or changed in
# the code without its entry in the files shows here (a new entry would be an untranslated one).
#   translations_check.sh <source folder>
set -euo pipefail
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for entry in SC:zh_CN FR:fr_FR DE:de_DE IT:it_IT JP:ja_JP KO:ko_KR PT:pt_PT RU:ru_RU ES:es_ES TC:zh_TW EN:en_US; do
    code=${entry%%:*}
    file=translations/Language_$code.ts
    cp "$file" "$work/"
    lupdate -silent -no-obsolete -locations none -source-language en -target-language "${entry##*:}" \
        Sourcen Kelvara Orvalink -ts "$work/Language_$code.ts" >/dev/null 2>&1
    if ! cmp -s "$file" "$work/Language_$code.ts"; then
        echo "$file does not follow the sources (run scripts/update-translations.sh and translate what it adds):"
        diff "$file" "$work/Language_$code.ts" | head -20 || true
        status=1
    fi
done
exit $status
