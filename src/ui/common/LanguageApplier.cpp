#include "ui/common/LanguageApplier.h"

#include "core/AppPaths.h"
#include "core/TransparentColour.h"
#include "i18n/Translation.h"
#include "projectfile/LanguageSettingFile.h"
#include "ui/common/BitmapFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSignalBlocker>
#include <QWidget>

#include <functional>

namespace {

QString className(const QObject* object)
{
    // Drop a namespace, if any: windows are matched by their bare class name.
    const QString name = QString::fromLatin1(object->metaObject()->className());
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

bool hasProperty(const QObject* object, const char* name)
{
    return object->metaObject()->indexOfProperty(name) >= 0 || object->dynamicPropertyNames().contains(name);
}

bool setControlText(QObject* object, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(object))
        group->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(object))
        menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setText(text);
    else if (hasProperty(object, "text"))
        object->setProperty("text", text);
    else
        return false;
    return true;
}

QString controlText(const QObject* object)
{
    if (auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text();
    return object->property("text").toString();
}

bool setHint(QObject* object, const QString& text)
{
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setToolTip(text);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setToolTip(text);
    else
        return false;
    return true;
}

// Looks for an entry named `name` among a menu bar's or menu's entries, going
// down into sub-menus; a sub-menu is returned as its QMenu.
QObject* findMenuEntry(const QWidget* menu, const QString& name)
{
    for (QAction* action : menu->actions()) {
        if (QMenu* subMenu = action->menu()) {
            if (subMenu->objectName() == name || action->objectName() == name)
                return subMenu;
            if (QObject* found = findMenuEntry(subMenu, name))
                return found;
        } else if (action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

// Whether the search for a window's controls stays out of `child`: the other
// windows of the program are often children of the main window (and so are
// dialogs outside the pass), and their controls are never the main window's.
// Popup menus are windows too, but they belong to the window that owns them.
bool isOtherWindow(const QObject* child, const QSet<const QObject*>& otherWindows)
{
    if (otherWindows.contains(child))
        return true;
    const auto* widget = qobject_cast<const QWidget*>(child);
    return widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget);
}

// The first object named `name` under `root` that `accepts`, looking at an
// object's own children before their descendants.
QObject* findUnder(const QObject* root, const QString& name, const QSet<const QObject*>& otherWindows,
                   const std::function<bool(const QObject*)>& accepts)
{
    const QObjectList& children = root->children();
    for (QObject* child : children)
        if (!isOtherWindow(child, otherWindows) && child->objectName() == name && accepts(child))
            return child;
    for (QObject* child : children) {
        if (isOtherWindow(child, otherWindows))
            continue;
        if (QObject* found = findUnder(child, name, otherWindows, accepts))
            return found;
    }
    return nullptr;
}

void collectUnder(const QObject* root, const QSet<const QObject*>& otherWindows, QList<QObject*>& into)
{
    for (QObject* child : root->children()) {
        if (isOtherWindow(child, otherWindows))
            continue;
        into << child;
        collectUnder(child, otherWindows, into);
    }
}

bool anyObject(const QObject*)
{
    return true;
}

// One run of the pass.
class LanguagePass {
public:
    LanguagePass(const LanguageApplier& applier, const LanguageContext& context)
        : applier_(applier), context_(context)
    {
    }

    LanguageApplyReport run()
    {
        for (const LanguageWindow& window : languageWindows()) {
            if (QWidget* widget = applier_.windowFor(window)) {
                windows_.insert(window.id, widget);
                allWindows_.insert(widget);
            } else {
                report_.missingWindows << window.id;
            }
        }
        for (const LanguageAction& action : languagePlan()) {
            QWidget* window = windows_.value(action.window);
            if (window)
                perform(action, window);
        }
        return report_;
    }

private:
    QString textOf(const LanguageText& text) const { return text.in(context_.language); }

    void missing(const LanguageAction& action, const QString& control)
    {
        report_.missingControls.push_back({action.window, control});
    }

    // The control `name` of `window`, or null.
    QObject* lookUp(const QObject* window, const QString& name,
                    const std::function<bool(const QObject*)>& accepts = anyObject) const
    {
        return findUnder(window, name, windowsOtherThan(window), accepts);
    }

    // The windows of the pass whose controls `window` does not hold.
    QSet<const QObject*> windowsOtherThan(const QObject* window) const
    {
        QSet<const QObject*> others = allWindows_;
        others.remove(window);
        return others;
    }

    // As lookUp, noting a control the window does not have.
    QObject* find(QWidget* window, const LanguageAction& action, const QString& name)
    {
        QObject* object = lookUp(window, name);
        if (!object)
            missing(action, name);
        return object;
    }

    void perform(const LanguageAction& action, QWidget* window)
    {
        switch (action.target) {
            case LanguageTarget::WindowTitle:
                window->setWindowTitle(textOf(action.text));
                break;
            case LanguageTarget::Text:
                setText(window, action, action.control, action.text);
                break;
            case LanguageTarget::EditLabel:
                setEditLabel(window, action);
                break;
            case LanguageTarget::Hint:
                if (QObject* object = find(window, action, action.control);
                    object && !setHint(object, textOf(action.text)))
                    missing(action, action.control);
                break;
            case LanguageTarget::MenuItem:
                setMenuItem(window, action);
                break;
            case LanguageTarget::List:
                rebuildList(window, action);
                break;
            case LanguageTarget::Picture:
                loadPicture(window, action);
                break;
            case LanguageTarget::ChosenWording:
                chooseWording(window, action);
                break;
            case LanguageTarget::Routine:
                runRoutine(window, action);
                break;
        }
    }

    void setText(QWidget* window, const LanguageAction& action, const QString& control,
                 const LanguageText& text)
    {
        if (QObject* object = find(window, action, control); object && !setControlText(object, textOf(text)))
            missing(action, control);
    }

    void setEditLabel(QWidget* window, const LanguageAction& action)
    {
        QObject* edit = find(window, action, action.control);
        if (!edit)
            return;
        const QString text = textOf(action.text);
        if (hasProperty(edit, "labelText")) {
            edit->setProperty("labelText", text);
            return;
        }
        if (auto* own = qobject_cast<QLabel*>(lookUp(edit, QStringLiteral("EditLabel"), isLabel))) {
            own->setText(text);
            return;
        }
        QList<QObject*> objects;
        collectUnder(window, windowsOtherThan(window), objects);
        for (QObject* object : objects) {
            auto* label = qobject_cast<QLabel*>(object);
            if (label && label->buddy() == edit) {
                label->setText(text);
                return;
            }
        }
        missing(action, action.control + QStringLiteral(".EditLabel"));
    }

    void setMenuItem(QWidget* window, const LanguageAction& action)
    {
        const QString name = action.menu + QLatin1Char('/') + action.control;
        auto* menu = qobject_cast<QWidget*>(lookUp(window, action.menu, isWidget));
        QObject* entry = menu ? findMenuEntry(menu, action.control) : nullptr;
        if (!entry && menu)
            entry = lookUp(menu, action.control);
        if (!entry) {
            missing(action, name);
            return;
        }
        const bool lumiqWording = context_.lumiqProject && !action.lumiqText.isEmpty();
        setControlText(entry, textOf(lumiqWording ? action.lumiqText : action.text));
    }

    void rebuildList(QWidget* window, const LanguageAction& action)
    {
        auto* combo = qobject_cast<QComboBox*>(lookUp(window, action.control, isComboBox));
        if (!combo) {
            missing(action, action.control);
            return;
        }
        // Windows react to a user's choice, not to the list being rebuilt.
        const QSignalBlocker blocker(combo);
        const bool keepEditText = combo->isEditable() && !action.clearEditText;
        const QString editText = keepEditText ? combo->currentText() : QString();
        combo->clear();
        for (const LanguageText& item : action.items)
            combo->addItem(textOf(item));
        int selected = -1;
        if (action.selection == ListSelection::CurrentPlan && context_.currentPlanIndex >= 0 &&
            context_.currentPlanIndex < combo->count())
            selected = context_.currentPlanIndex;
        // A filled combo selects its first item by itself; undo that.
        combo->setCurrentIndex(selected);
        if (keepEditText)
            combo->setEditText(editText);
    }

    void loadPicture(QWidget* window, const LanguageAction& action)
    {
        QObject* object = find(window, action, action.control);
        if (!object)
            return;
        const QString path =
            appDir() + QStringLiteral("/Resources/") + textOf(action.text) + QStringLiteral(".bmp");
        // A bitmap's lower-left pixel is its transparent colour, as for every glyph.
        const QPixmap picture = QPixmap::fromImage(TransparentColour::leftOut(BitmapFile::read(path)));
        if (picture.isNull()) {
            report_.unreadablePictures << path;
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            // The picture carries its own caption: a text beside it would repeat it.
            button->setText(QString());
            button->setIcon(QIcon(picture));
            button->setIconSize(picture.size());
        } else if (auto* label = qobject_cast<QLabel*>(object)) {
            label->setPixmap(picture);
        } else {
            missing(action, action.control);
        }
    }

    void chooseWording(QWidget* window, const LanguageAction& action)
    {
        QObject* tested = find(window, action, action.control);
        if (!tested)
            return;
        // Compared with both languages, so that the mode survives any change of language.
        const QString shown = controlText(tested);
        const bool matched =
            shown == translateTo(action.matchKey, 0) || shown == translateTo(action.matchKey, 1);
        for (const LanguageAssignment& assignment : matched ? action.whenMatched : action.otherwise)
            setText(window, action, assignment.control, assignment.text);
    }

    void runRoutine(QWidget* window, const LanguageAction& action)
    {
        const QByteArray signature = action.control.toLatin1() + "()";
        const int index = window->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature));
        if (index < 0) {
            missing(action, action.control + QStringLiteral("()"));
            return;
        }
        if (action.onlyWithSelectedObject && !context_.objectSelected)
            return;
        try {
            window->metaObject()->method(index).invoke(window, Qt::DirectConnection);
        } catch (...) {
            report_.failedRoutines << action.window + QLatin1Char('.') + action.control;
        }
    }

    static bool isLabel(const QObject* object) { return qobject_cast<const QLabel*>(object); }
    static bool isWidget(const QObject* object) { return object->isWidgetType(); }
    static bool isComboBox(const QObject* object) { return qobject_cast<const QComboBox*>(object); }

    const LanguageApplier& applier_;
    LanguageContext context_;
    QHash<QString, QWidget*> windows_;
    QSet<const QObject*> allWindows_;
    LanguageApplyReport report_;
};

}  // namespace

