/*
 * Implements the logic-gates window as TFormPuertasLogicas. A top bar holds the gate, type and
 * input-count combos and a clear button. Below it sits a fixed-size diagram in which the gate
 * picture, its lines and six rows of type and address stand at computed positions. Each user
 * action goes to LogicGateController, and showGate then redraws all combos, lines and rows from
 * the controller. Rows are placed once, at the first polish; lines are placed on every redraw,
 * because their lengths follow the geometry of the gate type. Before leaving a gate or the window,
 * the code checks for a refused row text and asks the user to fix it or put the stored values
 * back.
 */
#include "ui/functions/PuertasLogicasWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/tables/GateOperand.h"
#include "core/tables/LogicGateTable.h"
#include "functions/LogicGateController.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/functions/FixOrPutBackBox.h"
#include "ui/objectconfig/GroupAddressField.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The diagram keeps the gate geometry's proportions at this scale.
constexpr double kScale = 0.6;
// The diagram size, gate picture, kEnableX and the line heights are unscaled units that pass
// through scaled(). The row-area widths, the top margin and the line thickness are pixels used as
// they stand.
constexpr int kDiagramWidth = 760;
constexpr int kDiagramHeight = 520;
constexpr int kRowsWidth = 380;     // the input and enable rows left of the diagram
constexpr int kOutputWidth = 380;   // the output row right of it
constexpr int kTopMargin = 16;
constexpr QPoint kGatePicture{132, 40};
constexpr QSize kGatePictureSize{500, 360};
constexpr int kEnableX = 380;
constexpr int kEnableLineY = 504;
constexpr int kOutputY = 220;
constexpr int kLineThickness = 3;

// Truncates toward zero: 760 gives 456, 520 gives 312 and 132 gives 79.
int scaled(int value)
{
    return int(value * kScale);
}

// Unscaled height of an input row's line: rows 1 to 4 give 100, 180, 260 and 340, which scale to
// 60, 108, 156 and 204.
int inputLineY(int row)
{
    return 100 + 80 * (row - 1);
}

// Caption suffixes indexed by row number 1 to 6; entry 0 is never read by buildRow.
const char* const kSuffixes[] = {"", " Input1", " Input2", " Input3", " Input4", " Enable", " Output"};

// Makes an empty line label. Its pixmap comes later from loadLinePicture, which reads the
// "horizontal" property set here to choose the file.
QLabel* linePicture(QWidget* parent, const char* name, bool horizontal)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setProperty("horizontal", horizontal);
    line->setScaledContents(true);
    return line;
}

// The line's picture, read when first shown.
void loadLinePicture(QLabel* line)
{
    // A line that already has a pixmap keeps it, so each file is read at most once per line.
    if (!line->pixmap().isNull())
        return;
    const bool horizontal = line->property("horizontal").toBool();
    line->setPixmap(QPixmap(resourcePath(horizontal ? QStringLiteral("gate_line_h.png")
                                                    : QStringLiteral("gate_line_v.png"))));
}

}  // namespace

