#include "ui/objectconfig/PropertyPanel.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/ProjectState.h"
#include "objectconfig/GroupAddressEntry.h"
#include "objectconfig/PropertyPanelDisplay.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/VclColor.h"
#include "ui/objectconfig/GroupAddressField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

QString tr8(const char* spanish)
{
    return translate(QString::fromUtf8(spanish));
}

// The items the language pass gives a list of the main window, in the current language.
QStringList planItems(const char* control)
{
    const QString name = QString::fromLatin1(control);
    for (const LanguageAction& action : languagePlan()) {
        if (action.window == QLatin1String("MainForm") && action.target == LanguageTarget::List &&
            action.control == name) {
            QStringList items;
            for (const LanguageText& item : action.items)
                items << item.in(languageIndex());
            return items;
        }
    }
    return {};
}

// The two pictures of a list button: a list, and a list holding more than one address.
QIcon listIcon(int marker)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(220, 220, 220), 2));
    for (int y : {4, 8, 12})
        painter.drawLine(2, y, marker ? 9 : 14, y);
    if (marker) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(vclColor(GroupAddressEntry::kHighlightColour));
        painter.drawEllipse(QPoint(12, 8), 3, 3);
    }
    return QIcon(pixmap);
}

const char* const kErrorStyle = "border: 2px solid rgb(220, 40, 40);";

}  // namespace

PropertyPanel::PropertyPanel(ProjectState& state, EditorState& editor, QWidget* parent)
    : QWidget(parent), state_(state), controller_(state, editor)
{
    setObjectName(QStringLiteral("PropertyPanel"));
    build();
    connectControls();
    controller_.onProjectModified = [this] { emit projectModified(); };
    controller_.onObjectReplaced = [this](int index) { emit objectReplaced(index); };
    fillGroupAddressCombos();
}

PropertyPanel::~PropertyPanel() = default;

template <class W>
W* PropertyPanel::add(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    controls_[widget->objectName()] = widget;
    return widget;
}

GroupAddressField* PropertyPanel::addField(const char* combo, const char* edit)
{
    auto* field = new GroupAddressField(QString::fromLatin1(combo), QString::fromLatin1(edit));
    field->setLooksUpNames(false);  // the controller decides captions by kind
    // A role caption with its size ("Notificación temperatura consigna (dpt9)")
    // needs the panel's whole width: the caption stands above its address.
    if (auto* box = qobject_cast<QBoxLayout*>(field->layout()))
        box->setDirection(QBoxLayout::TopToBottom);
    // Wide enough for the longest caption ("Notificación temperatura ambiente
    // (dpt9)"); the panel column takes the width the combos ask for.
    constexpr int kLongestCaption = 42;
    field->combo()->setMinimumContentsLength(kLongestCaption);
    field->combo()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (QWidget* part : {static_cast<QWidget*>(field->combo()), static_cast<QWidget*>(field->edit())}) {
        controls_[part->objectName()] = part;
        fields_[part->objectName()] = field;
    }
    return field;
}

QWidget* PropertyPanel::addListButton(const char* name)
{
    auto* button = add(new QToolButton, name);
    button->setIcon(listIcon(0));
    button->setProperty("marker", 0);
    return button;
}

