#!/usr/bin/env bash
# Refreshes the source texts of every translations/Language_XX.ts from the sources (lupdate);
# the build compiles them with lrelease. Translations already made are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
for entry in SC:zh_CN FR:fr_FR DE:de_DE IT:it_IT JP:ja_JP KO:ko_KR PT:pt_PT RU:ru_RU ES:es_ES TC:zh_TW EN:en_US; do
    code=${entry%%:*}
    language=${entry##*:}
    lupdate -silent -no-obsolete -locations none -source-language en -target-language "$language" \
        Sourcen Kelvara Orvalink -ts "translations/Language_$code.ts"
done
