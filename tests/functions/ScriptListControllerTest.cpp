// The script list's rules without a display: names, limits, the script being
// edited, what is stored and when the project counts as modified.
#include "functions/ScriptListController.h"

#include "core/KnxAddress.h"
#include "core/ProjectState.h"
#include "i18n/Translation.h"

#include <gtest/gtest.h>

namespace {

class ScriptListControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller.setEditorReader([this] { return editor; });
    }

    void addScripts(int ordinary, int startup)
    {
        for (int i = 0; i < ordinary + startup; ++i) {
            ProjectScript script;
            script.Name = QStringLiteral("S%1").arg(i);
            script.Start = i >= ordinary ? 1 : 0;
            state.Scripts.push_back(script);
        }
    }
    QStringList names() const
    {
        QStringList list;
        for (const ProjectScript& script : state.Scripts)
            list << script.Name;
        return list;
    }
    // Selects `position` and shows it in the editor as the window does.
    void open(int position)
    {
        controller.reset();  // what was typed before does not matter here
        ASSERT_FALSE(controller.select(position).refused);
        editor.code = state.Scripts[std::size_t(position)].Code;
        editor.addressText = QStringLiteral("0/0/0");
        if (state.Scripts[std::size_t(position)].Address != 0)
            editor.addressText = formatGroupAddress(state.Scripts[std::size_t(position)].Address);
    }

    ProjectState state;
    ScriptListController controller{state};
    ScriptEditorContents editor;
};

TEST_F(ScriptListControllerTest, NewScriptsTakeTheSmallestFreeNumber)
{
    struct Case {
        QStringList existing;
        QString added;
    } cases[] = {
        {{}, "Script1"},
        {{"Script1", "Script3"}, "Script2"},
        {{"script2", "Script1"}, "Script2"},  // names compare exactly, case counts
        {{"Script2", "Script1", "Script3"}, "Script4"},
    };
    for (const Case& c : cases) {
        state.Scripts.clear();
        for (const QString& name : c.existing)
            state.Scripts.push_back(ProjectScript{0, 0, name, {}});
        ASSERT_FALSE(controller.add().refused);
        EXPECT_EQ(state.Scripts.back().Name, c.added) << c.existing.join(',').toStdString();
        EXPECT_EQ(state.Scripts.back().Address, 0);
        EXPECT_EQ(state.Scripts.back().Start, 0);
        EXPECT_TRUE(state.Scripts.back().Code.isEmpty());
    }
    EXPECT_EQ(controller.rootLabel(), QStringLiteral("Scripts(4)"));
}

TEST_F(ScriptListControllerTest, LimitsAreNinetyOrdinaryAndTenStartupScripts)
{
    // 90 ordinary and 10 start-up scripts: the panel's numbers 00-89 and 90-99.
    addScripts(89, 10);
    EXPECT_FALSE(controller.add().refused);
    EXPECT_EQ(controller.count(), 100);
    const RuleOutcome refused = controller.add();
    EXPECT_TRUE(refused.refused);
    EXPECT_TRUE(refused.message.startsWith(QStringLiteral("Número máximo de scripts alcanzado")));
    EXPECT_TRUE(refused.message.contains(QStringLiteral("90"))) << refused.message.toStdString();
    EXPECT_EQ(controller.count(), 100);

    // Start-up scripts do not count against the ordinary ones.
    state.Scripts.clear();
    addScripts(90, 0);
    EXPECT_TRUE(controller.add().refused);
    state.Scripts.clear();
    addScripts(89, 0);
    EXPECT_FALSE(controller.add().refused);
}

TEST_F(ScriptListControllerTest, StartupFlagKeepsBothLimits)
{
    addScripts(5, 10);
    open(0);
    const RuleOutcome eleventh = controller.setStart(true);
    EXPECT_TRUE(eleventh.refused);
    EXPECT_EQ(eleventh.message, QStringLiteral("Máximo número de scripts de arranque alcanzado"));
    EXPECT_EQ(state.Scripts[0].Start, 0);

    open(5);  // one of the ten
    EXPECT_FALSE(controller.setStart(false).refused);
    EXPECT_EQ(state.Scripts[5].Start, 0);
    EXPECT_EQ(controller.labelColour(5), ScriptListController::kGrey);
    open(0);
    EXPECT_FALSE(controller.setStart(true).refused);
    EXPECT_EQ(state.Scripts[0].Start, 1);
    EXPECT_EQ(controller.labelColour(0), ScriptListController::kOrange);

    // With 90 ordinary scripts no start-up script may become a 91st.
    state.Scripts.clear();
    addScripts(90, 1);
    open(90);
    const RuleOutcome ninetyFirst = controller.setStart(false);
    EXPECT_TRUE(ninetyFirst.refused);
    EXPECT_TRUE(ninetyFirst.message.contains(QStringLiteral("90"))) << ninetyFirst.message.toStdString();
    EXPECT_EQ(state.Scripts[90].Start, 1);
}

