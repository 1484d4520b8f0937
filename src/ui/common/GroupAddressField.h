#pragma once

#include "core/ProjectState.h"
#include "objectconfig/GroupAddressEntry.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QCompleter;
class QLineEdit;

// A group-address entry: an edit where the address is typed ("main/middle/sub",
// with the keystroke rules of GroupAddressEntry) beside a combo that lists the
// imported names and shows the name of the typed address, highlighted, or a
// caption when the address has no name. Choosing a name writes its address.
//
// The two controls carry the objectNames given at construction, so windows and
// tests find them as before; the field itself is only their container.
//
// Windows tune it with a few options: the caption while the text names no
// imported address, whether that caption keeps the highlight, the keystroke
// filter, refilling the names from the project each time the field is shown,
// and whether choosing a name marks the project modified.
class GroupAddressField : public QWidget {
    Q_OBJECT
public:
    GroupAddressField(const QString& comboName, const QString& editName, QWidget* parent = nullptr);

    QComboBox* combo() const { return combo_; }
    QLineEdit* edit() const { return edit_; }

    // The address the text stands for: 0 when empty, none while it is unfinished
    // or malformed ("1/2/", "1//3"): such a text must not be stored.
    std::optional<int> address() const;
    // The text read for storing, refused with a message that names this field
    // by its caption.
    AddressReading reading() const;
    // The address the keystroke check last held (the edit's tag): kept while the
    // text is empty or ends with a separator, error values of an operand included.
    int heldAddress() const { return held_; }
    // Puts the text of `address` into the edit ("0/0/0" for none).
    void setAddress(int address);
    // Puts `text` into the edit as it is (no keystroke repair, no signal).
    void setAddressText(const QString& text);

    // The imported names offered in the list (item i is entry i).
    void setNames(const std::vector<NamedAddress>& names);
    // Refills the names from `state.importedGroupAddresses` each time the field
    // is shown, so a window always offers the current import. `state` outlives the field.
    void refillNamesFrom(ProjectState& state);
    // When on, choosing a name marks the project of the state given to
    // refillNamesFrom() modified; off by default.
    void setChoiceMarksModified(bool on) { choiceMarksModified_ = on; }

    // The caption shown while the text names no imported address: `spanish`
    // through translate() at each showing (so a language change follows), then
    // `suffix` as it is.
    void setDefaultCaption(const QString& spanish, const QString& suffix = QString());
    // The caption in the current language, as the combo shows it when no name matches.
    QString defaultCaption() const;
    // When on, the caption keeps the highlight that a name gave before; off by
    // default (the caption shows in the normal colour).
    void setKeepsHighlight(bool on) { keepsHighlight_ = on; }
    // Which characters typing lets through (addresses by default).
    void setFilter(AddressFilter filter) { filter_ = filter; }

    // When on (the default) the field looks the name of its address up itself;
    // owners that decide the caption turn it off and call showCaption().
    void setLooksUpNames(bool on) { looksUpNames_ = on; }
    // Shows `caption` in the combo, in the highlight colour or not.
    void showCaption(const QString& caption, bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // Marks the edit as refused (a red frame) or clears the mark.
    void setRefused(bool refused);
    bool isRefused() const;

signals:
    // The user changed the text; `text` is what the keystroke rules left.
    void addressTextEdited(const QString& text);
    // The user chose imported entry `entry` in the list (its address is in the edit already).
    void nameChosen(int entry);

protected:
    void showEvent(QShowEvent* event) override;
    // A change of language gives the default caption in the new language at once.
    void changeEvent(QEvent* event) override;

private:
    static QCompleter* standInCompleter();
    void onTextEdited(const QString& text);
    void onActivated(int item);
    void lookUpName();
    // Puts `caption` into the combo's text, shown from its first letter.
    void putCaption(const QString& caption);
    void holdAddressOf(const QString& text);

    QComboBox* combo_;
    QLineEdit* edit_;
    std::vector<NamedAddress> names_;
    ProjectState* project_ = nullptr;
    QString captionKey_;
    QString captionSuffix_;
    QString caption_;
    AddressFilter filter_ = AddressFilter::Address;
    int held_ = 0;
    bool looksUpNames_ = true;
    bool keepsHighlight_ = false;
    bool choiceMarksModified_ = false;
    bool highlighted_ = false;
};
