#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
struct ProjectState;

// The panel's KNX individual address (area.line.device). The edit refuses
// characters that cannot make an address while the user types; closing the
// window stores a complete address and keeps the old one otherwise, saying so.
// One instance lives from start-up to the end of the run.
class TFormDirFisicaUlka : public QDialog {
    Q_OBJECT
public:
    // Object name of the box that says an incomplete address was not stored.
    static constexpr const char* kKeptAddressMessageName = "DirFisicaUlkaMessage";

    explicit TFormDirFisicaUlka(ProjectState& state, QWidget* parent = nullptr);

    void LabeledEdit1Change();
    // The value the edit holds (the parsed address of its text; -2 while a part is empty).
    int editValue() const { return editValue_; }

    QLabel* LabelNombre = nullptr;
    QLineEdit* LabeledEdit1 = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProjectState& state_;
    int editValue_ = 0;
};
