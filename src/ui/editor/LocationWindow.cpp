/*
 * Shows and edits the project's location in ProjectState: a place name and two coordinates. Each
 * showing refills the fields from the state. Typed coordinates are checked and stored by
 * GeolocationSearch::applyTyped. The search button or Enter sends the place to the configured host
 * through an HttpFetcher made on first use, whose finished signal brings the result to
 * searchFinished. The status line keeps a function rather than a string, so it can be composed
 * again after a change of language, and the window grows to fit it while shown.
 */
#include "ui/editor/LocationWindow.h"

#include "core/ProjectState.h"
#include "device/transport/HttpFetcher.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"
#include "ui/editor/LocationWindowNames.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

LocationWindow::LocationWindow(ProjectState& state, const QString& host, QWidget* parent)
    : QDialog(parent), state_(state), host_(host.trimmed())
{
    setObjectName(QLatin1String(LocationWindowNames::kWindow));
    setWindowTitle(translate("Geolocalización"));
    buildControls();
}

LocationWindow::~LocationWindow() = default;

void LocationWindow::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(8);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(8);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    placeCaption_ = new QLabel(translate("(Ciudad,País)"), this);
    placeCaption_->setObjectName(QLatin1String(LocationWindowNames::kPlaceCaption));
    placeEdit_ = new QLineEdit(this);
    placeEdit_->setObjectName(QLatin1String(LocationWindowNames::kPlaceEdit));
    searchButton_ = new QToolButton(this);
    searchButton_->setObjectName(QLatin1String(LocationWindowNames::kSearchButton));
    searchButton_->setText(translate("Buscar"));
    searchButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    searchButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* search = new QHBoxLayout;
    search->setSpacing(8);
    search->addWidget(placeEdit_, 1);
    search->addWidget(searchButton_);
    form->addRow(placeCaption_, search);

    latitudeCaption_ = new QLabel(translate("Latitud"), this);
    latitudeCaption_->setObjectName(QLatin1String(LocationWindowNames::kLatitudeCaption));
    latitudeEdit_ = new QLineEdit(this);
    latitudeEdit_->setObjectName(QLatin1String(LocationWindowNames::kLatitudeEdit));
    form->addRow(latitudeCaption_, latitudeEdit_);
    longitudeCaption_ = new QLabel(translate("Longitud"), this);
    longitudeCaption_->setObjectName(QLatin1String(LocationWindowNames::kLongitudeCaption));
    longitudeEdit_ = new QLineEdit(this);
    longitudeEdit_->setObjectName(QLatin1String(LocationWindowNames::kLongitudeEdit));
    form->addRow(longitudeCaption_, longitudeEdit_);
    root->addLayout(form);

    status_ = new QLabel(this);
    status_->setObjectName(QLatin1String(LocationWindowNames::kStatus));
    status_->setWordWrap(true);
    root->addWidget(status_);

    auto* advice = new QHBoxLayout;
    advice->setSpacing(8);
    auto* sign = new QLabel(this);
    sign->setObjectName(QLatin1String(LocationWindowNames::kAdviceSign));
    sign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    advice_ = new QLabel(this);
    advice_->setObjectName(QLatin1String(LocationWindowNames::kAdvice));
    advice_->setWordWrap(true);
    advice->addWidget(sign, 0, Qt::AlignTop);
    advice->addWidget(advice_, 1);
    root->addLayout(advice);

    okButton_ = new QToolButton(this);
    okButton_->setObjectName(QLatin1String(LocationWindowNames::kOkButton));
    okButton_->setText(translate("Aceptar"));
    okButton_->setMinimumWidth(96);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    root->addLayout(buttons);

    connect(searchButton_, &QToolButton::clicked, this, guarded(this, [this] { searchPlace(); }));
    // Closing hides the window, so hideEvent cancels a search still running.
    connect(okButton_, &QToolButton::clicked, this, guarded(this, [this] { close(); }));
    connect(placeEdit_, &QLineEdit::returnPressed, this, guarded(this, [this] { searchPlace(); }));
    // Only the user's typing changes the coordinates: showing them changes nothing.
    connect(latitudeEdit_, &QLineEdit::textEdited, this, guarded(this, [this] { editLatitude(); }));
    connect(longitudeEdit_, &QLineEdit::textEdited, this, guarded(this, [this] { editLongitude(); }));
    // Leaving a field ends its typing: what it stored is where the next typing starts.
    connect(latitudeEdit_, &QLineEdit::editingFinished, this,
            [this] { latitudeBeforeTyping_ = state_.latitude; });
    connect(longitudeEdit_, &QLineEdit::editingFinished, this,
            [this] { longitudeBeforeTyping_ = state_.longitude; });
    setMinimumWidth(420);
}

bool LocationWindow::searchRunning() const
{
    // No search can have run before the first fetcher() call, so a null fetcher means none is
    // running.
    return fetcher_ && fetcher_->isRunning();
}

HttpFetcher* LocationWindow::fetcher()
{
    // Made for the first search: making one readies the transfer library (its
    // TLS set-up), which the start-up need not wait for.
    if (!fetcher_) {
        fetcher_ = new HttpFetcher(this);
        // The connection is made once, together with the fetcher; every later search reuses both.
        connect(fetcher_, &HttpFetcher::finished, this,
                guarded(this, [this](const HttpResult& result) { searchFinished(result); }));
    }
    return fetcher_;
}

