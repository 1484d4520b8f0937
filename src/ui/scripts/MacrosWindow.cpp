/*
 * Builds the macro editor: a tree with one root item and one child per macro, plus a stacked area
 * that shows either the selected macro's editor or a notice. Every command goes to controller_,
 * which changes the macro table and returns a RuleOutcome. report() then rebuilds the tree from
 * controller_.entries(), refills the editor through showMacro() and emits tablesChanged. While
 * showMacro() and showEvent() write into the controls, filling_ is set, and hiddenToggled() skips
 * those writes. The delete and clear-all questions go through question_, which setQuestion() can
 * replace.
 */
#include "ui/scripts/MacrosWindow.h"

#include "core/ProjectState.h"
#include "functions/OfferedTypeValues.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/KeptComboChoice.h"
#include "ui/common/Named.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/common/UserText.h"
#include "ui/common/VclColor.h"
#include "ui/scripts/MacrosWindowNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace MacrosWindowNames;

// Text colours of the tree: hidden (and deleted) macros orange, the rest grey.
constexpr int kHighlightColour = 0x33AAFF;
constexpr int kNeutralColour = 0x6B6B6B;

// The default question_: a warning box titled with the parent's window title that returns the
// button clicked. The parent must not be null, because its title is read.
QMessageBox::StandardButton askWithBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    return QMessageBox::warning(parent, parent->windowTitle(), text, buttons);
}

}  // namespace

// controller_ is built on the same ProjectState as the window, so both read and change one
// project.
MacrosWindow::MacrosWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(state), question_(&askWithBox)
{
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(translate("Macros"));
    // Every widget is built once here; the language-dependent texts that the language pass misses
    // are set again in showOwnTexts().
    buildControls();
}

void MacrosWindow::buildControls()
{
    tree_ = named(new QTreeWidget(this), kTree);
    tree_->setHeaderHidden(true);
    tree_->setMinimumWidth(200);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The root starts as "Macros(0)" until fillTree() or showMacro() puts controller_.rootText()
    // in its place.
    root_ = new QTreeWidgetItem(tree_, {translate("Macros") + QStringLiteral("(0)")});
    root_->setForeground(0, vclColor(kNeutralColour));

    treeMenu_ = named(new QMenu(this), kTreeMenu);
    // Each entry ties an objectName and a Spanish caption, which goes through translate(), to the
    // member function its menu action runs.
    struct Item {
        const char* name;
        const char* text;
        void (MacrosWindow::*handler)();
    };
    for (const Item& item : {Item{kAddMacroItem, "Añadir macro", &MacrosWindow::addMacro},
                             Item{kDeleteMacroItem, "Eliminar macro", &MacrosWindow::deleteMacro},
                             Item{kRenameMacroItem, "Cambiar nombre", &MacrosWindow::renameMacro}}) {
        QAction* action = treeMenu_->addAction(translate(QString::fromUtf8(item.text)));
        action->setObjectName(QLatin1String(item.name));
        // The member pointer is captured by value, so each action keeps its own handler after the
        // loop's temporaries are gone.
        connect(action, &QAction::triggered, this, guarded(this, [this, handler = item.handler] { (this->*handler)(); }));
    }
    // An item view reports the request in viewport coordinates, so the point is mapped from the
    // viewport to the screen before the menu pops up.
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { treeMenu_->popup(tree_->viewport()->mapToGlobal(at)); });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this,
            guarded(this, [this] { treeSelectionChanged(); }));
    // showMacro() also changes the root's text, which emits itemChanged; itemRenamed() returns at
    // once for the root, so only edits of macro items go on to the controller.
    connect(tree_, &QTreeWidget::itemChanged, this,
            guarded(this, [this](QTreeWidgetItem* item, int) { itemRenamed(item); }));

    editArea_ = new QStackedWidget(this);
    QWidget* editor = buildEditor();
    infoPanel_ = named(new QFrame(this), kInfoPanel);
    // The first page a stack takes is shown at once, which polishes and lays
    // out all it holds while the window is still hidden: the notice goes in
    // first, still empty, and the editor is put before it, hidden, as page 0.
    editArea_->addWidget(infoPanel_);
    infoLabel_ = named(new QLabel(infoPanel_), kInfoLabel);
    infoLabel_->setText(
        translate("Para añadir una nueva macro\nbotón derecho sobre el árbol de la izquierda"));
    infoLabel_->setAlignment(Qt::AlignCenter);
    infoLabel_->setWordWrap(true);
    auto* infoLayout = new QVBoxLayout(infoPanel_);
    infoLayout->addWidget(infoLabel_);
    // Inserting at 0 moves the notice to index 1 and leaves it current. showMacro() relies on
    // index 0 being the editor when it calls setCurrentIndex(0).
    editArea_->insertWidget(0, editor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    // Stretch factors 2 and 3 give the tree two fifths of the spare width and the edit area three
    // fifths.
    layout->addWidget(tree_, 2);
    layout->addWidget(editArea_, 3);
    resize(720, 460);
}

