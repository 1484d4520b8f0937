#include "ui/objectconfig/PanelDesignerWindow.h"

#include "core/AppPaths.h"
#include "core/CustomPanelObject.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "objectconfig/DesignerValueRules.h"
#include "objectconfig/PanelDesignerNames.h"
#include "objectconfig/UrlBackground.h"
#include "objectconfig/UrlBackgroundDownload.h"
#include "ui/common/BitmapFile.h"
#include "ui/common/DeferredIconEngine.h"
#include "ui/common/GroupAddressField.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace names = PanelDesignerNames;

namespace {

// How soon a background job waits for the cancelled one before it to end.
constexpr int kRetryMs = 20;

constexpr int kPropertyColumnWidth = 250;

// The six data-type items: the fixed prefix, then the description in the
// current language.
const char* const kDataTypePrefixes[] = {"DPT 1.*  ", "DPT 5.*  ", "DPT 6.*  ", "DPT 7.*  ", "DPT 8.*  ", "DPT 9.*  "};
const char* const kDataTypeTexts[] = {"1-bit",
                                      "8-bit valor sin signo",
                                      "8-bit valor con signo",
                                      "2-byte valor sin signo",
                                      "2-byte valor con signo",
                                      "2-byte coma flotante"};

QLabel* headerLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(translate(QString::fromUtf8(text)), parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLineEdit* lineEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

}  // namespace

PanelDesignerWindow::PanelDesignerWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), designer_(state)
{
    setObjectName(QLatin1String(names::kWindow));
    setWindowTitle(translate("Panel personalizado"));
    setMouseTracking(true);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(12, 12, 12, 12);
    columns->setSpacing(8);
    columns->addWidget(buildPropertyColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildCanvasColumn(), 1, Qt::AlignTop);
    columns->addWidget(buildPalette(), 0, Qt::AlignTop);

    elementMenu_ = new QMenu(this);
    elementMenu_->setObjectName(QLatin1String(names::kContextMenu));
    QAction* deleteAction = elementMenu_->addAction(translate("Borrar"));
    deleteAction->setObjectName(QLatin1String(names::kDeleteElement));
    QAction* iconAction = elementMenu_->addAction(translate("Cambiar Icono"));
    iconAction->setObjectName(QLatin1String(names::kChangeIcon));
    connect(deleteAction, &QAction::triggered, this, guarded(this, [this] { deleteSelectedElement(); }));
    connect(iconAction, &QAction::triggered, this, guarded(this, [this] { changeElementIcon(); }));


    retranslate();
    fillDataTypeItems();
    hideElementProperties();
}

PanelDesignerWindow::~PanelDesignerWindow() = default;

void PanelDesignerWindow::retranslate()
{
    // The texts the language pass leaves to the window, put in the language
    // of each opening.
    dataLabel_->setText(translate("dato"));
    const char* const urlTexts[] = {"Url", "User", "Password"};
    for (std::size_t i = 0; i < urlLabels_.size(); ++i)
        urlLabels_[i]->setText(translate(urlTexts[i]));
    acceptUrlButton_->setText(translate("Aceptar"));
    saveButton_->setAccessibleName(translate("Guardar"));
}

// ---- Construction ----

