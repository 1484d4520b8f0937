// A report, not a check: which windows and controls the language pass names that
// the program's windows do not have yet. It prints the list and always passes.
#include "core/AppPaths.h"
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/app/StartUp.h"
#include "ui/common/Windows.h"
#include "ui/common/LanguageApplier.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include <iostream>

namespace {

TEST(LanguageCoverage, ListsControlsNoWindowHasYet)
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
        for (QWidget* window : startUp.windows().inOrder())
            if (window)
                windows << window;

        const LanguageApplyReport report = applyLanguage(windows, LanguageContext{});

        QMap<QString, QStringList> missingByWindow;
        for (const QString& window : report.missingWindows)
            missingByWindow[window] = languagePlanControls(window);
        for (const auto& missing : report.missingControls)
            missingByWindow[missing.window] << missing.control;

        int total = 0;
        std::cout << "Controls named by the language pass that no window has yet:\n";
        for (const LanguageWindow& window : languageWindows()) {
            const QStringList& missing = missingByWindow.value(window.id);
            if (missing.isEmpty())
                continue;
            total += int(missing.size());
            const bool whole = report.missingWindows.contains(window.id);
            std::cout << "  " << window.id.toStdString() << (whole ? " (no window)" : "") << ": "
                      << missing.size() << " - " << missing.join(QStringLiteral(", ")).toStdString() << "\n";
        }
        std::cout << "  total: " << total << "\n";
        for (const QString& picture : report.unreadablePictures)
            std::cout << "  picture not found: " << picture.toStdString() << "\n";

        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget))
                widget->close();
    }
    setAppDir(previousAppDir);
    SUCCEED();
}

}  // namespace
