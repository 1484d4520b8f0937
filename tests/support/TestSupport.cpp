// Shared main() of every test program: a QApplication on the offscreen
// platform, so core tests and window tests run the same way without a display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QIVO_APP_DIR"))
        qputenv("QIVO_APP_DIR", QIVO_BUILD_APP_DIR);
    QApplication app(argc, argv);
    // Tests close main windows; a closed last window must not post a quit that
    // ends a later test's event loop early.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