QWidget* PanelDesignerWindow::buildPropertyColumn()
{
    auto* column = new QWidget(this);
    column->setFixedWidth(kPropertyColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(headerLabel(names::kPropertiesTitle, "propiedades", column));

    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignRight);
    nameEdit_ = lineEdit(names::kName, column);
    nameLabel_ = new QLabel(translate("Nombre"), column);
    nameLabel_->setObjectName(QLatin1String(names::kNameLabel));
    nameLabel_->setBuddy(nameEdit_);
    form->addRow(nameLabel_, nameEdit_);
    layout->addLayout(form);

    // The rows: the combo above shows the row's caption or the address's name.
    row1_ = new GroupAddressField(QLatin1String(names::kRow1Caption), QLatin1String(names::kRow1Address), column);
    row2_ = new GroupAddressField(QLatin1String(names::kRow2Caption), QLatin1String(names::kRow2Address), column);
    for (GroupAddressField* row : {row1_, row2_}) {
        // A caption with its size ("Accionamiento On/Off (1 bit)") needs the
        // column's whole width: it stands above its address.
        if (auto* box = qobject_cast<QBoxLayout*>(row->layout()))
            box->setDirection(QBoxLayout::TopToBottom);
        row->refillNamesFrom(state_);
        layout->addWidget(row);
        connect(row, &GroupAddressField::addressTextEdited, this, [row] { markRefused(row->edit(), false); });
    }

    factorRow_ = new QWidget(column);
    auto* factor = new QHBoxLayout(factorRow_);
    factor->setContentsMargins(0, 0, 0, 0);
    dataLabel_ = new QLabel(translate("dato"), factorRow_);
    dataLabel_->setObjectName(QLatin1String(names::kDataLabel));
    auto* timesLabel = new QLabel(QStringLiteral("*"), factorRow_);
    timesLabel->setObjectName(QLatin1String(names::kTimesLabel));
    factorEdit_ = lineEdit(names::kFactor, factorRow_);
    auto* plusLabel = new QLabel(QStringLiteral("+"), factorRow_);
    plusLabel->setObjectName(QLatin1String(names::kPlusLabel));
    offsetEdit_ = lineEdit(names::kOffset, factorRow_);
    for (QWidget* w : std::initializer_list<QWidget*>{dataLabel_, timesLabel, factorEdit_, plusLabel, offsetEdit_})
        factor->addWidget(w);
    layout->addWidget(factorRow_);

    pushButtonCheck_ = new QCheckBox(translate("escena"), column);
    pushButtonCheck_->setObjectName(QLatin1String(names::kPushButton));
    layout->addWidget(pushButtonCheck_);
    dataTypeLabel_ = new QLabel(translate("Tipo de dato a enviar"), column);
    dataTypeLabel_->setObjectName(QLatin1String(names::kDataTypeLabel));
    dataTypeLabel_->setWordWrap(true);
    layout->addWidget(dataTypeLabel_);
    dataTypeList_ = new QComboBox(column);
    dataTypeList_->setObjectName(QLatin1String(names::kDataType));
    layout->addWidget(dataTypeList_);
    valueEdit_ = lineEdit(names::kValue, column);
    layout->addWidget(valueEdit_);

    saveButton_ = new QPushButton(column);
    saveButton_->setObjectName(QLatin1String(names::kSave));
    // Read when first drawn: the language pass puts the picture of the current
    // language on the button, and this one only stands in should that fail.
    const QString savePicture = QDir(appDir()).filePath(QStringLiteral("Resources/button_guardar_es.bmp"));
    saveButton_->setIcon(QIcon(new DeferredIconEngine([savePicture] { return QIcon(savePicture); })));
    saveButton_->setIconSize(QSize(100, 30));
    layout->addWidget(saveButton_, 0, Qt::AlignRight);
    layout->addStretch(1);

    connect(pushButtonCheck_, &QCheckBox::clicked, this, guarded(this, [this](bool on) {
                designer_.setPushButton(on);
                showElementProperties();
            }));
    connect(valueEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        markRefused(valueEdit_, false);
        const QString repaired = DesignerValueRules::checkValueText(text, dataTypeList_->currentIndex());
        if (repaired != text) {
            valueEdit_->setText(repaired);
            valueEdit_->setCursorPosition(int(repaired.size()));
        }
    });
    connect(dataTypeList_, &QComboBox::activated, this, [this](int code) {
        valueEdit_->setText(DesignerValueRules::valueTextForType(valueEdit_->text(), code));
    });
    for (QLineEdit* edit : {factorEdit_, offsetEdit_})
        connect(edit, &QLineEdit::textEdited, this, [edit] { markRefused(edit, false); });
    connect(saveButton_, &QPushButton::clicked, this, guarded(this, [this] { saveElementProperties(); }));
    return column;
}

