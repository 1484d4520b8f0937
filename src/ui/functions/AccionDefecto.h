#pragma once

#include <QDialog>
#include <memory>

class GroupAddressField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class SwipeActionsController;
struct ProjectState;

// The default actions of a Lumiq panel for swiping up and down: two lists of
// telegram lines, one shown at a time, with an entry that builds a line from
// an address, an offered type and a value, stored at once. Lines may also be
// typed by hand; they are checked and stored when the window closes. Modal.
// One instance lives from start-up to the end of the run.
class TFormDefaultAction : public QDialog {
    Q_OBJECT
public:
    explicit TFormDefaultAction(ProjectState& state, QWidget* parent = nullptr);
    ~TFormDefaultAction() override;

    void SpeedButton1Click();  // switches to the other list (both buttons do)
    void SpeedButton3Click();  // appends the entry's line to the list shown
    void EditValorDatoChange(const QString& text);

    int swipeDirection() const { return swipeDirection_; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDirection(int direction);
    QStringList memoLines(const QPlainTextEdit* memo) const;

    ProjectState& state_;
    std::unique_ptr<SwipeActionsController> controller_;
    int swipeDirection_ = 0;

    QLabel* LabelAction = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    GroupAddressField* field_ = nullptr;
    QComboBox* ComboBoxTipoDato = nullptr;
    QLineEdit* EditValorDato = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QPlainTextEdit* MemoUp = nullptr;
    QPlainTextEdit* MemoDown = nullptr;
};
