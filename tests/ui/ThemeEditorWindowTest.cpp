// The colour-theme editor window on a real Lumiq project: shown from the
// toolbar, sections opened by their headers, a colour chosen through the
// (scripted) colour dialog, the dial and the page repainted, themes stepped,
// hidden when the project stops being a Lumiq project; laid out without
// clipping in both languages.
#include "MainWindowFixture.h"

#include "editor/ThemeEditor.h"
#include "support/FindControl.h"
#include "support/GrabForLook.h"
#include "ui/editor/PaletteWindow.h"
#include "ui/editor/PaletteWindowNames.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

namespace {

class ThemeEditorWindowTest : public MainWindowFixture {
protected:
    PaletteWindow* palette() { return windows().paletteWindow(); }

    template <class T = QWidget>
    T* paletteControl(const char* name)
    {
        return findControl<T>(palette(), name);
    }

    void clickHeader(const char* name) { QTest::mouseClick(paletteControl<QLabel>(name), Qt::LeftButton); }

    // Every shown label fits its text, every shown control lies inside the window.
    void expectNothingClipped(const char* language)
    {
        SCOPED_TRACE(language);
        const QRect window = palette()->rect();
        for (QWidget* child : palette()->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(palette()))
                continue;
            const QRect area(child->mapTo(palette(), QPoint(0, 0)), child->size());
            EXPECT_TRUE(window.contains(area)) << child->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap() && label->pixmap().isNull()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                    << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
            }
        }
    }
};

TEST_F(ThemeEditorWindowTest, EditsTheCurrentThemeAndShowsItOnThePage)
{
    chooseKind("lumiq");
    control<QPushButton>(IconPaletteNames::kStandardHeading)->click();
    placeIcon("lighton");  // a key whose frame shows the theme
    state().clearModified();
    control<QToolButton>(MainWindowNames::kThemeButton)->click();
    ASSERT_TRUE(palette()->isVisible());
    EXPECT_EQ(paletteControl<QLabel>(PaletteWindowNames::kThemeTitle)->text(), "Personalizado 1");
    EXPECT_FALSE(state().isModified()) << "showing the editor changes nothing";
    for (int section = 0; section < 5; ++section)
        EXPECT_FALSE(palette()->findChild<QWidget*>(
                         QLatin1String(std::array{"PanelIconos", "PanelMarcoIconos", "PanelPanelInfo",
                                                  "PanelRegulador", "PanelSwitch"}[section]))
                         ->isVisible());

    // Section 4: the dial; a colour chosen in the dialog reaches the theme and the preview.
    clickHeader("LabelRegulador");
    EXPECT_TRUE(paletteControl("PanelRegulador")->isVisible());
    EXPECT_TRUE(paletteControl<QLabel>("LabelRegulador")->text().startsWith("- "));
    const QImage dialBefore = paletteControl<QLabel>(PaletteWindowNames::kSliderPreview)->pixmap().toImage();
    QColor offered;
    palette()->setColourChooser([&](QWidget*, const QColor& initial) -> std::optional<QColor> {
        offered = initial;
        return QColor(255, 0, 0);
    });
    QTest::mousePress(paletteControl("ShapePanelReguladorArch1_on"), Qt::LeftButton);
    EXPECT_EQ(offered, QColor(0, 0, 0)) << "preset to the swatch colour";
    EXPECT_EQ(state().themes[0].colors[6], 0x000000FF);
    EXPECT_TRUE(state().isModified());
    EXPECT_NE(paletteControl<QLabel>(PaletteWindowNames::kSliderPreview)->pixmap().toImage(), dialBefore);

    // A cancelled dialog changes nothing.
    state().clearModified();
    palette()->setColourChooser([](QWidget*, const QColor&) -> std::optional<QColor> { return std::nullopt; });
    QTest::mousePress(paletteControl("ShapePanelReguladorArch2_on"), Qt::LeftButton);
    EXPECT_FALSE(state().isModified());

    // Section 2: the key frame's opacity repaints the page.
    clickHeader("LabelMarcoIconos");
    EXPECT_FALSE(paletteControl("PanelRegulador")->isVisible());
    // (The test's application folder has no default themes: every colour starts black.)
    QImage pageBefore = editor().canvas.copy();
    palette()->setColourChooser([](QWidget*, const QColor&) -> std::optional<QColor> { return QColor(255, 255, 255); });
    QTest::mousePress(paletteControl("ShapeIconBG"), Qt::LeftButton);
    EXPECT_EQ(state().themes[0].colors[1], 0x00FFFFFF);
    EXPECT_NE(editor().canvas, pageBefore);
    pageBefore = editor().canvas.copy();
    auto* alpha = paletteControl<QLineEdit>("EditIconBG");
    alpha->selectAll();
    QTest::keyClicks(alpha, "300");
    EXPECT_EQ(state().themes[0].alpha[1], 255);
    EXPECT_EQ(alpha->text(), "300") << "left as typed until the edit is left";
    alpha->selectAll();
    QTest::keyClicks(alpha, "20");
    EXPECT_EQ(state().themes[0].alpha[1], 20);
    EXPECT_NE(editor().canvas, pageBefore);
    EXPECT_TRUE(state().isModified());
    emit alpha->editingFinished();
    EXPECT_EQ(alpha->text(), "20");

    // Theme steps wrap; the title follows.
    paletteControl<QToolButton>(PaletteWindowNames::kPreviousThemeButton)->click();
    EXPECT_EQ(state().currentTheme, 2);
    EXPECT_EQ(paletteControl<QLabel>(PaletteWindowNames::kThemeTitle)->text(), "Personalizado 3");
    paletteControl<QToolButton>(PaletteWindowNames::kNextThemeButton)->click();
    EXPECT_EQ(state().currentTheme, 0);
    EXPECT_EQ(alpha->text(), "20");

    // A plan project has no themes to edit: the editor goes away.
    asker->answers.push_back(QMessageBox::No);
    chooseKind("plan");
    EXPECT_FALSE(palette()->isVisible());
}

TEST_F(ThemeEditorWindowTest, EverySectionFitsInBothLanguages)
{
    chooseKind("lumiq");
    control<QToolButton>(MainWindowNames::kThemeButton)->click();
    ASSERT_TRUE(palette()->isVisible());
    const char* headers[] = {"LabelIconos", "LabelMarcoIconos", "LabelPanelInfo", "LabelRegulador", "LabelSwitch"};
    for (const char* language : {MainWindowNames::kSpanishItem, MainWindowNames::kEnglishItem}) {
        menuItem(language)->trigger();
        for (const char* header : headers) {
            clickHeader(header);
            QApplication::processEvents();
            expectNothingClipped(language);
            saveGrabForLook(palette(), QStringLiteral("palette-%1-%2.png").arg(language, header));
        }
    }
    EXPECT_EQ(paletteControl<QLabel>("LabelSwitch")->text().left(2), "- ");
}

}  // namespace