QWidget* PanelDesignerWindow::buildCanvasColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(headerLabel(names::kDesignerTitle, "configurador", column));

    auto* tools = new QHBoxLayout();
    const auto tool = [&](const char* name, const char* hint, QStyle::StandardPixmap icon,
                          void (PanelDesignerWindow::*handler)()) {
        auto* button = new QToolButton(column);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(translate(QString::fromUtf8(hint)));
        button->setIcon(style()->standardIcon(icon));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, guarded(this, [this, handler] { (this->*handler)(); }));
        tools->addWidget(button);
    };
    tool(names::kLoadPicture, "Cargar Plano", QStyle::SP_DialogOpenButton, &PanelDesignerWindow::chooseFileBackground);
    tool(names::kLoadFromUrl, "Cargar desde URL", QStyle::SP_DriveNetIcon,
         &PanelDesignerWindow::showUrlPanel);
    tool(names::kClearBackground, "Borrar Plano", QStyle::SP_DialogDiscardButton,
         &PanelDesignerWindow::clearBackground);
    tools->addStretch(1);
    layout->addLayout(tools);

    urlPanel_ = new QFrame(column);
    urlPanel_->setObjectName(QLatin1String(names::kUrlPanel));
    urlPanel_->setFrameShape(QFrame::StyledPanel);
    auto* urlForm = new QFormLayout(urlPanel_);
    urlForm->setLabelAlignment(Qt::AlignRight);
    urlEdit_ = lineEdit(names::kUrl, urlPanel_);
    userEdit_ = lineEdit(names::kUser, urlPanel_);
    passwordEdit_ = lineEdit(names::kPassword, urlPanel_);
    passwordEdit_->setEchoMode(QLineEdit::Password);
    for (QLineEdit* edit : {urlEdit_, userEdit_, passwordEdit_}) {
        auto* label = new QLabel(urlPanel_);
        label->setObjectName(edit->objectName() + QStringLiteral("Label"));
        label->setBuddy(edit);
        urlForm->addRow(label, edit);
        urlLabels_.push_back(label);
    }
    acceptUrlButton_ = new QPushButton(urlPanel_);
    acceptUrlButton_->setObjectName(QLatin1String(names::kAcceptUrl));
    urlForm->addRow(QString(), acceptUrlButton_);
    connect(acceptUrlButton_, &QPushButton::clicked, this, guarded(this, [this] { acceptUrl(); }));
    layout->addWidget(urlPanel_);
    urlPanel_->hide();

    // The 480 x 270 area; the canvas is centred in it at the size of its picture.
    area_ = new QWidget(column);
    area_->setObjectName(QLatin1String(names::kArea));
    area_->setFixedSize(PanelDesigner::kAreaWidth, PanelDesigner::kAreaHeight);
    area_->setMouseTracking(true);
    area_->setAutoFillBackground(true);
    area_->installEventFilter(this);
    canvas_ = new QLabel(area_);
    canvas_->setObjectName(QLatin1String(names::kCanvas));
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
    canvas_->hide();
    carriedPicture_ = new QLabel(area_);
    carriedPicture_->setObjectName(QLatin1String(names::kCarriedPicture));
    carriedPicture_->setScaledContents(true);
    carriedPicture_->setMouseTracking(true);
    carriedPicture_->installEventFilter(this);
    carriedPicture_->hide();
    layout->addWidget(area_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return column;
}