// The outer layout is set on the window before buildTopBar and buildDiagram, which add to it
// through layout(). SetFixedSize then holds the window at the size of its contents.
TFormPuertasLogicas::TFormPuertasLogicas(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(std::make_unique<LogicGateController>(state))
{
    setObjectName(QStringLiteral("PuertasLogicasWindow"));
    setWindowTitle(translate("Puertas lógicas"));
    setModal(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    buildTopBar();
    buildDiagram();
    // Runs after buildTopBar, because it finds the captions by their object names.
    retranslate();
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

TFormPuertasLogicas::~TFormPuertasLogicas() = default;

void TFormPuertasLogicas::buildTopBar()
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    // One item per gate, numbered from 0, so the combo index and the gate number are the same.
    cb_gate_index = new QComboBox(this);
    cb_gate_index->setObjectName(QStringLiteral("cb_gate_index"));
    for (int i = 0; i < kLogicGates; ++i)
        cb_gate_index->addItem(QString::number(i));
    cb_gate = new QComboBox(this);
    cb_gate->setObjectName(QStringLiteral("cb_gate"));
    cb_gate->addItems(gateTypeNames());
    cb_inputs = new QComboBox(this);
    cb_inputs->setObjectName(QStringLiteral("cb_inputs"));
    // showGate uses the controller's inputCount() directly as this combo's index, so index 0 is
    // the item "1".
    cb_inputs->addItems({"1", "2", "3", "4"});
    Image17 = new QToolButton(this);
    Image17->setObjectName(QStringLiteral("Image17"));
    Image17->setCursor(Qt::PointingHandCursor);

    // These captions get their texts in retranslate, which looks them up by these names.
    auto* gateLabel = new QLabel(this);
    gateLabel->setObjectName(QStringLiteral("LabelPuerta"));
    auto* typeLabel = new QLabel(this);
    typeLabel->setObjectName(QStringLiteral("LabelTipoPuerta"));
    auto* inputsLabel = new QLabel(this);
    inputsLabel->setObjectName(QStringLiteral("LabelNumeroEntradas"));
    bar->addWidget(gateLabel);
    bar->addWidget(cb_gate_index);
    bar->addSpacing(12);
    bar->addWidget(typeLabel);
    bar->addWidget(cb_gate);
    bar->addSpacing(12);
    bar->addWidget(inputsLabel);
    bar->addWidget(cb_inputs);
    bar->addStretch(1);
    bar->addWidget(Image17);
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);

    // activated fires only on a user choice, not on setCurrentIndex, so showGate's updates do not
    // re-enter these handlers.
    connect(cb_gate_index, &QComboBox::activated, this, guarded(this, [this](int i) { cb_gate_indexSelect(i); }));
    connect(cb_gate, &QComboBox::activated, this, guarded(this, [this](int i) { cb_gateSelect(i); }));
    connect(cb_inputs, &QComboBox::activated, this, guarded(this, [this](int i) { cb_inputsSelect(i); }));
    connect(Image17, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
}

void TFormPuertasLogicas::buildDiagram()
{
    // The rows stand at the ends of the lines they feed, so the area keeps fixed positions.
    diagram_ = new QWidget(this);
    diagram_->setObjectName(QStringLiteral("PanelPuerta"));
    // Width is the left row area, the scaled diagram and the output area: 380 + 456 + 380 = 1216.
    // Height is 312 + 2 × 16 = 344.
    diagram_->setFixedSize(kRowsWidth + scaled(kDiagramWidth) + kOutputWidth, scaled(kDiagramHeight) + 2 * kTopMargin);
    img_gate = new QLabel(diagram_);
    img_gate->setObjectName(QStringLiteral("img_gate"));
    img_gate->setScaledContents(true);
    // The gate picture lands at (380 + 79, 16 + 24) with a size of 300 by 216.
    img_gate->setGeometry(kRowsWidth + scaled(kGatePicture.x()), kTopMargin + scaled(kGatePicture.y()),
                          scaled(kGatePictureSize.width()), scaled(kGatePictureSize.height()));
    // img_5_1 is the horizontal enable line and img_5_2 the vertical one; placeLines gives both
    // their geometry.
    img_5_1 = linePicture(diagram_, "img_5_1", true);
    img_5_2 = linePicture(diagram_, "img_5_2", false);
    for (int row = 1; row <= kRows; ++row)
        buildRow(row);
    static_cast<QVBoxLayout*>(layout())->addWidget(diagram_);
}

void TFormPuertasLogicas::buildRow(int row)
{
    Row& r = rows_[std::size_t(row)];
    r.box = new QWidget(diagram_);
    auto* boxLayout = new QHBoxLayout(r.box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(6);
    // The enable row gets no type combo and no line, so its type and line stay null, and showGate
    // checks both.
    if (row != LogicGateController::kEnableRow) {
        r.type = new QComboBox(r.box);
        r.type->setObjectName(QStringLiteral("cb_type_%1").arg(row));
        QStringList types = gateDataTypeNames();
        if (row == LogicGateController::kOutputRow)
            types.removeLast();  // the output takes no constant
        r.type->addItems(types);
        boxLayout->addWidget(r.type);
        // row is captured by value, so each combo reports its own row.
        connect(r.type, &QComboBox::activated, this, guarded(this, [this, row](int i) { typeSelect(row, i); }));
    }
    r.field = new GroupAddressField(QStringLiteral("Label_%1").arg(row), QStringLiteral("LabeledEdit%1").arg(row), r.box);
    r.field->setDefaultCaption(QStringLiteral("Dirección Grupo"), QLatin1String(kSuffixes[row]));
    r.field->refillNamesFrom(state_);
    r.field->setChoiceMarksModified(false);  // a choice marks the project through what it stores
    // Rows up to 4 are treated as inputs throughout this file.
    if (row <= 4)
        r.field->setFilter(AddressFilter::GateOperand);
    boxLayout->addWidget(r.field, 1);
    // Typing and choosing a name both store the row at once through rowEdited.
    connect(r.field, &GroupAddressField::addressTextEdited, this, guarded(this, [this, row] { rowEdited(row); }));
    connect(r.field, &GroupAddressField::nameChosen, this, guarded(this, [this, row] { rowEdited(row); }));

    if (row != LogicGateController::kEnableRow)
        r.line = linePicture(diagram_, row <= 4 ? qPrintable(QStringLiteral("img_%1").arg(row)) : "img_6", true);
}

void TFormPuertasLogicas::placeRow(int row)
{
    Row& r = rows_[std::size_t(row)];
    // The box is centred on its line. For example, row 1 with a height of 24 gets a top of 16 + 60
    // − 12 = 64.
    const int height = r.box->sizeHint().height();
    int lineY = kEnableLineY;
    int left = 0;
    int width = kRowsWidth - 8;
    // Inputs use their own line heights, and the output moves to the right-hand area. Any other
    // row keeps the left area at the enable line's height.
    if (row <= 4) {
        lineY = inputLineY(row);
    } else if (row == LogicGateController::kOutputRow) {
        lineY = kOutputY;
        left = kRowsWidth + scaled(kDiagramWidth) + 8;
        width = kOutputWidth - 8;
    }
    r.box->setGeometry(left, kTopMargin + scaled(lineY) - height / 2, width, height);
}

bool TFormPuertasLogicas::event(QEvent* event)
{
    // A row's height is its size hint, which polishes all its controls; the
    // window is made at start-up and seldom opened, so the rows are placed at
    // its first polish, which comes before any showing, layout or grab.
    if (event->type() == QEvent::Polish && !rowsPlaced_) {
        // Set before placing, so placement runs only once even when later polish events arrive.
        rowsPlaced_ = true;
        for (int row = 1; row <= kRows; ++row)
            placeRow(row);
    }
    return QDialog::event(event);
}

void TFormPuertasLogicas::placeLines()
{
    // Input and output line lengths and the vertical enable line come from the geometry of the
    // current type, so showGate reruns this on every redraw.
    const LogicGateController::Geometry g = LogicGateController::geometry(controller_->type());
    const int thick = kLineThickness;
    for (int row = 1; row <= 4; ++row)
        rows_[std::size_t(row)].line->setGeometry(kRowsWidth, kTopMargin + scaled(inputLineY(row)) - thick / 2,
                                                   scaled(g.inputWidths[std::size_t(row - 1)]), thick);
    rows_[LogicGateController::kOutputRow].line->setGeometry(kRowsWidth + scaled(g.outputLeft),
                                                             kTopMargin + scaled(kOutputY) - thick / 2,
                                                             scaled(g.outputWidth), thick);
    img_5_2->setGeometry(kRowsWidth + scaled(kEnableX) - thick / 2, kTopMargin + scaled(g.enableTop), thick,
                         scaled(g.enableHeight));
    // Starts 8 pixels inside the row area, under the enable row, and ends at 372 + 236 = 608, the
    // vertical line's x.
    img_5_1->setGeometry(kRowsWidth - 8, kTopMargin + scaled(kEnableLineY) - thick / 2, scaled(kEnableX) + 8, thick);
    // Pictures are loaded here, at the first placement, rather than when the labels are made.
    for (QLabel* line : diagram_->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^img_\\d"))))
        loadLinePicture(line);
}

QString TFormPuertasLogicas::rowCaption(int row) const
{
    return rows_[std::size_t(row)].field->defaultCaption();
}

void TFormPuertasLogicas::setRowText(int row, const QString& text)
{
    GroupAddressField* field = rows_[std::size_t(row)].field;
    // The controller's text is shown even when it is refused; only the mark tells the user.
    field->setAddressText(text);
    const bool input = row <= 4;
    // A text that does not fit the row's type (after a type change) is marked, not stored.
    field->setRefused(!LogicGateController::refusalOf(text, controller_->rowType(row), input, rowCaption(row)).isEmpty());
}

void TFormPuertasLogicas::showGate()
{
    // The type is read once and used both for the combo and for the picture file gate_<type>.png.
    const int type = controller_->type();
    {
        // Blocked while they are set, so no handler reacts to the redraw.
        const QSignalBlocker a(cb_gate_index), b(cb_gate), c(cb_inputs);
        cb_gate_index->setCurrentIndex(controller_->gate());
        cb_gate->setCurrentIndex(type);
        cb_inputs->setCurrentIndex(controller_->inputCount());
    }
    cb_inputs->setEnabled(controller_->inputCountEditable());
    img_gate->setPixmap(QPixmap(resourcePath(QStringLiteral("gate_%1.png").arg(type))));
    placeLines();
    for (int row = 1; row <= kRows; ++row) {
        Row& r = rows_[std::size_t(row)];
        // Each row's box and line follow rowShown; the enable row has no line, hence the null
        // check.
        const bool shown = controller_->rowShown(row);
        r.box->setVisible(shown);
        if (r.line)
            r.line->setVisible(shown);
        if (r.type) {
            const QSignalBlocker blocker(r.type);
            r.type->setCurrentIndex(controller_->rowType(row));
        }
        // A constant has no name: its name list is hidden.
        r.field->combo()->setVisible(controller_->rowType(row) != GateDataType::Constant || row > 4);
        // Runs for hidden rows too, so their marks are already right when they are shown again.
        setRowText(row, controller_->rowText(row));
    }
}

void TFormPuertasLogicas::reloadFromTables()
{
    controller_->putBackStored();  // what was held belonged to the table replaced
    // A hidden window is redrawn by showEvent at its next showing.
    if (isVisible())
        showGate();
}

void TFormPuertasLogicas::retranslate()
{
    setWindowTitle(translate("Puertas lógicas"));
    const std::pair<const char*, const char*> texts[] = {{"LabelPuerta", "Puerta"},
                                                         {"LabelTipoPuerta", "Tipo de puerta"},
                                                         {"LabelNumeroEntradas", "Número de entradas"}};
    for (const auto& [name, spanish] : texts)
        findChild<QLabel*>(QLatin1String(name))->setText(translate(QString::fromUtf8(spanish)));
    Image17->setText(translate("Borrar puerta"));
}

void TFormPuertasLogicas::showEvent(QShowEvent* event)
{
    // Texts are set again at each showing, so the current language takes effect before the gate is
    // drawn.
    QDialog::showEvent(event);
    retranslate();
    controller_->selectGate(0);  // every showing starts at gate 0
    showGate();
}

void TFormPuertasLogicas::rowEdited(int row)
{
    GroupAddressField* field = rows_[std::size_t(row)].field;
    // The field is marked from the controller's outcome, and its text is left as typed either way.
    const RuleOutcome outcome = controller_->storeRowText(row, field->edit()->text(), rowCaption(row));
    field->setRefused(outcome.refused);
}

int TFormPuertasLogicas::firstRefusedRow(QString* message) const
{
    for (int row = 1; row <= kRows; ++row) {
        const Row& r = rows_[std::size_t(row)];
        // A row is skipped only when its box is hidden and the controller does not show it; a row
        // shown by either still counts.
        if (!r.box->isVisible() && !controller_->rowShown(row))
            continue;
        // Checks the field's current text, not the controller's, against the row's current type.
        const QString refusal = LogicGateController::refusalOf(r.field->edit()->text(), controller_->rowType(row),
                                                               row <= 4, rowCaption(row));
        if (!refusal.isEmpty()) {
            if (message)
                *message = refusal;
            // Rows are checked from 1 to 6, so the lowest refused row is the one reported.
            return row;
        }
    }
    return 0;
}

// With a refused row, the question box is shown and false is returned at once. proceed is handed
// only to the put-back choice, so choosing to fix never runs it.
bool TFormPuertasLogicas::settledBefore(std::function<void()> proceed)
{
    QString message;
    const int row = firstRefusedRow(&message);
    if (row == 0)
        return true;
    showFixOrPutBack(
        this, message,
        [this, row] {
            showGate();  // the combos back on the gate being edited, the held texts kept
            rows_[std::size_t(row)].field->edit()->setFocus();
        },
        [this, proceed] {
            controller_->putBackStored();  // the stored types and texts back in the rows, together
            showGate();
            proceed();
        });
    return false;
}

void TFormPuertasLogicas::cb_gate_indexSelect(int index)
{
    const auto choose = [this, index] {
        controller_->selectGate(index);
        showGate();
    };
    // With nothing refused, the gate changes at once. Otherwise the combo goes back to the current
    // gate, and the change runs only if the user puts the stored values back.
    if (settledBefore(choose))
        choose();
    else {
        const QSignalBlocker blocker(cb_gate_index);
        cb_gate_index->setCurrentIndex(controller_->gate());
    }
}

void TFormPuertasLogicas::cb_gateSelect(int type)
{
    // Type, input count, row type and clear go to the controller with no refusal check. showGate
    // then marks any held text that no longer fits the new type.
    controller_->setType(type);
    showGate();
}

void TFormPuertasLogicas::cb_inputsSelect(int index)
{
    controller_->setInputCount(index);
    showGate();
}

void TFormPuertasLogicas::typeSelect(int row, int type)
{
    controller_->setRowType(row, type, rowCaption(row));
    showGate();
}

void TFormPuertasLogicas::SpeedButton1Click()
{
    controller_->clearGate();
    showGate();
}

void TFormPuertasLogicas::done(int result)
{
    // accept and reject both end here. The dialog finishes now when nothing is refused, or later
    // from the put-back choice.
    if (settledBefore([this, result] { QDialog::done(result); }))
        QDialog::done(result);
}

void TFormPuertasLogicas::closeEvent(QCloseEvent* event)
{
    // With nothing refused, closing behaves as usual.
    if (firstRefusedRow(nullptr) == 0) {
        QDialog::closeEvent(event);
        return;
    }
    // Otherwise the close is refused, and only the put-back choice hides the window.
    event->ignore();
    settledBefore([this] { hide(); });
}
