// The property panel: shows and edits the selected plan object beside the main window's plan.

#pragma once

#include "objectconfig/PropertyPanelController.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

struct EditorState;
struct ProjectState;
class GroupAddressField;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QToolButton;

// The main window's property panel: kind, label, group addresses, data types,
// values and button functions of the selected plan object, and the Lumiq
// general parameters. The rules live in PropertyPanelController; this widget
// mirrors its view (controls named as the main window's, PropertyPanelNames)
// and forwards what the user does.
//
// For the main window:
// - Call commitAndClearPropertyPanel() before a selection change, Save, New,
//   Open, a plan change, a placement, a delete, bringing to front and the dump;
//   when it returns false the edits could not be stored (the panel says which
//   field is wrong and keeps the object selected): stop the command.
// - Call showSelectedObjectProperties() after selecting an object (also when
//   the selection is empty, after pasting, bringing to front and the language
//   pass); false means the edits of the previous object were refused and the
//   selection was put back on it.
// - After New and Open, call fillGroupAddressCombos().
// - Connect redrawRequested() to a redraw of the plan (and the room tree),
//   objectReplaced(i) to anything that holds the object at index i.
class PropertyPanel : public QWidget {
    Q_OBJECT
public:
    PropertyPanel(ProjectState& state, EditorState& editor, QWidget* parent = nullptr);
    ~PropertyPanel() override;

    // Commits the pending edits and clears the panel; false when refused.
    Q_INVOKABLE bool commitAndClearPropertyPanel();
    // Commits, then shows objects[selectedObject]; false when the commit was refused.
    Q_INVOKABLE bool showSelectedObjectProperties();
    // Commits the pending edits, keeping the object shown; false when refused.
    bool commitPendingEdits();
    // Drops the pending edits and shows the selected object as stored.
    void discardPropertyPanelEdits();
    // Clears the panel without committing (an object moved to another room).
    void clearPropertyPanel();
    // Refills the imported-name lists and re-reads the general parameters from the project.
    void fillGroupAddressCombos();
    // True while the panel holds edits the object does not have yet.
    bool hasPendingEdits() const;
    // The width the panel asks with all its controls shown at once: as wide as
    // it can ask for any kind in either language. The controls are measured
    // without being shown, and the hidden ones stay hidden.
    int widestWidth();

    // Opens the list window for extra status list `listNumber` of the selected
    // object (modally); the panel commits before and shows the object again after.
    void setAddressListOpener(std::function<void(int listNumber)> opener) { listOpener_ = std::move(opener); }

    PropertyPanelController& controller() { return controller_; }

public slots:
    // "Importar direcciones grupo": asks for an ETS export and imports its names.
    void importGroupAddresses();
    // The import of one file; true on success.
    bool importGroupAddressesFrom(const QString& path);
    // Sets the panel's fixed captions in the current language (after a switch).
    void retranslate();
    // Where the import's file dialog starts: the project's folder, or home.
    QString importFolder() const;
    // "Restaurar direcciones grupo": forgets every imported name.
    void restoreGroupAddresses();
    // The toolbar's general-settings button: shows or hides the Lumiq general parameters.
    void toggleGeneralParameters();

signals:
    void projectModified();
    void objectReplaced(int index);
    void redrawRequested();
    // The thermostat editor or the custom-panel designer should open (modally)
    // for the selected object; the panel shows the object again afterwards.
    void thermostatEditorRequested();
    void customPanelDesignerRequested();

private:
    // The press or release panel of the button panel and its labels.
    struct ValueSideWidgets {
        QWidget* panel = nullptr;
        QLabel* title = nullptr;
        QLabel* info = nullptr;
    };

    void build();
    QWidget* buildGeneralParameters();
    QWidget* buildButtonPanel();
    QWidget* buildAddressPanel();
    QWidget* buildValuePanel(PanelChoice type, PanelField value, PanelField object, ValueSideWidgets& widgets);
    GroupAddressField* addField(PanelField field);
    QLineEdit* addEdit(PanelField field);
    QComboBox* addList(PanelChoice choice);
    QCheckBox* addCheck(PanelCheck check, const char* spanish);
    QToolButton* addListButton(const char* name);
    template <class W>
    W* add(W* widget, const char* name);

    void connectControls();
    void render();
    void renderValueSide(const ValueSideWidgets& widgets, const PropertyPanelView::ValueSide& side);
    bool reportRefusal(bool withMessage);
    void showInformation(const QString& text);
    void openList(PanelField field);
    void openEditor(int kind, const char* refusedText, void (PropertyPanel::*request)());
    void leaveName();
    void run(const std::function<void()>& action);

    ProjectState& state_;
    PropertyPanelController controller_;
    std::map<QString, QWidget*> controls_;  // every control by objectName: focus, widest width
    std::map<PanelField, QLineEdit*> edits_;  // every edit, the address fields' own included
    std::map<PanelField, GroupAddressField*> addressFields_;
    std::map<PanelChoice, QComboBox*> lists_;
    std::map<PanelCheck, QCheckBox*> checks_;
    std::array<QToolButton*, 8> listButtons_{};
    QToolButton* notificationListButton_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* kindCaption_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    QLabel* notSupported_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* discardButton_ = nullptr;
    QPushButton* thermostatButton_ = nullptr;
    QPushButton* designerButton_ = nullptr;
    QLabel* urlCaption_ = nullptr;
    QLabel* dataTypeCaption_ = nullptr;
    QLabel* sceneTimeCaption_ = nullptr;
    QWidget* buttonPanel_ = nullptr;
    QLabel* buttonFunctionCaption_ = nullptr;
    ValueSideWidgets press_;
    ValueSideWidgets release_;
    QLabel* detectionTimeCaption_ = nullptr;
    QWidget* generalPanel_ = nullptr;
    std::function<void(int)> listOpener_;
    QPointer<QMessageBox> refusalBox_;
    bool busy_ = false;
};