// Only another script's name is refused; any other text, a blank one too, is
// taken as typed, untrimmed.
TEST_F(ScriptListControllerTest, RenameRefusesOnlyAnotherScriptsName)
{
    state.Scripts = {ProjectScript{0, 0, "Luces", {}}, ProjectScript{0, 0, "Riego", {}}};
    struct Case {
        int position;
        QString name;
        bool done;
    } cases[] = {
        {1, "Luces", false},      // another script's name
        {1, "", true},            // blank
        {0, "", false},           // now another script's name
        {1, "   ", true},         // blanks, kept as typed
        {0, " ", true},
        {1, " ", false},
        {1, "   ", true},         // its own name again
        {1, "luces", true},       // case counts
        {0, "Persianas", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(c.position).arg(c.name).toStdString());
        const QStringList before = names();
        const RuleOutcome outcome = controller.rename(c.position, c.name);
        EXPECT_EQ(!outcome.refused, c.done);
        if (!c.done) {
            EXPECT_EQ(outcome.message, QStringLiteral("No puede haber dos scripts con el mismo nombre"));
            EXPECT_EQ(names(), before);
        } else {
            EXPECT_TRUE(outcome.message.isEmpty());
            EXPECT_EQ(state.Scripts[std::size_t(c.position)].Name, c.name);
        }
    }
    EXPECT_EQ(names(), (QStringList{"Persianas", "luces"}));
}

TEST_F(ScriptListControllerTest, RepeatedNamesStayReachableByPosition)
{
    // An opened project is taken as stored, repeated names included.
    state.Scripts = {ProjectScript{0, 0, "Doble", "enciende o1;"}, ProjectScript{0, 0, "Doble", "apaga o1;"}};
    open(0);
    EXPECT_EQ(controller.currentScript()->Code, QStringLiteral("enciende o1;"));
    EXPECT_FALSE(controller.rename(0, "Primero").refused);
    EXPECT_EQ(names(), (QStringList{"Primero", "Doble"}));
    EXPECT_FALSE(controller.remove(1).refused);
    EXPECT_EQ(names(), QStringList{"Primero"});
}

TEST_F(ScriptListControllerTest, DeletingMovesTheCurrentScriptAsTheTreeDoes)
{
    struct Case {
        int scripts;
        int current;
        int removed;
        int currentAfter;
    } cases[] = {
        {3, 2, 2, 1},    // the current last script: the previous one
        {1, 0, 0, -1},   // the only script: none
        {3, 0, 0, 0},    // the next script moves up into its place
        {3, 2, 0, 1},    // another script before it: the current one moves up
        {3, 0, 2, 0},    // a script after it: nothing moves
        {3, -1, 1, -1},  // nothing current
    };
    for (const Case& c : cases) {
        state.Scripts.clear();
        addScripts(c.scripts, 0);
        controller.reset();
        if (c.current >= 0)
            open(c.current);
        const QString currentName = c.current >= 0 && c.current != c.removed ? state.Scripts[std::size_t(c.current)].Name : QString();
        EXPECT_FALSE(controller.remove(c.removed).refused);
        EXPECT_EQ(controller.count(), c.scripts - 1);
        EXPECT_EQ(controller.current(), c.currentAfter) << c.scripts << " " << c.current << " " << c.removed;
        if (!currentName.isEmpty()) {
            EXPECT_EQ(controller.currentScript()->Name, currentName);
        }
    }
}

TEST_F(ScriptListControllerTest, EditsAreStoredBeforeEveryCommand)
{
    state.Scripts = {ProjectScript{0, 0, "A", {}}, ProjectScript{0, 0, "B", {}}};
    const std::function<RuleOutcome()> commands[] = {
        [this] { return controller.add(); },
        [this] { return controller.rename(1, "C"); },
        [this] { return controller.remove(1); },
        [this] { return controller.select(-1); },
    };
    for (const auto& command : commands) {
        open(0);
        editor.code = QStringLiteral("apaga o1;");
        editor.addressText = QStringLiteral("1/2/3");
        state.clearModified();
        ASSERT_FALSE(command().refused);
        EXPECT_EQ(state.Scripts[0].Code, QStringLiteral("apaga o1;"));
        EXPECT_EQ(state.Scripts[0].Address, 2563);
        EXPECT_TRUE(state.isModified());
        controller.reset();
        state.Scripts[0] = ProjectScript{0, 0, "A", {}};
        if (state.Scripts.size() < 2)
            state.Scripts.push_back(ProjectScript{0, 0, "B", {}});
    }
}

