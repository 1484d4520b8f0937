#include "ui/functions/FixOrPutBackBox.h"

#include "i18n/Translation.h"
#include "ui/common/GuardedHandler.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

QMessageBox* showFixOrPutBack(QWidget* window, const QString& message, std::function<void()> fix,
                              std::function<void()> putBack)
{
    // A second close while the question is open asks nothing new.
    if (auto* open = window->findChild<QMessageBox*>(QLatin1String(kFixOrPutBackBoxName)); open && open->isVisible()) {
        open->raise();
        return open;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("QiVO KNX"), message, QMessageBox::NoButton, window);
    box->setObjectName(QLatin1String(kFixOrPutBackBoxName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    QPushButton* fixButton = box->addButton(translate("Corregir"), QMessageBox::RejectRole);
    fixButton->setObjectName(QLatin1String(kFixButtonName));
    QPushButton* putBackButton = box->addButton(translate("Recuperar valor guardado"), QMessageBox::DestructiveRole);
    putBackButton->setObjectName(QLatin1String(kPutBackButtonName));
    box->setDefaultButton(fixButton);
    QObject::connect(box, &QMessageBox::buttonClicked, window,
                     guarded(window, [putBackButton, fix = std::move(fix), putBack = std::move(putBack)](
                                         QAbstractButton* clicked) {
                         if (clicked == putBackButton)
                             putBack();
                         else
                             fix();
                     }));
    box->open();
    return box;
}
