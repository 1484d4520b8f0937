#pragma once

#include <QObject>

class QComboBox;
class QEvent;

// A window's own record of the item chosen in one of its lists, so that the
// choice outlives a change of language. The language pass rebuilds such a list
// with its signals blocked and no item chosen; when the list then hears of the
// change (QEvent::LanguageChange, which the pass sends after it), the kept item
// is chosen again, with the list's signals blocked too: it is no new choice of
// the user's. The record follows every change of the list's current item that
// the list announces; code that sets the item with the list's signals blocked
// sets it through choose(). Lives as long as the list, which owns it.
class KeptComboChoice : public QObject {
    Q_OBJECT
public:
    explicit KeptComboChoice(QComboBox* combo);

    // Shows item `index` (-1: none) without the list's signals, and keeps it.
    void choose(int index);

    // The item kept, -1 for none.
    int chosen() const { return chosen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseAgain();

    QComboBox* combo_;
    int chosen_;
};
