/*
 * Modal dialog for the project's scripts: a tree of scripts, an editing area (run-at-start box,
 * execution address and a code editor with a line-number column), and a debug panel that mirrors
 * the compile log. controller_ holds which script is current and decides each command. Refused
 * outcomes are shown by refuse(), which also marks an unfinished address. The editor reader set in
 * the constructor lets controller_ store what is typed but not yet saved. rebuildTree() makes one
 * item per script, paintLabels() writes their texts and colours, and refreshTree() loads the
 * current script into the editing area.
 */
#include "ui/scripts/ScriptsWindow.h"

#include "core/ProjectScript.h"
#include "core/ProjectState.h"
#include "functions/ScriptTemplates.h"
#include "i18n/Translation.h"
#include "scripts/CompileLogBook.h"
#include "scripts/ScriptListing.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/common/VclColor.h"
#include "ui/scripts/InvisibleBackspaces.h"
#include "ui/scripts/ScriptsWindowNames.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace ScriptsWindowNames;

// Adds a translated action named for lookup. connectControls() takes the actions by position 0, 1
// and 2, so the order of the calls matters.
QAction* namedAction(QMenu* menu, const char* name, const char* spanish)
{
    QAction* action = menu->addAction(translate(QString::fromUtf8(spanish)));
    action->setObjectName(QLatin1String(name));
    return action;
}

// The log shows an entry's line ends as a memo does: CR LF is one break.
QString shownEntry(const QString& entry)
{
    QString shown = entry;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

ScriptsWindow::ScriptsWindow(ProjectState& state, CompileLogBook& compileLog, QWidget* parent)
    : QDialog(parent), state_(state), compileLog_(compileLog), controller_(state)
{
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(QStringLiteral("Scripts"));  // the same in both languages
    setModal(true);
    buildControls();
    connectControls();
    // The reader returns the editor's text and the address text at the moment controller_ calls
    // it, not a copy taken here.
    controller_.setEditorReader([this] {
        return ScriptEditorContents{editor_->toPlainText(), addressField_->edit()->text()};
    });

    // The debug area mirrors the program's compile log, the dump's lines included.
    for (const QString& entry : compileLog_.entries())
        log_->appendPlainText(shownEntry(entry));
    compileLog_.setObserver([this](const QString& entry) { log_->appendPlainText(shownEntry(entry)); },
                            [this] { log_->clear(); });
    rebuildTree();
    refreshTree();
    setOwnTexts();
    resize(980, 680);
}

ScriptsWindow::~ScriptsWindow()
{
    // Removes both callbacks so the book no longer calls into this window once it is destroyed.
    compileLog_.setObserver({}, {});
}

void ScriptsWindow::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* treeColumn = new QVBoxLayout;
    treeCaption_ = named(new QLabel(this), kTreeCaption);
    treeCaption_->setText(translate(QStringLiteral("Lista de scripts")));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QLatin1String(kTree));
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A script is renamed in place with the edit key or a click on the already selected item; the
    // new text reaches renameFromItem().
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tree_->setMinimumWidth(220);
    root_ = new QTreeWidgetItem(tree_);
    root_->setForeground(0, vclColor(ScriptListController::kGrey));
    treeColumn->addWidget(treeCaption_);
    treeColumn->addWidget(tree_, 1);
    top->addLayout(treeColumn, 1);
    top->addWidget(buildEditingArea(), 3);
    layout->addLayout(top, 3);
    layout->addWidget(buildDebugArea(), 2);

    treeMenu_ = new QMenu(this);
    treeMenu_->setObjectName(QLatin1String(kTreeMenu));
    namedAction(treeMenu_, kAddScriptItem, "Añadir script");
    namedAction(treeMenu_, kDeleteScriptItem, "Eliminar script");
    namedAction(treeMenu_, kRenameScriptItem, "Cambiar nombre");
}