void PropertyPanel::build()
{
    auto* root = new QVBoxLayout(this);
    root->addWidget(buildGeneralParameters());

    auto* title = add(new QLabel(tr8("configuración")), "LabelConfiguracion");
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    root->addWidget(title);

    root->addWidget(add(new QLabel(tr8("Tipo")), "LabelTipo"));
    auto* kinds = add(new QComboBox, "ComboBoxTipoObjeto");
    kinds->addItems(planItems("ComboBoxTipoObjeto"));
    kinds->setMaxVisibleItems(9);
    root->addWidget(kinds);
    root->addWidget(add(new QLabel(tr8("Nombre")), "LabelNombre"));
    root->addWidget(add(new QLineEdit, "LabeledEditNombre"));

    auto* notSupported = add(new QLabel(tr8("No soportado")), "LabelNotSupported");
    QFont big = notSupported->font();
    big.setPixelSize(20);
    notSupported->setFont(big);
    root->addWidget(notSupported);

    root->addWidget(buildButtonPanel());
    root->addWidget(buildAddressPanel());

    for (const char* name : {"ButtonEditarTermostato", "ButtonEditarConfigurador"})
        root->addWidget(add(new QPushButton(QStringLiteral("Configurar")), name));

    auto* error = add(new QLabel, "LabelError");
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: rgb(255, 90, 90);"));
    root->addWidget(error);

    auto* commitRow = new QHBoxLayout;
    commitRow->addWidget(add(new QPushButton(tr8("Guardar")), "ButtonGuardar"));
    commitRow->addWidget(add(new QPushButton(tr8("Descartar")), "ButtonDescartar"));
    root->addLayout(commitRow);
    root->addStretch(1);
}

