#include "ui/functions/LogicGatesWindow.h"

#include "core/AppPaths.h"
#include "core/ProjectState.h"
#include "core/tables/GateOperand.h"
#include "core/tables/LogicGateTable.h"
#include "functions/LogicGateController.h"
#include "functions/LogicGatesWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/functions/FixOrPutBackBox.h"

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
constexpr int kDiagramWidth = 760;
constexpr int kDiagramHeight = 520;
constexpr int kRowsWidth = 380;    // the input and enable rows left of the diagram
constexpr int kOutputWidth = 380;  // the output row right of it
constexpr int kTopMargin = 16;
constexpr QPoint kGatePicture{132, 40};
constexpr QSize kGatePictureSize{500, 360};
constexpr int kEnableX = 380;
constexpr int kEnableLineY = 504;
constexpr int kOutputY = 220;
constexpr int kLineThickness = 3;

int scaled(int value)
{
    return int(value * kScale);
}

int inputLineY(int row)
{
    return 100 + 80 * (row - 1);
}

const char* const kSuffixes[] = {"", " Input1", " Input2", " Input3", " Input4", " Enable", " Output"};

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
    if (!line->pixmap().isNull())
        return;
    const bool horizontal = line->property("horizontal").toBool();
    line->setPixmap(QPixmap(
        resourcePath(horizontal ? QStringLiteral("gate_line_h.png") : QStringLiteral("gate_line_v.png"))));
}

}  // namespace

