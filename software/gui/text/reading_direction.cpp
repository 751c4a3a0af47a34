/*
 * Sets the application's layout direction from the locale's text direction.
 */
#include "gui/text/reading_direction.h"

#include <QGuiApplication>
#include <QLocale>

namespace reading_direction {

void follow(const QLocale& locale) { QGuiApplication::setLayoutDirection(locale.textDirection()); }

}  // namespace reading_direction