QWidget* PropertyPanel::buildGeneralParameters()
{
    auto* panel = add(new QFrame, "PanelChangeTheme");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    auto* heading = new QLabel(tr8("Parámetros generales"));
    heading->setObjectName(QStringLiteral("LabelParametrosGenerales"));
    layout->addWidget(heading);

    auto* superUserLabel = new QLabel(tr8("contraseña para menú"));
    superUserLabel->setObjectName(QStringLiteral("LabelSuperUser"));
    layout->addWidget(superUserLabel);
    auto* superUser = add(new QLineEdit, "EditSuperUser");
    superUser->setEchoMode(QLineEdit::Password);
    layout->addWidget(superUser);

    auto* themeLabel = new QLabel(tr8("cambiar tema/apariencia"));
    themeLabel->setObjectName(QStringLiteral("LabelChangeTheme"));
    layout->addWidget(themeLabel);
    layout->addWidget(addField("Label_ChangeTheme", "EditChangeTheme"));
    auto* hint = new QLabel(tr8("- Si desea cambiar el tema/apariencia del dispositivo de forma remota, utilize este "
                                "objeto de comunicación. Debe enviar como valor el tema seleccionado (1-6) en "
                                "formato de 1 byte."));
    hint->setObjectName(QStringLiteral("LabelChangeThemeHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* standbyLabel = new QLabel(tr8("Nivel de brillo en reposo"));
    standbyLabel->setObjectName(QStringLiteral("LabelStandby"));
    layout->addWidget(standbyLabel);
    layout->addWidget(addField("cb_standby", "edit_standby"));
    return panel;
}

QWidget* PropertyPanel::buildButtonPanel()
{
    auto* panel = add(new QFrame, "PanelActuador");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(add(new QLabel(tr8("Función del botón")), "LabelTypeButton"));
    auto* function = add(new QComboBox, "ComboBoxTypeButton");
    function->addItems(planItems("ComboBoxTypeButton"));
    layout->addWidget(function);
    auto* sent = add(new QComboBox, "ComboBoxSeleccionObjetos");
    sent->addItems(planItems("ComboBoxSeleccionObjetos"));
    layout->addWidget(sent);
    layout->addWidget(addField("ComboBoxActuacionActuador", "EditActuacionActuador"));

    // The press and release panels; the detection time of a long/short press sits between them.
    auto valuePanel = [this](const char* panelName, const char* title, const char* info, const char* type,
                             const char* value, const char* combo, const char* edit) {
        auto* frame = add(new QFrame, panelName);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* box = new QVBoxLayout(frame);
        auto* heading = add(new QLabel, title);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        box->addWidget(heading);
        box->addWidget(add(new QLabel, info));
        auto* types = add(new QComboBox, type);
        types->addItems(planItems(type));
        box->addWidget(types);
        box->addWidget(add(new QLineEdit, value));
        box->addWidget(addField(combo, edit));
        return frame;
    };
    layout->addWidget(valuePanel("PanelPulsar", "LabelPulsar", "LabelInfoPulsar", "ComboBoxTipoDatoPulsar",
                                 "EditPulsar", "ComboBoxObjetoPulsar", "EditObjetoPulsar"));
    layout->addWidget(add(new QLabel(tr8("Tiempo de detección (ms.)")), "LabelTiempoDeteccion"));
    layout->addWidget(add(new QLineEdit, "EditTiempoDeteccion"));
    layout->addWidget(valuePanel("PanelSoltar", "LabelSoltar", "LabelInfoSoltar", "ComboBoxTipoDatoSoltar",
                                 "EditSoltar", "ComboBoxObjetoSoltar", "EditObjetoSoltar"));

    auto* notification = new QHBoxLayout;
    notification->addWidget(addField("ComboBoxNotificacionActuador", "EditNotificacionActuador"), 1);
    notification->addWidget(addListButton("img_n"));
    layout->addLayout(notification);
    return panel;
}

QWidget* PropertyPanel::buildAddressPanel()
{
    auto* panel = add(new QFrame, "PanelConfiguracion");
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);
    int line = 0;
    auto full = [&](QWidget* widget) { grid->addWidget(widget, line++, 0, 1, 2); };
    auto row = [&](int n) {
        const QByteArray combo = "Label_" + QByteArray::number(n);
        const QByteArray edit = "LabeledEdit" + QByteArray::number(n);
        const QByteArray button = "img_" + QByteArray::number(n);
        grid->addWidget(addField(combo.constData(), edit.constData()), line, 0);
        grid->addWidget(addListButton(button.constData()), line++, 1);
    };

    full(add(new QCheckBox(tr8("Veneciana (con lamas)")), "CheckBox1"));
    full(add(new QLabel(tr8("Url")), "LabelUrl"));
    full(add(new QLineEdit, "EditUrl"));
    row(1);
    row(2);
    full(add(new QLabel, "LabelTipoDato"));
    full(add(new QLineEdit, "EditValorDato"));
    auto* chart = add(new QComboBox, "ComboBoxTipoGrafica");
    chart->addItems(planItems("ComboBoxTipoGrafica"));
    full(chart);
    auto* sceneType = add(new QComboBox, "ComboBoxTipoDato");
    sceneType->addItems(planItems("ComboBoxTipoDato"));
    full(sceneType);
    full(add(new QCheckBox(tr8("Guardar escena")), "CheckBoxSave"));
    grid->addWidget(add(new QLineEdit, "LabeledEditTimeScene"), line, 0);
    auto* timeLabel = new QLabel(tr8("T (ms.)"));
    timeLabel->setObjectName(QStringLiteral("LabelTimeScene"));
    grid->addWidget(timeLabel, line++, 1);
    for (int n = 3; n <= 8; ++n)
        row(n);
    return panel;
}

void PropertyPanel::connectControls()
{
    // Every handler ignores what happens while the panel itself sets controls.
    auto guardedRun = [this](std::function<void()> action) {
        return guarded(this, [this, action = std::move(action)] {
            if (!busy_)
                run(action);
        });
    };
    // The same for a handler that takes the signal's one argument.
    auto forward = [this](auto action) {
        return guarded(this, [this, action = std::move(action)](const auto& argument) {
            if (!busy_)
                run([&] { action(argument); });
        });
    };

    for (const auto& [name, field] : fields_) {
        if (name != field->edit()->objectName())
            continue;
        const QString edit = name;
        const QString combo = field->combo()->objectName();
        connect(field, &GroupAddressField::addressTextEdited, this,
                forward([this, edit](const QString& text) { controller_.editText(edit, text); }));
        connect(field, &GroupAddressField::nameChosen, this,
                forward([this, combo](int entry) { controller_.chooseName(combo, entry); }));
    }

    for (const char* name : {"LabeledEditNombre", "EditPulsar", "EditSoltar", "EditTiempoDeteccion", "EditUrl",
                             "EditValorDato", "LabeledEditTimeScene", "EditSuperUser"}) {
        const QString control = QString::fromLatin1(name);
        auto* edit = static_cast<QLineEdit*>(controls_[control]);
        connect(edit, &QLineEdit::textEdited, this,
                forward([this, control](const QString& text) { controller_.editText(control, text); }));
    }
    connect(static_cast<QLineEdit*>(controls_[QStringLiteral("LabeledEditNombre")]), &QLineEdit::editingFinished,
            this, guardedRun([this] { leaveName(); }));

    auto* kinds = static_cast<QComboBox*>(controls_[QStringLiteral("ComboBoxTipoObjeto")]);
    connect(kinds, qOverload<int>(&QComboBox::activated), this,
            forward([this](int position) { controller_.chooseKind(position); }));
    for (const char* name : {"ComboBoxTypeButton", "ComboBoxSeleccionObjetos", "ComboBoxTipoDatoPulsar",
                             "ComboBoxTipoDatoSoltar", "ComboBoxTipoDato", "ComboBoxTipoGrafica"}) {
        const QString control = QString::fromLatin1(name);
        connect(static_cast<QComboBox*>(controls_[control]), qOverload<int>(&QComboBox::activated), this,
                forward([this, control](int index) { controller_.chooseIndex(control, index); }));
    }
    for (const char* name : {"CheckBox1", "CheckBoxSave"}) {
        const QString control = QString::fromLatin1(name);
        connect(static_cast<QCheckBox*>(controls_[control]), &QCheckBox::clicked, this,
                forward([this, control](bool checked) { controller_.setChecked(control, checked); }));
    }
    for (const char* name : {"img_n", "img_2", "img_4", "img_6", "img_8"}) {
        const QString button = QString::fromLatin1(name);
        connect(static_cast<QToolButton*>(controls_[button]), &QToolButton::clicked, this,
                guardedRun([this, button] { openList(button); }));
    }
    connect(static_cast<QPushButton*>(controls_[QStringLiteral("ButtonEditarTermostato")]), &QPushButton::clicked,
            this, guardedRun([this] {
                openEditor(KindTermostato, "Debe guardar cambios antes de configurar los botones del termostato",
                           &PropertyPanel::thermostatEditorRequested);
            }));
    connect(static_cast<QPushButton*>(controls_[QStringLiteral("ButtonEditarConfigurador")]), &QPushButton::clicked,
            this, guardedRun([this] {
                openEditor(KindConfigurador,
                           "Debe guardar cambios antes de acceder a la configuración del panel personalizado",
                           &PropertyPanel::customPanelDesignerRequested);
            }));
    connect(static_cast<QPushButton*>(controls_[QStringLiteral("ButtonGuardar")]), &QPushButton::clicked, this,
            guardedRun([this] {
                const RuleOutcome outcome = controller_.commit();
                if (outcome.refused)
                    reportRefusal(true);
                else if (outcome.changed)
                    emit redrawRequested();
            }));
    connect(static_cast<QPushButton*>(controls_[QStringLiteral("ButtonDescartar")]), &QPushButton::clicked, this,
            guardedRun([this] { controller_.discard(); }));
}

void PropertyPanel::run(const std::function<void()>& action)
{
    const bool wasBusy = busy_;
    busy_ = true;
    try {
        action();
    } catch (...) {
        render();
        busy_ = wasBusy;
        throw;
    }
    render();
    busy_ = wasBusy;
}

bool PropertyPanel::commitAndClearPropertyPanel()
{
    bool accepted = true;
    run([&] { accepted = controller_.commitAndClear(); });
    if (!accepted)
        reportRefusal(true);
    return accepted;
}

bool PropertyPanel::showSelectedObjectProperties()
{
    bool accepted = true;
    run([&] { accepted = controller_.showSelected(); });
    if (!accepted)
        reportRefusal(true);
    return accepted;
}

bool PropertyPanel::commitPendingEdits()
{
    RuleOutcome outcome;
    run([&] { outcome = controller_.commit(); });
    if (outcome.refused)
        reportRefusal(true);
    return !outcome.refused;
}

int PropertyPanel::widestWidth()
{
    std::vector<QWidget*> shown;
    const auto show = [&shown](QWidget* widget) {
        if (widget && widget->isHidden()) {
            widget->setVisible(true);
            shown.push_back(widget);
        }
    };
    // Every control the kinds show and hide, with the address fields that hold them.
    for (const auto& [name, control] : controls_)
        show(control);
    for (const auto& [name, field] : fields_)
        show(field);
    show(findChild<QWidget*>(QStringLiteral("LabelTimeScene")));
    // The layouts measure again with all of them.
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    const int width = sizeHint().width();
    for (QWidget* widget : shown)
        widget->setVisible(false);
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    return width;
}

void PropertyPanel::discardPropertyPanelEdits()
{
    run([&] { controller_.discard(); });
}

void PropertyPanel::clearPropertyPanel()
{
    run([&] { controller_.clear(); });
}

bool PropertyPanel::hasPendingEdits() const
{
    return controller_.hasPendingEdits();
}

void PropertyPanel::fillGroupAddressCombos()
{
    run([&] {
        for (const auto& [name, field] : fields_) {
            if (name != field->combo()->objectName())
                continue;
            const AddressPair* pair = PropertyPanelDisplay::addressPair(name);
            field->setNames(pair && pair->pair != 0 ? state_.importedGroupAddresses : std::vector<NamedAddress>{});
        }
        controller_.reloadGeneralParameters();
    });
}

void PropertyPanel::importGroupAddresses()
{
    runGuarded(this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr8("Importar Direcciones Grupo"), importFolder(),
                                                          QStringLiteral("Archivos XML (*.xml)"));
        if (!path.isEmpty())
            importGroupAddressesFrom(path);
    });
}

