// The address-list window: the extra group addresses of one role of the selected object.

#pragma once

#include <QDialog>
#include <memory>

class AddressListController;
class GroupAddressField;
class QListWidget;
class QToolButton;
struct ProjectState;

// Edits one extra address list of the selected object: the addresses that
// share the role of a property-panel row. Modal; its title is the object's
// label. The rules are AddressListController's.
// One instance lives from its first opening to the end of the run.
class AddressListWindow : public QDialog {
    Q_OBJECT
public:
    explicit AddressListWindow(ProjectState& state, QWidget* parent = nullptr);
    ~AddressListWindow() override;

    // Opens the window modally on list `listNumber` of the selected object;
    // returns the modal result. The caller shows the object again afterwards.
    int editAddressList(int listNumber);
    // Prepares the window for list `listNumber` without showing it (tests drive it then).
    void prepare(int listNumber);

    // The list number the window was opened on.
    int listNumber() const;

    void addAddress();      // adds the entry's address at the end of the list
    void removeSelected();  // removes the selected line
    void refreshAddressList();

private:
    ProjectState& state_;
    std::unique_ptr<AddressListController> controller_;
    GroupAddressField* field_ = nullptr;
    QListWidget* list_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QToolButton* removeButton_ = nullptr;
};
