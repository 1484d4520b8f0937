// A report, not a check: which windows and controls the language pass names that
// the program's windows do not have yet. It prints the list and always passes.
#include "i18n/LanguagePlan.h"
#include "i18n/Translation.h"
#include "ui/common/LanguageApplier.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QWidget>

#include <iostream>
#include <memory>
#include <vector>

namespace {

// The program's windows that exist so far. Add each window here as it lands, so
// that the report shrinks to what is still missing.
std::vector<std::unique_ptr<QWidget>> createAvailableWindows()
{
    return {};
}

TEST(LanguageCoverage, ListsControlsNoWindowHasYet)
{
    buildTranslations();
    std::vector<std::unique_ptr<QWidget>> owned = createAvailableWindows();
    QList<QWidget*> windows;
    for (const auto& window : owned)
        windows << window.get();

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
        std::cout << "  " << window.id.toStdString() << (whole ? " (no window yet)" : "") << ": "
                  << missing.size() << " — " << missing.join(QStringLiteral(", ")).toStdString() << "\n";
    }
    std::cout << "  total: " << total << "\n";
    for (const QString& picture : report.unreadablePictures)
        std::cout << "  unreadable picture: " << picture.toStdString() << "\n";
    SUCCEED();
}

}  // namespace