QString PropertyPanel::importFolder() const
{
    // The project's own folder, or the user's home for a project never saved;
    // never the folder the program happened to be started in.
    return state_.projectFilePath.isEmpty() ? QDir::homePath() : QFileInfo(state_.projectFilePath).absolutePath();
}

void PropertyPanel::retranslate()
{
    // The panel's fixed captions; the captions that depend on the object shown
    // follow with the next display of the selected object.
    const std::pair<const char*, const char*> captions[] = {
        {"LabelParametrosGenerales", "Parámetros generales"},
        {"LabelSuperUser", "contraseña para menú"},
        {"LabelChangeTheme", "cambiar tema/apariencia"},
        {"LabelChangeThemeHint",
         "- Si desea cambiar el tema/apariencia del dispositivo de forma remota, utilize este objeto de "
         "comunicación. Debe enviar como valor el tema seleccionado (1-6) en formato de 1 byte."},
        {"LabelStandby", "Nivel de brillo en reposo"},
        {"LabelTimeScene", "T (ms.)"},
        {"LabelUrl", "Url"},
    };
    for (const auto& [name, spanish] : captions)
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(tr8(spanish));
}

bool PropertyPanel::importGroupAddressesFrom(const QString& path)
{
    bool imported = false;
    run([&] { imported = controller_.importGroupAddresses(path); });
    if (imported)
        showInformation(tr8("Éxito al importar direcciones de grupo"));
    fillGroupAddressCombos();
    if (controller_.lastRefusal().refused)
        reportRefusal(true);
    return imported;
}

