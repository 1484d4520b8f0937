// The About window: the product logo and the version, with no actions.

#pragma once

#include <QDialog>

class QLabel;

// The About window: the product logo and the version on the maker's blue, in a
// fixed 414 x 216 box that stays on top and opens centred over the main window.
// It has no actions and is not translated.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    static constexpr int kBackgroundColor = 7811584;  // 0x00BBGGRR, a dark blue

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* logoLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    bool logoRead_ = false;
};