QWidget* PanelDesignerWindow::buildPalette()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(headerLabel(names::kPaletteTitle, "iconos", column));
    auto* palette = new QFrame(column);
    palette->setObjectName(QLatin1String(names::kPalette));
    auto* items = new QVBoxLayout(palette);
    for (const PaletteItem& item : PanelDesigner::palette()) {
        auto* button = new QToolButton(palette);
        button->setObjectName(QLatin1String(item.name));
        const QString picture = QDir(appDir()).filePath(QStringLiteral("Iconos bmp/") + QLatin1String(item.name) + QStringLiteral(".bmp"));
        // Decoded when first drawn (the window is seldom opened); the size
        // that places the button comes from the file's header alone.
        const QSize size = BitmapFile::size(picture);
        // Shown as the element will be drawn.
        const QString name = QLatin1String(item.name);
        button->setIcon(QIcon(new DeferredIconEngine([picture, name] {
            return QIcon(QPixmap::fromImage(PanelDesigner::shownPicture(BitmapFile::read(picture), name)));
        })));
        button->setIconSize(size.isValid() ? size.boundedTo(QSize(96, 96)) : QSize(40, 40));
        button->setAutoRaise(true);
        const int tag = item.tag;
        connect(button, &QToolButton::clicked, this, guarded(this, [this, tag] { startDrag(tag); }));
        items->addWidget(button, 0, Qt::AlignHCenter);
    }
    layout->addWidget(palette);
    layout->addStretch(1);
    return column;
}

void PanelDesignerWindow::fillDataTypeItems()
{
    // Built again at every opening, so the items follow a language change.
    const QSignalBlocker blocker(dataTypeList_);
    const int index = dataTypeList_->currentIndex();
    dataTypeList_->clear();
    for (int code = 0; code < 6; ++code)
        dataTypeList_->addItem(QLatin1String(kDataTypePrefixes[code]) + translate(QLatin1String(kDataTypeTexts[code])));
    dataTypeList_->setCurrentIndex(index);
}

// ---- Opening ----

void PanelDesignerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the system is not opened again.
    if (!event->spontaneous())
        runGuarded(this, [this] { prepareOpening(); });
}

