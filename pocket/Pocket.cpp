// The pocket: saved results with their history, kept in Pocket.ini.
#include "engine/MainUnit.h"

#include "platform/IniFile.h"

#include <QTreeWidget>

#include <string>
#include <unordered_map>

namespace {

const char* const kPocketFile = "Pocket.ini";
const char* const kSection = "Pocket";
const char* const kMissing = "non exists";

std::string LowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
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
    // One pass over the section; the first spelling of a key wins, as a
    // single-key read would find it.
    std::unordered_map<std::string, std::string> values;
    for (const auto& [key, value] : ini.ReadSection(kSection))
        values.try_emplace(LowerAscii(key), value);

    QList<QTreeWidgetItem*> rows;
    for (int n = 0;; ++n) {
        // The list ends at the first missing value key. A stored value that
        // happens to read "non exists" is an ordinary row.
        const auto value = values.find("value item" + std::to_string(n));
        if (value == values.end())
            break;
        const auto comment = values.find("comment item" + std::to_string(n));
        rows << MakePocketRow(QString::fromStdString(value->second),
                              QString::fromStdString(comment == values.end() ? kMissing : comment->second));
    }
    ListViewPocket->addTopLevelItems(rows);
}

void TFormMain::SavePocket()
{
    // Each comment is followed by an empty line, the layout the file has
    // always had; a line break inside a text becomes a space (see TIniFile).
    std::vector<IniEntry> entries;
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
