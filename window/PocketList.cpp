// The pocket: saved results with their history, kept in Pocket.ini.
#include "window/MainUnit.h"

#include "platform/files/IniFile.h"

#include <QTreeWidget>

#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kPocketFile = "Pocket.ini";
const char* const kSection = "Pocket";
const char* const kMissing = "non exists";

const std::string_view kValuePrefix = "value item";
const std::string_view kCommentPrefix = "comment item";

bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix)
{
    if (text.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i])
            return false;
    }
    return true;
}

// The row index of a key spelt as the prefix followed by the index in
// decimal, the way the file is written ("Value Item12"; "Value Item012" is
// another key); -1 for any other key and for indexes of limit or more.
long RowIndexOf(std::string_view key, std::string_view lowerPrefix, std::size_t limit)
{
    if (!StartsWithNoCase(key, lowerPrefix))
        return -1;
    const std::string_view digits = key.substr(lowerPrefix.size());
    if (digits.empty() || digits.size() > 9 || (digits.size() > 1 && digits[0] == '0'))
        return -1;
    long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return static_cast<std::size_t>(n) < limit ? n : -1;
}

// A row of the pocket: the value, which the user may edit in place, and its comment.
QTreeWidgetItem* MakePocketRow(const QString& value, const QString& comment)
{
    auto* row = new QTreeWidgetItem({value, comment});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    return row;
}

} // namespace

void TFormMain::InsertPocketRow(const QString& value, const QString& comment)
{
    ListViewPocket->insertTopLevelItem(0, MakePocketRow(value, comment));
}

void TFormMain::LoadPocket()
{
    ListViewPocket->clear();
    const TIniFile ini(kPocketFile);
    // One pass over the section, each key placed at its row by its number:
    // a pocket can hold many thousands of rows. The first spelling of a key
    // wins, as a single-key read would find it. No row can lie beyond the
    // number of keys, since the list ends at the first missing value key.
    const IniSectionEntries entries = ini.ReadSection(kSection);
    const std::size_t limit = entries.size();
    std::vector<const std::string*> values(limit, nullptr);
    std::vector<const std::string*> comments(limit, nullptr);
    for (const auto& [key, value] : entries) {
        if (const long n = RowIndexOf(key, kValuePrefix, limit); n >= 0) {
            if (!values[static_cast<std::size_t>(n)])
                values[static_cast<std::size_t>(n)] = &value;
        } else if (const long m = RowIndexOf(key, kCommentPrefix, limit); m >= 0) {
            if (!comments[static_cast<std::size_t>(m)])
                comments[static_cast<std::size_t>(m)] = &value;
        }
    }

    // The list ends at the first missing value key. A stored value that
    // happens to read "non exists" is an ordinary row.
    const QString missing = QString::fromLatin1(kMissing);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(limit / 2));
    for (std::size_t n = 0; n < limit && values[n]; ++n)
        rows << MakePocketRow(QString::fromStdString(*values[n]),
                              comments[n] ? QString::fromStdString(*comments[n]) : missing);
    ListViewPocket->addTopLevelItems(rows);
}

void TFormMain::SavePocket()
{
    // Each comment is followed by an empty line, the layout the file has
    // always had; a line break inside a text becomes a space (see TIniFile).
    std::vector<IniEntry> entries;
    entries.reserve(2 * static_cast<std::size_t>(ListViewPocket->topLevelItemCount()));
    for (int i = 0; i < ListViewPocket->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = ListViewPocket->topLevelItem(i);
        entries.push_back({"Value Item" + std::to_string(i), row->text(0).toStdString()});
        entries.push_back({"Comment Item" + std::to_string(i), row->text(1).toStdString(), true});
    }
    TIniFile ini(kPocketFile);
    ini.ReplaceSection(kSection, entries);
}

void TFormMain::Clearpocket1Click()
{
    ListViewPocket->clear();
}