// Builds the editor page: the name and hidden box on top, the address, type and value form, the
// step buttons, the step list and the clear-all panel, with each control wired to its handler
// below.
QWidget* MacrosWindow::buildEditor()
{
    auto* editor = new QWidget(this);
    nameLabel_ = named(new QLabel(editor), kNameLabel);
    markUserText(nameLabel_);  // the macro's name
    QFont bold = nameLabel_->font();
    bold.setBold(true);
    nameLabel_->setFont(bold);
    hiddenCheck_ = named(new QCheckBox(translate("Oculta"), editor), kHiddenCheck);
    // The box also toggles when showMacro() sets it; filling_ lets hiddenToggled() tell those
    // writes from the user's.
    connect(hiddenCheck_, &QCheckBox::toggled, this, guarded(this, [this](bool on) { hiddenToggled(on); }));

    addressField_ = new GroupAddressField(QLatin1String(kAddressNames), QLatin1String(kAddressEdit), editor);
    // The caption keeps its orange once a name showed; the names follow the project's import.
    addressField_->setDefaultCaption(QStringLiteral("Dirección de accionamiento"));
    addressField_->setKeepsHighlight(true);
    addressField_->refillNamesFrom(state_);
    // Editing the address removes the red marks that a refused step left on the draft controls.
    connect(addressField_->edit(), &QLineEdit::textChanged, this, [this] { clearRefusedMarks(); });

    typeCombo_ = named(new QComboBox(editor), kTypeCombo);
    for (int i = 0; i < OfferedTypeValues::kCount; ++i)
        typeCombo_->addItem(OfferedTypeValues::itemText(i));
    // The type chosen outlives a change of language (the list owns its record).
    new KeptComboChoice(typeCombo_);
    // A change of type checks the current value text against the new type. activated fires only on
    // the user's choice, and it then resets the value to "0".
    connect(typeCombo_, &QComboBox::currentIndexChanged, this,
            guarded(this, [this] { valueTextChanged(valueEdit_->text()); }));
    connect(typeCombo_, &QComboBox::activated, this, guarded(this, [this](int i) { typeChosen(i); }));

    // The draft value starts at "0"; valueTextChanged() may replace whatever is typed with the
    // text that checkValueText() returns.
    valueEdit_ = named(new QLineEdit(QStringLiteral("0"), editor), kValueEdit);
    connect(valueEdit_, &QLineEdit::textChanged, this,
            guarded(this, [this](const QString& text) { valueTextChanged(text); }));

    addStepButton_ = named(new QToolButton(editor), kAddStepButton);
    addStepButton_->setText(translate("Añadir paso"));
    addStepButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(addStepButton_, &QToolButton::clicked, this, guarded(this, [this] { addStep(); }));
    removeStepButton_ = named(new QToolButton(editor), kRemoveStepButton);
    removeStepButton_->setText(translate("Eliminar paso"));
    connect(removeStepButton_, &QToolButton::clicked, this, guarded(this, [this] { removeStep(); }));

    stepList_ = named(new QListWidget(editor), kStepList);

    clearAllPanel_ = named(new QWidget(editor), kClearAllPanel);
    clearAllButton_ = named(new QToolButton(clearAllPanel_), kClearAllButton);
    clearAllButton_->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    connect(clearAllButton_, &QToolButton::clicked, this, guarded(this, [this] { clearAllMacros(); }));
    clearAllCaption_ = named(new QLabel(translate("Borrar todo"), clearAllPanel_), kClearAllCaption);
    auto* clearLayout = new QHBoxLayout(clearAllPanel_);
    clearLayout->setContentsMargins(0, 0, 0, 0);
    clearLayout->addWidget(clearAllButton_);
    clearLayout->addWidget(clearAllCaption_);
    clearLayout->addStretch();
    clearAllPanel_->hide();  // the clear-all command is not offered

    auto* head = new QHBoxLayout();
    head->addWidget(nameLabel_, 1);
    head->addWidget(hiddenCheck_);

    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(named(new QLabel(translate("Dirección de grupo"), editor), kAddressCaption), addressField_);
    form->addRow(named(new QLabel(translate("Tipo"), editor), kTypeCaption), typeCombo_);
    form->addRow(named(new QLabel(translate("Valor"), editor), kValueCaption), valueEdit_);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(addStepButton_);
    buttons->addWidget(removeStepButton_);

    auto* layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(head);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(stepList_, 1);
    layout->addWidget(clearAllPanel_);
    return editor;
}

