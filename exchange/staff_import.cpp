#include "exchange/staff_import.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>
#include <unordered_set>

#include "person/person_list_frame.h"
#include "person/qpr.h"
#include "platform/db/block_insert.h"
#include "platform/sys/settings.h"
#include "platform/text/text_utils.h"
#include "platform/textfile/text_reader.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace exchange {

namespace {

// The field names of the line, as the refusals name them.
const char* const field_names[] = {"SIC_NUM", "TC_NUM", "AD", "SOYAD", "KAD_BIRIM", "KAD_UNV", "GOR_BIRIM", "GOR_UNV", "CAL_KOD"};

// A number read from its text: text that is no number gives 0, digits give their number.
// A number in another form (a fraction, a sign, an exponent) is not a code or a registry
// number, and rounded or signed it would be another one: the line is refused.
qint64 number_of(const QString& text, int field, QString* problem) {
  const QString s = text.trimmed();
  if (s.isEmpty()) return 0;
  bool digits = true;
  for (QChar ch : s) digits = digits && ch >= u'0' && ch <= u'9';
  bool ok = false;
  if (digits) {
    const qint64 n = s.toLongLong(&ok);
    if (ok) return n;
  }
  s.toDouble(&ok);
  if (ok && problem->isEmpty())
    *problem = QStringLiteral("%1 alanındaki \"%2\" tam sayı değil").arg(QLatin1String(field_names[field]), s);
  return 0;
}

// A unit field: four characters give the main unit and the sub-unit, up to two the main unit alone.
void read_unit(const QString& v, int field, QString* problem, qint64& ana, qint64& alt, qint64& abd) {
  ana = alt = abd = 0;
  if (v.size() == 4) {
    ana = number_of(v.left(2), field, problem);
    alt = number_of(v.mid(2, 2), field, problem);
  } else if (!v.isEmpty() && v.size() <= 2) {
    ana = number_of(v, field, problem);
  }
}

}  // namespace

StaffLine parse_staff_line(const QString& line) {
  StaffLine r;
  QStringList parts = line.split(QLatin1Char('*'));
  parts.removeLast();  // what follows the last "*" is no field
  QString* problem = &r.refused;
  for (qsizetype i = 0; i < parts.size() && i < 9; ++i) {
    const QString v = i == 0 ? parts[i] : text::clip_blanks(parts[i].mid(7));
    const int f = int(i);
    // A NUL byte is no character of a number or a name: cut at it, the value would be another.
    if (v.contains(QChar(u'\0'))) {
      if (problem->isEmpty()) *problem = QStringLiteral("%1 alanında NUL karakteri var").arg(QLatin1String(field_names[f]));
      continue;
    }
    switch (i) {
      case 0: r.sic_num = number_of(v, f, problem); break;
      case 1: r.tc_num = v.left(15); break;
      case 2: r.first_name = v.left(20); break;
      case 3: r.surname = v.left(20); break;
      case 4: read_unit(v, f, problem, r.kad_ana, r.kad_alt, r.kad_abd); break;
      case 5: r.kad_unv = number_of(v, f, problem); break;
      case 6: read_unit(v, f, problem, r.gor_ana, r.gor_alt, r.gor_abd); break;
      case 7: r.gor_unv = number_of(v, f, problem); break;
      case 8:
        if (v.size() == 4) r.cal_kod = number_of(v.mid(2, 2), f, problem);
        else if (v.size() == 2) r.cal_kod = number_of(v, f, problem);
        break;
    }
  }
  return r;
}

QString staff_file_path(const QString& typed) {
  const QString name = typed.trimmed();
  if (QFileInfo(name).isAbsolute()) return name;
  return sys::folder_setting(sys::key::output_folder) + name;
}

StaffRead read_staff_file(const QString& path) {
  StaffRead out;
  textfile::TextReader reader(path, 1000);
  if (!reader.open()) {
    out.error = reader.path() + QStringLiteral(" : ") + reader.error();
    return out;
  }
  int number = 0;
  while (std::optional<QString> line = reader.next_line()) {
    ++number;
    StaffLine r = parse_staff_line(*line);
    // A cadre row of number 0 belongs to nobody.
    if (!r.refused.isEmpty()) out.refused << QStringLiteral("%1. satır: %2").arg(number).arg(r.refused);
    else if (r.sic_num == 0) ++out.left_out;
    else out.rows.push_back(std::move(r));
  }
  out.ok = true;
  return out;
}

