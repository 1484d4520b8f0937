#include "ui/functions/AlarmsWindow.h"

#include "core/ProjectState.h"
#include "functions/AlarmsWindowNames.h"
#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"
#include "ui/common/RefusedMark.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

AlarmsWindow::AlarmsWindow(ProjectState& state, QWidget* parent)
    : ProjectAddressListWindow(parent), controller_(state)
{
    setObjectName(QLatin1String(AlarmsWindowNames::kWindow));
    setWindowTitle(translate("Configuración alarmas"));

    name_ = new QLineEdit(this);
    name_->setObjectName(QLatin1String(AlarmsWindowNames::kNameEdit));
    auto* nameLabel = new QLabel(translate("Nombre"), this);
    nameLabel->setObjectName(QLatin1String(AlarmsWindowNames::kNameLabel));
    nameLabel->setBuddy(name_);
    buildControls(controller_, state, AlarmsController::addressCaptionKey(), {{nameLabel, name_}});

    connect(name_, &QLineEdit::textEdited, this, guarded(this, [this](const QString& text) {
                const QString kept = controller_.editName(text);
                if (kept != text) {
                    const int caret = name_->cursorPosition() - int(text.size() - kept.size());
                    name_->setText(kept);
                    name_->setCursorPosition(std::max(0, caret));
                }
            }));
}

void AlarmsWindow::showEntry()
{
    name_->setText(controller_.name());
    ProjectAddressListWindow::showEntry();
    markRefused(name_, false);
}

void AlarmsWindow::unmarkOwnFields()
{
    markRefused(name_, false);
}

QWidget* AlarmsWindow::firstField() const
{
    return name_;
}
