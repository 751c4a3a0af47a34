#pragma once
// The language of the tool's words: the first of the user's languages that the tool
// carries a translation into, English (the language the tool is written in) otherwise.
// The log stays in English whatever the window says: it is what support reads.

#include <QString>
#include <QStringList>

namespace language {

// The name that stands for English, the tool's own words.
extern const QString english;

// The languages the tool carries a translation into, as their catalogues name them
// ("de", "pt_BR", ...).
QStringList carried();

// The first of `wanted` (most wanted first, named as QLocale::uiLanguages names them) that
// `available` serves, or `english` when English comes first or none is served. A catalogue
// serves its own language in every country that writes it in the same script: "de" serves
// "de-AT", "pt_BR" serves "pt-PT", but "zh_CN" does not serve "zh-TW", which is written
// in traditional characters.
QString choose(const QStringList& wanted, const QStringList& available);

// Makes `name` the language of every word asked for from now on: the tool's own and Qt's
// (the buttons of its dialogs), and the default locale, which tells assistive technology
// the language to speak in. Call before any widget exists.
void install(const QString& name);

}  // namespace language
