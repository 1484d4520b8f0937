// The macro editor: the project's macros and the steps each one sends to the bus.

#pragma once

#include "functions/MacroEditorController.h"

#include <QDialog>
#include <QMessageBox>
#include <functional>

struct ProjectState;
class GroupAddressField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The macro editor: the tree of macros and the steps of the selected one. Every
// command goes to MacroEditorController and changes the macro table at once.
// One instance lives from its first opening to the end of the run.
class MacrosWindow : public QDialog {
    Q_OBJECT
public:
    // Puts a question with the given buttons and returns the button chosen.
    using Question =
        std::function<QMessageBox::StandardButton(QWidget*, const QString&, QMessageBox::StandardButtons)>;

    explicit MacrosWindow(ProjectState& state, QWidget* parent = nullptr);

    // Replaces the message box that asks before deleting (tests answer it themselves).
    void setQuestion(Question question) { question_ = std::move(question); }

    MacroEditorController& controller() { return controller_; }

    // The commands of the window, as its menu, buttons and boxes run them.
    void addMacro();
    void deleteMacro();
    void renameMacro();
    void addStep();
    void removeStep();
    void clearAllMacros();

signals:
    // The macro or timing table changed (the timings window shows them too).
    void tablesChanged();

protected:
    void showEvent(QShowEvent* event) override;
    // Open during a change of language, the window sets its own texts, and the
    // widths they need, in the new one.
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    QWidget* buildEditor();
    void showOwnTexts();
    void fillTree();
    void showMacro();
    void treeSelectionChanged();
    void itemRenamed(QTreeWidgetItem* item);
    void hiddenToggled(bool hidden);
    void valueTextChanged(const QString& text);
    void typeChosen(int index);
    void report(const RuleOutcome& outcome);
    void clearRefusedMarks();

    ProjectState& state_;
    MacroEditorController controller_;
    Question question_;
    bool filling_ = false;  // the window sets its controls: no handler writes

    QTreeWidget* tree_ = nullptr;
    QTreeWidgetItem* root_ = nullptr;
    QMenu* treeMenu_ = nullptr;
    QStackedWidget* editArea_ = nullptr;
    QWidget* infoPanel_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QCheckBox* hiddenCheck_ = nullptr;
    GroupAddressField* addressField_ = nullptr;
    QComboBox* typeCombo_ = nullptr;
    QLineEdit* valueEdit_ = nullptr;
    QToolButton* addStepButton_ = nullptr;
    QToolButton* removeStepButton_ = nullptr;
    QListWidget* stepList_ = nullptr;
    QWidget* clearAllPanel_ = nullptr;
    QToolButton* clearAllButton_ = nullptr;
    QLabel* clearAllCaption_ = nullptr;
};
