// The installer's road through the property panel, up to the panel on the
// wall: an icon placed on a plan becomes an on/off object in the property
// panel, the project is saved and opened again with those settings, and the
// transfer window dumps it to a panel on the loopback, whose "Instal.dat" then
// holds the object.

#include "PanelFiles.h"

#include "core/EditorState.h"
#include "core/OnOffObject.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"
#include "objectconfig/ObjectKindList.h"
#include "objectconfig/PropertyPanelNames.h"
#include "projectfile/ProjectFile.h"
#include "support/FindControl.h"
#include "support/TransferDump.h"
#include "support/UserInput.h"
#include "ui/objectconfig/PropertyPanel.h"

#include "support/FtpServerFixture.h"
#include "support/PanelFolders.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace names = PropertyPanelNames;

class PropertyPanelRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        buildTranslations();
        ASSERT_TRUE(folder.isValid());
    }

    template <class W>
    W* find(const char* name) const
    {
        return findControl<W>(panel.get(), name);
    }
    void typeInto(const char* name, const QString& keys) { retype(find<QLineEdit>(name), keys); }
    void choose(const char* name, int index) { chooseItem(find<QComboBox>(name), index); }

    QTemporaryDir folder;
    std::unique_ptr<PropertyPanel> panel;
};

TEST_F(PropertyPanelRoadTest, AnOnOffObjectMadeInThePanelIsSavedReopenedAndDumped)
{
    // A new plan project with a plan picture and an icon placed on it.
    ProjectState state;
    EditorState editor;
    state.deviceIp = QStringLiteral("127.0.0.1");
    QImage plan(640, 360, QImage::Format_RGB32);
    plan.fill(QColor(40, 90, 160));
    ASSERT_TRUE(plan.save(folder.filePath(QStringLiteral("planta.png"))));
    state.planImagePaths[0] = QStringLiteral("planta.png");
    auto icon = std::make_unique<PlanObject>();
    icon->Left = 200;
    icon->Top = 120;
    icon->iconNumber = 4;
    state.objects.push_back(std::move(icon));

    // In the property panel: the on/off kind, a label, the sending and status
    // addresses and the data type of the value sent on press.
    panel = std::make_unique<PropertyPanel>(state, editor);
    panel->show();
    state.selectedObject = 0;
    ASSERT_TRUE(panel->showSelectedObjectProperties());
    choose(names::kKindList, listPositionOfObjectKind(KindOnOff));
    typeInto(names::kNameEdit, QStringLiteral("Luz cocina"));
    typeInto(names::kActuationEdit, QStringLiteral("1 2 3"));
    typeInto(names::kNotificationEdit, QStringLiteral("1/2/4"));
    choose(names::kButtonFunctionList, 1);
    choose(names::kPressDataTypeList, 1);
    typeInto(names::kPressValueEdit, QStringLiteral("200"));

    // Save commits the panel first, then writes the file.
    ASSERT_TRUE(panel->commitAndClearPropertyPanel());
    EXPECT_TRUE(state.isModified());
    const QString projectFile = folder.filePath(QStringLiteral("casa.dknx"));
    QString message;
    ASSERT_TRUE(ProjectFile().save(state, projectFile, &message)) << message.toStdString();

    // Opened again: the settings are there, and showing them changes nothing.
    ProjectState reopened;
    ASSERT_TRUE(ProjectFile().open(reopened, projectFile, &message)) << message.toStdString();
    ASSERT_EQ(reopened.objects.size(), 1u);
    const auto* light = dynamic_cast<const OnOffObject*>(reopened.objects[0].get());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->objectLabel, QStringLiteral("Luz cocina"));
    EXPECT_EQ(light->DA, 2563);
    EXPECT_EQ(light->DN, AddressList{2564});
    EXPECT_EQ(light->Clase, 1);
    EXPECT_EQ(light->TipoDatoPress, 1);
    EXPECT_EQ(light->ValorPress, 200);

    EditorState reopenedEditor;
    panel = std::make_unique<PropertyPanel>(reopened, reopenedEditor);
    reopened.selectedObject = 0;
    reopened.clearModified();
    ASSERT_TRUE(panel->showSelectedObjectProperties());
    EXPECT_EQ(find<QLineEdit>(names::kActuationEdit)->text(), QStringLiteral("1/2/3"));
    ASSERT_TRUE(panel->commitAndClearPropertyPanel());
    EXPECT_FALSE(reopened.isModified());

    // The dump through the transfer window to a panel on the loopback.
    FtpServerFixture server{QStringLiteral(QIVO_TEST_PEERS_DIR "/ftp_server.py")};
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    ASSERT_TRUE(makePanelFolders(server));
    ASSERT_TRUE(dumpThroughTransferWindow(reopened, server));

    // "Instal.dat" holds the object: records of eight lines (plan, label, x, y,
    // value, slot, kind, icon); the first carries the sending address.
    const QStringList lines = panelLines(server.localPath(QStringLiteral("/Domvirel/Instal.dat")));
    bool found = false;
    for (qsizetype i = 0; i + 6 < lines.size() && !found; ++i)
        found = lines[i] == QLatin1String("Luz cocina") && lines[i + 3] == QLatin1String("2563") &&
                lines[i + 4] == QLatin1String("0") && lines[i + 5] == QLatin1String("1");
    EXPECT_TRUE(found) << lines.join(QStringLiteral(" | ")).left(2000).toStdString();
}

}  // namespace
