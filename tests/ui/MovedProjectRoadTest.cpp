// Projects that travel: a Lumiq project copied to another folder without its
// theme backgrounds is opened there, its themes stepped, saved and dumped to
// a panel on the loopback; and projects whose file holds a polling period the
// polling window would refuse are opened and dumped as they stand.
#include "LoopbackPanelFixture.h"

#include "device/panelfiles/TransferPackage.h"
#include "support/CopyAppFolder.h"
#include "support/FileBytes.h"
#include "support/FindControl.h"
#include "support/UserInput.h"
#include "ui/device/TransferWindowNames.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/editor/PaletteWindowNames.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

class MovedProjectRoadTest : public LoopbackPanelFixture {
protected:
    void SetUp() override
    {
        LoopbackPanelFixture::SetUp();
        for (const char* folder : {"Resources", "Ejecutables"})
            ASSERT_TRUE(copyAppFolder(QLatin1String(folder), appFolder.path())) << folder;
    }

    QToolButton* paletteButton(const char* name)
    {
        return findControl<QToolButton>(windows().paletteWindow(), name);
    }

    // A 272 x 480 Lumiq page background in `folder`.
    QString writePage(const QDir& folder, const QString& name, QColor colour)
    {
        QImage page(272, 480, QImage::Format_RGB32);
        page.fill(colour);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(page.save(path));
        return path;
    }
};

// The road of the installer who copies only the project file to another
// folder: the theme backgrounds stayed behind. Saving there goes through and
// names the page picture it could not pack; the dump goes through and names
// the theme backgrounds it left out.
TEST_F(MovedProjectRoadTest, ALumiqProjectCopiedWithoutItsBackgroundsIsSavedAndDumped)
{
    // Made in its own folder, each of two themes with a background beside the file.
    QDir home(work.path());
    ASSERT_TRUE(home.mkdir("casa") && home.cd("casa"));
    chooseKind("lumiq");
    asker->files = {home.filePath("casa.dknx")};
    ASSERT_TRUE(main->saveProjectAs());
    control<QToolButton>(MainWindowNames::kThemeButton)->click();
    ASSERT_TRUE(windows().paletteWindow()->isVisible());
    loadPlanPicture(writePage(home, "fondo1.png", Qt::darkBlue));
    paletteButton(PaletteWindowNames::kNextThemeButton)->click();
    loadPlanPicture(writePage(home, "fondo2.png", Qt::darkGreen));
    paletteButton(PaletteWindowNames::kPreviousThemeButton)->click();
    ASSERT_EQ(state().themes[0].background, QStringLiteral("fondo1.png"));
    ASSERT_EQ(state().themes[1].background, QStringLiteral("fondo2.png"));
    ASSERT_TRUE(main->saveProject());
    EXPECT_EQ(messageBox(MainWindowNames::kMissingPicturesMessage), nullptr) << "nothing was missing there";

    // Only the project file goes to the other folder, where it is opened.
    QDir away(work.path());
    ASSERT_TRUE(away.mkdir("copia") && away.cd("copia"));
    const QString moved = away.filePath("casa.dknx");
    ASSERT_TRUE(QFile::copy(home.filePath("casa.dknx"), moved));
    asker->files = {moved};
    ASSERT_TRUE(main->openProject());
    ASSERT_EQ(state().lumiqProject, 1);
    paletteButton(PaletteWindowNames::kNextThemeButton)->click();
    paletteButton(PaletteWindowNames::kPreviousThemeButton)->click();
    EXPECT_EQ(state().currentTheme, 0);

    // Saved there: the user is told which picture the file goes without.
    ASSERT_TRUE(main->saveProject()) << "a missing picture never refuses the save";
    EXPECT_EQ(messageBox(kErrorMessageBoxName), nullptr);
    EXPECT_FALSE(state().isModified());
    QMessageBox* missing = messageBox(MainWindowNames::kMissingPicturesMessage);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->text().startsWith("El proyecto se ha guardado sin estas imágenes:\n"))
        << missing->text().toStdString();
    EXPECT_TRUE(missing->text().contains(QStringLiteral("La imagen del plano 1, \"%1\", no existe")
                                             .arg(QDir::toNativeSeparators(away.filePath("fondo1.png")))))
        << missing->text().toStdString();
    delete missing;
    EXPECT_NE(fileBytes(moved), fileBytes(home.filePath("casa.dknx"))) << "written over the copy";

    // Dumped: everything goes up but the two backgrounds, which are named.
    ASSERT_TRUE(dumpToLoopback())
        << windows().transferWindow()->findChild<QLabel*>(TransferWindowNames::kStatusLabel)
               ->text()
               .toStdString();
    QMessageBox* skipped = messageBoxNamed(windows().transferWindow(), TransferWindowNames::kWarningsMessage);
    ASSERT_NE(skipped, nullptr);
    EXPECT_TRUE(skipped->text().contains("Se ha omitido el fondo del tema 1: ")) << skipped->text().toStdString();
    EXPECT_TRUE(skipped->text().contains("fondo1.png")) << skipped->text().toStdString();
    EXPECT_TRUE(skipped->text().contains("Se ha omitido el fondo del tema 2: ")) << skipped->text().toStdString();
    EXPECT_TRUE(skipped->text().contains("fondo2.png")) << skipped->text().toStdString();
    EXPECT_FALSE(QFile::exists(server.localPath("/Domvirel/Plano3.jpg")));
    EXPECT_FALSE(QFile::exists(server.localPath("/Domvirel/Plano4.jpg")));
    EXPECT_TRUE(fileBytes(server.localPath("/Domvirel/themes_custom.json")).contains("\"skin_background\" : \"Plano3.jpg\""));
    EXPECT_TRUE(QFile::exists(server.localPath("/Domvirel/actualizado")));
}

