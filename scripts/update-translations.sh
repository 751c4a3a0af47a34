#!/usr/bin/env bash
# Brings the translations up to date with the English sources: translations/*.ts with the
# texts of the code (tr) and the words of software/resources/settings_GUI.json, and
# translations/desktop/*.po with the desktop entry and the AppStream metainfo. A new or
# reworded English text arrives unfinished in every language; a text no longer in the
# sources leaves. Translators then finish the files (Qt Linguist, poedit, any editor).
#   bash scripts/update-translations.sh [NEW_LANGUAGE...]   e.g. fi or pt_PT
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
lupdate=$(command -v /usr/lib/qt5/bin/lupdate /usr/lib/qt6/bin/lupdate lupdate | head -n1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ts_files=(translations/strobix-upgrade_*.ts)
for language in "$@"; do
  ts_files+=("translations/strobix-upgrade_$language.ts")
  echo "$language" >>translations/desktop/LINGUAS
done

python3 scripts/settings-words.py software/resources/settings_GUI.json >"$work/settings_GUI_words.cpp"
"$lupdate" -silent -locations none -no-obsolete software "$work/settings_GUI_words.cpp" \
  -ts "${ts_files[@]}"

# The desktop files as the build makes them, by name, so that xgettext knows their kind.
sed 's/@[A-Z_]*@/x/g' packaging/desktop-entry.desktop.in >"$work/strobix-upgrade.desktop"
sed 's/@[A-Z_]*@/x/g' packaging/metainfo.xml.in >"$work/strobix-upgrade.metainfo.xml"
xgettext --package-name=strobix-upgrade --no-location --from-code=UTF-8 -o "$work/desktop.pot" \
  "$work/strobix-upgrade.desktop" "$work/strobix-upgrade.metainfo.xml"
while read -r language; do
  po=translations/desktop/$language.po
  if [ -f "$po" ]; then
    msgmerge --quiet --update --backup=none --no-location "$po" "$work/desktop.pot"
  else
    LC_ALL=C.UTF-8 msginit --no-translator --locale="$language.UTF-8" --input="$work/desktop.pot" --output-file="$po"
  fi
done <translations/desktop/LINGUAS
echo "translations: up to date with the sources"
