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

// Object name of the boxes in which the macro editor refuses a command.
inline constexpr const char* kMacrosMessageName = "MacrosMessage";

// The macro editor: the tree of macros and the steps of the selected one. Every
// command goes to MacroEditorController and changes the macro table at once.
// One instance lives from start-up to the end of the run.
class TFormMacros : public QDialog {
    Q_OBJECT
public:
    // Puts a question with the given buttons and returns the button chosen.
    using Question =
        std::function<QMessageBox::StandardButton(QWidget*, const QString&, QMessageBox::StandardButtons)>;

    explicit TFormMacros(ProjectState& state, QWidget* parent = nullptr);

    // Replaces the message box that asks before deleting (tests answer it themselves).
    void setQuestion(Question question) { question_ = std::move(question); }

    MacroEditorController& controller() { return controller_; }

    // The commands of the window, as its menu, buttons and boxes run them.
    void Aadirmacro1Click();
    void Eliminarmacro1Click();
    void Cambiarnombre1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image17Click();

signals:
    // The macro or timing table changed (the timings window shows them too).
    void tablesChanged();

protected:
    void showEvent(QShowEvent* event) override;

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

    QTreeWidget* TreeViewMacros;
    QTreeWidgetItem* macrosRoot;
    QMenu* PopupMenuMacros;
    QStackedWidget* editArea_;
    QWidget* PanelMacrosInfo;
    QLabel* LabelMacrosInfo;
    QLabel* l_name;
    QCheckBox* cb_hidden;
    GroupAddressField* addressField_;
    QComboBox* ComboBoxTipoDato;
    QLineEdit* EditValorDato;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QListWidget* l_ins;
    QWidget* Panel1;
    QToolButton* Image17;
    QLabel* Label1;
};
