#include "ui/scripts/MacrosWindow.h"

#include "core/ProjectState.h"
#include "functions/OfferedTypeValues.h"
#include "i18n/Translation.h"
#include "objectconfig/GroupAddressEntry.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/RuleOutcomeDisplay.h"
#include "ui/common/VclColor.h"
#include "ui/objectconfig/GroupAddressField.h"

#include <QCheckBox>
#include <QComboBox>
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

// Text colours of the tree: hidden (and deleted) macros orange, the rest grey.
constexpr int kHighlightColour = 0x33AAFF;
constexpr int kNeutralColour = 0x6B6B6B;

QMessageBox::StandardButton askWithBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    return QMessageBox::warning(parent, parent->windowTitle(), text, buttons);
}

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

TFormMacros::TFormMacros(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(state), question_(&askWithBox)
{
    setObjectName(QStringLiteral("MacrosWindow"));
    setWindowTitle(translate("Macros"));
    buildControls();
}

void TFormMacros::buildControls()
{
    TreeViewMacros = named(new QTreeWidget(this), "TreeViewMacros");
    TreeViewMacros->setHeaderHidden(true);
    TreeViewMacros->setMinimumWidth(200);
    TreeViewMacros->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeViewMacros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    macrosRoot = new QTreeWidgetItem(TreeViewMacros, {translate("Macros") + QStringLiteral("(0)")});
    macrosRoot->setForeground(0, vclColor(kNeutralColour));

    PopupMenuMacros = named(new QMenu(this), "PopupMenuMacros");
    struct Item {
        const char* name;
        const char* text;
        void (TFormMacros::*handler)();
    };
    for (const Item& item : {Item{"Aadirmacro1", "Añadir macro", &TFormMacros::Aadirmacro1Click},
                             Item{"Eliminarmacro1", "Eliminar macro", &TFormMacros::Eliminarmacro1Click},
                             Item{"Cambiarnombre1", "Cambiar nombre", &TFormMacros::Cambiarnombre1Click}}) {
        QAction* action = PopupMenuMacros->addAction(translate(QString::fromUtf8(item.text)));
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this, guarded(this, [this, handler = item.handler] { (this->*handler)(); }));
    }
    connect(TreeViewMacros, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenuMacros->popup(TreeViewMacros->viewport()->mapToGlobal(at)); });
    connect(TreeViewMacros, &QTreeWidget::itemSelectionChanged, this,
            guarded(this, [this] { treeSelectionChanged(); }));
    connect(TreeViewMacros, &QTreeWidget::itemChanged, this,
            guarded(this, [this](QTreeWidgetItem* item, int) { itemRenamed(item); }));

    editArea_ = new QStackedWidget(this);
    QWidget* editor = buildEditor();
    PanelMacrosInfo = named(new QFrame(this), "PanelMacrosInfo");
    // The first page a stack takes is shown at once, which polishes and lays
    // out all it holds while the window is still hidden: the notice goes in
    // first, still empty, and the editor is put before it, hidden, as page 0.
    editArea_->addWidget(PanelMacrosInfo);
    LabelMacrosInfo = named(new QLabel(PanelMacrosInfo), "LabelMacrosInfo");
    LabelMacrosInfo->setText(
        translate("Para añadir una nueva macro\nbotón derecho sobre el árbol de la izquierda"));
    LabelMacrosInfo->setAlignment(Qt::AlignCenter);
    LabelMacrosInfo->setWordWrap(true);
    auto* infoLayout = new QVBoxLayout(PanelMacrosInfo);
    infoLayout->addWidget(LabelMacrosInfo);
    editArea_->insertWidget(0, editor);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(TreeViewMacros, 2);
    layout->addWidget(editArea_, 3);
    resize(720, 460);
}

