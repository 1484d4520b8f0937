#include "ui/common/GroupAddressField.h"

#include "i18n/Translation.h"
#include "ui/common/RefusedMark.h"
#include "ui/common/UserText.h"
#include "ui/common/VclColor.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QPointer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>

GroupAddressField::GroupAddressField(const QString& comboName, const QString& editName, QWidget* parent)
    // The edit is made with its text: setText() on a made edit lays the text out
    // again and announces the change to accessibility, which the fields of the
    // windows made at start-up paid for nothing.
    : QWidget(parent), combo_(new QComboBox(this)), edit_(new QLineEdit(GroupAddressEntry::emptyText(), this))
{
    setObjectName(QStringLiteral("GroupAddressField_") + editName);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo_, 2);
    layout->addWidget(edit_, 1);

    // The combo's own text is a caption, never typed: an editable combo with a
    // read-only line shows any text, whatever the list holds.
    combo_->setObjectName(comboName);
    // What setEditable(true) does, but for making the combo's popup list at
    // once: made when first needed, it spares the start-up hundreds of widgets.
    auto* line = new QLineEdit(combo_);
    line->setPalette(combo_->palette());
    // The line is read-only, so a completer would never offer anything: the
    // combo's own would be made for nothing, in every field. A line that has
    // one keeps it, so the shared stand-in is lent for the call and taken back.
    line->setCompleter(standInCompleter());
    combo_->setLineEdit(line);
    line->setCompleter(nullptr);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->lineEdit()->setReadOnly(true);
    combo_->setProperty("highlighted", false);
    // The caption and its hint may be a name from the user's address import; a
    // caption of the program's own is set again on a change of language.
    markUserText(combo_);

    edit_->setObjectName(editName);

    connect(edit_, &QLineEdit::textEdited, this, &GroupAddressField::onTextEdited);
    connect(combo_, qOverload<int>(&QComboBox::activated), this, &GroupAddressField::onActivated);
}

QCompleter* GroupAddressField::standInCompleter()
{
    // One for the run (made again should the application object be remade).
    static QPointer<QCompleter> standIn;
    if (!standIn)
        standIn = new QCompleter(QCoreApplication::instance());
    return standIn;
}

std::optional<int> GroupAddressField::address() const
{
    return GroupAddressEntry::storedAddress(edit_->text());
}

AddressReading GroupAddressField::reading() const
{
    return GroupAddressEntry::read(edit_->text(), defaultCaption());
}

void GroupAddressField::setAddress(int address)
{
    setAddressText(GroupAddressEntry::text(address));
}

void GroupAddressField::setAddressText(const QString& text)
{
    if (edit_->text() != text) {
        const QSignalBlocker block(edit_);
        edit_->setText(text);
    }
    holdAddressOf(text);
    if (looksUpNames_)
        lookUpName();
}

void GroupAddressField::setNames(const std::vector<NamedAddress>& names)
{
    names_ = names;
    const QSignalBlocker block(combo_);
    combo_->clear();  // clearing an editable combo empties its text: the caption is put back
    for (const NamedAddress& entry : names_)
        combo_->addItem(GroupAddressEntry::itemText(entry));
    combo_->setCurrentIndex(-1);
    putCaption(caption_);
    if (looksUpNames_)
        lookUpName();
}

void GroupAddressField::refillNamesFrom(ProjectState& state)
{
    project_ = &state;
    if (isVisible())
        setNames(state.importedGroupAddresses);
}

void GroupAddressField::setDefaultCaption(const QString& spanish, const QString& suffix)
{
    captionKey_ = spanish;
    captionSuffix_ = suffix;
    if (looksUpNames_)
        lookUpName();
}

QString GroupAddressField::defaultCaption() const
{
    if (captionKey_.isEmpty())
        return captionSuffix_;
    return translate(captionKey_) + captionSuffix_;
}

void GroupAddressField::showCaption(const QString& caption, bool highlighted)
{
    caption_ = caption;
    if (combo_->currentText() != caption) {
        const QSignalBlocker block(combo_);
        putCaption(caption);
        combo_->setToolTip(caption);
    }
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    combo_->setProperty("highlighted", highlighted);
    QPalette palette = combo_->lineEdit()->palette();
    if (highlighted) {
        palette.setColor(QPalette::Base, vclColor(GroupAddressEntry::kHighlightColour));
        palette.setColor(QPalette::Text, Qt::black);
        combo_->lineEdit()->setPalette(palette);
    } else {
        combo_->lineEdit()->setPalette(combo_->palette());
    }
}

void GroupAddressField::setRefused(bool refused)
{
    markRefused(edit_, refused);
}

bool GroupAddressField::isRefused() const
{
    return edit_->property("error").toBool();
}

void GroupAddressField::showEvent(QShowEvent* event)
{
    // A window's children are shown before the window's own show handling runs,
    // so the names are current by the time the window sets its texts.
    if (project_)
        setNames(project_->importedGroupAddresses);
    else if (looksUpNames_)
        lookUpName();  // the caption follows a change of language
    QWidget::showEvent(event);
}

void GroupAddressField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && looksUpNames_)
        lookUpName();
    QWidget::changeEvent(event);
}

void GroupAddressField::onTextEdited(const QString& text)
{
    const AddressKeystroke k = GroupAddressEntry::check(text, filter_);
    if (k.text != text) {
        const QSignalBlocker block(edit_);
        edit_->setText(k.text);  // the caret goes to the end
    }
    if (k.tag)
        held_ = *k.tag;
    if (looksUpNames_)
        lookUpName();
    emit addressTextEdited(k.text);
}

void GroupAddressField::onActivated(int item)
{
    if (item < 0 || static_cast<std::size_t>(item) >= names_.size())
        return;
    const QString text = GroupAddressEntry::text(names_[static_cast<std::size_t>(item)].address);
    {
        const QSignalBlocker block(edit_);
        edit_->setText(text);
    }
    holdAddressOf(text);
    {
        // The list's item text replaced the caption: put the caption back.
        const QSignalBlocker block(combo_);
        combo_->setCurrentIndex(-1);
        putCaption(caption_);
    }
    if (looksUpNames_)
        lookUpName();
    if (choiceMarksModified_ && project_)
        project_->markModified();
    emit nameChosen(item);
}

void GroupAddressField::putCaption(const QString& caption)
{
    combo_->setEditText(caption);
    // Setting a text leaves the caret at its end, which scrolls the start of a
    // caption wider than the combo out of sight: a caption shows from its start.
    combo_->lineEdit()->setCursorPosition(0);
}

void GroupAddressField::holdAddressOf(const QString& text)
{
    if (const std::optional<int> tag = GroupAddressEntry::check(text, filter_).tag)
        held_ = *tag;
}

void GroupAddressField::lookUpName()
{
    if (const auto name = GroupAddressEntry::nameFor(edit_->text(), names_))
        showCaption(*name, true);
    else
        showCaption(defaultCaption(), keepsHighlight_ && highlighted_);
}
