// The translations: which language the tool speaks, that every language has every text,
// finished and with its placeholders, and that a text without a translation stays English.

#include "gui/settings/settings.h"
#include "gui/settings/shown_text.h"
#include "words/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message element of a Linguist file, with the context name it sits under; finished stays true
// unless its translation element carries a type attribute.
struct Message {
    QString context;
    QString source;
    QString disambiguation;
    QString translation;
    bool finished;
};

// The messages of one Qt Linguist file.
QList<Message> read_ts(const QString& path)
{
    // A file that cannot be opened gives an empty list, which the callers' isEmpty check turns
    // into a failure.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start elements matter; readElementText consumes each text element up to its end
        // tag.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A name element sets the context for every message after it until the next name; source,
        // comment and translation fill in the message started most recently.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages << Message{context, {}, {}, {}, true};
        else if (xml.name() == QLatin1String("source"))
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            messages.last().disambiguation = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any type attribute, such as unfinished, marks the message as not finished.
            messages.last().finished = type.isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// Gives each %n or %Ln as %n, sorted with repeats kept: "%L1 of %2, %1" gives %1, %1, %2. Two
// lists are equal only when each number occurs equally often, in whatever order.
QStringList placeholders(const QString& text)
{
    QStringList found;
    // "%L1" is "%1" written in the language's digits.
    for (auto it = QRegularExpression(QStringLiteral("%L?(\\d+)")).globalMatch(text); it.hasNext();)
        found << QLatin1Char('%') + it.next().captured(1);
    found.sort();
    return found;
}

// Reads the settings file carried in the resources; make_GUI throws a QString if it cannot be
// opened.
Settings::GUI embedded_settings() { return Settings::make_GUI(QStringLiteral(":resources/settings_GUI.json")); }

// A catalogue whose only entries are a translation left empty and one with markup in it.
class FixtureTranslator : public QTranslator {
public:
    // Reports a catalogue that is not empty although nothing was loaded; all of its answers come
    // from translate below.
    bool isEmpty() const override { return false; }
    // Answers only in the settings_GUI context and gives a null QString for everything it does not
    // know.
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (QByteArray(context) != "settings_GUI")
            return QString();
        // An empty but non-null answer, unlike the null QString returned in every other case.
        if (QByteArray(source) == "Firmware upgrade")
            return QStringLiteral("");
        // The angle brackets and ampersand must reach the screen as characters, so shown_text has
        // to escape them.
        if (QByteArray(disambiguation) == "status_noDev")
            return QStringLiteral("Kabel <Micro B> & <Typ A>");
        return QString();
    }
};

}  // namespace

