/*
 * Registers, on first use, an accessibility factory that reports a marked QMessageBox as a plain
 * dialog, and marks boxes for it by a dynamic property.
 */
#include "gui/question_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace question_dialog {

namespace {

const char* const marked_property = "strobixQuestionDialog";

QAccessibleInterface* factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String("QMessageBox") && object && object->property(marked_property).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void mark(QMessageBox* box)
{
    // The comma expression makes a function-local static, so the factory is installed on the first
    // call only.
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed)
    box->setProperty(marked_property, true);
    // The box's text becomes its description.
    box->setAccessibleDescription(box->text());
}

}  // namespace question_dialog