QString StaffRead::left_out_text() const {
  QStringList text;
  if (left_out > 0) text << QStringLiteral("Sicil numarası olmayan %1 satır listeye alınmadı..").arg(left_out);
  if (!refused.isEmpty()) text << QStringLiteral("Okunamayan satırlar listeye alınmadı..") << refused;
  return text.join(QLatin1Char('\n'));
}

QString stored_tc_number(const QString& tc_num) {
  const QString t = text::clip_blanks(tc_num);
  return t.size() == 11 ? t : QStringLiteral("0");
}

namespace {

schema::Fpkad cadre_row(const StaffLine& l) {
  schema::Fpkad p;
  p.SIC_NUM = l.sic_num;
  p.CAL_KOD = l.cal_kod;
  p.KAD_UNV = l.kad_unv;
  p.GOR_UNV = l.gor_unv;
  p.KAD_ANA = l.kad_ana;
  p.KAD_ALT = l.kad_alt;
  p.KAD_ABD = l.kad_abd;
  p.GOR_ANA = l.gor_ana;
  p.GOR_ALT = l.gor_alt;
  p.GOR_ABD = l.gor_abd;
  p.TC_NUM = stored_tc_number(l.tc_num);
  return p;
}

// The same row as cadre_row(l).record(), made from a blank row's values copied once per
// line: building all sixty-odd values anew for each of twenty thousand lines was a fifth of the save.
db::Record cadre_record(const StaffLine& l) {
  static const schema::Fpkad blank_row;
  static const db::Record blank = blank_row.record();
  static const std::array<int, 11> at = [] {
    const db::TableDef& t = schema::Fpkad::def();
    std::array<int, 11> out{};
    int k = 0;
    for (const char* name : {"SIC_NUM", "CAL_KOD", "KAD_UNV", "GOR_UNV", "KAD_ANA", "KAD_ALT", "KAD_ABD", "GOR_ANA",
                             "GOR_ALT", "GOR_ABD", "TC_NUM"})
      out[size_t(k++)] = t.column_index(QString::fromLatin1(name));
    return out;
  }();
  db::Record r = blank;
  const schema::Fpkad p = cadre_row(l);
  const QVariant values[] = {p.SIC_NUM, p.CAL_KOD, p.KAD_UNV, p.GOR_UNV, p.KAD_ANA, p.KAD_ALT,
                             p.KAD_ABD, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, p.TC_NUM};
  for (size_t k = 0; k < at.size(); ++k) r.values[at[k]] = values[k];
  Q_ASSERT(r.values == p.record().values);  // a column cadre_row sets must be listed here too
  return r;
}

QString failure_text(qint64 sic_num, int code) {
  return QString::number(sic_num) + QStringLiteral("  de kayıt hatası...") + db::code_shown(code);
}

}  // namespace

StaffSave save_staff_rows(db::Database& db, const frame::LoginState& state, const std::vector<StaffLine>& rows) {
  StaffSave out;
  if (!frame::check_add_right(state, person::qpr_rights_group)) {
    out.refused = true;
    return out;
  }
  if (rows.empty()) return out;
  std::vector<qint64> numbers;
  numbers.reserve(rows.size());
  for (const StaffLine& l : rows) numbers.push_back(l.sic_num);

  db::Transaction tx(db);
  if ((out.code = tx.status()) != db::status::ok) return out;
  // The numbers already held, in one read: each such row fails at the key as its add would.
  std::unordered_set<qint64> held;
  db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM FROM %1 WHERE %2")
                              .arg(db.table_ref(schema::Fpkad::def()),
                                   db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":numbers"))),
                          {{QStringLiteral(":numbers"), db.number_set(numbers)}});
  int st;
  while ((st = c.next()) == db::status::ok) held.insert(c.int_at(0));
  if (st != db::status::end_of_data) {
    out.code = st;
    return out;
  }
  std::vector<const StaffLine*> fresh;
  std::vector<db::Record> records;
  for (const StaffLine& l : rows) {
    if (!held.insert(l.sic_num).second) {
      out.failures << failure_text(l.sic_num, db::status::duplicate_key);
      continue;
    }
    fresh.push_back(&l);
    records.push_back(cadre_record(l));
  }
  int added = 0;
  {
    db::Transaction all(db);
    st = all.status() == db::status::ok ? db::add_rows(db, schema::Fpkad::def(), records, &added) : all.status();
    if (st == db::status::ok) st = all.commit();
    if (st != db::status::ok) added = 0;
  }
  if (st != db::status::ok) {
    // Another station added some of them since the read: row by row, each under its own savepoint.
    QStringList late;
    for (const StaffLine* l : fresh) {
      db::Transaction one(db);
      int code = one.status();
      if (code == db::status::ok) code = db.add(cadre_row(*l));
      if (code == db::status::ok) code = one.commit();
      if (code == db::status::ok) ++added;
      else out.failures << failure_text(l->sic_num, code);
    }
  }
  out.code = tx.commit();
  out.added = out.code == db::status::ok ? added : 0;
  return out;
}

