// Importing group-address names from ETS exports in their real form.

#include "ProjectFileTestSupport.h"

#include "core/ProjectState.h"
#include "projectfile/ProjectFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace projectfile_test;

namespace {

// As ETS writes it: a namespace, main and middle ranges, addresses with their
// data point types, names with XML entities and accented letters.
const QByteArray kExport = R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?>
<GroupAddress-Export xmlns="http://knx.org/xml/ga-export/01">
  <GroupRange Name="Iluminaci&#xF3;n" RangeStart="2048" RangeEnd="4095">
    <GroupRange Name="Planta baja &amp; jard&#237;n" RangeStart="2048" RangeEnd="2303">
      <GroupAddress Name="Luz sal&#xF3;n &quot;principal&quot;" Address="1/0/1" Central="false" Unfiltered="false" DPTs="DPST-1-1" />
      <GroupAddress Name="Regulación &lt;cocina&gt;" Address="1/0/2" DPTs="DPST-5-1" Description="nivel" />
    </GroupRange>
    <GroupRange Name="Planta alta" RangeStart="2304" RangeEnd="2559">
      <GroupRange Name="Dormitorios" RangeStart="2304" RangeEnd="2400">
        <GroupAddress Name="Persiana niños" Address="1/1/0" />
      </GroupRange>
    </GroupRange>
  </GroupRange>
  <GroupRange Name="Clima" RangeStart="4096" RangeEnd="6143">
    <GroupAddress Name="Consigna ºC" Address="2/0/0">
      <GroupAddress Name="nested, not read" Address="2/0/9" />
    </GroupAddress>
    <GroupAddress Name="Fuera de rango" Address="2/0/256" />
    <GroupAddress Name="No numérica" Address="2/x/1" />
  </GroupRange>
</GroupAddress-Export>
)";

// Fixture for ETS imports: `dir` holds the export file and `state` receives the names, and both
// last for the whole test, so several imports in one test add to the same list.
class EtsImportTest : public ::testing::Test {
protected:
    // Returns what importGroupAddresses returns. The tests expect 1 when the file is read through
    // and 0 when reading stops or fails. In both cases the addresses read before that point stay
    // in the state.
    int import(const QByteArray& content)
    {
        // The file name is always the same, so each call overwrites the export written by the
        // previous call.
        const QString path = writeFile(dir.path(), QStringLiteral("export.xml"), content);
        return ProjectFile().importGroupAddresses(state, path);
    }

    QTemporaryDir dir;
    ProjectState state;
};

TEST_F(EtsImportTest, ReadsEveryAddressOfNestedRangesInDocumentOrder)
{
    // An entry that is already there before the import shows that importing appends to the list
    // and does not replace it.
    state.importedGroupAddresses = {{QStringLiteral("kept"), 7}};
    EXPECT_EQ(import(kExport), 1);
    // Each address is main*2048 + middle*256 + sub. For example 1/0/1 gives 2048+0+1 = 2049, 1/1/0
    // gives 2304, and 2/0/0 gives 4096. Entities are decoded into the names. The address nested
    // inside another GroupAddress is not read. The out-of-range sub 256 and the non-numeric middle
    // part are kept with the markers -1 and -2.
    const std::vector<NamedAddress> expected = {
        {QStringLiteral("kept"), 7},
        {QStringLiteral("Luz salón \"principal\""), 2049},
        {QStringLiteral("Regulación <cocina>"), 2050},
        {QStringLiteral("Persiana niños"), 2304},
        {QStringLiteral("Consigna ºC"), 4096},
        {QStringLiteral("Fuera de rango"), -1},
        {QStringLiteral("No numérica"), -2},
    };
    EXPECT_EQ(state.importedGroupAddresses, expected);

    // Nothing is deduplicated. The one kept entry plus six imported twice gives 1 + 2*6 = 13.
    EXPECT_EQ(import(kExport), 1);  // a second import appends everything again
    EXPECT_EQ(state.importedGroupAddresses.size(), 1 + 2 * (expected.size() - 1));
}

TEST_F(EtsImportTest, StopsAtAnAddressWithoutNameKeepingTheEarlierOnes)
{
    // The second address has no Name. The import stops there and returns 0. "a" (1/1/1 = 2305)
    // stays, and "c", which comes after it, is never read.
    EXPECT_EQ(import("<GroupAddress-Export><GroupAddress Name=\"a\" Address=\"1/1/1\"/>"
                     "<GroupRange><GroupAddress Address=\"1/1/2\"/></GroupRange>"
                     "<GroupAddress Name=\"c\" Address=\"1/1/3\"/></GroupAddress-Export>"),
              0);
    EXPECT_EQ(state.importedGroupAddresses, (std::vector<NamedAddress>{{QStringLiteral("a"), 2305}}));
}

TEST_F(EtsImportTest, FilesWithoutAnExportOrNotXml)
{
    // A well-formed file whose root is not GroupAddress-Export counts as read (1) but adds
    // nothing, even though it contains a GroupAddress. An unclosed export, an empty file and a
    // missing file each give 0.
    EXPECT_EQ(import("<?xml version=\"1.0\"?><Project><GroupAddress Name=\"a\" Address=\"1/1/1\"/></Project>"), 1);
    EXPECT_EQ(import("<GroupAddress-Export><GroupAddress Name=\"a\" Address=\"1/1/1\">"), 0);
    EXPECT_EQ(import(""), 0);
    EXPECT_EQ(ProjectFile().importGroupAddresses(state, dir.filePath(QStringLiteral("none.xml"))), 0);
    EXPECT_TRUE(state.importedGroupAddresses.empty());
}

TEST_F(EtsImportTest, SurvivesVeryDeepNesting)
{
    // The 200000 levels of an element the reader does not know must neither fail the import nor
    // stop it. The deep address (31/7/255 = 31*2048 + 7*256 + 255 = 65535) and the one after the
    // nesting must both be read.
    constexpr int kDepth = 200000;
    QByteArray content = "<GroupAddress-Export>";
    // Each level adds "<R>" and "</R>", 7 bytes in all. Eight per level plus 200 covers the two
    // addresses and the root tags, so the loops below never reallocate.
    content.reserve(kDepth * 8 + 200);
    for (int i = 0; i < kDepth; ++i)
        content += "<R>";
    content += "<GroupAddress Name=\"deep\" Address=\"31/7/255\"/>";
    for (int i = 0; i < kDepth; ++i)
        content += "</R>";
    content += "<GroupAddress Name=\"after\" Address=\"0/0/1\"/></GroupAddress-Export>";
    EXPECT_EQ(import(content), 1);
    EXPECT_EQ(state.importedGroupAddresses,
              (std::vector<NamedAddress>{{QStringLiteral("deep"), 65535}, {QStringLiteral("after"), 1}}));
}

}  // namespace
