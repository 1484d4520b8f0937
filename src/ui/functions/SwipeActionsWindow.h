// The swipe-actions window: the telegrams a Lumiq panel sends when swiped up or down.

#pragma once

#include <QDialog>
#include <memory>

class GroupAddressField;
class KeptComboChoice;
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
// One instance lives from its first opening to the end of the run.
class SwipeActionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SwipeActionsWindow(ProjectState& state, QWidget* parent = nullptr);
    ~SwipeActionsWindow() override;

    void switchDirection();  // shows the other list (both arrows do)
    void addLine();          // appends the entry's line to the list shown
    // The user changed the value: it is limited to what the chosen type takes.
    void limitValue(const QString& text);

    int swipeDirection() const { return swipeDirection_; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDirection(int direction);
    QStringList linesOf(const QPlainTextEdit* list) const;

    ProjectState& state_;
    std::unique_ptr<SwipeActionsController> controller_;
    int swipeDirection_ = 0;

    QLabel* directionLabel_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QToolButton* previousButton_ = nullptr;
    GroupAddressField* field_ = nullptr;
    QComboBox* typeCombo_ = nullptr;
    KeptComboChoice* typeChoice_ = nullptr;  // the type chosen, kept over a change of language
    QLineEdit* valueEdit_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QPlainTextEdit* upLines_ = nullptr;
    QPlainTextEdit* downLines_ = nullptr;
};
