#include "ui/editor/DialogAsker.h"

#include "i18n/Translation.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QMessageBox::StandardButton DialogAsker::ask(QWidget* parent, const QString& text,
                                             QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("QiVO KNX"), text, buttons, parent);
    box.setObjectName(QStringLiteral("QuestionMessageBox"));
    // The answers in the program's language where its table has them.
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(translate("Sí"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(translate("No"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(translate("Cancelar"));
    return QMessageBox::StandardButton(box.exec());
}

QString DialogAsker::chooseOpenFile(QWidget* parent, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString DialogAsker::chooseSaveFile(QWidget* parent, const QString& folder, const QString& filter,
                                    const QString& defaultSuffix, const QString& proposedName)
{
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString DialogAsker::chooseFolder(QWidget* parent, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, QString(), folder);
}