void PropertyPanel::restoreGroupAddresses()
{
    run([&] { controller_.restoreGroupAddresses(); });
    fillGroupAddressCombos();
    if (controller_.lastRefusal().refused)
        reportRefusal(true);
    showInformation(tr8("Éxito al borrar direcciones de grupo"));
}

void PropertyPanel::toggleGeneralParameters()
{
    run([&] { controller_.toggleGeneralParameters(); });
}

void PropertyPanel::leaveName()
{
    // Leaving the name stores it at once, so the plan shows the new label; a
    // wrong field elsewhere is only marked here, the blocking commands say more.
    const RuleOutcome outcome = controller_.commit();
    if (outcome.refused)
        reportRefusal(false);
    else if (outcome.changed)
        emit redrawRequested();
}

void PropertyPanel::openList(const QString& button)
{
    const int number = PropertyPanelController::listNumberOf(button);
    if (number == 0)
        return;
    // The object must hold what the panel shows before its list is edited.
    if (controller_.commit().refused) {
        reportRefusal(true);
        return;
    }
    if (listOpener_)
        listOpener_(number);
    controller_.showSelected();
}

void PropertyPanel::openEditor(int kind, const char* refusedText, void (PropertyPanel::*request)())
{
    if (controller_.commit().refused) {
        reportRefusal(true);
        return;
    }
    if (!controller_.selectedIs(kind)) {
        showInformation(tr8(refusedText));
        return;
    }
    emit(this->*request)();
    // The editor changed the object in place: show it as it now is.
    controller_.showSelected();
}

