#include "ui/common/ShownTexts.h"

#include "i18n/ReverseLookup.h"
#include "i18n/Translation.h"
#include "ui/common/UserText.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

namespace {

// `text` in `language` when it is wholly the other language's form of a text
// of the table and no text of `language` already; otherwise `text` itself.
QString inLanguage(const QString& text, int language)
{
    if (text.isEmpty() || !spanishFor(text, language).isEmpty())
        return text;
    const QString spanish = spanishFor(text, 1 - language);
    return spanish.isEmpty() ? text : translateTo(spanish, language);
}

void retranslateWidget(QWidget* widget, int language)
{
    if (isUserText(widget))
        return;
    if (widget->isWindow())  // a window owned by the one given
        widget->setWindowTitle(inLanguage(widget->windowTitle(), language));
    if (!widget->toolTip().isEmpty())
        widget->setToolTip(inLanguage(widget->toolTip(), language));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->text().isEmpty())
            label->setText(inLanguage(label->text(), language));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (!button->text().isEmpty())
            button->setText(inLanguage(button->text(), language));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(inLanguage(group->title(), language));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setPlaceholderText(inLanguage(edit->placeholderText(), language));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The items may be the user's; the window that filled them sets them again.
        combo->setPlaceholderText(inLanguage(combo->placeholderText(), language));
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, inLanguage(tabs->tabText(i), language));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        if (QTreeWidgetItem* header = tree->headerItem())
            for (int column = 0; column < header->columnCount(); ++column)
                header->setText(column, inLanguage(header->text(column), language));
    } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column)
            if (QTableWidgetItem* header = table->horizontalHeaderItem(column))
                header->setText(inLanguage(header->text(), language));
    }
}

}  // namespace

void ShownTexts::retranslate(QWidget* window, int language)
{
    if (!window)
        return;
    if (!isUserText(window))
        window->setWindowTitle(inLanguage(window->windowTitle(), language));
    for (QWidget* widget : window->findChildren<QWidget*>())
        retranslateWidget(widget, language);
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->text().isEmpty())
            action->setText(inLanguage(action->text(), language));
        if (!action->toolTip().isEmpty() && action->toolTip() != action->text())
            action->setToolTip(inLanguage(action->toolTip(), language));
    }
}

QString ShownTexts::inLanguage(const QString& text, int language)
{
    return ::inLanguage(text, language);
}
