/*
 * Edits the project state's place name and coordinates in a dialog, either by typing them or by
 * searching the configured host. Each showing copies the state into the fields. A search starts
 * from the button or from Return, builds its request through GeolocationSearch and runs on a
 * fetcher made on first use. Its finished result goes to GeolocationSearch::applyResult, and the
 * fields are refilled unless the result was refused. Each typed coordinate goes to
 * GeolocationSearch::applyTyped together with the value the field held when its typing began, and
 * hiding the window cancels a running search.
 */
#include "ui/editor/Geolocation.h"

#include "core/ProjectState.h"
#include "device/HttpFetcher.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The host is trimmed once here, so a host of only spaces counts as empty and switches the search
// off everywhere host_ is tested.
TFormGeolocation::TFormGeolocation(ProjectState& state, const QString& host, QWidget* parent)
    : QDialog(parent), state_(state), host_(host.trimmed())
{
    setObjectName(QStringLiteral("Geolocation"));
    setWindowTitle(translate("Geolocalización"));
    buildControls();
}

TFormGeolocation::~TFormGeolocation() = default;

// Lays out the place row with its search button, the two coordinate rows, the status line, the
// warning advice and the accept button, all owned by the dialog.
void TFormGeolocation::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(8);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    l_location = new QLabel(translate("(Ciudad,País)"), this);
    l_location->setObjectName(QStringLiteral("l_location"));
    edit_location = new QLineEdit(this);
    edit_location->setObjectName(QStringLiteral("edit_location"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(translate("Buscar"));
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* search = new QHBoxLayout;
    search->setSpacing(8);
    search->addWidget(edit_location, 1);
    search->addWidget(SpeedButton2);
    form->addRow(l_location, search);

    l_lat = new QLabel(translate("Latitud"), this);
    l_lat->setObjectName(QStringLiteral("l_lat"));
    edit_lat = new QLineEdit(this);
    edit_lat->setObjectName(QStringLiteral("edit_lat"));
    form->addRow(l_lat, edit_lat);
    l_lon = new QLabel(translate("Longitud"), this);
    l_lon->setObjectName(QStringLiteral("l_lon"));
    edit_lon = new QLineEdit(this);
    edit_lon->setObjectName(QStringLiteral("edit_lon"));
    form->addRow(l_lon, edit_lon);
    root->addLayout(form);

    l_status = new QLabel(this);
    l_status->setObjectName(QStringLiteral("l_status"));
    l_status->setWordWrap(true);
    root->addWidget(l_status);

    auto* advice = new QHBoxLayout;
    advice->setSpacing(8);
    auto* sign = new QLabel(this);
    sign->setObjectName(QStringLiteral("AdviceSign"));
    sign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    l_advice = new QLabel(this);
    l_advice->setObjectName(QStringLiteral("l_advice"));
    l_advice->setWordWrap(true);
    advice->addWidget(sign, 0, Qt::AlignTop);
    advice->addWidget(l_advice, 1);
    root->addLayout(advice);

    SpeedButtonOk = new QToolButton(this);
    SpeedButtonOk->setObjectName(QStringLiteral("SpeedButtonOk"));
    SpeedButtonOk->setText(translate("Aceptar"));
    SpeedButtonOk->setMinimumWidth(96);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SpeedButtonOk);
    root->addLayout(buttons);

    connect(SpeedButton2, &QToolButton::clicked, this, guarded(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButtonOk, &QToolButton::clicked, this, guarded(this, [this] { SpeedButtonOkClick(); }));
    // Return in the place field runs the same search as the button.
    connect(edit_location, &QLineEdit::returnPressed, this, guarded(this, [this] { SpeedButton1Click(); }));
    // Only the user's typing changes the coordinates: showing them changes nothing.
    connect(edit_lat, &QLineEdit::textEdited, this, guarded(this, [this] { edit_latChange(); }));
    connect(edit_lon, &QLineEdit::textEdited, this, guarded(this, [this] { edit_lonChange(); }));
    // Leaving a field ends its typing: what it stored is where the next typing starts.
    connect(edit_lat, &QLineEdit::editingFinished, this, [this] { latitudeBeforeTyping_ = state_.latitude; });
    connect(edit_lon, &QLineEdit::editingFinished, this, [this] { longitudeBeforeTyping_ = state_.longitude; });
    setMinimumWidth(420);
}

bool TFormGeolocation::searchRunning() const
{
    // False before the first search, since the fetcher does not exist until one is started.
    return fetcher_ && fetcher_->isRunning();
}

HttpFetcher* TFormGeolocation::fetcher()
{
    // Made for the first search: making one readies the transfer library (its
    // TLS set-up), which the start-up need not wait for.
    if (!fetcher_) {
        // Parented to the dialog, so it lives as long as the window; its finished signal is
        // connected once, here.
        fetcher_ = new HttpFetcher(this);
        connect(fetcher_, &HttpFetcher::finished, this,
                guarded(this, [this](const HttpResult& result) { searchFinished(result); }));
    }
    return fetcher_;
}

void TFormGeolocation::showEvent(QShowEvent* event)
{
    // The texts are set again on every showing, so a language change made since the last one
    // appears.
    l_advice->setText(translate("Asegúrese de establecer los ajustes de localización en el dispositivo"));
    SpeedButton2->setText(translate("Buscar"));
    SpeedButtonOk->setText(translate("Aceptar"));
    showLocation();
    const bool searchAvailable = !host_.isEmpty();
    // The search button stays off while no host is set or while a search is still running.
    SpeedButton2->setEnabled(searchAvailable && !searchRunning());
    // An empty status clears any message left from the previous showing; with no host, the status
    // says why searching is off.
    showStatus(searchAvailable ? QString() : translate("La búsqueda de ubicación no está configurada"));
    QDialog::showEvent(event);
}

void TFormGeolocation::hideEvent(QHideEvent* event)
{
    // A search still running when the window closes is dropped.
    if (searchRunning())
        fetcher_->cancel();
    QDialog::hideEvent(event);
}

void TFormGeolocation::showLocation()
{
    edit_location->setText(state_.locationName);
    edit_lat->setText(GeolocationSearch::formatCoordinate(state_.latitude));
    edit_lon->setText(GeolocationSearch::formatCoordinate(state_.longitude));
    // Refusal marks are cleared because the fields now hold stored values.
    markRefused(edit_lat, false);
    markRefused(edit_lon, false);
    // Resetting both before-typing values means that, after a search or a reopening, a refused
    // text falls back to what the state holds now rather than to an older value.
    latitudeBeforeTyping_ = state_.latitude;
    longitudeBeforeTyping_ = state_.longitude;
}

void TFormGeolocation::SpeedButton1Click()
{
    // Nothing starts for an empty place, when there is no host, or while a search runs. The place
    // is kept in searchedPlace_ because the result is applied against what was searched, not
    // against what the field holds by then.
    const QString place = edit_location->text().trimmed();
    if (place.isEmpty() || host_.isEmpty() || searchRunning())
        return;
    searchedPlace_ = place;
    // If the fetcher does not start, the button, status and cursor are left unchanged.
    if (!fetcher()->start(GeolocationSearch::searchRequest(host_, place, searchTimeoutMs_)))
        return;
    // The button stays disabled until searchFinished re-enables it.
    SpeedButton2->setEnabled(false);
    showStatus(translate("Buscando la ubicación..."));
    setCursor(Qt::BusyCursor);
}

void TFormGeolocation::searchFinished(const HttpResult& result)
{
    // The cursor and button are restored first, so they recover on every outcome, including
    // cancelled and refused ones.
    unsetCursor();
    SpeedButton2->setEnabled(!host_.isEmpty());
    // A cancelled search, which hideEvent causes, clears the status and leaves the state
    // untouched.
    if (result.failure == HttpResult::Failure::Cancelled) {
        showStatus(QString());
        return;
    }
    const RuleOutcome outcome = GeolocationSearch::applyResult(state_, searchedPlace_, result);
    // A refused outcome leaves the fields as they were and shows the reason the rule gave.
    if (outcome.refused) {
        showStatus(outcome.message);
        return;
    }
    showStatus(translate("Ubicación encontrada"));
    // Reloads the fields from the state that applyResult just changed.
    showLocation();
}

void TFormGeolocation::showStatus(const QString& text)
{
    l_status->setText(text);
    // A reason of several lines makes the window taller: the rows keep their
    // height instead of being squeezed into the one the window had.
    if (QLayout* rows = layout(); rows && isVisible()) {
        rows->activate();
        // heightForWidth asks the freshly activated layout how tall the rows need to be at the
        // current width; the window only grows here and never shrinks.
        const int needed = heightForWidth(width());
        if (height() < needed)
            resize(width(), needed);
    }
}

void TFormGeolocation::editCoordinate(QLineEdit* edit, GeolocationSearch::Coordinate which, double beforeTyping)
{
    // applyTyped also receives the value from before the typing, so a text it refuses can bring
    // the coordinate back. The mark is set when applyTyped returns false and cleared otherwise.
    markRefused(edit, !GeolocationSearch::applyTyped(state_, which, edit->text(), beforeTyping));
}

void TFormGeolocation::edit_latChange()
{
    editCoordinate(edit_lat, GeolocationSearch::Coordinate::Latitude, latitudeBeforeTyping_);
}

void TFormGeolocation::edit_lonChange()
{
    editCoordinate(edit_lon, GeolocationSearch::Coordinate::Longitude, longitudeBeforeTyping_);
}

void TFormGeolocation::SpeedButtonOkClick()
{
    // Closing hides the dialog, which runs hideEvent and drops any running search.
    close();
}
