#include "words/language.h"

#include "files/qt_core_compat.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QList>
#include <QLocale>
#include <QTranslator>
#include <utility>

namespace language {

namespace {

const QString catalogue_dir = QStringLiteral(":/translations");
const QString catalogue_prefix = QStringLiteral("strobix-upgrade_");

// The first catalogue that serves `wanted`: of the same name, else of the same language
// and script; empty when none does.
QString serving(const QLocale& wanted, const QStringList& available)
{
    for (const QString& name : available)
        if (QLocale(name).name() == wanted.name())
            return name;
    for (const QString& name : available) {
        const QLocale catalogue(name);
        if (catalogue.language() == wanted.language() && catalogue.script() == wanted.script())
            return name;
    }
    return QString();
}

// The translators of the language in use; the next choice replaces them.
QList<QTranslator*> installed;

// Installs `translator` when it has loaded a catalogue, else drops it.
bool keep(QTranslator* translator, bool loaded)
{
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed << translator;
    return true;
}

}  // namespace

const QString english = QStringLiteral("en");

QStringList carried()
{
    QStringList names;
    for (const QString& file : QDir(catalogue_dir).entryList({catalogue_prefix + QStringLiteral("*.qm")}, QDir::Files))
        names << file.mid(catalogue_prefix.size()).chopped(3);
    return names;
}

QString choose(const QStringList& wanted, const QStringList& available)
{
    for (const QString& name : wanted) {
        const QLocale locale(name);
        // "C" and names Qt does not know say nothing about a language.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        if (locale.language() == QLocale::English)
            return english;
        const QString found = serving(locale, available);
        if (!found.isEmpty())
            return found;
    }
    return english;
}

void install(const QString& name)
{
    for (QTranslator* translator : std::as_const(installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    const QLocale locale(name);
    QLocale::setDefault(locale);
    if (name == english)
        return;
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (!keep(ours, ours->load(catalogue_dir + QLatin1Char('/') + catalogue_prefix + name)))
        qWarning() << "No translation into" << name << "found";
    // Qt has no words for some languages; its dialogs then keep their English buttons.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (!keep(qt, qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), support_misc::qt_translations_dir())))
        qInfo() << "Qt's own dialogs stay in English: no translation of Qt into" << name;
}

}  // namespace language