LogicGatesWindow::LogicGatesWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(std::make_unique<LogicGateController>(state))
{
    setObjectName(QLatin1String(LogicGatesWindowNames::kWindow));
    setWindowTitle(translate("Puertas lógicas"));
    setModal(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(8);
    buildTopBar();
    buildDiagram();
    retranslate();
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

LogicGatesWindow::~LogicGatesWindow() = default;

void LogicGatesWindow::buildTopBar()
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(8);
    gateCombo_ = new QComboBox(this);
    gateCombo_->setObjectName(QLatin1String(LogicGatesWindowNames::kGateCombo));
    for (int i = 0; i < kLogicGates; ++i)
        gateCombo_->addItem(QString::number(i));
    typeCombo_ = new QComboBox(this);
    typeCombo_->setObjectName(QLatin1String(LogicGatesWindowNames::kTypeCombo));
    typeCombo_->addItems(gateTypeNames());
    inputCountCombo_ = new QComboBox(this);
    inputCountCombo_->setObjectName(QLatin1String(LogicGatesWindowNames::kInputCountCombo));
    inputCountCombo_->addItems({"1", "2", "3", "4"});
    clearButton_ = new QToolButton(this);
    clearButton_->setObjectName(QLatin1String(LogicGatesWindowNames::kClearButton));
    clearButton_->setCursor(Qt::PointingHandCursor);

    auto* gateLabel = new QLabel(this);
    gateLabel->setObjectName(QLatin1String(LogicGatesWindowNames::kGateLabel));
    auto* typeLabel = new QLabel(this);
    typeLabel->setObjectName(QLatin1String(LogicGatesWindowNames::kTypeLabel));
    auto* inputsLabel = new QLabel(this);
    inputsLabel->setObjectName(QLatin1String(LogicGatesWindowNames::kInputCountLabel));
    bar->addWidget(gateLabel);
    bar->addWidget(gateCombo_);
    bar->addSpacing(12);
    bar->addWidget(typeLabel);
    bar->addWidget(typeCombo_);
    bar->addSpacing(12);
    bar->addWidget(inputsLabel);
    bar->addWidget(inputCountCombo_);
    bar->addStretch(1);
    bar->addWidget(clearButton_);
    static_cast<QVBoxLayout*>(layout())->addLayout(bar);

    connect(gateCombo_, &QComboBox::activated, this, guarded(this, [this](int i) { chooseGate(i); }));
    connect(typeCombo_, &QComboBox::activated, this, guarded(this, [this](int i) { chooseType(i); }));
    connect(inputCountCombo_, &QComboBox::activated, this,
            guarded(this, [this](int i) { chooseInputCount(i); }));
    connect(clearButton_, &QToolButton::clicked, this, guarded(this, [this] { clearGate(); }));
}

void LogicGatesWindow::buildDiagram()
{
    // The rows stand at the ends of the lines they feed, so the area keeps fixed positions.
    diagram_ = new QWidget(this);
    diagram_->setObjectName(QLatin1String(LogicGatesWindowNames::kDiagram));
    diagram_->setFixedSize(kRowsWidth + scaled(kDiagramWidth) + kOutputWidth,
                           scaled(kDiagramHeight) + 2 * kTopMargin);
    gatePicture_ = new QLabel(diagram_);
    gatePicture_->setObjectName(QLatin1String(LogicGatesWindowNames::kGatePicture));
    gatePicture_->setScaledContents(true);
    gatePicture_->setGeometry(kRowsWidth + scaled(kGatePicture.x()), kTopMargin + scaled(kGatePicture.y()),
                              scaled(kGatePictureSize.width()), scaled(kGatePictureSize.height()));
    enableLine_ = linePicture(diagram_, LogicGatesWindowNames::kEnableLine, true);
    enableRiser_ = linePicture(diagram_, LogicGatesWindowNames::kEnableRiser, false);
    for (int row = 1; row <= kRows; ++row)
        buildRow(row);
    static_cast<QVBoxLayout*>(layout())->addWidget(diagram_);
}

void LogicGatesWindow::buildRow(int row)
{
    Row& r = rows_[std::size_t(row)];
    r.box = new QWidget(diagram_);
    auto* boxLayout = new QHBoxLayout(r.box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->setSpacing(6);
    if (row != LogicGateController::kEnableRow) {
        r.type = new QComboBox(r.box);
        r.type->setObjectName(QLatin1String(LogicGatesWindowNames::kRowTypeCombos[row]));
        QStringList types = gateDataTypeNames();
        if (row == LogicGateController::kOutputRow)
            types.removeLast();  // the output takes no constant
        r.type->addItems(types);
        boxLayout->addWidget(r.type);
        connect(r.type, &QComboBox::activated, this,
                guarded(this, [this, row](int i) { chooseRowType(row, i); }));
    }
    r.field = new GroupAddressField(QLatin1String(LogicGatesWindowNames::kRowCombos[row]),
                                    QLatin1String(LogicGatesWindowNames::kRowEdits[row]), r.box);
    r.field->setDefaultCaption(QStringLiteral("Dirección Grupo"), QLatin1String(kSuffixes[row]));
    r.field->refillNamesFrom(state_);
    r.field->setChoiceMarksModified(false);  // a choice marks the project through what it stores
    if (row <= 4)
        r.field->setFilter(AddressFilter::GateOperand);
    boxLayout->addWidget(r.field, 1);
    connect(r.field, &GroupAddressField::addressTextEdited, this,
            guarded(this, [this, row] { rowEdited(row); }));
    connect(r.field, &GroupAddressField::nameChosen, this, guarded(this, [this, row] { rowEdited(row); }));

    if (row != LogicGateController::kEnableRow)
        r.line = linePicture(diagram_, LogicGatesWindowNames::kRowLines[row], true);
}

void LogicGatesWindow::placeRow(int row)
{
    Row& r = rows_[std::size_t(row)];
    const int height = r.box->sizeHint().height();
    int lineY = kEnableLineY;
    int left = 0;
    int width = kRowsWidth - 8;
    if (row <= 4) {
        lineY = inputLineY(row);
    } else if (row == LogicGateController::kOutputRow) {
        lineY = kOutputY;
        left = kRowsWidth + scaled(kDiagramWidth) + 8;
        width = kOutputWidth - 8;
    }
    r.box->setGeometry(left, kTopMargin + scaled(lineY) - height / 2, width, height);
}

bool LogicGatesWindow::event(QEvent* event)
{
    // A row's height is its size hint, which polishes all its controls; the
    // window is made at start-up and seldom opened, so the rows are placed at
    // its first polish, which comes before any showing, layout or grab.
    if (event->type() == QEvent::Polish && !rowsPlaced_) {
        rowsPlaced_ = true;
        for (int row = 1; row <= kRows; ++row)
            placeRow(row);
    }
    // Open during a change of language, the window takes the new one at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QDialog::event(event);
}

void LogicGatesWindow::placeLines()
{
    const LogicGateController::Geometry g = LogicGateController::geometry(controller_->type());
    const int thick = kLineThickness;
    for (int row = 1; row <= 4; ++row)
        rows_[std::size_t(row)].line->setGeometry(kRowsWidth,
                                                  kTopMargin + scaled(inputLineY(row)) - thick / 2,
                                                  scaled(g.inputWidths[std::size_t(row - 1)]), thick);
    rows_[LogicGateController::kOutputRow].line->setGeometry(kRowsWidth + scaled(g.outputLeft),
                                                             kTopMargin + scaled(kOutputY) - thick / 2,
                                                             scaled(g.outputWidth), thick);
    enableRiser_->setGeometry(kRowsWidth + scaled(kEnableX) - thick / 2, kTopMargin + scaled(g.enableTop),
                              thick, scaled(g.enableHeight));
    enableLine_->setGeometry(kRowsWidth - 8, kTopMargin + scaled(kEnableLineY) - thick / 2,
                             scaled(kEnableX) + 8, thick);
    for (QLabel* line : diagram_->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^img_\\d"))))
        loadLinePicture(line);
}

QString LogicGatesWindow::rowCaption(int row) const
{
    return rows_[std::size_t(row)].field->defaultCaption();
}

void LogicGatesWindow::setRowText(int row, const QString& text)
{
    GroupAddressField* field = rows_[std::size_t(row)].field;
    field->setAddressText(text);
    const bool input = row <= 4;
    // A text that does not fit the row's type (after a type change) is marked, not stored.
    field->setRefused(
        !LogicGateController::refusalOf(text, controller_->rowType(row), input, rowCaption(row)).isEmpty());
}

void LogicGatesWindow::showGate()
{
    const int type = controller_->type();
    {
        const QSignalBlocker a(gateCombo_), b(typeCombo_), c(inputCountCombo_);
        gateCombo_->setCurrentIndex(controller_->gate());
        typeCombo_->setCurrentIndex(type);
        inputCountCombo_->setCurrentIndex(controller_->inputCount());
    }
    inputCountCombo_->setEnabled(controller_->inputCountEditable());
    gatePicture_->setPixmap(QPixmap(resourcePath(QStringLiteral("gate_%1.png").arg(type))));
    placeLines();
    for (int row = 1; row <= kRows; ++row) {
        Row& r = rows_[std::size_t(row)];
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
        setRowText(row, controller_->rowText(row));
    }
}

void LogicGatesWindow::reloadFromTables()
{
    controller_->putBackStored();  // what was held belonged to the table replaced
    if (isVisible())
        showGate();
}

void LogicGatesWindow::retranslate()
{
    setWindowTitle(translate("Puertas lógicas"));
    const std::pair<const char*, const char*> texts[] = {
        {LogicGatesWindowNames::kGateLabel, "Puerta"},
        {LogicGatesWindowNames::kTypeLabel, "Tipo de puerta"},
        {LogicGatesWindowNames::kInputCountLabel, "Número de entradas"}};
    for (const auto& [name, spanish] : texts)
        findChild<QLabel*>(QLatin1String(name))->setText(translate(QString::fromUtf8(spanish)));
    clearButton_->setText(translate("Borrar puerta"));
}

void LogicGatesWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    retranslate();
    controller_->selectGate(0);  // every showing starts at gate 0
    showGate();
}

void LogicGatesWindow::rowEdited(int row)
{
    GroupAddressField* field = rows_[std::size_t(row)].field;
    const RuleOutcome outcome = controller_->storeRowText(row, field->edit()->text(), rowCaption(row));
    field->setRefused(outcome.refused);
}

int LogicGatesWindow::firstRefusedRow(QString* message) const
{
    for (int row = 1; row <= kRows; ++row) {
        const Row& r = rows_[std::size_t(row)];
        if (!r.box->isVisible() && !controller_->rowShown(row))
            continue;
        const QString refusal = LogicGateController::refusalOf(
            r.field->edit()->text(), controller_->rowType(row), row <= 4, rowCaption(row));
        if (!refusal.isEmpty()) {
            if (message)
                *message = refusal;
            return row;
        }
    }
    return 0;
}

bool LogicGatesWindow::settledBefore(std::function<void()> proceed)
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

void LogicGatesWindow::chooseGate(int index)
{
    const auto choose = [this, index] {
        controller_->selectGate(index);
        showGate();
    };
    if (settledBefore(choose))
        choose();
    else {
        const QSignalBlocker blocker(gateCombo_);
        gateCombo_->setCurrentIndex(controller_->gate());
    }
}

void LogicGatesWindow::chooseType(int type)
{
    controller_->setType(type);
    showGate();
}

void LogicGatesWindow::chooseInputCount(int index)
{
    controller_->setInputCount(index);
    showGate();
}

void LogicGatesWindow::chooseRowType(int row, int type)
{
    controller_->setRowType(row, type, rowCaption(row));
    showGate();
}

void LogicGatesWindow::clearGate()
{
    controller_->clearGate();
    showGate();
}

void LogicGatesWindow::done(int result)
{
    if (settledBefore([this, result] { QDialog::done(result); }))
        QDialog::done(result);
}

void LogicGatesWindow::closeEvent(QCloseEvent* event)
{
    if (firstRefusedRow(nullptr) == 0) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    settledBefore([this] { hide(); });
}
