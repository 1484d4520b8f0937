#include "ui/common/WindowMessageBox.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Closes a box when its window is hidden: a window closed or hidden while its
// box is open would otherwise leave the box alone on the screen.
class CloseWithWindow : public QObject {
public:
    CloseWithWindow(QMessageBox* box, QWidget* window) : QObject(box), box_(box)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && box_ && box_->isVisible() && watched == box_->parentWidget())
            box_->done(QMessageBox::Ok);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QMessageBox> box_;
};

}  // namespace

QMessageBox* WindowMessageBox::open(QWidget* window, QMessageBox::Icon icon, const QString& text,
                                    const char* objectName)
{
    QWidget* owner = window ? window->window() : nullptr;
    auto* box = new QMessageBox(icon, QStringLiteral("QiVO KNX"), text, QMessageBox::Ok, owner);
    box->setObjectName(QLatin1String(objectName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (owner)
        new CloseWithWindow(box, owner);
    box->open();  // window-modal: a dialog with a parent
    return box;
}
