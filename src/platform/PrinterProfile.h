#pragma once

#include <QString>

namespace platform {

// What a station knows of one receipt printer beyond its name: how many characters its roll holds
// on a line in the printer's normal font, and the code table its text goes out in.
//
// Documents are laid out in 40 columns. A roll of fewer columns (a 58 mm roll holds 32) takes
// them in the printer's condensed font, which holds 42 on that roll; a page printer scales its
// font so that the wider of the two fills the paper.
struct PrinterProfile {
    enum class CodeTable { Wpc1252, Pc850 };

    static constexpr int kDocumentColumns = 40;
    // No roll holds fewer or more characters on a line: other values are typing slips.
    static constexpr int kMinColumns = 16;
    static constexpr int kMaxColumns = 200;
    static constexpr bool validColumns(qint64 columns)
    {
        return columns >= kMinColumns && columns <= kMaxColumns;
    }

    int columns = kDocumentColumns;
    CodeTable codeTable = CodeTable::Wpc1252;
    // A folder printer also draws each document into a PDF file beside its text.
    bool pdfCopy = false;

    // "WPC1252" or "PC850", the names the settings keep.
    static QString codeTableName(CodeTable table);
    // The table of that name (case ignored); WPC1252 for any other text.
    static CodeTable codeTableFromName(const QString &name);
    // Columns below 40 need the condensed font.
    [[nodiscard]] bool condensed() const { return columns < kDocumentColumns; }

    bool operator==(const PrinterProfile &) const = default;
};

} // namespace platform