// Each showing resets the step being composed to type 0, value "0" and address 0. It then rebuilds
// the tree and shows the selection that controller_ still holds. runGuarded wraps the whole
// sequence.
void MacrosWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    runGuarded(this, [this] {
        showOwnTexts();
        filling_ = true;
        typeCombo_->setCurrentIndex(0);
        valueEdit_->setText(QStringLiteral("0"));
        addressField_->setAddress(0);
        filling_ = false;
        fillTree();
        showMacro();
    });
}

void MacrosWindow::changeEvent(QEvent* event)
{
    // The window's own texts are reset before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        runGuarded(this, [this] { showOwnTexts(); });
    QDialog::changeEvent(event);
}

void MacrosWindow::showOwnTexts()
{
    // The language pass does not know these: they follow the language at every
    // showing and every change of language.
    QComboBox* names = addressField_->combo();
    // The names combo is made wide enough for its default caption plus 40 pixels, and the address
    // edit for the text 31/7/255 plus 20 pixels, both measured in the current font.
    names->setMinimumWidth(names->fontMetrics().horizontalAdvance(addressField_->defaultCaption()) + 40);
    QLineEdit* address = addressField_->edit();
    address->setMinimumWidth(address->fontMetrics().horizontalAdvance(QStringLiteral("31/7/255")) + 20);
    // These captions have no member pointers, so they are found by their objectNames.
    findChild<QLabel*>(QLatin1String(kAddressCaption))->setText(translate("Dirección de grupo"));
    findChild<QLabel*>(QLatin1String(kTypeCaption))->setText(translate("Tipo"));
    findChild<QLabel*>(QLatin1String(kValueCaption))->setText(translate("Valor"));
    addStepButton_->setText(translate("Añadir paso"));
    removeStepButton_->setText(translate("Eliminar paso"));
}

void MacrosWindow::fillTree()
{
    // With signals blocked, deleting and re-adding items fires neither itemSelectionChanged nor
    // itemChanged. The controller's selection is read before the items go and is not changed by
    // the setCurrentItem() calls below.
    const QSignalBlocker block(tree_);
    const int selected = controller_.selected();
    // takeChildren() detaches the items from the root, and qDeleteAll() then frees them.
    qDeleteAll(root_->takeChildren());
    const std::vector<MacroEditorController::Entry> entries = controller_.entries();
    for (const MacroEditorController::Entry& entry : entries) {
        auto* item = new QTreeWidgetItem(root_, {entry.name});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setForeground(0, vclColor(entry.highlighted ? kHighlightColour : kNeutralColour));
    }
    root_->setText(0, controller_.rootText());
    tree_->expandAll();
    // The stored index is restored only if it still names a child. For example, with selected 3
    // and three macros left, nothing becomes current, and because signals are blocked the
    // controller is not told.
    if (selected >= 0 && selected < root_->childCount())
        tree_->setCurrentItem(root_->child(selected));
    else
        tree_->setCurrentItem(nullptr);
}

void MacrosWindow::showMacro()
{
    // The root's text is refreshed on every call because the macro count shown there can change
    // without a rebuild.
    root_->setText(0, controller_.rootText());
    if (!controller_.hasSelection()) {
        editArea_->setCurrentWidget(infoPanel_);
        return;
    }
    filling_ = true;
    editArea_->setCurrentIndex(0);
    nameLabel_->setText(controller_.selectedName());
    hiddenCheck_->setChecked(controller_.selectedHidden());
    // The current step row survives the refill only while it is still in range. For example, row 4
    // of a list that now has 4 lines leaves no current row, since clear() resets it to -1.
    const int line = stepList_->currentRow();
    stepList_->clear();
    stepList_->addItems(controller_.stepLines());
    if (line >= 0 && line < stepList_->count())
        stepList_->setCurrentRow(line);
    filling_ = false;
}