QWidget* TFormMacros::buildEditor()
{
    auto* editor = new QWidget(this);
    l_name = named(new QLabel(editor), "l_name");
    QFont bold = l_name->font();
    bold.setBold(true);
    l_name->setFont(bold);
    cb_hidden = named(new QCheckBox(translate("Oculta"), editor), "cb_hidden");
    connect(cb_hidden, &QCheckBox::toggled, this, guarded(this, [this](bool on) { hiddenToggled(on); }));

    addressField_ = new GroupAddressField(QStringLiteral("Label_1"), QStringLiteral("LabeledEdit1"), editor);
    // The caption keeps its orange once a name showed; the names follow the project's import.
    addressField_->setDefaultCaption(QStringLiteral("Dirección de accionamiento"));
    addressField_->setKeepsHighlight(true);
    addressField_->refillNamesFrom(state_);
    connect(addressField_->edit(), &QLineEdit::textChanged, this, [this] { clearRefusedMarks(); });

    ComboBoxTipoDato = named(new QComboBox(editor), "ComboBoxTipoDato");
    for (int i = 0; i < OfferedTypeValues::kCount; ++i)
        ComboBoxTipoDato->addItem(OfferedTypeValues::itemText(i));
    connect(ComboBoxTipoDato, &QComboBox::currentIndexChanged, this,
            guarded(this, [this] { valueTextChanged(EditValorDato->text()); }));
    connect(ComboBoxTipoDato, &QComboBox::activated, this, guarded(this, [this](int i) { typeChosen(i); }));

    EditValorDato = named(new QLineEdit(QStringLiteral("0"), editor), "EditValorDato");
    connect(EditValorDato, &QLineEdit::textChanged, this,
            guarded(this, [this](const QString& text) { valueTextChanged(text); }));

    SpeedButton1 = named(new QToolButton(editor), "SpeedButton1");
    SpeedButton1->setText(translate("Añadir paso"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(SpeedButton1, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
    SpeedButton2 = named(new QToolButton(editor), "SpeedButton2");
    SpeedButton2->setText(translate("Eliminar paso"));
    connect(SpeedButton2, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton2Click(); }));

    l_ins = named(new QListWidget(editor), "l_ins");

    Panel1 = named(new QWidget(editor), "Panel1");
    Image17 = named(new QToolButton(Panel1), "Image17");
    Image17->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    connect(Image17, &QToolButton::clicked, this, guarded(this, [this] { Image17Click(); }));
    Label1 = named(new QLabel(translate("Borrar todo"), Panel1), "Label1");
    auto* clearLayout = new QHBoxLayout(Panel1);
    clearLayout->setContentsMargins(0, 0, 0, 0);
    clearLayout->addWidget(Image17);
    clearLayout->addWidget(Label1);
    clearLayout->addStretch();
    Panel1->hide();  // the clear-all command is not offered

    auto* head = new QHBoxLayout();
    head->addWidget(l_name, 1);
    head->addWidget(cb_hidden);

    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(named(new QLabel(translate("Dirección de grupo"), editor), "LabelDireccion"), addressField_);
    form->addRow(named(new QLabel(translate("Tipo"), editor), "LabelTipo"), ComboBoxTipoDato);
    form->addRow(named(new QLabel(translate("Valor"), editor), "LabelValor"), EditValorDato);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);

    auto* layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(head);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(l_ins, 1);
    layout->addWidget(Panel1);
    return editor;
}

void TFormMacros::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    runGuarded(this, [this] {
        showOwnTexts();
        filling_ = true;
        ComboBoxTipoDato->setCurrentIndex(0);
        EditValorDato->setText(QStringLiteral("0"));
        addressField_->setAddress(0);
        filling_ = false;
        fillTree();
        showMacro();
    });
}

void TFormMacros::showOwnTexts()
{
    // The language pass does not know these: they follow the language at every showing.
    QComboBox* names = addressField_->combo();
    names->setMinimumWidth(names->fontMetrics().horizontalAdvance(addressField_->defaultCaption()) + 40);
    QLineEdit* address = addressField_->edit();
    address->setMinimumWidth(address->fontMetrics().horizontalAdvance(QStringLiteral("31/7/255")) + 20);
    findChild<QLabel*>(QStringLiteral("LabelDireccion"))->setText(translate("Dirección de grupo"));
    findChild<QLabel*>(QStringLiteral("LabelTipo"))->setText(translate("Tipo"));
    findChild<QLabel*>(QStringLiteral("LabelValor"))->setText(translate("Valor"));
    SpeedButton1->setText(translate("Añadir paso"));
    SpeedButton2->setText(translate("Eliminar paso"));
}

void TFormMacros::fillTree()
{
    const QSignalBlocker block(TreeViewMacros);
    const int selected = controller_.selected();
    qDeleteAll(macrosRoot->takeChildren());
    const std::vector<MacroEditorController::Entry> entries = controller_.entries();
    for (const MacroEditorController::Entry& entry : entries) {
        auto* item = new QTreeWidgetItem(macrosRoot, {entry.name});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setForeground(0, vclColor(entry.highlighted ? kHighlightColour : kNeutralColour));
    }
    macrosRoot->setText(0, controller_.rootText());
    TreeViewMacros->expandAll();
    if (selected >= 0 && selected < macrosRoot->childCount())
        TreeViewMacros->setCurrentItem(macrosRoot->child(selected));
    else
        TreeViewMacros->setCurrentItem(nullptr);
}