bool PanelDesignerWindow::event(QEvent* event)
{
    // Setting a combo's size policy makes its popup list at once; the window is
    // made at start-up and seldom opened, so the policy is set at the window's
    // first polish, before anything sizes, shows or grabs the combo.
    if (event->type() == QEvent::Polish && !polished_) {
        polished_ = true;
        dataTypeList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    return QDialog::event(event);
}

void PanelDesignerWindow::hideEvent(QHideEvent* event)
{
    // A download still running when the window closes must not land in the
    // panel that is selected by the time it ends.
    if (!event->spontaneous())
        cancelDownload();
    QDialog::hideEvent(event);
}

void PanelDesignerWindow::prepareOpening()
{
    retranslate();
    fillDataTypeItems();
    cancelDownload();
    urlPanel_->hide();
    urlEdit_->clear();
    userEdit_->clear();
    passwordEdit_->clear();
    carriedPicture_->hide();
    area_->unsetCursor();
    const QString message = designer_.open();
    hideElementProperties();
    // The window opens at once with no background; the stored one is shown
    // when its job delivers it.
    renderCustomPanel();
    if (CustomPanelObject* panel = designer_.panel(); panel && panel->isURL) {
        urlEdit_->setText(panel->ImageBG);
        userEdit_->setText(panel->UserConf);
        passwordEdit_->setText(panel->PassConf);
        startUrlDownload(panel->ImageBG, panel->UserConf, panel->PassConf, false);
    } else if (const QString stored = designer_.storedFileBackground(); !stored.isEmpty()) {
        startFileBackground(stored, true);
    }
    if (!message.isEmpty())
        QTimer::singleShot(0, this, [this, message] { showMessage(message); });
}

// ---- Drawing ----

void PanelDesignerWindow::renderCustomPanel()
{
    const QImage canvas = designer_.renderCustomPanel();
    if (canvas.isNull()) {
        canvas_->hide();
        return;
    }
    canvas_->setPixmap(QPixmap::fromImage(canvas));
    canvas_->setGeometry(designer_.canvasRect());
    canvas_->show();
    updateCarriedPicture();
}

void PanelDesignerWindow::updateCarriedPicture()
{
    if (!designer_.isCarrying()) {
        carriedPicture_->hide();
        canvas_->unsetCursor();
        return;
    }
    carriedPicture_->setPixmap(QPixmap::fromImage(designer_.carriedPictureShown()));
    carriedPicture_->setGeometry(designer_.carriedRect());
    carriedPicture_->show();
    carriedPicture_->raise();
    canvas_->setCursor(Qt::DragMoveCursor);
}

// ---- Properties ----

void PanelDesignerWindow::setRowCaption(GroupAddressField* field, const QString& key, const QString& suffix)
{
    field->setDefaultCaption(key, suffix);
}

void PanelDesignerWindow::hideElementProperties()
{
    for (QWidget* w : std::initializer_list<QWidget*>{factorRow_, pushButtonCheck_, dataTypeList_, valueEdit_,
                                                      dataTypeLabel_, nameEdit_, nameLabel_, row1_, row2_,
                                                      saveButton_})
        w->hide();
    nameEdit_->clear();
    row1_->setAddress(0);
    row2_->setAddress(0);
    clearRefusedMarks();
    showingProperties_ = false;
}

void PanelDesignerWindow::showElementProperties()
{
    hideElementProperties();
    const ElementPropertyView view = designer_.properties(QLocale().decimalPoint().front());
    if (!view.visible)
        return;
    nameEdit_->setText(view.name);
    nameEdit_->show();
    nameLabel_->show();
    pushButtonCheck_->setChecked(view.pushButton);
    pushButtonCheck_->setVisible(view.pushBoxVisible);
    if (view.row1Visible) {
        setRowCaption(row1_, view.row1Caption, view.row1Suffix);
        row1_->setAddress(view.row1Address);
        row1_->show();
    }
    if (view.row2Visible) {
        setRowCaption(row2_, view.row2Caption, view.row2Suffix);
        row2_->setAddress(view.row2Address);
        row2_->show();
    }
    if (view.factorRowVisible) {
        factorEdit_->setText(view.factorText);
        offsetEdit_->setText(view.offsetText);
        factorRow_->show();
    }
    if (view.valueVisible) {
        dataTypeList_->setCurrentIndex(view.dataType);
        valueEdit_->setText(view.valueText);
        dataTypeLabel_->show();
        dataTypeList_->show();
        valueEdit_->show();
    }
    saveButton_->show();
    showingProperties_ = true;
}

void PanelDesignerWindow::clearRefusedMarks()
{
    for (QWidget* w : std::initializer_list<QWidget*>{row1_->edit(), row2_->edit(), factorEdit_, offsetEdit_, valueEdit_})
        markRefused(w, false);
}

void PanelDesignerWindow::saveElementProperties()
{
    clearRefusedMarks();
    const ElementPropertyInput input{nameEdit_->text(), row1_->edit()->text(), row2_->edit()->text(),
                                     factorEdit_->text(),       offsetEdit_->text(),   dataTypeList_->currentIndex(),
                                     valueEdit_->text()};
    const RuleOutcome outcome = designer_.save(input);
    if (outcome.refused) {
        if (auto* control = findChild<QWidget*>(outcome.control()))
            markRefused(control, true);
        showMessage(outcome.message);
        return;
    }
    renderCustomPanel();
}

// ---- Mouse ----

bool PanelDesignerWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    const QPoint areaPoint = widget->mapTo(area_, mouse->position().toPoint());
    bool handled = false;
    runGuarded(this, [&] {
        if (watched == canvas_) {
            if (type == QEvent::MouseButtonPress)
                canvasPress(mouse);
            else if (type == QEvent::MouseMove)
                canvasMove(areaPoint);
            else
                canvasRelease(mouse);
            handled = true;
        } else if (watched == carriedPicture_) {
            if (type == QEvent::MouseMove) {
                canvasMove(areaPoint);
            } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
                // A click on the carried picture drops a palette item; a moved element ends its move.
                if (designer_.draggedElementIndex() >= 0)
                    designer_.releaseOnCarried();
                else
                    designer_.dropCarried();
                renderCustomPanel();
                updateCarriedPicture();
            }
            handled = true;
        } else if (watched == area_ && type == QEvent::MouseMove) {
            canvasMove(areaPoint);
        }
    });
    return handled || QDialog::eventFilter(watched, event);
}

