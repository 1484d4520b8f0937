#include "ui/editor/AboutWindow.h"

#include "core/AppPaths.h"
#include "ui/common/VclColor.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About QIVO KNX"));
    setFixedSize(414, 216);

    // Its own colours, whatever the application's dark palette says.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, vclColor(kBackgroundColor));
    setPalette(colours);
    setAutoFillBackground(true);

    // The picture is drawn as it is, without scaling; it is read when the
    // window is first polished (see event()).
    s_ = new QLabel(this);
    s_->setObjectName(QStringLiteral("s"));
    s_->setGeometry(0, 32, 320, 104);
    s_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LabelNombre_ = new QLabel(QStringLiteral("v1.6"), this);
    LabelNombre_->setObjectName(QStringLiteral("LabelNombre"));
    LabelNombre_->setGeometry(216, 178, 186, 29);
    LabelNombre_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(16);
    LabelNombre_->setFont(font);
    // The classic window colour, white: the dark palette's base colour would
    // vanish on the blue background.
    QPalette text = LabelNombre_->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    LabelNombre_->setPalette(text);
}

bool TFormAbout::event(QEvent* event)
{
    // The window is made at start-up and seldom opened: decoding the logo then
    // cost more than all the rest of it. Polishing comes before any showing,
    // drawing or grab, and the label has a fixed place, so nothing else moves.
    // A missing file shows nothing.
    if (event->type() == QEvent::Polish && !logoRead_) {
        logoRead_ = true;
        const QPixmap logo(resourcePath(QStringLiteral("logo.png")));
        if (!logo.isNull())
            s_->setPixmap(logo);
    }
    return QDialog::event(event);
}

void TFormAbout::showEvent(QShowEvent* event)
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
