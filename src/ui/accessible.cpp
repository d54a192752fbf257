/*
 * Gives controls their tooltips and descriptions, and gives marked windows a proper role for
 * screen readers. reportAsWindow only sets a property on the widget; the factory it installs reads
 * that property when Qt asks for the widget's interface.
 */
#include "ui/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QWidget>

namespace mirelto {

namespace {

const char* const WindowMark = "mireltoReportsAsWindow";

QAccessibleInterface* windowInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // A null answer leaves the widget to Qt's other factories, so unmarked widgets keep their
    // usual interface.
    if (!widget || !widget->isWindow() || !widget->property(WindowMark).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

QString wrappedTip(const QString& text)
{
    constexpr int kColumns = 64;
    QString out;
    int column = 0;
    for (const QString& word : text.split(QChar(' '), Qt::SkipEmptyParts)) {
        // The + 1 is the space before the word: at column 60 a word of 3 letters fits (64), one of
        // 4 starts a new line. A word longer than a line is not split.
        if (column > 0 && column + 1 + word.size() > kColumns) {
            out += QChar('\n');
            column = 0;
        } else if (column > 0) {
            out += QChar(' ');
            ++column;
        }
        out += word;
        column += int(word.size());
    }
    return out;
}

void setTip(QWidget* control, const QString& text)
{
    control->setToolTip(wrappedTip(text));
    control->setAccessibleDescription(text);
}

void setTips(QWidget* window, const std::vector<std::pair<const char*, QString>>& tips)
{
    for (const auto& [name, text] : tips)
        if (auto* control = window->findChild<QWidget*>(QString::fromLatin1(name)))
            setTip(control, text);
}

void reportAsWindow(QWidget* window)
{
    // Installed once, on first use: a factory only answers for the widgets marked here.
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(WindowMark, true);
}

} // namespace mirelto