void PanelDesignerWindow::canvasPress(QMouseEvent* event)
{
    setFocus();
    const PanelDesigner::PressResult result = designer_.press(event->button(), event->position().toPoint());
    if (result.refreshProperties)
        showElementProperties();
    renderCustomPanel();
    if (result.openMenu)
        elementMenu_->popup(event->globalPosition().toPoint());
}

void PanelDesignerWindow::canvasMove(QPoint areaPoint)
{
    if (!designer_.isCarrying())
        return;
    designer_.carry(areaPoint);
    carriedPicture_->move(designer_.carriedRect().topLeft());
}

void PanelDesignerWindow::canvasRelease(QMouseEvent* event)
{
    const bool click = designer_.release(event->button(), event->position().toPoint());
    if (click)
        showElementProperties();
    renderCustomPanel();
}

void PanelDesignerWindow::startDrag(int tag)
{
    const QString message = designer_.takePaletteItem(tag);
    updateCarriedPicture();
    if (!message.isEmpty())
        showMessage(message);
}

// ---- Context menu ----

void PanelDesignerWindow::deleteSelectedElement()
{
    if (!designer_.deleteSelected())
        return;
    hideElementProperties();
    renderCustomPanel();
}

void PanelDesignerWindow::changeElementIcon()
{
    if (!designer_.selectedIsButton() || !chooseIcon_)
        return;
    chooseIcon_();
}

void PanelDesignerWindow::applyElementIcon(int iconNumber, const QString& path)
{
    const QString message = designer_.applyElementIcon(iconNumber, path);
    renderCustomPanel();
    if (!message.isEmpty())
        showMessage(message);
}

// ---- Background ----

void PanelDesignerWindow::chooseFileBackground()
{
    const QString path = chooseFile_ ? chooseFile_()
                                     : QFileDialog::getOpenFileName(this, translate("Cargar Plano"), QString(),
                                                                    QStringLiteral("*.jpg *.jpeg *.JPG *.bmp *.BMP *.png *.PNG"));
    if (path.isEmpty())
        return;
    startFileBackground(path, false);
}

void PanelDesignerWindow::startFileBackground(const QString& path, bool stored)
{
    // Read on the download's thread: a large picture takes a while to decode,
    // and the window stays responsive meanwhile. What it ends in comes back
    // through urlDownloadFinished(), as a URL's picture does.
    fileIsStored_ = stored;
    startBackgroundJob([path](UrlBackgroundDownload& job) { return job.startFile(path); });
}

void PanelDesignerWindow::fileBackgroundRead(const UrlBackgroundDownload::Outcome& outcome)
{
    // The stored background is only shown; a chosen one is kept in the panel.
    const PanelDesigner::DecodedBackground decoded{outcome.picture, outcome.reason};
    const QString message = fileIsStored_ ? designer_.showStoredFileBackground(decoded)
                                          : designer_.applyFileBackground(outcome.file, decoded);
    renderCustomPanel();
    if (!message.isEmpty())
        showMessage(message);
    emit fileBackgroundFinished(message.isEmpty());
}

void PanelDesignerWindow::showUrlPanel()
{
    urlPanel_->show();
    urlEdit_->setFocus();
}

void PanelDesignerWindow::acceptUrl()
{
    urlPanel_->hide();
    const QString url = urlEdit_->text().trimmed();
    if (url.isEmpty())
        return;
    startUrlDownload(url, userEdit_->text(), passwordEdit_->text(), true);
}

void PanelDesignerWindow::clearBackground()
{
    cancelDownload();
    designer_.clearBackground();
    renderCustomPanel();
}

