#pragma once

#include <QString>
#include <QStringList>

// The script window's two compile commands as the lines they add to the
// compile log, interleaved with the compiler's own lines. Both run the same
// compile sequence as the dump (ScriptCompiler) and write no file; the caller
// empties the log and adds the returned entries, one line each.
class ScriptListing {
public:
    // "Save and compile": the token listing, then the syntax and semantic
    // checks with their failure lines, then "SUCCESS" or the out-of-bounds
    // lines.
    static QStringList saveAndCompile(const QString& code);

    // "Generar código": the token listing, the statement tree, the
    // intermediate code, the text assembly and the first 256 instructions of
    // the image, one per line, under the execution address. Listed even when
    // the script does not fit in the image.
    static QStringList debugListing(const QString& code, int address);

    // The token listing alone: one line per token up to and including the end
    // of the source or the first token the scanner cannot read.
    static QStringList lexicalListing(const QString& code);
};
