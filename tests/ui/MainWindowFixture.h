#pragma once

// A running program for main-window tests: the 30 windows made by the real
// start-up in a private application folder, with the questions and file
// choices answered by a script. Controls are reached by their names.
#include "ScriptedAsker.h"

#include "core/AppPaths.h"
#include "core/EditorState.h"
#include "core/PlanObject.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "projectfile/ProjectFile.h"
#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/TransferDump.h"
#include "support/UserInput.h"
#include "ui/app/StartUp.h"
#include "ui/app/Windows.h"
#include "ui/common/GuardedHandler.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/TransferWindowNames.h"
#include "ui/editor/IconPaletteNames.h"
#include "ui/editor/MainWindow.h"
#include "ui/editor/MainWindowNames.h"
#include "ui/editor/SelectProjectWindow.h"
#include "ui/editor/SelectProjectWindowNames.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appFolder.isValid());
        ASSERT_TRUE(work.isValid());
        previousAppDir = appDir();
        setAppDir(appFolder.path());
        // No update check and no start timer: the tests drive every command.
        writeAppFile("settings.ini", "automaticUpdateCheck=false\n" + extraSettings());
        writeAppFile("config.ini", "[CtrlValues]\nshow_advice_on_startup=0\n");
        startUp = std::make_unique<StartUp>(QStringList{});
        startUp->start();
        main = startUp->windows().mainWindow();
        auto scripted = std::make_unique<ScriptedAsker>();
        asker = scripted.get();
        main->setUserAsker(std::move(scripted));
    }

    // Further lines of "settings.ini", read once by the start-up (the panel's FTP account).
    virtual QByteArray extraSettings() const { return {}; }

    void TearDown() override
    {
        closeTopLevelMessageBoxes();
        startUp.reset();
        setLanguageIndex(0);
        setAppDir(previousAppDir);
    }

    ProjectState& state() { return startUp->state(); }
    EditorState& editor() { return startUp->editor(); }
    Windows& windows() { return startUp->windows(); }

    template <class T = QWidget>
    T* control(const char* name)
    {
        return findControl<T>(main, name);
    }

    QAction* menuItem(const char* name) { return control<QAction>(name); }

    // The language menu's command (0 Spanish, 1 English): the pass, the
    // change-of-language notice to every window, the stored setting.
    void switchTo(int language)
    {
        menuItem(language == 1 ? MainWindowNames::kEnglishItem : MainWindowNames::kSpanishItem)->trigger();
        ASSERT_EQ(languageIndex(), language);
    }

    // The dump through the transfer window to a panel at 127.0.0.1:`port`; true
    // when every file went up.
    bool dumpToPanel(quint16 port, int timeoutMs = 60000)
    {
        TransferWindow* transfer = windows().transferWindow();
        control<QToolButton>(MainWindowNames::kTransferButton)->click();
        if (!transfer->isVisible())
            return false;
        transfer->setPanelPort(port);
        transfer->findChild<QLineEdit*>(TransferWindowNames::kAddressEdit)
            ->setText(QStringLiteral("127.0.0.1"));
        return bool(runTransfer(*transfer, timeoutMs));
    }

    // Saves the project through the toolbar's "save as" under `name` in the work
    // folder; returns the file's path. A save that writes no file, or leaves
    // the project on another path, fails the test.
    QString saveAs(const char* name)
    {
        const QString path = work.filePath(QLatin1String(name));
        asker->files.push_back(path);
        control<QToolButton>(MainWindowNames::kSaveAsButton)->click();
        if (!QFile::exists(path) || state().projectFilePath != path)
            ADD_FAILURE() << "saving as " << path.toStdString() << " failed";
        return path;
    }

    // The box shown without blocking under `name`, or null.
    QMessageBox* messageBox(const char* name) { return messageBoxNamed(main, name); }

    QString writeAppFile(const QString& name, const QByteArray& bytes)
    {
        return writeFileBytes(appFolder.filePath(name), bytes);
    }

    // The language (0 Spanish, 1 English) a start-up made after this call
    // starts in, stored as the language menu stores it.
    void storeStartLanguage(int language)
    {
        writeAppFile(
            "Config.xml",
            QStringLiteral("<?xml version=\"1.0\"?><Configuration><Language>%1</Language></Configuration>")
                .arg(language)
                .toUtf8());
    }

    // A plan picture in the work folder: a light floor with a dark border.
    QString writePicture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0xF0, 0xF0, 0xF0));
        const QString path = work.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // New, then the project-kind dialog's choice: "lumiq", "plan", "plans" or "rooms".
    void chooseKind(const QString& kind)
    {
        ASSERT_TRUE(main->newProject());
        SelectProjectWindow* dialog = windows().selectProjectWindow();
        ASSERT_TRUE(dialog->isVisible());
        const auto click = [dialog](const char* name) {
            clickButton(shownControl<QAbstractButton>(dialog, name));
        };
        if (kind == QLatin1String("lumiq")) {
            click(SelectProjectWindowNames::kLumiqButton);
        } else if (kind == QLatin1String("plan")) {
            click(SelectProjectWindowNames::kPlanPanelButton);
        } else {
            click(SelectProjectWindowNames::kDoorPhoneButton);
            click(kind == QLatin1String("rooms") ? SelectProjectWindowNames::kDoorPhoneRoomsButton
                                                 : SelectProjectWindowNames::kDoorPhonePlansButton);
        }
        EXPECT_FALSE(dialog->isVisible());
    }

    // Loads `path` as the current plan's picture through the toolbar.
    void loadPlanPicture(const QString& path)
    {
        asker->files.push_back(path);
        control<QToolButton>(MainWindowNames::kLoadPlanButton)->click();
    }

    // Clicks the palette icon `stem` (opening its category when needed).
    void placeIcon(const char* stem)
    {
        auto* icon = control<QToolButton>(stem);
        ASSERT_NE(icon, nullptr);
        icon->click();
    }

    // Mouse events straight to the canvas, in canvas pixels.
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint point)
    {
        QWidget* canvas = control<QWidget>(MainWindowNames::kCanvas);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(point), canvas->mapToGlobal(QPointF(point)), button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void press(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, button, point);
    }
    void move(QPoint point) { mouse(QEvent::MouseMove, Qt::NoButton, point); }
    void release(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, button, point);
    }
    void click(QPoint point)
    {
        press(point);
        release(point);
    }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        move(to);
        release(to);
    }

    // A plan project with an 800 x 480 picture and two "lighton" icons, one
    // dragged to (100, 100), one in the middle at (380, 220).
    void startPlanWithTwoIcons()
    {
        chooseKind("plan");
        loadPlanPicture(writePicture("planta.png", QSize(800, 480)));
        control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
        placeIcon("lighton");
        drag(QPoint(400, 240), QPoint(120, 120));
        placeIcon("lighton");
        ASSERT_EQ(state().objects.size(), 2u);
        ASSERT_EQ(QPoint(state().objects[0]->Left, state().objects[0]->Top), QPoint(100, 100));
    }

    // A modified project with one object, never saved.
    void makeModifiedProject()
    {
        auto object = std::make_unique<PlanObject>();
        object->Left = 100;
        object->Top = 100;
        state().objects.push_back(std::move(object));
        state().markModified();
    }

    // A file path that cannot be written (its folder is a regular file).
    QString unwritablePath()
    {
        QFile blocker(work.filePath("not-a-folder"));
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        return work.filePath("not-a-folder/project.dknx");
    }

    // Runs the message loop while `action` runs from inside it; a guard ends a
    // loop that would otherwise never end with the code 99.
    int runLoop(const std::function<void()>& action, int fallbackExit = 99, int fallbackAfterMs = 300)
    {
        // Timers of this call only: none may fire in a later loop.
        QTimer start;
        start.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, main, action);
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [fallbackExit] { QCoreApplication::exit(fallbackExit); });
        start.start(0);
        fallback.start(fallbackAfterMs);
        return QApplication::exec();
    }

    QTemporaryDir appFolder;
    QTemporaryDir work;
    QString previousAppDir;
    std::unique_ptr<StartUp> startUp;
    MainWindow* main = nullptr;
    ScriptedAsker* asker = nullptr;
};
