// The program's compile log: entries in order, an observer that mirrors them.
#include "scripts/CompileLogBook.h"

#include <gtest/gtest.h>

namespace {

TEST(CompileLogBook, KeepsEntriesAndTellsTheObserver)
{
    CompileLogBook book;
    // The entry "before" is added before any observer is set, so entries() keeps it but the
    // observer never sees it, as the two checks below show.
    book.append(QStringLiteral("before"));
    QStringList seen;
    int clearings = 0;
    book.setObserver([&seen](const QString& entry) { seen << entry; }, [&clearings] { ++clearings; });
    // Text passed through the callable from sink() is stored like an append and also reaches the
    // observer.
    book.sink()(QStringLiteral("Syntax is correct\n"));
    // Each string in the list becomes its own entry in order, and the empty string is kept.
    book.append(QStringList{"a", ""});
    EXPECT_EQ(book.entries(), (QStringList{"before", "Syntax is correct\n", "a", ""}));
    EXPECT_EQ(seen, (QStringList{"Syntax is correct\n", "a", ""}));
    // Clearing calls only the second callback, and calls it once.
    book.clear();
    EXPECT_TRUE(book.entries().isEmpty());
    EXPECT_EQ(clearings, 1);
}

}  // namespace
