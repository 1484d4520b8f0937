// Icon pictures keep their transparent colour out of sight wherever a window
// shows them, as the plan does: the icon chooser's current icon, the copy and
// move dialog's icon and a designer button after "Cambiar icono".
#include "core/CustomPanelObject.h"
#include "core/PanelButton.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "objectconfig/PanelDesignerNames.h"
#include "support/GrabForLook.h"
#include "support/OpenDesigner.h"
#include "ui/editor/CopyMoveRoomNodesWindow.h"
#include "ui/editor/CopyMoveRoomNodesWindowNames.h"
#include "ui/editor/IconChooserWindow.h"
#include "ui/editor/IconChooserWindowNames.h"
#include "ui/objectconfig/PanelDesignerWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kKey = qRgb(255, 0, 255);
constexpr QRgb kSquare = qRgb(30, 60, 200);

// Counts the pixels of `colour` in the widget as drawn.
int pixelsOf(QWidget* widget, QRgb colour)
{
    const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            count += (drawn.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return count;
}

class TransparentColourWindowsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        buildTranslations();
        ASSERT_TRUE(folder.isValid());
        // A stock-like icon: a square on the magenta key, which is its lower-left pixel.
        icon = QImage(40, 40, QImage::Format_RGB32);
        icon.fill(kKey);
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                icon.setPixel(x, y, kSquare);
        iconPath = folder.filePath(QStringLiteral("icono.bmp"));
        ASSERT_TRUE(icon.save(iconPath, "BMP"));
    }

    // The icon chooser with the object's icon as "Actual".
    QWidget* chooserCurrentIcon()
    {
        chooser = std::make_unique<IconChooserWindow>(state);
        chooser->setCurrentIcon(icon);
        chooser->show();
        return chooser->findChild<QLabel*>(IconChooserWindowNames::kCurrentIcon);
    }

    // The copy and move dialog filled for an object showing the icon.
    QWidget* copyMoveIcon()
    {
        copyMove = std::make_unique<CopyMoveRoomNodesWindow>(state);
        copyMove->fill(true, icon, QStringLiteral("Luz"), {}, -1);
        copyMove->show();
        return copyMove->findChild<QLabel*>(CopyMoveRoomNodesWindowNames::kObjectIcon);
    }

    // The designer's canvas after "Cambiar icono" gave its button the icon.
    QWidget* designerButtonIcon()
    {
        QImage ground(200, 100, QImage::Format_RGB32);
        ground.fill(QColor(90, 90, 90));
        const QString groundPath = folder.filePath(QStringLiteral("fondo.png"));
        EXPECT_TRUE(ground.save(groundPath));
        auto panel = std::make_unique<CustomPanelObject>();
        panel->ImageBG = groundPath;
        auto button = std::make_unique<PanelButton>();
        button->Left = 20;
        button->Top = 20;
        button->Width = 40;
        button->Height = 40;
        panel->Elements.push_back(std::move(button));
        state.objects.push_back(std::move(panel));
        state.selectedObject = 0;
        designer = std::make_unique<PanelDesignerWindow>(state);
        openDesigner(*designer);
        state.selectedPanelElement = 0;
        designer->applyElementIcon(7, iconPath);
        return designer->findChild<QLabel*>(QLatin1String(PanelDesignerNames::kCanvas));
    }

    QTemporaryDir folder;
    ProjectState state;
    QImage icon;
    QString iconPath;
    std::unique_ptr<IconChooserWindow> chooser;
    std::unique_ptr<CopyMoveRoomNodesWindow> copyMove;
    std::unique_ptr<PanelDesignerWindow> designer;
};

TEST_F(TransparentColourWindowsTest, NoWindowDrawsTheKeyColourOfAnIcon)
{
    struct Place {
        const char* name;
        std::function<QWidget*(TransparentColourWindowsTest&)> show;
    } places[] = {
        {"icon chooser, Actual", &TransparentColourWindowsTest::chooserCurrentIcon},
        {"copy and move dialog", &TransparentColourWindowsTest::copyMoveIcon},
        {"designer button after Cambiar icono", &TransparentColourWindowsTest::designerButtonIcon},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* shown = place.show(*this);
        ASSERT_NE(shown, nullptr);
        QApplication::processEvents();
        ASSERT_TRUE(shown->isVisible());
        EXPECT_GT(pixelsOf(shown, kSquare), 0) << "the icon is shown";
        EXPECT_EQ(pixelsOf(shown, kKey), 0) << "its transparent colour is not drawn";
        saveGrabForLook(shown->window(), QStringLiteral("icon_in_%1.png").arg(shown->window()->objectName()));
    }
}

}  // namespace
