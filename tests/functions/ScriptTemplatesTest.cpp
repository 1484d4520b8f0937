// The ready-made scripts of the template list.
#include "functions/ScriptTemplates.h"

#include "scripts/ScriptCompiler.h"

#include <gtest/gtest.h>

namespace {

// Pins the list of templates: template 0 word for word, template 2 equal to template 1, the line
// count of every template below kCount, and a telling fragment of templates 1, 3 and 4. An index
// one past the end or a negative one gives an empty string.
TEST(ScriptTemplates, TextsAsTheListGivesThem)
{
    const QString staircase = ScriptTemplates::text(0);
    EXPECT_EQ(staircase, QStringLiteral("if (Param!=1)\n\tgoto exit;\n\nswitch_on **VAR1**;\nsleep **time**;\n"
                                        "switch_off **VAR1**;\nexit:"));
    EXPECT_EQ(ScriptTemplates::text(2), ScriptTemplates::text(1));
    // The counts come from split('\n'). A text that ends in "exit:" with no newline still counts
    // its last line, so template 0, with six newlines, gives 7.
    const int lines[] = {7, 24, 24, 36, 12};
    for (int i = 0; i < ScriptTemplates::kCount; ++i)
        EXPECT_EQ(ScriptTemplates::text(i).split('\n').size(), lines[i]) << i;
    EXPECT_TRUE(ScriptTemplates::text(1).startsWith("if (Param!=1)\n\tgoto exit;\n\nswitch_on **VAR1**;\n\nParam=65535;\n"));
    EXPECT_TRUE(ScriptTemplates::text(3).contains("delay1:\n\tSleep 1;\n\tVar2=Var2-1;\n\tif (Param==1)\n\tif(Var2>0)\n"));
    EXPECT_TRUE(ScriptTemplates::text(4).endsWith("end1:\nSleep **time**;\nSwitch_ON **VAR1**;\n\nend:"));
    EXPECT_TRUE(ScriptTemplates::text(5).isEmpty());
    EXPECT_TRUE(ScriptTemplates::text(-1).isEmpty());
}

// Each template compiles once its **VAR1** and **time** placeholders are filled in, here with "o1"
// and "5". The replace chain works only on the local copy in code, so the template list itself is
// left as it was.
TEST(ScriptTemplates, CompileOnceThePlaceholdersAreFilledIn)
{
    for (int i = 0; i < ScriptTemplates::kCount; ++i) {
        QString code = ScriptTemplates::text(i);
        code.replace("**VAR1**", "o1").replace("**time**", "5");
        EXPECT_TRUE(ScriptCompiler::compile(code).succeeded()) << i;
    }
}

}  // namespace