QWidget* ScriptsWindow::buildEditingArea()
{
    editingArea_ = new QScrollArea(this);
    editingArea_->setObjectName(QLatin1String(kEditingArea));
    editingArea_->setWidgetResizable(true);
    editingArea_->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(editingArea_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* startLabel = named(new QLabel(page), kStartCaption);
    startLabel->setText(translate(QStringLiteral("Ejecutar al arranque")));
    startCheck_ = new QCheckBox(page);
    startCheck_->setObjectName(QLatin1String(kStartCheck));
    startCheck_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the box alone, its caption is Label4
    form->addRow(startLabel, startCheck_);

    auto* addressLabel = named(new QLabel(page), kAddressCaption);
    addressLabel->setText(translate(QStringLiteral("Dirección de ejecución")));
    addressField_ = new GroupAddressField(QLatin1String(kAddressNames), QLatin1String(kAddressEdit), page);
    addressField_->setDefaultCaption(QStringLiteral("Dirección de accionamiento"));
    addressField_->setKeepsHighlight(true);
    addressField_->refillNamesFrom(state_);
    addressField_->combo()->setProperty("Tag", 1);
    form->addRow(addressLabel, addressField_);

    // The template chooser is built hidden, as the panel's tools always had it.
    templateCaption_ = named(new QLabel(page), kTemplateCaption);
    templateCaption_->setText(translate(QStringLiteral("Plantillas")));
    templateChooser_ = new QComboBox(page);
    templateChooser_->setObjectName(QLatin1String(kTemplateChooser));
    for (const char* item : {"Luz escalera (no retriger)", "Luz escalera (retriger)", "Alarma intrusión",
                             "Retardo ON retardo OFF", "Fancoil personalizado"})
        templateChooser_->addItem(translate(QString::fromUtf8(item)));
    form->addRow(templateCaption_, templateChooser_);
    templateCaption_->hide();
    templateChooser_->hide();
    column->addLayout(form);

    auto* buttons = new QHBoxLayout;
    saveAndCompileButton_ = new QToolButton(page);
    saveAndCompileButton_->setObjectName(QLatin1String(kSaveAndCompileButton));
    // The button has no clicked connection; eventFilter() runs it, so that the Ctrl modifier can
    // be read from the mouse release.
    saveAndCompileButton_->installEventFilter(this);
    generateCodeButton_ = new QPushButton(page);
    generateCodeButton_->setObjectName(QLatin1String(kGenerateCodeButton));
    // Built hidden; its click runs runDebugListing().
    generateCodeButton_->hide();
    buttons->addWidget(saveAndCompileButton_);
    buttons->addWidget(generateCodeButton_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* editing = new QHBoxLayout;
    editing->setSpacing(0);
    // A read-only column with no scroll bars and no focus, scrolled in step with the editor
    // through the scroll-bar connection in connectControls().
    lineNumbers_ = new QPlainTextEdit(page);
    lineNumbers_->setObjectName(QLatin1String(kLineNumbers));
    lineNumbers_->setReadOnly(true);
    lineNumbers_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lineNumbers_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lineNumbers_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lineNumbers_->setFocusPolicy(Qt::NoFocus);
    // Fixed to fit a five-digit number with the two trailing spaces that numberLines() appends,
    // plus 12 pixels.
    lineNumbers_->setFixedWidth(lineNumbers_->fontMetrics().horizontalAdvance(QStringLiteral("00000  ")) + 12);
    editor_ = new QPlainTextEdit(page);
    editor_->setObjectName(QLatin1String(kEditor));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setTabChangesFocus(false);  // tabs indent the script
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor_->setMinimumHeight(200);
    editing->addWidget(lineNumbers_);
    editing->addWidget(editor_, 1);
    column->addLayout(editing, 1);

    editorStatusBar_ = new QStatusBar(page);
    editorStatusBar_->setObjectName(QLatin1String(kEditorStatusBar));
    editorStatusBar_->setSizeGripEnabled(false);
    column->addWidget(editorStatusBar_);

    editingArea_->setWidget(page);
    return editingArea_;
}

QFrame* ScriptsWindow::buildDebugArea()
{
    debugPanel_ = new QFrame(this);
    debugPanel_->setObjectName(QLatin1String(kDebugPanel));
    debugPanel_->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(debugPanel_);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Debug"), debugPanel_);
    title->setObjectName(QLatin1String(kDebugTitle));
    auto* close = new QToolButton(debugPanel_);
    close->setObjectName(QLatin1String(kDebugCloseButton));
    close->setText(QStringLiteral("X"));
    auto* clear = new QToolButton(debugPanel_);
    clear->setObjectName(QLatin1String(kDebugClearButton));
    clear->setText(QStringLiteral("Clear"));
    header->addWidget(title, 1);
    header->addWidget(clear);
    header->addWidget(close);
    log_ = new QPlainTextEdit(debugPanel_);
    log_->setObjectName(QLatin1String(kLog));
    log_->setReadOnly(true);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    new InvisibleBackspaces(log_->document());  // owned by the document
    column->addLayout(header);
    column->addWidget(log_, 1);
    debugPanel_->hide();

    // Closing only hides the panel. Clear empties the compile book, and its observer then empties
    // log_.
    connect(close, &QToolButton::clicked, debugPanel_, &QWidget::hide);
    connect(clear, &QToolButton::clicked, this, guarded(this, [this] { compileLog_.clear(); }));
    return debugPanel_;
}

void ScriptsWindow::connectControls()
{
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            guarded(this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                selectItem(current, previous);
            }));
    // paintLabels() blocks the tree's signals, so only in-place edits by the user reach
    // renameFromItem().
    connect(tree_, &QTreeWidget::itemChanged, this, guarded(this, [this](QTreeWidgetItem* item, int) { renameFromItem(item); }));
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { treeMenu_->popup(tree_->viewport()->mapToGlobal(at)); });
    const QList<QAction*> items = treeMenu_->actions();
    connect(items[0], &QAction::triggered, this, guarded(this, [this] { addScript(); }));
    connect(items[1], &QAction::triggered, this, guarded(this, [this] { deleteScript(); }));
    connect(items[2], &QAction::triggered, this, guarded(this, [this] { renameScript(); }));
    // clicked fires only on user clicks, so refreshTree() setting the box does not reach the
    // controller.
    connect(startCheck_, &QCheckBox::clicked, this, guarded(this, [this](bool checked) { setRunAtStart(checked); }));
    connect(templateChooser_, &QComboBox::activated, this, guarded(this, [this](int index) { loadTemplate(index); }));
    connect(editor_, &QPlainTextEdit::textChanged, this, guarded(this, [this] { numberLines(); }));
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, guarded(this, [this] { showCaretLine(); }));
    // Editor scrolling drives the number column one way only; the column has no scroll bar of its
    // own.
    connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, lineNumbers_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Any user edit of the address removes the refused mark that refuse() may have set.
    connect(addressField_, &GroupAddressField::addressTextEdited, this, [this] { addressField_->setRefused(false); });
    connect(generateCodeButton_, &QPushButton::clicked, this, guarded(this, [this] { runDebugListing(); }));
}