bool PanelDesignerWindow::isDownloading() const
{
    return startWaiting_ || (download_ && download_->isRunning());
}

void PanelDesignerWindow::cancelDownload()
{
    // Whatever was asked for before is stale now: a job still running is
    // stopped, and its outcome, or a start still waiting to be retried, is dropped.
    ++requestedJob_;
    if (isDownloading())
        download_->cancel();
}

void PanelDesignerWindow::startBackgroundJob(std::function<bool(UrlBackgroundDownload&)> start)
{
    cancelDownload();
    launchBackgroundJob(requestedJob_, std::move(start));
}

void PanelDesignerWindow::launchBackgroundJob(int request, std::function<bool(UrlBackgroundDownload&)> start)
{
    startWaiting_ = false;
    if (request != requestedJob_)
        return;  // the window closed or another background was asked for meanwhile
    if (!start(*download())) {
        // The cancelled job is still ending: try again once it has.
        startWaiting_ = true;
        QTimer::singleShot(kRetryMs, this, [this, request, start = std::move(start)] {
            launchBackgroundJob(request, start);
        });
        return;
    }
    runningJob_ = request;
    setCursor(Qt::BusyCursor);
}

UrlBackgroundDownload* PanelDesignerWindow::download()
{
    // Made for the first download, which readies the transfer library (its TLS
    // set-up): the start-up need not wait for it. The picture is decoded on the
    // download's thread too.
    if (!download_) {
        download_ = new UrlBackgroundDownload(this);
        connect(download_, &UrlBackgroundDownload::finished, this,
                guarded(this, [this](const UrlBackgroundDownload::Outcome& o) { urlDownloadFinished(o); }));
    }
    return download_;
}

void PanelDesignerWindow::startUrlDownload(const QString& url, const QString& user, const QString& password, bool keep)
{
    if (const QString refusal = UrlBackground::refusal(url); !refusal.isEmpty()) {
        cancelDownload();
        designer_.setUrlPicture(UrlBackground::fallbackPicture());
        renderCustomPanel();
        showMessage(translate("No se ha podido cargar el fondo desde la URL") + QStringLiteral(":\n") + refusal);
        emit urlBackgroundFinished(false);
        return;
    }
    pendingUrl_ = url;
    pendingUser_ = user;
    pendingPassword_ = password;
    keepPending_ = keep;
    HttpRequest request = UrlBackground::request(url, user, password, connectTimeoutMs_, totalTimeoutMs_);
    request.maxBodyBytes = maxBodyBytes_;
    startBackgroundJob([request](UrlBackgroundDownload& job) { return job.start(request); });
}

void PanelDesignerWindow::urlDownloadFinished(const UrlBackgroundDownload::Outcome& outcome)
{
    unsetCursor();
    // A job asked for before the last request (a closing, a reopening, another
    // background) ends here, even when it finished before it could be stopped.
    if (outcome.cancelled || runningJob_ != requestedJob_)
        return;
    if (!outcome.file.isEmpty()) {
        fileBackgroundRead(outcome);
        return;
    }
    const QImage& picture = outcome.picture;
    const QString& reason = outcome.reason;
    if (picture.isNull()) {
        designer_.setUrlPicture(UrlBackground::fallbackPicture());
        renderCustomPanel();
        showMessage(translate("No se ha podido cargar el fondo desde la URL") + QStringLiteral(":\n") + reason);
        emit urlBackgroundFinished(false);
        return;
    }
    if (keepPending_)
        designer_.keepUrlBackground(pendingUrl_, pendingUser_, pendingPassword_, picture);
    else
        designer_.setUrlPicture(picture);
    pendingPassword_.clear();
    renderCustomPanel();
    emit urlBackgroundFinished(true);
}

void PanelDesignerWindow::showMessage(const QString& text)
{
    // Not blocking: the box is found and closed by tests under its name.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setObjectName(QLatin1String(names::kMessage));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
