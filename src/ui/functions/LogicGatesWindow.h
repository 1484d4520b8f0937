// The logic-gates window: one gate of the project's gate table at a time, drawn with its rows.

#pragma once

#include <QDialog>

#include <array>
#include <memory>

class GroupAddressField;
class LogicGateController;
class QComboBox;
class QLabel;
class QToolButton;
struct ProjectState;

// The logic gates, one gate of the project's gate table at a time: its
// function, number of inputs and six rows (inputs 1-4, enable, output) drawn
// around a picture of the gate. Every accepted entry goes into the table at
// once; a refused one (a text, or a type its text does not fit) stays marked
// through every redraw and is named when the user leaves the gate or the
// window. The rules are LogicGateController's. Modeless, above the main window.
// One instance lives from its first opening to the end of the run.
class LogicGatesWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 6;

    explicit LogicGatesWindow(ProjectState& state, QWidget* parent = nullptr);
    ~LogicGatesWindow() override;

    LogicGateController& controller() { return *controller_; }

public slots:
    // Shows the current gate again from the table (after New, Open).
    void reloadFromTables();
    void showGate();
    void chooseGate(int index);
    void chooseType(int type);
    void chooseInputCount(int index);
    void chooseRowType(int row, int type);
    void clearGate();
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        GroupAddressField* field = nullptr;
        QComboBox* type = nullptr;  // none for the enable row
        QLabel* line = nullptr;
        QWidget* box = nullptr;
    };

    // The window's own texts in the current language (set at every showing).
    void retranslate();
    void buildTopBar();
    void buildDiagram();
    void buildRow(int row);
    void placeRow(int row);
    void placeLines();
    void rowEdited(int row);
    // The first row whose text is refused, with its message; 0 when none.
    int firstRefusedRow(QString* message) const;
    // Asks to fix or put back a refused row before `proceed` runs; true when none is refused.
    bool settledBefore(std::function<void()> proceed);
    void setRowText(int row, const QString& text);
    QString rowCaption(int row) const;

    ProjectState& state_;
    std::unique_ptr<LogicGateController> controller_;
    std::array<Row, kRows + 1> rows_{};  // index 1..6
    bool rowsPlaced_ = false;            // placeRow() runs at the first polish
    QComboBox* gateCombo_ = nullptr;
    QComboBox* typeCombo_ = nullptr;
    QComboBox* inputCountCombo_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    QWidget* diagram_ = nullptr;
    QLabel* gatePicture_ = nullptr;
    QLabel* enableLine_ = nullptr;
    QLabel* enableRiser_ = nullptr;
};