bool PropertyPanel::reportRefusal(bool withMessage)
{
    render();
    const RuleOutcome& refusal = controller_.lastRefusal();
    if (!refusal.refused)
        return false;
    if (QWidget* field = controls_.count(refusal.control()) ? controls_[refusal.control()] : nullptr)
        field->setFocus(Qt::OtherFocusReason);
    if (withMessage) {
        if (refusalBox_)
            refusalBox_->close();
        refusalBox_ = showMessage(this, QMessageBox::Warning, refusal.message, "PropertyPanelRefusal");
    }
    return true;
}

void PropertyPanel::showInformation(const QString& text)
{
    showMessage(this, QMessageBox::Information, text, "PropertyPanelMessage");
}

void PropertyPanel::render()
{
    const bool wasBusy = busy_;
    busy_ = true;
    // The two commit buttons are the panel's own (the language pass does not
    // know them): their texts follow the language at every display.
    static_cast<QPushButton*>(controls_[QStringLiteral("ButtonGuardar")])->setText(tr8("Guardar"));
    static_cast<QPushButton*>(controls_[QStringLiteral("ButtonDescartar")])->setText(tr8("Descartar"));
    for (const auto& [name, state] : controller_.model().states())
        renderControl(name, state);
    for (const auto& [name, field] : fields_) {
        if (name == field->edit()->objectName())
            field->setVisible(!field->combo()->isHidden() || !field->edit()->isHidden());
    }
    if (QWidget* label = findChild<QWidget*>(QStringLiteral("LabelTimeScene")))
        label->setVisible(!controls_[QStringLiteral("LabeledEditTimeScene")]->isHidden());
    busy_ = wasBusy;
}

void PropertyPanel::renderControl(const QString& name, const ControlState& state)
{
    const auto found = controls_.find(name);
    if (found == controls_.end())
        return;
    QWidget* widget = found->second;
    const QSignalBlocker block(widget);

    if (const auto field = fields_.find(name); field != fields_.end()) {
        GroupAddressField* f = field->second;
        if (widget == f->combo()) {
            if (state.text)
                f->showCaption(*state.text, state.highlighted);
        } else if (state.text && f->edit()->text() != *state.text) {
            f->setAddressText(*state.text);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (state.text && edit->text() != *state.text)
            edit->setText(*state.text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->currentIndex() != state.index)
            combo->setCurrentIndex(state.index < combo->count() ? state.index : -1);
        if (name == QLatin1String("ComboBoxTipoObjeto"))
            combo->setPlaceholderText(state.text.value_or(QString()));
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setChecked(state.checked);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (state.text && label->text() != *state.text)
            label->setText(*state.text);
    } else if (auto* button = qobject_cast<QToolButton*>(widget)) {
        if (button->property("marker").toInt() != state.marker) {
            button->setIcon(listIcon(state.marker));
            button->setProperty("marker", state.marker);
        }
    }

    widget->setEnabled(state.enabled);
    if (widget->property("error").toBool() != state.error) {
        widget->setProperty("error", state.error);
        widget->setStyleSheet(state.error ? QString::fromLatin1(kErrorStyle) : QString());
    }
    widget->setVisible(state.visible);
}
