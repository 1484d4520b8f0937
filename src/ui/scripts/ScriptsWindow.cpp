#include "ui/scripts/ScriptsWindow.h"

#include "core/MyScript.h"
#include "core/ProjectState.h"
#include "functions/ScriptTemplates.h"
#include "i18n/Translation.h"
#include "scripts/CompileLogBook.h"
#include "scripts/ScriptListing.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/common/VclColor.h"
#include "ui/objectconfig/GroupAddressField.h"
#include "ui/scripts/InvisibleBackspaces.h"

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

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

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

TFormScripts::TFormScripts(ProjectState& state, CompileLogBook& compileLog, QWidget* parent)
    : QDialog(parent), state_(state), compileLog_(compileLog), controller_(state)
{
    setObjectName(QStringLiteral("ScriptsWindow"));
    setWindowTitle(QStringLiteral("Scripts"));  // the same in both languages
    setModal(true);
    buildControls();
    connectControls();
    controller_.setEditorReader([this] {
        return ScriptEditorContents{editor_->toPlainText(), address_->edit()->text()};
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

TFormScripts::~TFormScripts()
{
    compileLog_.setObserver({}, {});
}

void TFormScripts::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* treeColumn = new QVBoxLayout;
    labelConfiguracion_ = namedLabel("LabelConfiguracion", this);
    labelConfiguracion_->setText(translate(QStringLiteral("Lista de scripts")));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tv_scripts"));
    tree_->setHeaderHidden(true);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    tree_->setMinimumWidth(220);
    root_ = new QTreeWidgetItem(tree_);
    root_->setForeground(0, vclColor(ScriptListController::kGrey));
    treeColumn->addWidget(labelConfiguracion_);
    treeColumn->addWidget(tree_, 1);
    top->addLayout(treeColumn, 1);
    top->addWidget(buildEditingArea(), 3);
    layout->addLayout(top, 3);
    layout->addWidget(buildDebugArea(), 2);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenuScripts"));
    namedAction(popup_, "Aadirmacro1", "Añadir script");
    namedAction(popup_, "Eliminarmacro1", "Eliminar script");
    namedAction(popup_, "Cambiarnombre1", "Cambiar nombre");
}

QWidget* TFormScripts::buildEditingArea()
{
    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox_->setWidgetResizable(true);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scrollBox_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* startLabel = namedLabel("Label4", page);
    startLabel->setText(translate(QStringLiteral("Ejecutar al arranque")));
    start_ = new QCheckBox(page);
    start_->setObjectName(QStringLiteral("cb_start"));
    start_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // the box alone, its caption is Label4
    form->addRow(startLabel, start_);

    auto* addressLabel = namedLabel("Label2", page);
    addressLabel->setText(translate(QStringLiteral("Dirección de ejecución")));
    address_ = new GroupAddressField(QStringLiteral("cb_address"), QStringLiteral("edit_address"), page);
    address_->setDefaultCaption(QStringLiteral("Dirección de accionamiento"));
    address_->setKeepsHighlight(true);
    address_->refillNamesFrom(state_);
    address_->combo()->setProperty("Tag", 1);
    form->addRow(addressLabel, address_);

    // The template chooser is built hidden, as the panel's tools always had it.
    templateLabel_ = namedLabel("Label3", page);
    templateLabel_->setText(translate(QStringLiteral("Plantillas")));
    templates_ = new QComboBox(page);
    templates_->setObjectName(QStringLiteral("cb_template"));
    for (const char* item : {"Luz escalera (no retriger)", "Luz escalera (retriger)", "Alarma intrusión",
                             "Retardo ON retardo OFF", "Fancoil personalizado"})
        templates_->addItem(translate(QString::fromUtf8(item)));
    form->addRow(templateLabel_, templates_);
    templateLabel_->hide();
    templates_->hide();
    column->addLayout(form);

    auto* buttons = new QHBoxLayout;
    okButton_ = new QToolButton(page);
    okButton_->setObjectName(QStringLiteral("SpeedButtonOk"));
    okButton_->installEventFilter(this);
    generateButton_ = new QPushButton(page);
    generateButton_->setObjectName(QStringLiteral("Button1"));
    generateButton_->hide();
    buttons->addWidget(okButton_);
    buttons->addWidget(generateButton_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* editing = new QHBoxLayout;
    editing->setSpacing(0);
    editorLines_ = new QPlainTextEdit(page);
    editorLines_->setObjectName(QStringLiteral("editor_lines"));
    editorLines_->setReadOnly(true);
    editorLines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editorLines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editorLines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editorLines_->setFocusPolicy(Qt::NoFocus);
    editorLines_->setFixedWidth(editorLines_->fontMetrics().horizontalAdvance(QStringLiteral("00000  ")) + 12);
    editor_ = new QPlainTextEdit(page);
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setTabChangesFocus(false);  // tabs indent the script
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor_->setMinimumHeight(200);
    editing->addWidget(editorLines_);
    editing->addWidget(editor_, 1);
    column->addLayout(editing, 1);

    statusBar_ = new QStatusBar(page);
    statusBar_->setObjectName(QStringLiteral("sb_editor"));
    statusBar_->setSizeGripEnabled(false);
    column->addWidget(statusBar_);

    scrollBox_->setWidget(page);
    return scrollBox_;
}

QFrame* TFormScripts::buildDebugArea()
{
    debugPanel_ = new QFrame(this);
    debugPanel_->setObjectName(QStringLiteral("panel_debug"));
    debugPanel_->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(debugPanel_);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Debug"), debugPanel_);
    title->setObjectName(QStringLiteral("LabelDebug"));
    auto* close = new QToolButton(debugPanel_);
    close->setObjectName(QStringLiteral("SpeedButton1"));
    close->setText(QStringLiteral("X"));
    auto* clear = new QToolButton(debugPanel_);
    clear->setObjectName(QStringLiteral("SpeedButton2"));
    clear->setText(QStringLiteral("Clear"));
    header->addWidget(title, 1);
    header->addWidget(clear);
    header->addWidget(close);
    log_ = new QPlainTextEdit(debugPanel_);
    log_->setObjectName(QStringLiteral("memo_log"));
    log_->setReadOnly(true);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    new InvisibleBackspaces(log_->document());  // owned by the document
    column->addLayout(header);
    column->addWidget(log_, 1);
    debugPanel_->hide();

    connect(close, &QToolButton::clicked, debugPanel_, &QWidget::hide);
    connect(clear, &QToolButton::clicked, this, guarded(this, [this] { compileLog_.clear(); }));
    return debugPanel_;
}

void TFormScripts::connectControls()
{
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            guarded(this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                onCurrentItemChanged(current, previous);
            }));
    connect(tree_, &QTreeWidget::itemChanged, this, guarded(this, [this](QTreeWidgetItem* item, int) { onItemEdited(item); }));
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(tree_->viewport()->mapToGlobal(at)); });
    const QList<QAction*> items = popup_->actions();
    connect(items[0], &QAction::triggered, this, guarded(this, [this] { addScript(); }));
    connect(items[1], &QAction::triggered, this, guarded(this, [this] { deleteScript(); }));
    connect(items[2], &QAction::triggered, this, guarded(this, [this] { renameScript(); }));
    connect(start_, &QCheckBox::clicked, this, guarded(this, [this](bool checked) { onStartClicked(checked); }));
    connect(templates_, &QComboBox::activated, this, guarded(this, [this](int index) { onTemplateChosen(index); }));
    connect(editor_, &QPlainTextEdit::textChanged, this, guarded(this, [this] { onEditorChanged(); }));
    connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, guarded(this, [this] { showCaretLine(); }));
    connect(editor_->verticalScrollBar(), &QScrollBar::valueChanged, editorLines_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(address_, &GroupAddressField::addressTextEdited, this, [this] { address_->setRefused(false); });
    connect(generateButton_, &QPushButton::clicked, this, guarded(this, [this] { runDebugListing(); }));
}