// The root item, or no item at all, selects -1 in the controller.
void MacrosWindow::treeSelectionChanged()
{
    QTreeWidgetItem* item = tree_->currentItem();
    const bool isMacro = item && item->parent() == root_;
    controller_.select(isMacro ? root_->indexOfChild(item) : -1);
    // Clearing here first means showMacro() reads row -1, so a newly selected macro starts with no
    // current step.
    stepList_->clear();
    showMacro();
}

void MacrosWindow::addMacro()
{
    report(controller_.addMacro());
}

void MacrosWindow::deleteMacro()
{
    if (!controller_.hasSelection())
        return;
    // The question is put only when the controller asks for it; any answer other than Yes leaves
    // the macro in place.
    if (controller_.deleteNeedsConfirmation() &&
        question_(this, MacroEditorController::deleteQuestion(), QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
        return;
    report(controller_.deleteSelected());
}

void MacrosWindow::renameMacro()
{
    if (!controller_.hasSelection())
        return;
    // The tree has no edit triggers, so this call is the only way to open an item's in-place
    // editor; the new name arrives in itemRenamed().
    tree_->editItem(root_->child(controller_.selected()));
}

void MacrosWindow::itemRenamed(QTreeWidgetItem* item)
{
    // Only the selected macro's item is taken. This excludes the root, whose text showMacro()
    // rewrites, and any other child.
    if (!item || item->parent() != root_ || root_->indexOfChild(item) != controller_.selected())
        return;
    const RuleOutcome outcome = controller_.rename(item->text(0));
    if (outcome.changed) {
        nameLabel_->setText(controller_.selectedName());
        // The signal is emitted here directly because this path does not go through report().
        emit tablesChanged();
    }
    // The item is still inside its own change notification: the tree is rebuilt
    // (a refused name back to the stored one) once that has returned.
    QTimer::singleShot(0, this, guarded(this, [this] {
                           fillTree();
                           showMacro();
                       }));
    showRuleOutcome(this, outcome, kMessage);
}

void MacrosWindow::hiddenToggled(bool hidden)
{
    // Writes made by showMacro() or showEvent() set filling_ and are not sent back to the
    // controller.
    if (filling_)
        return;
    const RuleOutcome outcome = controller_.setHidden(hidden);
    report(outcome);
    if (!outcome.changed)
        showMacro();  // a flag left unchanged (a deleted macro's): the box shows the stored one
}

void MacrosWindow::addStep()
{
    // The raw address, type index and value text go to the controller, which decides whether the
    // step is valid.
    report(
        controller_.addStep(addressField_->edit()->text(), typeCombo_->currentIndex(), valueEdit_->text()));
}

void MacrosWindow::removeStep()
{
    int line = -1;
    // On success the controller sets line to the row to select after the removal; it is applied
    // after report() has refilled the list.
    const RuleOutcome outcome = controller_.removeStep(stepList_->currentRow(), &line);
    report(outcome);
    if (outcome.changed)
        stepList_->setCurrentRow(line);
}

void MacrosWindow::clearAllMacros()
{
    // The box offers three buttons, and both No and Cancel abort.
    if (question_(this, MacroEditorController::clearAllQuestion(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    report(controller_.clearAll());
}

void MacrosWindow::valueTextChanged(const QString& text)
{
    clearRefusedMarks();
    const QString checked = OfferedTypeValues::checkValueText(text, typeCombo_->currentIndex());
    if (checked != text)
        valueEdit_->setText(checked);  // runs this check again on the new text
}

void MacrosWindow::typeChosen(int)
{
    // After the user picks a type, the value goes back to "0", and that text is then checked
    // against the new type.
    valueEdit_->setText(QStringLiteral("0"));
}

void MacrosWindow::report(const RuleOutcome& outcome)
{
    // Only a change rebuilds the tree and editor and notifies listeners. The outcome is shown
    // either way, and FocusBlamed::Yes is passed.
    if (outcome.changed) {
        fillTree();
        showMacro();
        emit tablesChanged();
    }
    showRuleOutcome(this, outcome, kMessage, FocusBlamed::Yes);
}

void MacrosWindow::clearRefusedMarks()
{
    // Clears the refused mark on the three controls that hold the step being composed.
    for (QWidget* control : {static_cast<QWidget*>(addressField_->edit()), static_cast<QWidget*>(typeCombo_),
                             static_cast<QWidget*>(valueEdit_)})
        markRefused(control, false);
}