// Checks the choice of language, installing and removing a language, the Linguist files against
// the English sources and the settings file, and how settings texts are shown translated.
class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so a language installed by one test never carries into the
    // next.
    void cleanup() { language::install(language::english); }

    void language_chosen_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << "de";
        // The Portuguese of Portugal falls back to the carried pt_BR.
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("Chinese, simplified") << QStringList{"zh-CN"} << "zh_CN";
        QTest::newRow("Chinese, traditional") << QStringList{"zh-TW"} << "zh_TW";
        // Hong Kong maps to traditional Chinese, and Singapore below maps to simplified.
        QTest::newRow("Chinese of Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
        QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Norwegian") << QStringList{"no"} << "nb";
        QTest::newRow("Persian, right to left") << QStringList{"fa-IR"} << "fa";
        // Preferences are tried in order: is is not carried, so sv, the next one, wins over de.
        QTest::newRow("first language carried") << QStringList{"is-IS", "sv-SE", "de"} << "sv";
        QTest::newRow("English first") << QStringList{"en-GB", "fr"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        // C alone gives English, but a C ahead of a carried language is passed over.
        QTest::newRow("C, then a language") << QStringList{"C", "ja"} << "ja";
        QTest::newRow("unknown") << QStringList{"xx-YY"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void language_chosen()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        // choose takes the wanted list and the carried list; nothing usable in it gives en.
        QCOMPARE(language::choose(wanted, language::carried()), chosen);
    }

    void every_language_is_carried()
    {
        QStringList carried = language::carried();
        carried.sort();
        // en is not in this list, although choose can return it.
        QCOMPARE(carried, (QStringList{"ar", "cs", "da", "de", "el", "es", "fa", "fi",    "fr",   "he",
                                       "hi", "hu", "id", "it", "ja", "ko", "nb", "nl",    "pl",   "pt_BR",
                                       "ro", "ru", "sv", "th", "tr", "uk", "vi", "zh_CN", "zh_TW"}));
    }

    // The tool's words, Qt's own and the default locale, which assistive technology reads.
    void installing_a_language_and_back()
    {
        language::install(QStringLiteral("de"));
        // Installing a language also sets the default QLocale, here from de to de_DE.
        QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
        QCOMPARE(QCoreApplication::translate("ProgressView", "FW differs"), QStringLiteral("Firmware weicht ab"));
        // Qt's own texts switch language along with the tool's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        language::install(QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("ProgressView", "FW differs"), QStringLiteral("Firmware différent"));
        // Going back to English removes both translations and resets the default locale.
        language::install(language::english);
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(QCoreApplication::translate("ProgressView", "FW differs"), QStringLiteral("FW differs"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void files_data()
    {
        QTest::addColumn<QString>("path");
        // One row per Linguist file found in the directory given by TRANSLATIONS_DIR; if none
        // match, there are no rows.
        for (const QString& file : QDir(TRANSLATIONS_DIR).entryList({"strobix-upgrade_*.ts"}))
            QTest::newRow(qPrintable(file)) << QStringLiteral(TRANSLATIONS_DIR "/") + file;
    }

    // Finished, not empty, every placeholder once as in English, the key of a button's
    // shortcut kept, the bar's figure at the end where the screen reader takes it off.
    void every_translation_is_complete_data() { files_data(); }
    void every_translation_is_complete()
    {
        QFETCH(QString, path);
        const QList<Message> messages = read_ts(path);
        QVERIFY(!messages.isEmpty());
        // As the language writes a percentage: "55 %", "%55", "٥٥٪".
        static const QRegularExpression figure_RE(QStringLiteral("(\\d+\\s*[%\\x{066A}]|%\\d+)$"));
        for (const Message& m : messages) {
            const QString what = m.context + ": " + m.source + " -> " + m.translation;
            QVERIFY2(m.finished && !m.translation.trimmed().isEmpty(), qPrintable("unfinished: " + what));
            QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable("placeholders: " + what));
            // Whether a shortcut's & is present is compared only for settings_GUI texts; texts of
            // other contexts may differ.
            QVERIFY2(m.translation.contains('&') == m.source.contains('&') || m.context != "settings_GUI",
                     qPrintable("shortcut key: " + what));
            // A source ending in %1% is a percentage. Its placeholders become 55 before matching,
            // so a translation of "%L1 %" turns into "55 %" and matches.
            if (m.source.endsWith(QLatin1String("%1%")))
                QVERIFY2(figure_RE.match(QString(m.translation).replace("%L1", "55").replace("%1", "55")).hasMatch(),
                         qPrintable("figure not at the end: " + what));
        }
    }

    // Each language has each text the tool looks up in the settings file, and the same
    // texts of the code as every other language.
    void every_text_is_in_every_language_data() { files_data(); }
    void every_text_is_in_every_language()
    {
        QFETCH(QString, path);
        QSet<QString> keys;
        // Messages are keyed by context, disambiguation and source joined with |.
        for (const Message& m : read_ts(path))
            keys << m.context + '|' + m.disambiguation + '|' + m.source;
        // Every word group of every label must appear in the settings_GUI context, with the
        // label's id as disambiguation.
        for (const Settings::LabelData& entry : embedded_settings().labels)
            for (const QString& words : Settings::words_of(entry))
                QVERIFY2(keys.contains("settings_GUI|" + entry.id + '|' + words), qPrintable(entry.id + ": " + words));
        QSet<QString> german;
        for (const Message& m : read_ts(QStringLiteral(TRANSLATIONS_DIR "/strobix-upgrade_de.ts")))
            german << m.context + '|' + m.disambiguation + '|' + m.source;
        // Comparing sets with the German file means no language may have more or fewer messages
        // than German.
        QCOMPARE(keys, german);
    }

    // The built catalogue holds the translation of a settings text that the window looks up.
    void settings_texts_shown_translated()
    {
        const Settings::GUI gui = embedded_settings();
        language::install(QStringLiteral("de"));
        // For this entry, shown_text wraps the translation in a span that sets colour and size,
        // with a line feed after the opening tag.
        QCOMPARE(Settings::shown_text(gui, "status_devConn"),
                 QStringLiteral("<span style=\"color:#000000; font-size:9pt\">\nVerbunden mit %1.</span>"));
        // Entry 9 comes back as plain translated words, with no span around them.
        QCOMPARE(Settings::shown_text(gui, "9"), QStringLiteral("3. USB-Kabel anschließen"));
        QCOMPARE(Settings::shown_text(gui, "no such id"), QString());
    }

    // Text by text: an empty translation, or none, leaves the English words, never a gap;
    // a translation's characters are not taken for markup of the label's rich text.
    void missing_and_empty_translations_stay_english()
    {
        FixtureTranslator fixture;
        QCoreApplication::installTranslator(&fixture);
        const Settings::GUI gui = embedded_settings();
        // With an empty translation the English text comes back unchanged; entry 7a gets nothing
        // from the fixture and stays English too.
        QCOMPARE(Settings::shown_text(gui, "2"), gui.text("2"));
        QCOMPARE(Settings::shown_text(gui, "7a"), gui.text("7a"));
        // The characters of the translation are escaped as &lt;, &gt; and &amp; inside the span.
        QCOMPARE(Settings::shown_text(gui, "status_noDev"),
                 QStringLiteral("<span style=\"color:#000000; font-size:9pt\">\nKabel &lt;Micro B&gt; &amp; &lt;Typ "
                                "A&gt;</span>"));
        // The fixture is removed before it goes out of scope; cleanup then reinstalls English.
        QCoreApplication::removeTranslator(&fixture);
    }

    void words_of_a_text_without_markup_around_them()
    {
        const Settings::GUI gui = embedded_settings();
        // The words of entry 2 are its title without the surrounding markup, the notice entry has
        // none, and 7b gives its whole text.
        QCOMPARE(Settings::words_of(*gui.label("2")), (QStringList{"Firmware upgrade"}));
        QCOMPARE(Settings::words_of(*gui.label("notice")), QStringList());
        QCOMPARE(Settings::words_of(*gui.label("7b")), QStringList{gui.text("7b")});
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
