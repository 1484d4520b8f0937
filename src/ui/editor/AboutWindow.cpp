#include "ui/editor/AboutWindow.h"

#include "core/AppPaths.h"
#include "ui/common/VclColor.h"
#include "ui/editor/AboutWindowNames.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QLatin1String(AboutWindowNames::kWindow));
    setWindowTitle(QStringLiteral("About QIVO KNX"));
    setFixedSize(414, 216);

    // Its own colours, whatever the application's dark palette says.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, vclColor(kBackgroundColor));
    setPalette(colours);
    setAutoFillBackground(true);

    // The picture is drawn as it is, without scaling; it is read when the
    // window is first polished (see event()).
    logoLabel_ = new QLabel(this);
    logoLabel_->setObjectName(QLatin1String(AboutWindowNames::kLogo));
    logoLabel_->setGeometry(0, 32, 320, 104);
    logoLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    versionLabel_ = new QLabel(QStringLiteral("v1.6"), this);
    versionLabel_->setObjectName(QLatin1String(AboutWindowNames::kVersion));
    versionLabel_->setGeometry(216, 178, 186, 29);
    versionLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(16);
    versionLabel_->setFont(font);
    // The classic window colour, white: the dark palette's base colour would
    // vanish on the blue background.
    QPalette text = versionLabel_->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    versionLabel_->setPalette(text);
}

bool AboutWindow::event(QEvent* event)
{
    // The window is made at start-up and seldom opened: decoding the logo then
    // cost more than all the rest of it. Polishing comes before any showing,
    // drawing or grab, and the label has a fixed place, so nothing else moves.
    // A missing file shows nothing.
    if (event->type() == QEvent::Polish && !logoRead_) {
        logoRead_ = true;
        const QPixmap logo(resourcePath(QStringLiteral("logo.png")));
        if (!logo.isNull())
            logoLabel_->setPixmap(logo);
    }
    return QDialog::event(event);
}

void AboutWindow::showEvent(QShowEvent* event)
{
    // Centred over the main window each time it opens, or over the screen without one.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = owner ? owner->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}
