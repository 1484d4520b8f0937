// The body that the technical-alarms and presence-simulation windows share: one of the project's lists of group addresses.

#pragma once

#include <QDialog>
#include <utility>
#include <vector>

class GroupAddressField;
class ProjectAddressListRules;
class QLabel;
class QListWidget;
struct ProjectState;

// A window over one of the project's lists of group addresses: the address
// entry with its add button above the list with its remove button. Each add or
// remove changes the project at once through the rules. A window with fields of
// its own (the alarm's name) makes them first, hands them to buildControls as
// rows above the address, and extends showEntry, unmarkOwnFields and firstField.
class ProjectAddressListWindow : public QDialog {
protected:
    explicit ProjectAddressListWindow(QWidget* parent) : QDialog(parent) {}

    // A caption and its field, shown as a row above the address.
    using FormRow = std::pair<QLabel*, QWidget*>;

    // Builds the controls over `rules`, which outlive the window: `leadingRows`
    // first, then the address captioned `captionKey`, offering the names
    // imported into `state`, and the list.
    void buildControls(ProjectAddressListRules& rules, ProjectState& state, const QString& captionKey,
                       const std::vector<FormRow>& leadingRows = {});

    void showEvent(QShowEvent* event) override;
    // Shows the rules' entry: the address, unmarked.
    virtual void showEntry();
    // Takes the marks of an earlier refusal off the window's own fields.
    virtual void unmarkOwnFields() {}
    // The field that has the focus when the window opens.
    virtual QWidget* firstField() const;

private:
    void add();
    void remove();
    void showList();

    ProjectAddressListRules* rules_ = nullptr;
    GroupAddressField* address_ = nullptr;
    QListWidget* list_ = nullptr;
};