void TFormScripts::showEvent(QShowEvent* event)
{
    // Each showing starts with no script current and the editing area hidden.
    controller_.reset();
    rebuildTree();
    {
        const QSignalBlocker block(tree_);
        tree_->clearSelection();
        tree_->setCurrentItem(nullptr);
    }
    refreshTree();
    templates_->setPlaceholderText(translate(QStringLiteral("Seleccionar plantilla")));
    templates_->setCurrentIndex(-1);
    setOwnTexts();
    QDialog::showEvent(event);
}

void TFormScripts::setOwnTexts()
{
    // The language pass leaves these to the window: set in the current language at every showing.
    okButton_->setText(translate(QStringLiteral("Guardar y compilar")));
    okButton_->setToolTip(translate(QStringLiteral("Con Ctrl pulsado: listado completo de la compilación")));
    generateButton_->setText(translate(QStringLiteral("Generar código")));
}

void TFormScripts::done(int result)
{
    if (refuse(controller_.storeCurrent()))
        return;  // an unfinished address: the window stays open to mend it
    QDialog::done(result);
}

bool TFormScripts::eventFilter(QObject* watched, QEvent* event)
{
    // Save and compile runs on the release of any mouse button over the button;
    // with Ctrl held it lists the stored script instead.
    if (watched == okButton_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (okButton_->rect().contains(mouse->position().toPoint())) {
            const bool ctrl = mouse->modifiers().testFlag(Qt::ControlModifier);
            runGuarded(this, [this, ctrl] { saveAndCompile(ctrl); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the tree

void TFormScripts::rebuildTree()
{
    const QSignalBlocker block(tree_);
    qDeleteAll(root_->takeChildren());
    for (int i = 0; i < controller_.count(); ++i) {
        auto* item = new QTreeWidgetItem(root_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    tree_->expandAll();
    paintLabels();
}

void TFormScripts::paintLabels()
{
    const QSignalBlocker block(tree_);
    root_->setText(0, controller_.rootLabel());
    for (int i = 0; i < root_->childCount(); ++i) {
        QTreeWidgetItem* item = root_->child(i);
        item->setText(0, controller_.label(i));
        item->setForeground(0, vclColor(controller_.labelColour(i)));
    }
}

void TFormScripts::refreshTree()
{
    paintLabels();
    const MyScript* script = controller_.currentScript();
    scrollBox_->setVisible(script != nullptr);
    if (!script)
        return;
    {
        const QSignalBlocker block(start_);
        start_->setChecked(script->Start != 0);
    }
    address_->setAddress(script->Address);
    address_->setRefused(false);
    editor_->setPlainText(script->Code);
}

QTreeWidgetItem* TFormScripts::itemAt(int position) const
{
    return position >= 0 && position < root_->childCount() ? root_->child(position) : root_;
}

int TFormScripts::positionOf(const QTreeWidgetItem* item) const
{
    return item && item->parent() == root_ ? root_->indexOfChild(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void TFormScripts::highlight(int position)
{
    const QSignalBlocker block(tree_);
    tree_->setCurrentItem(itemAt(position));
}

void TFormScripts::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (refuse(controller_.select(positionOf(current)))) {
        // The script being edited stays: what was typed into it is kept.
        const QSignalBlocker block(tree_);
        tree_->setCurrentItem(previous);
        return;
    }
    refreshTree();
}

void TFormScripts::onItemEdited(QTreeWidgetItem* item)
{
    const int position = positionOf(item);
    if (position < 0)
        return;
    refuse(controller_.rename(position, item->text(0)));
    paintLabels();  // a refused name goes back to the stored one
}

void TFormScripts::addScript()
{
    if (refuse(controller_.add()))
        return;
    rebuildTree();
    highlight(controller_.current());
}

void TFormScripts::deleteScript()
{
    const int position = positionOf(tree_->currentItem());
    if (position < 0)
        return;
    if (refuse(controller_.remove(position)))
        return;
    rebuildTree();
    highlight(controller_.current());
    refreshTree();
}

void TFormScripts::renameScript()
{
    QTreeWidgetItem* item = tree_->currentItem();
    if (positionOf(item) >= 0)
        tree_->editItem(item);
}

void TFormScripts::onStartClicked(bool checked)
{
    if (refuse(controller_.setStart(checked))) {
        const QSignalBlocker block(start_);
        start_->setChecked(!checked);
    }
    paintLabels();
}

// ---------------------------------------------------------------- the editor

void TFormScripts::onTemplateChosen(int index)
{
    editor_->setPlainText(ScriptTemplates::text(index));
}

void TFormScripts::onEditorChanged()
{
    // One number more than lines, so the column can follow the editor to its end.
    QStringList numbers;
    for (int line = 1; line <= editor_->blockCount() + 1; ++line)
        numbers << QString::number(line) + QStringLiteral("  ");
    editorLines_->setPlainText(numbers.join(u'\n'));
    editorLines_->verticalScrollBar()->setValue(editor_->verticalScrollBar()->value());
    showCaretLine();
}

void TFormScripts::showCaretLine()
{
    statusBar_->showMessage(QStringLiteral("Line: %1").arg(editor_->textCursor().blockNumber() + 1));
}

// ---------------------------------------------------------------- compiling

void TFormScripts::saveAndCompile(bool debugListing)
{
    if (debugListing) {
        // Lists what is stored; the editor's text stays unstored.
        debugPanel_->show();
        runDebugListing();
        return;
    }
    if (controller_.current() < 0)
        return;
    controller_.storeCode();  // the address is stored on the next selection or the closing
    compileLog_.clear();
    debugPanel_->show();
    compileLog_.append(ScriptListing::saveAndCompile(controller_.currentScript()->Code));
}

void TFormScripts::runDebugListing()
{
    const MyScript* script = controller_.currentScript();
    if (!script)
        return;
    compileLog_.clear();
    compileLog_.append(ScriptListing::debugListing(script->Code, script->Address));
}

bool TFormScripts::refuse(const RuleOutcome& outcome)
{
    if (!outcome.refused)
        return false;
    // A refused store is an unfinished address: marked at the field until it is edited.
    address_->setRefused(!address_->address().has_value());
    showRuleOutcome(this, outcome, kScriptsMessageName);
    return true;
}