TEST_F(ScriptListControllerTest, UnfinishedAddressIsNamedAndNotStored)
{
    state.Scripts = {ProjectScript{2563, 0, "Luces", {}}, ProjectScript{0, 0, "Riego", {}}};
    for (const QString& text : {QStringLiteral("1/2/"), QStringLiteral("1//3"), QStringLiteral("1/2"), QStringLiteral("abc")}) {
        open(0);
        editor.code = QStringLiteral("enciende o1;");
        editor.addressText = text;
        const RuleOutcome outcome = controller.select(1);
        EXPECT_TRUE(outcome.refused) << text.toStdString();
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("Dirección de accionamiento"))) << outcome.message.toStdString();
        EXPECT_EQ(controller.current(), 0);             // the editor keeps what was typed
        EXPECT_EQ(state.Scripts[0].Address, 2563);      // never -2
        EXPECT_EQ(state.Scripts[0].Code, QStringLiteral("enciende o1;"));  // the text is stored all the same
    }
    // An empty edit and 0/0/0 both mean no address.
    for (const QString& text : {QString(), QStringLiteral("0/0/0")}) {
        open(0);
        state.Scripts[0].Address = 2563;
        editor.addressText = text;
        EXPECT_FALSE(controller.storeCurrent().refused);
        EXPECT_EQ(state.Scripts[0].Address, 0);
    }
}

// Save and compile stores the text alone: the address, finished or not, waits
// for the next selection or the closing, and nothing is refused.
TEST_F(ScriptListControllerTest, StoringTheCodeLeavesTheAddress)
{
    state.Scripts = {ProjectScript{2563, 0, "Luces", "enciende o1;"}, ProjectScript{0, 0, "Riego", {}}};
    for (const QString& text : {QStringLiteral("1/2/4"), QStringLiteral("1/2/"), QStringLiteral("0/0/0")}) {
        SCOPED_TRACE(text.toStdString());
        open(0);
        editor.code = QStringLiteral("apaga o1;");
        editor.addressText = text;
        state.clearModified();
        controller.storeCode();
        EXPECT_EQ(state.Scripts[0].Code, QStringLiteral("apaga o1;"));
        EXPECT_EQ(state.Scripts[0].Address, 2563);
        EXPECT_TRUE(state.isModified());
        state.Scripts[0].Code = QStringLiteral("enciende o1;");
    }
    // Nothing current: nothing stored.
    controller.reset();
    controller.storeCode();
    EXPECT_EQ(state.Scripts[0].Code, QStringLiteral("enciende o1;"));
    EXPECT_TRUE(state.Scripts[1].Code.isEmpty());
}

TEST_F(ScriptListControllerTest, OnlyChangesMarkTheProjectModified)
{
    state.Scripts = {ProjectScript{2563, 1, "Luces", "enciende o1;\r\napaga o1;"}};
    const std::function<void()> unchanged[] = {
        [this] { controller.reset(); },
        [this] { open(0); },
        [this] {
            editor.code = QStringLiteral("enciende o1;\napaga o1;");  // only the line ends differ
            EXPECT_EQ(controller.storeCurrent(), RuleOutcome::unchanged());
        },
        [this] { EXPECT_EQ(controller.rename(0, "Luces"), RuleOutcome::unchanged()); },
        [this] { EXPECT_EQ(controller.setStart(true), RuleOutcome::unchanged()); },
    };
    for (const auto& step : unchanged) {
        step();
        EXPECT_FALSE(state.isModified());
    }
    EXPECT_EQ(state.Scripts[0].Code, QStringLiteral("enciende o1;\r\napaga o1;"));

    // Each change says so in its answer, and marks the project modified.
    const std::function<RuleOutcome()> changes[] = {
        [this] { return controller.add(); },
        [this] { return controller.rename(1, "Riego"); },
        [this] { return controller.setStart(false); },
        [this] {
            editor.code = QStringLiteral("apaga o1;");
            return controller.storeCurrent();
        },
        [this] {
            editor.addressText = QStringLiteral("1/1/1");
            return controller.storeCurrent();
        },
        [this] {
            editor.code = QStringLiteral("enciende o1;");
            return controller.select(-1);
        },
        [this] { return controller.remove(1); },
    };
    for (const auto& step : changes) {
        state.clearModified();
        EXPECT_EQ(step(), RuleOutcome::done());
        EXPECT_TRUE(state.isModified());
    }
}

}  // namespace
