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

// Object name of the boxes in which the script window refuses a command.
inline constexpr const char* kScriptsMessageName = "ScriptsMessage";

// The script editor: the project's scripts in a tree, one script edited at a
// time (text, execution address, start-up flag), compiled on demand with the
// compiler's lines in the debug area. The rules are ScriptListController's;
// the debug area shows the program's compile log. One instance lives from
// start-up to the end of the run.
class TFormScripts : public QDialog {
    Q_OBJECT
public:
    TFormScripts(ProjectState& state, CompileLogBook& compileLog, QWidget* parent = nullptr);
    ~TFormScripts() override;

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

    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onItemEdited(QTreeWidgetItem* item);
    void addScript();
    void deleteScript();
    void renameScript();
    void onStartClicked(bool checked);
    void onTemplateChosen(int index);
    void onEditorChanged();
    void showCaretLine();
    void saveAndCompile(bool debugListing);
    void runDebugListing();
    bool refuse(const RuleOutcome& outcome);

    ProjectState& state_;
    CompileLogBook& compileLog_;
    ScriptListController controller_;

    QLabel* labelConfiguracion_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QTreeWidgetItem* root_ = nullptr;
    QMenu* popup_ = nullptr;
    QScrollArea* scrollBox_ = nullptr;
    QCheckBox* start_ = nullptr;
    GroupAddressField* address_ = nullptr;
    QToolButton* okButton_ = nullptr;
    QPushButton* generateButton_ = nullptr;
    QLabel* templateLabel_ = nullptr;
    QComboBox* templates_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    QPlainTextEdit* editorLines_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QFrame* debugPanel_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
};
