#include "ui/common/KeptComboChoice.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>

KeptComboChoice::KeptComboChoice(QComboBox* combo)
    : QObject(combo), combo_(combo), chosen_(combo->currentIndex())
{
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int index) { chosen_ = index; });
    combo->installEventFilter(this);
}

void KeptComboChoice::choose(int index)
{
    const QSignalBlocker blocker(combo_);
    combo_->setCurrentIndex(index);
    chosen_ = combo_->currentIndex();
}

bool KeptComboChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo_ && event->type() == QEvent::LanguageChange)
        chooseAgain();
    return QObject::eventFilter(watched, event);
}

void KeptComboChoice::chooseAgain()
{
    // A list rebuilt with fewer items than the kept position keeps what it
    // shows, and the record follows it: what is shown is what is used.
    choose(chosen_ < combo_->count() ? chosen_ : combo_->currentIndex());
}