void ScriptsWindow::showEvent(QShowEvent* event)
{
    // Each showing starts with no script current and the editing area hidden.
    controller_.reset();
    rebuildTree();
    {
        // The selection is cleared with signals blocked so that selectItem() does not run against
        // the reset controller.
        const QSignalBlocker block(tree_);
        tree_->clearSelection();
        tree_->setCurrentItem(nullptr);
    }
    refreshTree();
    templateChooser_->setPlaceholderText(translate(QStringLiteral("Seleccionar plantilla")));
    // Index -1 leaves the chooser empty, showing its placeholder text.
    templateChooser_->setCurrentIndex(-1);
    setOwnTexts();
    QDialog::showEvent(event);
}

void ScriptsWindow::setOwnTexts()
{
    // The language pass leaves these to the window: set in the current language at every showing.
    saveAndCompileButton_->setText(translate(QStringLiteral("Guardar y compilar")));
    saveAndCompileButton_->setToolTip(translate(QStringLiteral("Con Ctrl pulsado: listado completo de la compilación")));
    generateCodeButton_->setText(translate(QStringLiteral("Generar código")));
}

void ScriptsWindow::done(int result)
{
    // storeCurrent() stores the editor's contents; if it is refused, the dialog stays open and the
    // message explains why.
    if (refuse(controller_.storeCurrent()))
        return;  // an unfinished address: the window stays open to mend it
    QDialog::done(result);
}