void LocationWindow::showEvent(QShowEvent* event)
{
    retranslate();
    showLocation();
    const bool searchAvailable = !host_.isEmpty();
    // The button stays off while a search runs.
    searchButton_->setEnabled(searchAvailable && !searchRunning());
    if (searchAvailable)
        showStatus({});
    else
        showStatusText("La búsqueda de ubicación no está configurada");
    // A reason of several lines made the window taller last time: it opens
    // again at the height of what it shows now, with no empty band.
    if (QLayout* rows = layout()) {
        rows->activate();
        // Sizes the window to what its contents need at the current width, shrinking as well as
        // growing; composeStatus only ever grows it.
        resize(width(), hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height());
    }
    QDialog::showEvent(event);
}

void LocationWindow::changeEvent(QEvent* event)
{
    // Open during a change of language, the window takes the new one at once.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void LocationWindow::retranslate()
{
    setWindowTitle(translate("Geolocalización"));
    placeCaption_->setText(translate("(Ciudad,País)"));
    latitudeCaption_->setText(translate("Latitud"));
    longitudeCaption_->setText(translate("Longitud"));
    advice_->setText(translate("Asegúrese de establecer los ajustes de localización en el dispositivo"));
    searchButton_->setText(translate("Buscar"));
    okButton_->setText(translate("Aceptar"));
    composeStatus();
}

void LocationWindow::hideEvent(QHideEvent* event)
{
    // A search still running when the window closes is dropped.
    if (searchRunning())
        fetcher_->cancel();
    QDialog::hideEvent(event);
}

void LocationWindow::showLocation()
{
    placeEdit_->setText(state_.locationName);
    latitudeEdit_->setText(GeolocationSearch::formatCoordinate(state_.latitude));
    longitudeEdit_->setText(GeolocationSearch::formatCoordinate(state_.longitude));
    // Earlier refusal marks are cleared, since the fields now hold stored values.
    markRefused(latitudeEdit_, false);
    markRefused(longitudeEdit_, false);
    latitudeBeforeTyping_ = state_.latitude;
    longitudeBeforeTyping_ = state_.longitude;
}

void LocationWindow::searchPlace()
{
    const QString place = placeEdit_->text().trimmed();
    // An empty place, no configured host or a search in progress makes the call do nothing, with
    // no message.
    if (place.isEmpty() || host_.isEmpty() || searchRunning())
        return;
    // The place is kept before the request, so the result is applied to the name that was searched
    // even if the field changes meanwhile.
    searchedPlace_ = place;
    // If the fetcher does not start, the button, status and cursor stay as they were.
    if (!fetcher()->start(GeolocationSearch::searchRequest(host_, place, searchTimeoutMs_)))
        return;
    searchButton_->setEnabled(false);
    showStatusText("Buscando la ubicación...");
    setCursor(Qt::BusyCursor);
}

void LocationWindow::searchFinished(const HttpResult& result)
{
    // Every result, cancelled or not, restores the cursor and re-enables the search when a host is
    // configured.
    unsetCursor();
    searchButton_->setEnabled(!host_.isEmpty());
    // A cancelled search only clears the status line.
    if (result.failure == HttpResult::Failure::Cancelled) {
        showStatus({});
        return;
    }
    const RuleOutcome outcome = GeolocationSearch::applyResult(state_, searchedPlace_, result);
    if (outcome.refused) {
        // The reason is composed of the program's sentence and the network's
        // details: the outcome is kept to compose it again in another language.
        showStatus([result] { return GeolocationSearch::refusalReason(result); });
        return;
    }
    showStatusText("Ubicación encontrada");
    // The fields show what applyResult stored, and the typing baselines move to it.
    showLocation();
}

void LocationWindow::showStatusText(const char* spanish)
{
    // Only the pointer is kept, and it is read again at every change of language, so spanish must
    // be a string that lives for the whole run, such as a literal.
    showStatus([spanish] { return translate(QString::fromUtf8(spanish)); });
}

void LocationWindow::showStatus(ComposedText text)
{
    statusText_ = std::move(text);
    composeStatus();
}

void LocationWindow::composeStatus()
{
    // An empty function shows an empty line.
    status_->setText(statusText_ ? statusText_() : QString());
    // A reason of several lines makes the window taller: the rows keep their
    // height instead of being squeezed into the one the window had.
    if (QLayout* rows = layout(); rows && isVisible()) {
        // Activating the layout first makes heightForWidth reflect the new text. The window grows
        // when too short and never shrinks here; while it is hidden, showEvent sizes it instead.
        rows->activate();
        const int needed = heightForWidth(width());
        if (height() < needed)
            resize(width(), needed);
    }
}

void LocationWindow::editCoordinate(QLineEdit* edit, GeolocationSearch::Coordinate which, double beforeTyping)
{
    // applyTyped decides whether the text reads as a coordinate, and a false result marks the
    // field. beforeTyping is passed so that a refused text can put back the value from before this
    // typing began.
    markRefused(edit, !GeolocationSearch::applyTyped(state_, which, edit->text(), beforeTyping));
}

void LocationWindow::editLatitude()
{
    editCoordinate(latitudeEdit_, GeolocationSearch::Coordinate::Latitude, latitudeBeforeTyping_);
}

void LocationWindow::editLongitude()
{
    editCoordinate(longitudeEdit_, GeolocationSearch::Coordinate::Longitude, longitudeBeforeTyping_);
}