// A polling period the polling window would refuse (0 or below) opens as that
// window answers it, with its message and "1", so the dump goes as it stands;
// a valid period opens without a word.
TEST_F(MovedProjectRoadTest, APollingPeriodOfZeroOrBelowOpensAsOneWithTheMessage)
{
    struct Case {
        const char* stored;
        const char* opened;
        bool told;
        QByteArray timerFile;
    } cases[] = {
        {"0", "1", true, "1\r\n60\r\n"},
        {"-5", "1", true, "1\r\n60\r\n"},
        {"1", "1", false, "1\r\n60\r\n"},
        {"30", "30", false, "1\r\n1800\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ProjectState written;
        written.pollingMinutes = QLatin1String(c.stored);  // the file keeps it as typed
        const QString path = work.filePath(QStringLiteral("polling%1.dknx").arg(QLatin1String(c.stored)));
        QString error;
        ASSERT_TRUE(ProjectFile().save(written, path, &error)) << error.toStdString();

        asker->files = {path};
        ASSERT_TRUE(main->openProject());
        EXPECT_EQ(state().pollingMinutes, QLatin1String(c.opened));
        EXPECT_FALSE(state().isModified());
        QMessageBox* told = messageBox(MainWindowNames::kOpeningNoticesMessage);
        EXPECT_EQ(told != nullptr, c.told);
        if (told) {
            EXPECT_EQ(told->text(), "El número debe ser mayor de 0");
            delete told;
        }

        const TransferPackage package = buildTransferPackage(state(), TransferPackageOptions());
        ASSERT_TRUE(package.ok) << package.errorMessage.toStdString();
        EXPECT_EQ(fileBytes(package.transferFolder + "/TimerPolling.txt"), c.timerFile);
    }

    // The project named on the command line is opened the same way.
    StartUp named({work.filePath("polling-5.dknx")});
    named.start();
    EXPECT_TRUE(named.startupProblem().isEmpty());
    EXPECT_EQ(named.state().pollingMinutes, QStringLiteral("1"));
    QMessageBox* told =
        named.windows().mainWindow()->findChild<QMessageBox*>(QLatin1String(MainWindowNames::kOpeningNoticesMessage));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text(), "El número debe ser mayor de 0");
}

}  // namespace