namespace {

enum Column { c_sic, c_tc, c_ad, c_soyad, c_kad_ana, c_kad_alt, c_kad_abd, c_kad_unv, c_gor_ana, c_gor_alt, c_gor_abd, c_gor_unv, c_cal, c_index };

person::PersonListRow list_row(const StaffLine& l, int index) {
  return {l.sic_num,
          {l.sic_num, l.tc_num, l.first_name, l.surname, l.kad_ana, l.kad_alt, l.kad_abd, l.kad_unv, l.gor_ana,
           l.gor_alt, l.gor_abd, l.gor_unv, l.cal_kod, index}};
}

struct ImportState {
  std::vector<StaffLine> lines;  // every line read, in the order read
  QLineEdit* file = nullptr;
};

person::PersonListDecl tcaktar_decl(std::shared_ptr<ImportState> in) {
  person::PersonListDecl s;
  s.title = QStringLiteral("AKTARMA (tcaktar) (tcc.txt)");
  s.list_name = QStringLiteral("KODLST");
  using ui::column;
  s.columns = {
      {column("SICNUM", 7, Qt::AlignRight)}, {column("TC_NUM", 12)}, {column("AD", 14)},
      {column("SOYAD", 14)}, {column("KAD_ANA", 5, Qt::AlignRight)}, {column("ALT", 3, Qt::AlignRight)},
      {column("ABD", 3, Qt::AlignRight)}, {column("UNV", 4, Qt::AlignRight)}, {column("GOR_ANA", 5, Qt::AlignRight)},
      {column("ALT", 3, Qt::AlignRight)}, {column("ABD", 3, Qt::AlignRight)}, {column("UNV", 4, Qt::AlignRight)},
      {column("CAL", 3, Qt::AlignRight)},
  };
  s.photo = false;
  s.person_popup = false;
  s.popup = [](person::PersonListScreen&, int, const QPoint&) {};
  s.search = [in](person::PersonListScreen&, int* code) {
    const StaffRead read = read_staff_file(staff_file_path(in->file->text()));
    if (!read.ok) {
      ui::message(read.error);
      *code = db::status::file_not_found;
    }
    // A second read of the file appends its rows again.
    in->lines.insert(in->lines.end(), read.rows.begin(), read.rows.end());
    std::vector<person::PersonListRow> rows;
    rows.reserve(in->lines.size());
    for (size_t i = 0; i < in->lines.size(); ++i) rows.push_back(list_row(in->lines[i], int(i)));
    if (const QString told = read.left_out_text(); !told.isEmpty()) ui::message(told);
    return rows;
  };
  s.size = QSize(980, 560);
  return s;
}

}  // namespace

void tcaktar(frame::ScreenContext& context) {
  auto in = std::make_shared<ImportState>();
  const person::PersonListDecl decl = tcaktar_decl(in);
  person::PersonListScreen screen(decl, context, context.parent);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("LİSTE ADI (TF981B1.KAL):"), &screen));
  in->file = new QLineEdit(staff_file_default, &screen);
  in->file->setObjectName(QStringLiteral("TFN"));
  in->file->setMaxLength(64);
  in->file->setMinimumWidth(360);
  row->addWidget(in->file);
  row->addStretch(1);
  screen.filter_area()->addLayout(row);
  screen.add_button(QStringLiteral("BKAYIT"), QStringLiteral("KAYDET"), [&screen, in] {
    std::vector<StaffLine> lines;
    for (const person::PersonListRow& r : screen.shown_rows())
      lines.push_back(in->lines[size_t(r.values[c_index].toInt())]);
    const StaffSave saved = save_staff_rows(screen.context().db, screen.context().state, lines);
    // One box for all the rows that failed: a file read twice would otherwise ask for thousands of presses.
    if (!saved.failures.isEmpty()) {
      constexpr int shown = 30;
      QStringList text = saved.failures.mid(0, shown);
      if (saved.failures.size() > shown)
        text << QStringLiteral("... (%1 satır daha)").arg(saved.failures.size() - shown);
      ui::message(text.join(QLatin1Char('\n')));
    }
    if (saved.code != db::status::ok)
      ui::message(db::code_shown(saved.code) + QLatin1Char(' ') + screen.context().db.failing_file());
  });
  screen.exec();
}

}  // namespace exchange
