#pragma once
// The printed approval forms of the decrees (the promotion form and the blank
// decree): their page, the frame with its rules and the label texts they share,
// and the items their own fields are placed by.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "frame/code_lists.h"
#include "platform/report/report.h"
#include "schema/catalogue.h"

class QWidget;

namespace decrees {

// A4 portrait, MS Sans Serif 8; the positions of the forms assume a page about 8.3 inches wide.
report::Report approval_form_report();

struct ApprovalFormFrame {
  QString cadre_title_label = QStringLiteral("Kadro Unvanı");
  report::Mils bottom = 6958;  // the frame's bottom rule
};
// The frame, rules and shared labels into the form band.
void add_approval_form_frame(report::Band& band, const ApprovalFormFrame& frame = {});

// A text of `chars` characters' room at left, top; a field the same way.
report::Item form_text(report::Mils left, report::Mils top, const QString& text, int chars = 0);
report::Item form_field(report::Mils left, report::Mils top, const QString& field, int chars);

// A field of a form: its name, place, width (the value is cut to it, 0 leaves
// it whole) and where its value comes from.
template <class In>
struct FormField {
  const char* name;
  report::Mils left, top;
  int chars;
  std::function<QString(const In&)> value;
  bool wrap = false;
  report::Mils width = 0;  // the room of a wrapped field
};

template <class In>
void add_form_fields(report::Band& band, const std::vector<FormField<In>>& fields) {
  for (const FormField<In>& f : fields) {
    report::Item item = form_field(f.left, f.top, QString::fromLatin1(f.name), f.chars);
    if (f.wrap) {
      item.wrap = true;
      item.align = Qt::AlignLeft | Qt::AlignTop;
      item.rect.setWidth(f.width);
      item.rect.setHeight(500);
    }
    band.items.push_back(item);
  }
}

template <class In>
report::Values form_values(const std::vector<FormField<In>>& fields, const In& in) {
  report::Values v;
  for (const FormField<In>& f : fields) {
    const QString s = f.value(in);
    v.insert(QString::fromLatin1(f.name), f.chars > 0 ? s.left(f.chars) : s);
  }
  return v;
}

// A date as the forms print it, dd/mm/yyyy, blank for none.
QString form_date(const QDate& d);

// A title from the login's lists; read from the table when no lists are loaded.
std::optional<schema::Funv> form_title(db::Database& db, const frame::CodeLists* lists, int code);

// The preview window over the form's page, under the form's title.
void show_preview(const report::Pages& pages, const QString& title, QWidget* parent);

}  // namespace decrees
