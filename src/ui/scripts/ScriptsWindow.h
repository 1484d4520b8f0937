// The script window: writes, compiles and lists the scripts the panel runs.

#pragma once

#include "functions/ScriptListController.h"

#include <QDialog>

struct ProjectState;
class CompileLogBook;
class GroupAddressField;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The script editor: the project's scripts in a tree, one script edited at a
// time (text, execution address, start-up flag), compiled on demand with the
// compiler's lines in the debug area. The rules are ScriptListController's;
// the debug area shows the program's compile log. One instance lives from
// its first opening to the end of the run.
class ScriptsWindow : public QDialog {
    Q_OBJECT
public:
    ScriptsWindow(ProjectState& state, CompileLogBook& compileLog, QWidget* parent = nullptr);
    ~ScriptsWindow() override;

    // Closing stores the script being edited; an unfinished address keeps the window open.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildEditingArea();
    QFrame* buildDebugArea();
    void connectControls();
    void setOwnTexts();

    void rebuildTree();
    void refreshTree();
    void paintLabels();
    QTreeWidgetItem* itemAt(int position) const;
    int positionOf(const QTreeWidgetItem* item) const;
    void highlight(int position);

    void selectItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void renameFromItem(QTreeWidgetItem* item);
    void addScript();
    void deleteScript();
    void renameScript();
    void setRunAtStart(bool checked);
    void loadTemplate(int index);
    void numberLines();
    void showCaretLine();
    void saveAndCompile(bool debugListing);
    void runDebugListing();
    bool refuse(const RuleOutcome& outcome);

    ProjectState& state_;
    CompileLogBook& compileLog_;
    ScriptListController controller_;

    QLabel* treeCaption_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QTreeWidgetItem* root_ = nullptr;
    QMenu* treeMenu_ = nullptr;
    QScrollArea* editingArea_ = nullptr;
    QCheckBox* startCheck_ = nullptr;
    GroupAddressField* addressField_ = nullptr;
    QToolButton* saveAndCompileButton_ = nullptr;
    QPushButton* generateCodeButton_ = nullptr;
    QLabel* templateCaption_ = nullptr;
    QComboBox* templateChooser_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QPlainTextEdit* lineNumbers_ = nullptr;
    QStatusBar* editorStatusBar_ = nullptr;
    QFrame* debugPanel_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
};
