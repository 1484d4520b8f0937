// The options the function windows set on the shared group-address field:
// caption, kept highlight, refilling from the project, modified flag on a
// choice, the operand filter and the reading that names the field.

#include "core/ProjectState.h"
#include "support/ScopedLanguage.h"
#include "support/UserInput.h"
#include "ui/common/GroupAddressField.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window holding one field, the way the function windows hold theirs.
struct FieldWindow {
    QDialog window;
    GroupAddressField* field;

    FieldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        field = new GroupAddressField(QStringLiteral("ComboBoxDG"), QStringLiteral("EditDG"));
        layout->addWidget(field);
    }
    void retype(const QString& keys) { ::retype(field->edit(), keys); }
};

TEST(GroupAddressFieldOptions, TheCaptionIsTranslatedAtEachShowingAndItsSuffixIsNot)
{
    FieldWindow w;
    {
        const ScopedLanguage spanish(ScopedLanguage::Spanish);
        w.field->setDefaultCaption(QStringLiteral("Dirección Grupo"), QStringLiteral(" Input1"));
        w.window.show();
        EXPECT_EQ(w.field->combo()->currentText(), QStringLiteral("Dirección Grupo Input1"));
        w.window.hide();
    }
    const ScopedLanguage english(ScopedLanguage::English);
    w.window.show();
    EXPECT_EQ(w.field->combo()->currentText(), QStringLiteral("Group Address Input1"));
    EXPECT_EQ(w.field->defaultCaption(), QStringLiteral("Group Address Input1"));
}

TEST(GroupAddressFieldOptions, NamesAreRefilledFromTheProjectAtEveryShowing)
{
    ProjectState state;
    state.importedGroupAddresses = {{QStringLiteral("Luz"), 2563}};
    FieldWindow w;
    w.field->setDefaultCaption(QStringLiteral("Dirección Grupo"));
    w.field->refillNamesFrom(state);
    w.field->setAddressText(QStringLiteral("1/2/3"));
    w.window.show();
    ASSERT_EQ(w.field->combo()->count(), 1);
    EXPECT_EQ(w.field->combo()->itemText(0), QStringLiteral("(1/2/3) Luz"));
    EXPECT_EQ(w.field->combo()->currentText(), QStringLiteral("Luz"));

    // The import changes while the window is hidden: the next showing offers the new list.
    w.window.hide();
    state.importedGroupAddresses = {{QStringLiteral("Persiana"), 2564}, {QStringLiteral("Luz cocina"), 2563}};
    w.window.show();
    ASSERT_EQ(w.field->combo()->count(), 2);
    EXPECT_EQ(w.field->combo()->itemText(1), QStringLiteral("(1/2/3) Luz cocina"));
    EXPECT_EQ(w.field->combo()->currentText(), QStringLiteral("Luz cocina"));

    w.window.hide();
    state.importedGroupAddresses.clear();
    w.window.show();
    EXPECT_EQ(w.field->combo()->count(), 0);
    EXPECT_EQ(w.field->combo()->currentText(), QStringLiteral("Dirección Grupo"));
    EXPECT_FALSE(w.field->isHighlighted());
}

TEST(GroupAddressFieldOptions, AChoiceMarksTheProjectModifiedOnlyWhenAsked)
{
    for (const bool marks : {false, true}) {
        ProjectState state;
        state.importedGroupAddresses = {{QStringLiteral("Luz"), 2563}};
        FieldWindow w;
        w.field->refillNamesFrom(state);
        w.field->setChoiceMarksModified(marks);
        w.window.show();
        emit w.field->combo()->activated(0);
        EXPECT_EQ(w.field->edit()->text(), QStringLiteral("1/2/3"));
        EXPECT_EQ(w.field->heldAddress(), 2563);
        EXPECT_EQ(state.isModified(), marks);
        // Typing never marks it: the window decides when a typed address is stored.
        state.clearModified();
        w.retype(QStringLiteral("1/2/4"));
        EXPECT_FALSE(state.isModified());
    }
}

TEST(GroupAddressFieldOptions, TheCaptionKeepsTheHighlightOnlyWhenAsked)
{
    for (const bool keeps : {false, true}) {
        ProjectState state;
        state.importedGroupAddresses = {{QStringLiteral("Luz"), 2563}};
        FieldWindow w;
        w.field->setDefaultCaption(QStringLiteral("Dirección de accionamiento"));
        w.field->setKeepsHighlight(keeps);
        w.field->refillNamesFrom(state);
        w.window.show();
        EXPECT_FALSE(w.field->isHighlighted());  // never highlighted before a name was shown
        w.retype(QStringLiteral("1/2/3"));
        EXPECT_TRUE(w.field->isHighlighted());
        w.retype(QStringLiteral("1/2/4"));
        EXPECT_EQ(w.field->combo()->currentText(), QStringLiteral("Dirección de accionamiento"));
        EXPECT_EQ(w.field->isHighlighted(), keeps);
    }
}

TEST(GroupAddressFieldOptions, TheOperandFilterLetsConstantsThrough)
{
    FieldWindow w;
    w.window.show();
    w.retype(QStringLiteral("-2.5x"));
    EXPECT_EQ(w.field->edit()->text(), QStringLiteral("25"));  // the address filter: only digits and "/"
    w.field->setFilter(AddressFilter::GateOperand);
    w.retype(QStringLiteral("-2.5x"));
    EXPECT_EQ(w.field->edit()->text(), QStringLiteral("-2.5"));
    EXPECT_EQ(w.field->heldAddress(), -2);
    w.retype(QStringLiteral("40"));
    EXPECT_EQ(w.field->edit()->text(), QStringLiteral("40"));
    EXPECT_EQ(w.field->heldAddress(), -1);
}

TEST(GroupAddressFieldOptions, TheReadingNamesTheFieldByItsCaptionAndTheRefusalIsMarked)
{
    const ScopedLanguage spanish(ScopedLanguage::Spanish);
    FieldWindow w;
    w.field->setDefaultCaption(QStringLiteral("Notificación Fecha"));
    w.window.show();
    w.retype(QStringLiteral("1/2/"));
    const AddressReading refused = w.field->reading();
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.refusal.contains(QStringLiteral("Notificación Fecha")));
    w.field->setRefused(true);
    EXPECT_TRUE(w.field->edit()->property("error").toBool());

    w.retype(QStringLiteral("1/2/3"));
    EXPECT_EQ(w.field->reading().address, 2563);
    w.field->setRefused(false);
    EXPECT_FALSE(w.field->edit()->property("error").toBool());
}

// A caption wider than its combo shows from its first letter, also when the
// names are refilled as the window is shown: the caret sits at its start, since
// a line edit scrolls to keep the caret in sight.
TEST(GroupAddressFieldOptions, ACaptionWiderThanItsComboShowsFromItsFirstLetter)
{
    ProjectState state;
    state.importedGroupAddresses = {{QStringLiteral("Luz"), 2563}};
    FieldWindow w;
    w.field->combo()->setFixedWidth(60);
    w.field->setDefaultCaption(QStringLiteral("Dirección de notificación"), QStringLiteral(" (1 bit)"));
    w.field->refillNamesFrom(state);
    QLineEdit* caption = w.field->combo()->lineEdit();
    w.window.show();
    EXPECT_EQ(caption->text(), QStringLiteral("Dirección de notificación (1 bit)"));
    EXPECT_EQ(caption->cursorPosition(), 0);
}

}  // namespace