LanguageApplier::LanguageApplier(QList<QWidget*> windows) : windows_(std::move(windows)) {}

LanguageApplyReport LanguageApplier::apply(const LanguageContext& context) const
{
    return LanguagePass(*this, context).run();
}

bool LanguageApplier::chooseLanguage(int language, LanguageContext context, QString* errorMessage) const
{
    setLanguageIndex(language);
    context.language = languageIndex();
    apply(context);
    for (const LanguageWindow& window : languageWindows())
        if (window.id == QLatin1String("MainForm"))
            markLanguageMenu(windowFor(window));
    return LanguageSettingFile().save(errorMessage);
}

QWidget* LanguageApplier::windowFor(const LanguageWindow& window) const
{
    const auto plays = [&window](const QString& name) {
        return name == window.id || window.aliases.contains(name);
    };
    for (QWidget* widget : windows_) {
        if (widget && (plays(widget->objectName()) || plays(className(widget))))
            return widget;
    }
    return nullptr;
}

void LanguageApplier::markLanguageMenu(QWidget* mainWindow)
{
    if (!mainWindow || !languageChosen())
        return;
    const bool english = languageIndex() != 0;
    const std::pair<const char*, bool> marks[] = {{"Espaol1", !english}, {"Ingls1", english}};
    for (const auto& [name, chosen] : marks) {
        if (auto* action = mainWindow->findChild<QAction*>(QString::fromLatin1(name))) {
            action->setCheckable(true);
            action->setChecked(chosen);
        }
    }
}

LanguageApplyReport applyLanguage(const QList<QWidget*>& windows, const LanguageContext& context)
{
    return LanguageApplier(windows).apply(context);
}
