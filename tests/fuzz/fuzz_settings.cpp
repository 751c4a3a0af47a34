// The GUI settings file, read from any text, with its lookups and text forms.

#include "fuzz_support.h"
#include "gui/settings/settings.h"

#include <QDebug>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::quiet_log();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Settings::GUI gui(fuzz::text(data, size));
    FUZZ_REQUIRE(gui.valid);

    for (int i = 0; i < gui.labels.size(); ++i) {
        const Settings::LabelData& entry = gui.labels[i];
        // A lookup gives the first entry with the id, never a later one or a copy.
        int first = 0;
        while (gui.labels[first].id != entry.id)
            ++first;
        const Settings::LabelData* found = gui.label(entry.id);
        FUZZ_REQUIRE(found == &gui.labels[first]);
        FUZZ_REQUIRE(gui.text(entry.id) == found->text);
        // The form is filled in one pass: placeholders in the file's words stay as written.
        FUZZ_REQUIRE(QString(entry).endsWith(QStringLiteral(": '") + entry.text + QLatin1Char('\'')));
        qDebug() << entry;
    }
    for (const Settings::CircleData& circle : gui.circles) {
        FUZZ_REQUIRE(QString(circle).startsWith(QStringLiteral("Circle '") + circle.name + QStringLiteral("': (")));
        qDebug() << circle;
    }
    // An id no entry has: the lookup says so instead of handing out something.
    const QString absent = QStringLiteral("\x01no such id");
    bool listed = false;
    for (const Settings::LabelData& entry : gui.labels)
        listed = listed || entry.id == absent;
    if (!listed)
        FUZZ_REQUIRE(gui.label(absent) == nullptr && gui.text(absent).isNull());

    FUZZ_REQUIRE(QString(gui).startsWith(QLatin1String("GUI settings:\n")));
    qDebug() << gui;
    return 0;
}
