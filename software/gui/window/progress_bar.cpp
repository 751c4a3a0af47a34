#include "gui/window/progress_bar.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const char* const style_sheet = R"(
QProgressBar {
    border: 2px solid grey;
    border-radius: 5px;
    text-align: center;
}

QProgressBar::chunk {
    background-color: rgba(160,240,140,100%);
    width: 5px;
}
)";

// The text's colours are the bar's own, not the desktop scheme's: black on the light
// green and on white. Taking the keyboard, the frame turns black.
const char* const colours_style_sheet = R"(
QProgressBar {
    color: #000000;
    background-color: #ffffff;
}

QProgressBar:focus {
    border-color: #000000;
}
)";

// Room the bar's border and rounded corners leave for its text.
constexpr int text_margin_px = 16;
constexpr int border_px = 2;
// A person reads 8 points without effort; 7 is the last resort of words too long for two
// lines.
constexpr int readable_point_size = 8;
constexpr int smallest_point_size = 7;

// Two lines, broken after the name of the run where the words give one ("Upgrading
// firmware: writing"), else at the space nearest their middle.
QStringList split_in_two(const QString& text)
{
    const int colon = text.indexOf(QStringLiteral(": "));
    int at = colon >= 0 ? colon + 1 : -1;
    if (at < 0)
        for (int i = 0; i < text.size(); ++i)
            if (text[i] == QLatin1Char(' ')
                && (at < 0 || std::abs(i - text.size() / 2) < std::abs(at - text.size() / 2)))
                at = i;
    if (at < 0)
        return {text};
    return {text.left(at).trimmed(), text.mid(at).trimmed()};
}

// The words without the figure at their end: a screen reader says the figure from the
// bar's value, and would otherwise say it twice. The figure as the language writes it:
// "73 %", "%73" in Turkish, Arabic-Indic or Persian digits with the Arabic percent sign.
QString words_of(const QString& text)
{
    static const QRegularExpression figure_RE(QStringLiteral("\\s*(\\d+\\s*[%\\x{066A}]|%\\d+)$"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(figure_RE);
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent), timer(new QTimer(this))
{
    setup_GUI();
    // Lying over the install button, the bar takes the keyboard from it.
    setFocusPolicy(Qt::TabFocus);
    connect(timer, &QTimer::timeout, this, &ProgressBar::increase);
    connect(this, &QProgressBar::valueChanged, this, &ProgressBar::nameAfterText);
}

void ProgressBar::setup_GUI()
{
    setRange(0, 100);
    setStyleSheet(QString::fromLatin1(style_sheet) + QString::fromLatin1(colours_style_sheet));
}

void ProgressBar::setFormat(const QString& format)
{
    QProgressBar::setFormat(format);
    nameAfterText();
}

void ProgressBar::nameAfterText()
{
    const QString words = isHidden() ? QString() : words_of(text());
    if (accessibleName() == words)
        return;
    setAccessibleName(words);
    if (!words.isEmpty())
        emit wordsChanged(words);
}

void ProgressBar::showEvent(QShowEvent* event)
{
    QProgressBar::showEvent(event);
    nameAfterText();
}

void ProgressBar::hideEvent(QHideEvent* event)
{
    QProgressBar::hideEvent(event);
    nameAfterText();
}

void ProgressBar::setDuration(double duration)
{
    if (duration >= 0) {
        // Clamped, so that an absurd duration cannot overflow the milliseconds.
        const double ms = std::min(std::floor(duration * 1000), double(INT_MAX));
        durationMs = ms >= 2 ? int(ms) : 1;
    }
}

void ProgressBar::startAutoProgress(QString format, double duration)
{
    timer->stop();
    setValue(minimum());
    setFormat(format);
    setDuration(duration);
    startAutoProgress();
}

void ProgressBar::holdProgress(QString format, double duration)
{
    timer->stop();
    setValue(minimum());
    setFormat(format);
    setDuration(duration);
    following = false;
    elapsed.invalidate();
    show();
}

void ProgressBar::startAutoProgress()
{
    const int span = maximum() - minimum();
    range = span < 2 ? 1 : span;
    setValue(minimum());
    following = false;
    timer->setInterval(std::max(durationMs / range, minInterval));
    timer->start();
    elapsed.start();
    show();
}

void ProgressBar::increase()
{
    // Only a started progress has a clock to read.
    if (!elapsed.isValid())
        return;
    setValue(int(range * (double(elapsed.elapsed()) / durationMs)));
    if (elapsed.elapsed() > durationMs) {
        timer->stop();
        setValue(maximum());
        emit finished();
    }
}

void ProgressBar::followProgress(QString format, int value)
{
    timer->stop();
    // The first real figure replaces the timer's guess, even a higher one; after it, the
    // bar only moves on.
    if (following && value < this->value())
        return;
    following = true;
    setFormat(format);
    setValue(value);
}

ProgressBar::DrawnText ProgressBar::drawnText() const
{
    const QString shown = text();
    const int room = width() - text_margin_px;
    const auto fits = [this, room](const QStringList& lines, const QFont& font) {
        const QFontMetrics metrics(font);
        return int(lines.size()) * metrics.lineSpacing() <= height() - 2 * border_px
               && std::all_of(lines.begin(), lines.end(), [&metrics, room](const QString& line) {
                      return metrics.horizontalAdvance(line) <= room;
                  });
    };
    const QStringList one_line{shown};
    QFont fitted = font();
    for (const QStringList& lines : {one_line, split_in_two(shown)})
        for (int size = font().pointSize(); size >= readable_point_size; --size) {
            fitted.setPointSize(size);
            if (fits(lines, fitted))
                return {lines.join(QLatin1Char('\n')), fitted};
        }
    // Words too long even for two readable lines.
    fitted.setPointSize(font().pointSize());
    while (fitted.pointSize() > smallest_point_size && !fits(one_line, fitted))
        fitted.setPointSize(fitted.pointSize() - 1);
    return {shown, fitted};
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const DrawnText drawn = drawnText();
    option.text = drawn.lines;
    QStylePainter painter(this);
    painter.setFont(drawn.font);
    option.fontMetrics = QFontMetrics(drawn.font);
    painter.drawControl(QStyle::CE_ProgressBar, option);
}
