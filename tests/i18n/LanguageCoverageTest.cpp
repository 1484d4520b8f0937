// Every control the language pass names exists in the program's windows, with
// that objectName. Windows still being built are on an allow-list below; a
// window comes off the list when it is done, and the test also fails for a
// listed window that lacks nothing.
#include "core/AppPaths.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/app/StartUp.h"
#include "ui/app/Windows.h"
#include "ui/common/LanguageApplier.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include <iostream>

namespace {

// Windows whose missing controls are still tolerated. Remove your window's
// line once it has every control the language pass names.
const QStringList kWindowsStillBeingBuilt = {
};

TEST(LanguageCoverage, EveryControlTheLanguagePassNamesExists)
{
    QTemporaryDir appFolder;
    ASSERT_TRUE(appFolder.isValid());
    const QString previousAppDir = appDir();
    setAppDir(appFolder.path());
    {
        // The program's own 30 windows, as the start-up creates them.
        StartUp startUp({});
        startUp.start();
        QList<QWidget*> windows;
        for (QWidget* window : startUp.windows().all())
            if (window)
                windows << window;

        const LanguageApplyReport report = applyLanguage(windows, LanguageContext{});

        QMap<QString, QStringList> missingByWindow;
        for (const QString& window : report.missingWindows)
            missingByWindow[window] = languagePlanControls(window);
        for (const auto& missing : report.missingControls)
            missingByWindow[missing.window] << missing.control;

        QStringList known;
        for (const LanguageWindow& window : languageWindows())
            known << window.id;
        for (const QString& listed : kWindowsStillBeingBuilt)
            EXPECT_TRUE(known.contains(listed)) << listed.toStdString() << " is no window of the language pass";

        int total = 0;
        std::cout << "Controls named by the language pass that no window has yet:\n";
        for (const LanguageWindow& window : languageWindows()) {
            const QStringList& missing = missingByWindow.value(window.id);
            const bool allowed = kWindowsStillBeingBuilt.contains(window.id);
            if (missing.isEmpty()) {
                EXPECT_FALSE(allowed) << window.id.toStdString()
                                      << " has every control now: take it off kWindowsStillBeingBuilt";
                continue;
            }
            total += int(missing.size());
            const bool whole = report.missingWindows.contains(window.id);
            std::cout << "  " << window.id.toStdString() << (whole ? " (no window)" : "") << ": "
                      << missing.size() << " - " << missing.join(QStringLiteral(", ")).toStdString() << "\n";
            EXPECT_TRUE(allowed) << window.id.toStdString() << (whole ? " (no window)" : "")
                                 << " lacks controls the language pass names: "
                                 << missing.join(QStringLiteral(", ")).toStdString();
        }
        std::cout << "  total: " << total << "\n";
        for (const QString& picture : report.unreadablePictures)
            std::cout << "  picture not found: " << picture.toStdString() << "\n";

        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget))
                widget->close();
    }
    setAppDir(previousAppDir);
}

}  // namespace
