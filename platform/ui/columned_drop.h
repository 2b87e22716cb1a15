#pragma once
// A drop list whose open list shows columns under headings, declared per list: the
// field shows the first column, each row carries its `data` (what itemData gives
// back), and a press on a heading may sort the rows by that column.
#include <QList>
#include <QStringList>
#include <QVariant>

class QComboBox;

namespace ui {

void make_columned(QComboBox* combo, const QStringList& headings);
// One row: a text per heading (missing ones empty).
void add_columned_row(QComboBox* combo, const QStringList& texts, const QVariant& data);
// The headings of a columned drop list; empty for a plain one.
QStringList columned_headings(const QComboBox* combo);
// A press on a heading of the open list sorts its rows by that column: in Turkish
// order, or by number for the columns listed in `numeric`. The chosen row stays chosen.
void sort_columned_by_header(QComboBox* combo, const QList<int>& numeric = {});

}  // namespace ui
