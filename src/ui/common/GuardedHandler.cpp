#include "ui/common/GuardedHandler.h"

#include "i18n/Translation.h"

#include <QMessageBox>
#include <exception>

QMessageBox* showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text, const char* objectName)
{
    auto* box = new QMessageBox(icon, QStringLiteral("QiVO KNX"), text, QMessageBox::Ok, parent);
    box->setObjectName(QLatin1String(objectName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

QMessageBox* showErrorMessage(QWidget* parent, const QString& text)
{
    return showMessage(parent, QMessageBox::Critical, text, kErrorMessageBoxName);
}

void showCurrentException(QWidget* parent)
{
    try {
        throw;
    } catch (const std::exception& error) {
        showErrorMessage(parent, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorMessage(parent, translate("Error inesperado"));
    }
}

bool runGuarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        showCurrentException(parent);
    }
    return false;
}
