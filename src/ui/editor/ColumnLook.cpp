#include "ui/editor/ColumnLook.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollArea>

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

ColumnLook::ColumnLook(QWidget* viewport, Edge edge) : QObject(viewport), edge_(edge)
{
    viewport->installEventFilter(this);
}

void ColumnLook::apply(QScrollArea& column, Edge edge)
{
    // The widget's colours first: the ground's then stop at it instead of
    // going through all its controls and back.
    if (QWidget* content = column.widget()) {
        content->setPalette(applicationColours());
        // The viewport's ground shows through (the column made its widget opaque).
        content->setAutoFillBackground(false);
    }
    QWidget* viewport = column.viewport();
    QPalette ground = viewport->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            ground.setColor(QPalette::ColorGroup(group), role, kGround);
    viewport->setPalette(ground);
    viewport->setAutoFillBackground(true);
    new ColumnLook(viewport, edge);
}

bool ColumnLook::eventFilter(QObject* watched, QEvent* event)
{
    // Over the ground, under the content: both columns leave their edge free.
    if (event->type() == QEvent::Paint) {
        auto* viewport = static_cast<QWidget*>(watched);
        QPainter painter(viewport);
        const int x = edge_ == Edge::Left ? 0 : viewport->width() - 1;
        painter.fillRect(x, 0, 1, viewport->height(), kEdge);
    }
    return false;
}
