/*
 * Declares and runs the register screen for the pprf table. load_initials_list fills the list with
 * one joined query that yields the records and also fills a name cache keyed by SIC_NUM; the two
 * name columns read that cache and look a person up when the key is missing. pprf_decl ties these
 * together by handing one shared cache to the loader and the columns. pprf() makes the cache, adds
 * buttons for the screens that exist, and keeps it all alive until exec returns.
 */
#include "frame/pprf_screen.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <tuple>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "frame/user_admin.h"
#include "platform/text/turkish.h"
#include "schema/catalogue.h"

namespace frame {

namespace {
QString duty_unit(Lookups& names, const QVariantList& c, int at) {
  // The three numbers stand side by side from `at`; if all are zero there is no unit and the
  // lookup is skipped.
  int a = c.value(at).toInt(), b = c.value(at + 1).toInt(), d = c.value(at + 2).toInt();
  if (a == 0 && b == 0 && d == 0) return {};
  return clipped(names.unit_name_path(a, b, d).path.left(30));
}

// The names of a row added or changed after the list was read.
InitialsNames names_of(db::Database& db, const CodeLists* lists, qint64 sic_num) {
  Lookups l(db, lists);
  return {l.person_full_name(sic_num).left(30), clipped(l.person_duty_unit_path(sic_num).path.left(30))};
}
}  // namespace

std::vector<db::Record> load_initials_list(db::Database& db, const CodeLists* lists, InitialsNameCache& names,
                                           int* code) {
  const db::TableDef& def = schema::Pprf::def();
  QStringList cols;
  // The "r." prefix is needed because SIC_NUM also occurs in the joined tables.
  for (const auto& c : def.columns) cols << QStringLiteral("r.") + c.name;
  const int n = int(cols.size());
  // After the n pprf columns come the person at n to n + 2, fpkad at n + 3 to n + 6 and fterk at n
  // + 7 to n + 10. The outer joins keep a row without a match, with nulls there. A pprf row comes
  // once as long as each joined table has at most one row per SIC_NUM.
  db::Cursor c = db.query(
      QStringLiteral("SELECT %1, p.SIC_NUM, p.PER_ADI, p.SOY_ADI, a.SIC_NUM, a.GOR_ANA, a.GOR_ALT, a.GOR_ABD, "
                     "t.SIC_NUM, t.GOR_ANA, t.GOR_ALT, t.GOR_ABD FROM pprf r "
                     "LEFT JOIN pnk p ON p.SIC_NUM = r.SIC_NUM LEFT JOIN fpkad a ON a.SIC_NUM = r.SIC_NUM "
                     "LEFT JOIN fterk t ON t.SIC_NUM = r.SIC_NUM ORDER BY r.SIC_NUM")
          .arg(cols.join(QStringLiteral(", "))));
  Lookups lookups(db, lists);
  // Names cached since the last load go too, so a refresh reads them anew.
  names.clear();
  std::vector<db::Record> out;
  int st = 0;
  for (const QVariantList& row : read_all(c, &st)) {
    db::Record r(def);
    for (int i = 0; i < n; ++i) r.set(def.columns[size_t(i)].name, row.value(i));
    InitialsNames in;
    in.AD_SOY = person_name(!row.value(n).isNull(), row.value(n + 1).toString(), row.value(n + 2).toString());
    // A null SIC_NUM means the join found nothing. fpkad wins over fterk, and a person in neither
    // keeps an empty unit.
    if (!row.value(n + 3).isNull())
      in.HIZ_ADI = duty_unit(lookups, row, n + 4);
    else if (!row.value(n + 7).isNull())
      in.HIZ_ADI = duty_unit(lookups, row, n + 8);
    names[r.value(QStringLiteral("SIC_NUM")).toLongLong()] = in;
    out.push_back(std::move(r));
  }
  if (code) *code = st;
  return out;
}

std::vector<Choice> initialling_officials(db::Database& db) {
  std::vector<Choice> out;
  for (const auto& k : db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 25 ORDER BY KOD2")))
    if (!clipped(k.MANA2).isEmpty()) out.push_back({QVariant(qint64(k.KOD2)), clipped(k.MANA2)});
  // The stable sort keeps officials with equal names in the query's KOD2 order. The blank choice
  // is put in afterwards so that it stays first.
  std::stable_sort(out.begin(), out.end(),
                   [](const Choice& a, const Choice& b) { return text::turkish_compare(a.text, b.text) < 0; });
  out.insert(out.begin(), Choice{QVariant(qint64(0)), QString()});
  return out;
}

std::vector<Choice> initials_units(db::Database& db, const CodeLists* lists) {
  std::vector<Choice> out{{QVariant(qint64(0)), QString()}};
  // Code 0 is skipped because the blank entry already stands for it. A unit X with code 12 is
  // shown as "X  (12)".
  auto add = [&](qint64 code, const QString& name) {
    if (code != 0) out.push_back({QVariant(code), clipped(name) + QStringLiteral("  (") + QString::number(code) + ')'});
  };
  // The loaded lists spare a query. Without them, or when ANAQ is empty, the units are read from
  // the table, limited to rows whose ALT_H and ABD_H are 0.
  if (lists && !lists->ANAQ.empty()) {
    for (int i = 0; i < lists->ANAQ.size(); ++i)
      add(qint64(lists->ANAQ.number(i, QStringLiteral("ANA_H"))), lists->ANAQ.text(i, QStringLiteral("MANA")));
    return out;
  }
  for (const auto& u : db.rows<schema::Fhiz>(QStringLiteral("WHERE ALT_H = 0 AND ABD_H = 0 ORDER BY ANA_H")))
    add(u.ANA_H, u.HIZ_ADI);
  return out;
}

// The functions stored in the declaration hold db by reference and lists as a bare pointer, so
// both must outlive it and a screen made from it. The cache is kept alive by the shared pointer.
RegisterDecl pprf_decl(db::Database& db, const CodeLists* lists, std::shared_ptr<InitialsNameCache> names) {
  RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Pprf::def();
  s.title = QStringLiteral("KULLANICI PARAFLARI  ( 148 - pprf )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("PARAF  EKRANI");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.add_failure = failure::code_then_table(schema::Pprf::def(), QStringLiteral("..."));
  s.change_failure = failure::code_then_table(schema::Pprf::def(), QStringLiteral("..."));
  s.delete_failure = failure::message_then_table(schema::Pprf::def());
  s.double_click_needs_change_flag = false;  // while "Düzelt" is enabled
  s.select_last_after_fill = true;
  s.progress_wrap = 60;
  s.focus_on_change = QStringLiteral("BOL_KOD");
  s.rights_group = pprf_rights_group;
  s.whole_university_only = true;
  s.load_on_open = false;  // the list is read by its refresh button
  auto name_column = [&db, lists, names](bool unit) {
    return [&db, lists, names, unit](const db::Record& r) -> QVariant {
      qint64 sic = r.value(QStringLiteral("SIC_NUM")).toLongLong();
      auto it = names->find(sic);
      // A person missing from the cache is looked up once and stored, so the other name column and
      // later calls find the entry. It then stays unchanged until the next load.
      if (it == names->end()) it = names->emplace(sic, names_of(db, lists, sic)).first;
      return unit ? it->second.HIZ_ADI : it->second.AD_SOY;
    };
  };
  // A stored column names a table column; a computed one leaves that name unset and supplies a
  // function of the record.
  auto stored = [](const ui::ListColumn& view, const QString& column) {
    RegisterColumn c;
    c.view = view;
    c.column = column;
    return c;
  };
  auto computed = [](const ui::ListColumn& view, std::function<QVariant(const db::Record&)> value) {
    RegisterColumn c;
    c.view = view;
    c.value = std::move(value);
    return c;
  };
  s.columns = {
      stored(ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")), QStringLiteral("SIC_NUM")),
      computed(ui::column(QStringLiteral("AD-SOYAD"), 26), name_column(false)),
      stored(ui::column(QString(), 3, Qt::AlignRight, QStringLiteral("n3b")), QStringLiteral("BOL_KOD")),
      computed(ui::column(QStringLiteral("BİRİM"), 28), name_column(true)),
      stored(ui::column(QStringLiteral("SAYI"), 20), QStringLiteral("SAYI")),
  };
  for (int i = 1; i <= 6; ++i)
    s.columns.push_back(stored(ui::column(QStringLiteral("PRF%1").arg(i), 4, Qt::AlignRight, QStringLiteral("n2b")),
                               QStringLiteral("PRF%1").arg(i)));
  auto field = [](const QString& column, const QString& prompt, int width,
                  std::function<std::vector<Choice>()> choices = {}) {
    RegisterField f;
    f.column = column;
    f.prompt = prompt;
    f.width = width;
    if (choices) {
      f.kind = FieldKind::Choice;
      f.choices = std::move(choices);
    }
    return f;
  };
  auto officials = [&db] {
    // The official's code beside the name, as the unit's beside the unit.
    std::vector<Choice> out = initialling_officials(db);
    for (auto& c : out)
      if (c.code.toLongLong() != 0) c.text += QStringLiteral("  (") + QString::number(c.code.toLongLong()) + QLatin1Char(')');
    return out;
  };
  RegisterField sic = field(QStringLiteral("SIC_NUM"), QStringLiteral("Sicil No ............."), 7);
  sic.note = [lists](db::Database& d, const QString& typed) {
    // Text that is no number converts to 0, so "" and "12a" give an empty note and no lookup.
    const qint64 n = typed.trimmed().toLongLong();
    return n == 0 ? QString() : names_of(d, lists, n).AD_SOY;
  };
  s.fields = {
      sic,
      field(QStringLiteral("BOL_KOD"), QStringLiteral("Birimi .................."), 0,
            [&db, lists] { return initials_units(db, lists); }),
      field(QStringLiteral("SAYI"), QStringLiteral("Sayı ......................"), 30),
  };
  for (int i = 1; i <= 6; ++i)
    s.fields.push_back(field(QStringLiteral("PRF%1").arg(i), QStringLiteral("Paraf %1").arg(i), 0, officials));
  // The unit is an entry with a drop list; a row being changed shows the path of
  // the person's duty unit there, as the list does, until another unit is chosen.
  s.decorate_form = [lists](RegisterForm& form) {
    auto* unit = qobject_cast<QComboBox*>(form.field(QStringLiteral("BOL_KOD")));
    if (!unit) return;
    unit->setEditable(true);
    unit->setInsertPolicy(QComboBox::NoInsert);
    if (form.adding()) return;
    const qint64 sic = form.row().value(QStringLiteral("SIC_NUM")).toLongLong();
    // This needs the box to be editable already, since setEditText does nothing otherwise. It
    // changes the text shown and not the current item, so the list position stays as it was.
    unit->setEditText(names_of(form.logic().db(), lists, sic).HIZ_ADI);
  };
  // Fills the same map the name columns read; with a separate one they would look up each person
  // singly.
  s.load = [lists, names](db::Database& d, const LoginState&, int* code) {
    return load_initials_list(d, lists, *names, code);
  };
  return s;
}

void pprf(ScreenContext& context) {
  auto names = std::make_shared<InitialsNameCache>();
  const RegisterDecl decl = [&] {
    RegisterDecl s = pprf_decl(context.db, context.state.code_lists.get(), names);
    for (auto [label, text, procedure] : {std::tuple{"BKODLAR", "Kodlar", "kodlar"},
                                          std::tuple{"BPERBUL", "Personel Bul", "perbul"}}) {
      const QString p = QString::fromLatin1(procedure);
      if (!screen_exists(p)) continue;
      s.extra_buttons.push_back({QString::fromLatin1(label), QString::fromLatin1(text), [&context, p](RegisterScreen& screen) {
                                   // The opened screen gets this one as its parent, in place of
                                   // the caller's.
                                   ScreenContext inner{context.db, context.state, &screen};
                                   open_screen(p, inner);
                                 }});
    }
    return s;
  }();
  RegisterScreen screen(decl, context.db, context.state, context.parent);
  if (auto* layout = qobject_cast<QBoxLayout*>(screen.layout())) {
    for (const char* text : {"* Kullanıcı paraf isimleri kodlar table da kod1 = 25 de kayıtlı.",
                             "* usr table kullanıcı sicil numarası ile kayıtlı olması gerekir.."}) {
      auto* note = new QLabel(QString::fromUtf8(text), &screen);
      note->setStyleSheet(QStringLiteral("color: #8b0000;"));
      // Inserts above the last layout item. The count grows with each note, so they keep their
      // order: with 3 items, the first goes to index 2 and the second to 3, and the last item ends
      // at 4.
      layout->insertWidget(layout->count() - 1, note);
    }
  }
  // Blocks until the screen closes, so the declaration and the context captured by the buttons
  // stay valid while it is in use.
  screen.exec();
}

}  // namespace frame