bool ScriptsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Save and compile runs on the release of any mouse button over the button;
    // with Ctrl held it lists the stored script instead.
    if (watched == saveAndCompileButton_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release outside the button does not run the command. The event still goes to the base
        // class either way, so the button handles it as usual.
        if (saveAndCompileButton_->rect().contains(mouse->position().toPoint())) {
            const bool ctrl = mouse->modifiers().testFlag(Qt::ControlModifier);
            runGuarded(this, [this, ctrl] { saveAndCompile(ctrl); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the tree

void ScriptsWindow::rebuildTree()
{
    // Items are created empty and one per script; paintLabels() gives them their text. Blocking
    // signals keeps the deletion of the current item from running selectItem().
    const QSignalBlocker block(tree_);
    qDeleteAll(root_->takeChildren());
    for (int i = 0; i < controller_.count(); ++i) {
        auto* item = new QTreeWidgetItem(root_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    tree_->expandAll();
    paintLabels();
}

void ScriptsWindow::paintLabels()
{
    // Blocked so that these setText() calls do not come back through itemChanged as renames.
    const QSignalBlocker block(tree_);
    root_->setText(0, controller_.rootLabel());
    for (int i = 0; i < root_->childCount(); ++i) {
        QTreeWidgetItem* item = root_->child(i);
        item->setText(0, controller_.label(i));
        item->setForeground(0, vclColor(controller_.labelColour(i)));
    }
}

void ScriptsWindow::refreshTree()
{
    paintLabels();
    const ProjectScript* script = controller_.currentScript();
    // With no current script the whole editing area is hidden, and nothing else is loaded.
    editingArea_->setVisible(script != nullptr);
    if (!script)
        return;
    {
        const QSignalBlocker block(startCheck_);
        startCheck_->setChecked(script->Start != 0);
    }
    addressField_->setAddress(script->Address);
    // A freshly loaded address carries no refused mark. setPlainText() then emits textChanged,
    // which renumbers the lines.
    addressField_->setRefused(false);
    editor_->setPlainText(script->Code);
}

QTreeWidgetItem* ScriptsWindow::itemAt(int position) const
{
    // Any out-of-range position maps to the root. For example, -1 makes the root current, which
    // stands for no script.
    return position >= 0 && position < root_->childCount() ? root_->child(position) : root_;
}

int ScriptsWindow::positionOf(const QTreeWidgetItem* item) const
{
    // Returns -1 for a null item and for the root, since neither is a script.
    return item && item->parent() == root_ ? root_->indexOfChild(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void ScriptsWindow::highlight(int position)
{
    // Signals are blocked, so moving the tree's current item does not ask controller_ to select
    // again.
    const QSignalBlocker block(tree_);
    tree_->setCurrentItem(itemAt(position));
}

void ScriptsWindow::selectItem(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // A refused selection puts the previous item back as current without signals, so controller_
    // is not asked a second time.
    if (refuse(controller_.select(positionOf(current)))) {
        // The script being edited stays: what was typed into it is kept.
        const QSignalBlocker block(tree_);
        tree_->setCurrentItem(previous);
        return;
    }
    refreshTree();
}

void ScriptsWindow::renameFromItem(QTreeWidgetItem* item)
{
    const int position = positionOf(item);
    if (position < 0)
        return;
    // Whether the rename is kept or refused, the labels are repainted from the controller.
    refuse(controller_.rename(position, item->text(0)));
    paintLabels();  // a refused name goes back to the stored one
}

void ScriptsWindow::addScript()
{
    // A refused add leaves the tree as it was; otherwise the tree is rebuilt and the controller's
    // current script is highlighted.
    if (refuse(controller_.add()))
        return;
    rebuildTree();
    highlight(controller_.current());
}

void ScriptsWindow::deleteScript()
{
    // Acts on the tree's current item; the root or no item does nothing.
    const int position = positionOf(tree_->currentItem());
    if (position < 0)
        return;
    if (refuse(controller_.remove(position)))
        return;
    rebuildTree();
    highlight(controller_.current());
    refreshTree();
}

void ScriptsWindow::renameScript()
{
    QTreeWidgetItem* item = tree_->currentItem();
    if (positionOf(item) >= 0)
        tree_->editItem(item);
}

void ScriptsWindow::setRunAtStart(bool checked)
{
    // A refused change puts the box back without signals; the labels are repainted in either case.
    if (refuse(controller_.setStart(checked))) {
        const QSignalBlocker block(startCheck_);
        startCheck_->setChecked(!checked);
    }
    paintLabels();
}

// ---------------------------------------------------------------- the editor

void ScriptsWindow::loadTemplate(int index)
{
    // Only replaces the editor's text; nothing is stored until the script is saved or the window
    // closes.
    editor_->setPlainText(ScriptTemplates::text(index));
}

void ScriptsWindow::numberLines()
{
    // One number more than lines, so the column can follow the editor to its end.
    QStringList numbers;
    // Three lines give the numbers 1 to 4.
    for (int line = 1; line <= editor_->blockCount() + 1; ++line)
        numbers << QString::number(line) + QStringLiteral("  ");
    lineNumbers_->setPlainText(numbers.join(u'\n'));
    // setPlainText() resets the column's scroll position, so it is synced again with the editor.
    lineNumbers_->verticalScrollBar()->setValue(editor_->verticalScrollBar()->value());
    showCaretLine();
}

void ScriptsWindow::showCaretLine()
{
    // blockNumber() counts from 0, so the first line shows as "Line: 1".
    editorStatusBar_->showMessage(QStringLiteral("Line: %1").arg(editor_->textCursor().blockNumber() + 1));
}

// ---------------------------------------------------------------- compiling

void ScriptsWindow::saveAndCompile(bool debugListing)
{
    if (debugListing) {
        // Lists what is stored; the editor's text stays unstored.
        debugPanel_->show();
        runDebugListing();
        return;
    }
    // With no current script, a plain save and compile does nothing.
    if (controller_.current() < 0)
        return;
    controller_.storeCode();  // the address is stored on the next selection or the closing
    // The old log is cleared first, so the panel shows only this compilation's output.
    compileLog_.clear();
    debugPanel_->show();
    compileLog_.append(ScriptListing::saveAndCompile(controller_.currentScript()->Code));
}

void ScriptsWindow::runDebugListing()
{
    const ProjectScript* script = controller_.currentScript();
    // Lists the stored code and address of the current script, not the editor's unsaved text.
    if (!script)
        return;
    compileLog_.clear();
    compileLog_.append(ScriptListing::debugListing(script->Code, script->Address));
}

bool ScriptsWindow::refuse(const RuleOutcome& outcome)
{
    // Returns true only for a refused outcome, so callers can stop.
    if (!outcome.refused)
        return false;
    // A refused store is an unfinished address: marked at the field until it is edited.
    addressField_->setRefused(!addressField_->address().has_value());
    showRuleOutcome(this, outcome, kMessage);
    return true;
}
