/*
 * Dialog that edits the project's initial-polling flag and the minutes between pollings. A toggle
 * of the box goes straight to controller_.setInitialPolling(). Every change of the minutes text
 * goes through checkMinutes(), which asks controller_.setMinutes() and then hides or shows a red
 * marker, or warns and resets the text to "1". showEvent() reloads both controls from state_ with
 * their signals blocked, then runs one check. done() keeps the window open while the marker shows.
 */
#include "ui/scripts/PollingWindow.h"

#include "ui/scripts/PollingWindowNames.h"

#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/Named.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using namespace PollingWindowNames;

}  // namespace

PollingWindow::PollingWindow(ProjectState& state, QWidget* parent)
    : QDialog(parent), state_(state), controller_(state)
{
    setObjectName(QLatin1String(kWindow));
    setWindowTitle(translate("Polling"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    auto* heading = named(new QLabel(QStringLiteral("Polling"), this), kHeading);
    layout->addWidget(heading);

    initialPolling_ = new QCheckBox(translate("Habilitar polling inicial"), this);
    initialPolling_->setObjectName(QLatin1String(kInitialPollingCheck));
    layout->addWidget(initialPolling_, 0, Qt::AlignLeft);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* timer = named(new QLabel(translate("Tiempo entre polling"), this), kMinutesCaption);
    minutes_ = new QLineEdit(this);
    minutes_->setObjectName(QLatin1String(kMinutesEdit));
    // The edit is capped at the width of ten digits plus 16 pixels.
    minutes_->setMaximumWidth(minutes_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    timer->setBuddy(minutes_);
    row->addWidget(timer);
    row->addWidget(minutes_);
    row->addWidget(named(new QLabel(translate("minutos"), this), kMinutesUnit));
    row->addStretch(1);
    layout->addLayout(row);

    // The red marker of a minutes text that is not a number.
    marker_ = named(new QLabel(translate("Número no valido"), this), kNotANumberMarker);
    QPalette red = marker_->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    marker_->setPalette(red);
    layout->addWidget(marker_);
    layout->addStretch(1);

    connect(initialPolling_, &QCheckBox::toggled, this,
            guarded(this, [this](bool on) { controller_.setInitialPolling(on); }));
    connect(minutes_, &QLineEdit::textChanged, this, guarded(this, [this](const QString& text) { checkMinutes(text); }));
    resize(sizeHint().expandedTo(QSize(360, 180)));
}

void PollingWindow::showEvent(QShowEvent* event)
{
    // The controls show the project's setting, which opening a project replaces.
    {
        const QSignalBlocker block(initialPolling_);
        initialPolling_->setChecked(state_.initialPolling);
    }
    {
        const QSignalBlocker block(minutes_);
        minutes_->setText(state_.pollingMinutes);
    }
    checkMinutes(minutes_->text());
    QDialog::showEvent(event);
}

void PollingWindow::checkMinutes(const QString& text)
{
    // Only ResetToOne replaces the text; the other two results only set whether the marker shows.
    switch (controller_.setMinutes(text)) {
    case PollingController::Check::Valid:
        marker_->hide();
        break;
    case PollingController::Check::Marked:
        marker_->show();
        break;
    case PollingController::Check::ResetToOne:
        marker_->hide();
        showMessage(this, QMessageBox::Warning, PollingController::notPositiveMessage(), kMessage);
        minutes_->setText(QStringLiteral("1"));  // checked again, as any change
        break;
    }
}

void PollingWindow::done(int result)
{
    // Accept, reject and Escape all end in done(), so no way of closing the dialog gets past the
    // marker.
    if (!marker_->isHidden()) {
        showMessage(this, QMessageBox::Warning, PollingController::closeRefusedMessage(), kMessage);
        return;
    }
    QDialog::done(result);
}