void TFormMacros::showMacro()
{
    macrosRoot->setText(0, controller_.rootText());
    if (!controller_.hasSelection()) {
        editArea_->setCurrentWidget(PanelMacrosInfo);
        return;
    }
    filling_ = true;
    editArea_->setCurrentIndex(0);
    l_name->setText(controller_.selectedName());
    cb_hidden->setChecked(controller_.selectedHidden());
    const int line = l_ins->currentRow();
    l_ins->clear();
    l_ins->addItems(controller_.stepLines());
    if (line >= 0 && line < l_ins->count())
        l_ins->setCurrentRow(line);
    filling_ = false;
}

void TFormMacros::treeSelectionChanged()
{
    QTreeWidgetItem* item = TreeViewMacros->currentItem();
    const bool isMacro = item && item->parent() == macrosRoot;
    controller_.select(isMacro ? macrosRoot->indexOfChild(item) : -1);
    l_ins->clear();
    showMacro();
}

void TFormMacros::Aadirmacro1Click()
{
    report(controller_.addMacro());
}

void TFormMacros::Eliminarmacro1Click()
{
    if (!controller_.hasSelection())
        return;
    if (controller_.deleteNeedsConfirmation() &&
        question_(this, MacroEditorController::deleteQuestion(), QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
        return;
    report(controller_.deleteSelected());
}

void TFormMacros::Cambiarnombre1Click()
{
    if (!controller_.hasSelection())
        return;
    TreeViewMacros->editItem(macrosRoot->child(controller_.selected()));
}

void TFormMacros::itemRenamed(QTreeWidgetItem* item)
{
    if (!item || item->parent() != macrosRoot || macrosRoot->indexOfChild(item) != controller_.selected())
        return;
    const RuleOutcome outcome = controller_.rename(item->text(0));
    if (outcome.changed) {
        l_name->setText(controller_.selectedName());
        emit tablesChanged();
    }
    // The item is still inside its own change notification: the tree is rebuilt
    // (a refused name back to the stored one) once that has returned.
    QTimer::singleShot(0, this, guarded(this, [this] {
                           fillTree();
                           showMacro();
                       }));
    showRuleOutcome(this, outcome, kMacrosMessageName);
}

void TFormMacros::hiddenToggled(bool hidden)
{
    if (filling_)
        return;
    const RuleOutcome outcome = controller_.setHidden(hidden);
    report(outcome);
    if (!outcome.changed)
        showMacro();  // a flag left unchanged (a deleted macro's): the box shows the stored one
}

void TFormMacros::SpeedButton1Click()
{
    report(controller_.addStep(addressField_->edit()->text(), ComboBoxTipoDato->currentIndex(),
                               EditValorDato->text()));
}

void TFormMacros::SpeedButton2Click()
{
    int line = -1;
    const RuleOutcome outcome = controller_.removeStep(l_ins->currentRow(), &line);
    report(outcome);
    if (outcome.changed)
        l_ins->setCurrentRow(line);
}

void TFormMacros::Image17Click()
{
    if (question_(this, MacroEditorController::clearAllQuestion(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    report(controller_.clearAll());
}

void TFormMacros::valueTextChanged(const QString& text)
{
    clearRefusedMarks();
    const QString checked = OfferedTypeValues::checkValueText(text, ComboBoxTipoDato->currentIndex());
    if (checked != text)
        EditValorDato->setText(checked);  // runs this check again on the new text
}

void TFormMacros::typeChosen(int)
{
    EditValorDato->setText(QStringLiteral("0"));
}

void TFormMacros::report(const RuleOutcome& outcome)
{
    if (outcome.changed) {
        fillTree();
        showMacro();
        emit tablesChanged();
    }
    showRuleOutcome(this, outcome, kMacrosMessageName, FocusBlamed::Yes);
}

void TFormMacros::clearRefusedMarks()
{
    for (QWidget* edit : {static_cast<QWidget*>(addressField_->edit()), static_cast<QWidget*>(EditValorDato)})
        markRefused(edit, false);
}
