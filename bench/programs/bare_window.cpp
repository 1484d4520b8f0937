// The anchor of the start-up benchmark: the least a Qt Widgets program does to
// show a main window. It shows an empty QMainWindow maximized and closes it from the
// event loop, as the product is closed when its start-up is measured, and links
// Qt Widgets only.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();  // as the product shows its main window
    QTimer::singleShot(0, &window, &QWidget::close);
    return app.exec();
}
