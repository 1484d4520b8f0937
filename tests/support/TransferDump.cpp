/*
 * Turns a dump through a real transfer window into a gtest assertion result. runTransfer clicks
 * the window's transfer button and waits for transferFinished, quoting the status label when the
 * dump fails; dumpThroughTransferWindow builds a window over the state with the server's account
 * and port, shows it for the transfer and hands it to runTransfer.
 */
#include "support/TransferDump.h"

#include "core/AppSettings.h"
#include "core/ProjectState.h"
#include "support/FtpServerFixture.h"
#include "ui/device/TransferWindow.h"
#include "ui/device/TransferWindowNames.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

::testing::AssertionResult runTransfer(TransferWindow& transfer, int timeoutMs)
{
    auto* button = transfer.findChild<QPushButton*>(QLatin1String(TransferWindowNames::kTransferButton));
    if (!button)
        return ::testing::AssertionFailure() << "the transfer window has no transfer button";
    QSignalSpy finished(&transfer, &TransferWindow::transferFinished);
    button->click();
    // The spy is read first: a dump that ends inside click() has already emitted, and waiting for
    // another signal would only time out.
    if (finished.isEmpty() && !finished.wait(timeoutMs))
        return ::testing::AssertionFailure() << "the dump did not end";
    // Success needs exactly one finish signal, and that signal must carry true.
    if (finished.size() == 1 && finished.first().first().toBool())
        return ::testing::AssertionSuccess();
    const auto* status = transfer.findChild<QLabel*>(QLatin1String(TransferWindowNames::kStatusLabel));
    return ::testing::AssertionFailure() << "the dump failed: "
                                         << (status ? status->text().toStdString() : std::string("(no status)"));
}

::testing::AssertionResult dumpThroughTransferWindow(ProjectState& state, const FtpServerFixture& server)
{
    AppSettings settings;
    settings.ftpUser = server.user();
    settings.ftpPassword = server.password();
    TransferWindow transfer(state, settings);
    transfer.setPanelPort(server.port());
    if (!transfer.showForTransfer())
        return ::testing::AssertionFailure() << "the transfer window did not open";
    return runTransfer(transfer);
}
