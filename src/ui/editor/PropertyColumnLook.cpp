#include "ui/editor/PropertyColumnLook.h"

#include "ui/common/MainLook.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>
#include <QToolButton>

namespace {

const QColor kGround(0x24, 0x27, 0x2B);
const QColor kEdge(0x15, 0x17, 0x1A);

// The application's palette with every colour set explicitly, so that none of
// the column's own colours reaches the controls below.
QPalette applicationColours()
{
    const QPalette application = QApplication::palette();
    QPalette explicitColours;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            explicitColours.setBrush(g, r, application.brush(g, r));
        }
    }
    return explicitColours;
}

}  // namespace

PropertyColumnLook::PropertyColumnLook(QWidget* viewport) : QObject(viewport)
{
    viewport->installEventFilter(this);
}

void PropertyColumnLook::apply(QScrollArea& column)
{
    QWidget* viewport = column.viewport();
    QPalette ground = viewport->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            ground.setColor(QPalette::ColorGroup(group), role, kGround);
    viewport->setPalette(ground);
    viewport->setAutoFillBackground(true);
    if (QWidget* panel = column.widget()) {
        panel->setPalette(applicationColours());
        // The viewport's ground shows through (the column made the panel opaque).
        panel->setAutoFillBackground(false);
        // Now, not when first shown: the panel's size, hidden buttons included,
        // is measured with their rules.
        for (QToolButton* button : panel->findChildren<QToolButton*>())
            button->setStyleSheet(MainLook::toolButtonRules());
    }
    new PropertyColumnLook(viewport);
}

bool PropertyColumnLook::eventFilter(QObject* watched, QEvent* event)
{
    // Over the ground, under the panel: the panel leaves its first column free.
    if (event->type() == QEvent::Paint) {
        auto* viewport = static_cast<QWidget*>(watched);
        QPainter painter(viewport);
        painter.fillRect(0, 0, 1, viewport->height(), kEdge);
    }
    return false;
}
