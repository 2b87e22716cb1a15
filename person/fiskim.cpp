/*
 * Lists the identity records of workers, edits them in a form, sets their unit or title codes by
 * function key and prints a two-sided identity card. The screen and its declaration share one
 * input object: before a load the screen copies its two check boxes into the filter there, and the
 * declaration's load reads that filter. The function keys combine the selected record with the
 * entry selected in one of the two side lists, write through a transaction and then redraw that
 * one row. The card is built from the values in the open form, first as texts and then as report
 * pages, and marked pages go to print when the card is prepared again or its panel is destroyed.
 */
#include "person/fiskim.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/report/page_print.h"
#include "platform/report/report.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace person {

namespace {

// A function-local static, so the reference it returns stays valid. The side lists are built from
// it when the login state has no code lists.
const frame::CodeList& no_list() {
  static const frame::CodeList none;
  return none;
}

}  // namespace

// Reads the whole table in SIC_NUM order and filters here, not in the statement. Both filter flags
// can be on at once, and a record must then pass both. `messages` and `code` may be null.
std::vector<db::Record> fiskim_rows(db::Database& db, const FiskimFilter& f, QStringList* messages, int* code) {
  std::vector<db::Record> out;
  db::Cursor c = db.select(schema::Fiskim::def(), QStringLiteral("ORDER BY SIC_NUM"), {});
  schema::Fiskim r;
  int st;
  while ((st = c.next(r)) == db::status::ok) {
    if (f.tc_only) {
      // With the filter on, an empty number drops the record, but a number of wrong length only
      // adds a message and the record is still listed. Lengths 2 to 10 are reported: "12345" gives
      // a message, while a single character or 11 characters pass silently.
      const QString tc = clip(r.VAT_NUM);
      if (tc.isEmpty()) continue;
      if (tc.size() >= 2 && tc.size() <= 10 && messages)
        *messages << QString::number(r.SIC_NUM) + QStringLiteral(" nolu kişinin tc nosu hatalı..") + tc;
    }
    if (f.new_number_only && r.Y_SIC_NUM == 0) continue;
    out.push_back(r.record());
  }
  // Running out of rows is the normal end and is reported as ok. Any other status is handed on as
  // it is, and the rows read before it are still returned.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Builds the table, columns, form fields and load step of the screen. Many of the lambdas run long
// after this function has returned, so they hold shared pointers or copies and no references to
// its locals.
frame::RegisterDecl fiskim_decl(std::shared_ptr<FiskimInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fiskim::def();
  s.title = QStringLiteral("           İŞÇİ KİMLİK LİSTESİ ( 224 - fiskim )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("    İŞÇİ KİMLİK BİLGİLERİ (fiskim)");
  s.rights_group = fiskim_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.load_on_open = false;
  s.progress_wrap = 60;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.change_failure = frame::failure::bare_code();
  s.double_click_needs_change_flag = false;
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};  // the screen has none
  // Shared by the title and unit columns. Their lambdas keep it alive for as long as the
  // declaration holds the columns.
  auto names = std::make_shared<DisplayNames>(in->db, in->state.code_lists.get());
  auto at = [](const char* c) { return column_value(schema::Fiskim::def(), c); };
  // Gives a column's text cut to n characters. The limit is separate from the column width:
  // "UNVAN" is 20 wide but keeps 30 characters.
  auto cut = [at](const char* c, int n) {
    auto v = at(c);
    return [v, n](const db::Record& r) { return QVariant(v(r).toString().left(n)); };
  };
  auto number = [at](const char* c) {
    auto v = at(c);
    return [v](const db::Record& r) { return v(r); };
  };
  // Turns a title code into its name, at most 30 characters. Code 0 means no title and shows as an
  // empty cell, without a lookup.
  auto title = [at, names](const char* c) {
    auto v = at(c);
    return [v, names](const db::Record& r) {
      const int code = v(r).toInt();
      return QVariant(code == 0 ? QString() : names->title_name(code).left(30));
    };
  };
  // Turns three unit codes into one path text. The main code alone decides whether a unit is set:
  // 0, 5, 2 gives an empty cell, while 3, 0, 0 is looked up.
  auto unit = [at, names](const char* a, const char* b, const char* c) {
    auto va = at(a), vb = at(b), vc = at(c);
    return [=](const db::Record& r) {
      const int x = va(r).toInt(), y = vb(r).toInt(), z = vc(r).toInt();
      return QVariant(x == 0 ? QString() : names->unit_path(x, y, z).left(30));
    };
  };
  using ui::column;
  s.columns = {
      {column(QStringLiteral("SİCİL"), 7, Qt::AlignRight), {}, number("SIC_NUM")},
      {column(QStringLiteral("Y_SİCİL"), 7, Qt::AlignRight, QStringLiteral("n6b")), {}, number("Y_SIC_NUM")},
      {column(QStringLiteral("ADI"), 15), {}, cut("AD", 15)},
      {column(QStringLiteral("SOYADI"), 15), {}, cut("SOYAD", 15)},
      {column(QStringLiteral("KKKK"), 20), {}, cut("UNVAN", 30)},
      {column(QStringLiteral("KAD_UNV_ADI"), 20), {}, title("KAD_UNV")},
      {column(QStringLiteral("GGGG"), 20), {}, cut("GOREVI", 30)},
      {column(QStringLiteral("GOR_UNV_ADI"), 20), {}, title("GOR_UNV")},
      {column(QStringLiteral("KADRO"), 20), {}, unit("KAD_ANA", "KAD_ALT", "KAD_ABD")},
      {column(QStringLiteral("KADRO YERİ"), 20), {}, cut("BIRIM", 30)},
      {column(QStringLiteral("GÖREV"), 20), {}, unit("GOR_ANA", "GOR_ALT", "GOR_ABD")},
      {column(QStringLiteral("GÖREV YERİ"), 20), {}, cut("GOR_YER", 30)},
      {column(QStringLiteral("DOGUM TAR."), 10, Qt::AlignLeft, QStringLiteral("d06")), {}, number("DOG_TAR")},
      {column(QStringLiteral("TC-NUM"), 11), {}, cut("VAT_NUM", 11)},
      {column(QStringLiteral("SİGORTA NO"), 15), {}, cut("SIG_NUM", 15)},
      {column(QStringLiteral("NUFUS İL"), 15), {}, cut("IL", 20)},
  };

  // A plain pointer that the choice lambdas copy, so the code lists must outlive the declaration.
  // It may be null, and the choices then shrink to the blank entry or to none.
  const frame::CodeLists* lists = in->state.code_lists.get();
  // Returns a function that builds the choices of one code group when it is called. A blank entry
  // with code 0 comes first and the group's own code 0 is skipped, so blank is offered once: codes
  // 0, 1, 2 become blank, 1, 2.
  auto codes = [lists](int group) {
    return [lists, group] {
      std::vector<frame::Choice> c{{0, QString()}};
      if (lists)
        for (const auto& ch : frame::choices_of(lists->qq(group)))
          if (ch.code.toInt() != 0) c.push_back(ch);
      return c;
    };
  };
  auto units = [lists] { return unit_choices(lists ? &lists->HQUE : nullptr, "HIZ_KOD"); };
  // Puts the code after the name, so that titles with the same name can be told apart: code 12
  // shows as the name, two spaces and "12". Entries with code 0 are left out because the blank
  // entry already has that code.
  auto titles = [lists] {
    std::vector<frame::Choice> c{{0, QString()}};
    if (!lists) return c;
    const frame::CodeList& u = lists->UNVTUMQ;
    for (int i = 0; i < u.size(); ++i)
      if (int k = int(u.number(i, "KOD")); k != 0) c.push_back({k, u.text(i, "AD") + QStringLiteral("  ") + QString::number(k)});
    return c;
  };
  // Shows the full name that belongs to a typed registry number. Text that isn't a number converts
  // to 0 and gives an empty note without reading the database.
  auto person_name = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? load_person_columns(db, n).full_name() : QString();
  };
  using FK = frame::FieldKind;
  // One choice in the form stands for three unit columns. Only the `chosen` and `shown` handlers
  // are taken from these two fields; their other settings are written out in the table below.
  frame::RegisterField kad_place = unit_triple_field("KAD_ANA", "KAD_ALT", "KAD_ABD");
  frame::RegisterField gor_place = unit_triple_field("GOR_ANA", "GOR_ALT", "GOR_ABD");
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number, {}, true},
      {"Y_SIC_NUM", "Yeni sicil no", 7, FK::Number},
      {"AD", "Adı"},
      {"SOYAD", "Soyadı"},
      {"VAT_NUM", "Vatandaşlık No", 11},
      {"SER_NUM", "Nüf  Seri ve No"},
      {"BAB_ADI", "Baba Adı"},
      {"ANA_ADI", "Ana Adı"},
      {"DOG_YER", "Doğum Yeri"},
      {"DOG_TAR", "Doğum Tarihi"},
      {"CIN_KOD", "CİNSİYET", 0, FK::Choice, codes(9)},
      {"MED_KOD", "MEDENİ DURUMU", 0, FK::Choice, codes(8)},
      {"KAN_KOD", "KAN GURUBU", 0, FK::Choice, codes(6)},
      {"EME_SIG", "Emek.Num"},
      {"VERGI", "Vergi Num"},
      {"SIG_NUM", "Sigorta"},
      {"BIRIM", "Kadro Yeri"},
      {"KAD_ANA", "", 0, FK::Choice, units, false, "KAD_HIZ", false, kad_place.chosen, kad_place.shown},
      {"GOR_YER", "Görev Yeri"},
      {"GOR_ANA", "", 0, FK::Choice, units, false, "GOR_HIZ", false, gor_place.chosen, gor_place.shown},
      {"GOREVI", "Görevi"},
      {"GOR_UNV", "", 0, FK::Choice, titles, false, "GOR_UNV"},
      {"UNVAN", "Unvanı"},
      {"KAD_UNV", "", 0, FK::Choice, titles, false, "KAD_UNV"},
      {"IL", "İl", 0, FK::Choice,
       [lists] {
         // The text serves as both key and label, because the IL column holds the name itself and
         // not a code. No blank entry is added here, unlike in the coded choices.
         std::vector<frame::Choice> c;
         if (lists)
           for (const auto& ch : frame::choices_of(lists->qq(60))) c.push_back({ch.text, ch.text});
         return c;
       },
       false, "IL", true},
      {"ILC", "İlçe"},
      {"MAH_KOY", "Mahalle / Köy"},
      {"CILT", "Cilt No"},
      {"KUTUK", "Kütük"},
      {"SAYFA", "Sayfa"},
      {"VER_TAR", "Veriliş Tarihi"},
  };
  // Set by position: SIC_NUM and Y_SIC_NUM must stay the first two fields, or the name note will
  // appear beside another field.
  s.fields[0].note = person_name;
  s.fields[1].note = person_name;
  // Captures the shared input and not a copy of the filter, so each load uses the filter as it is
  // at that moment. Messages are shown after the reading is over, one box for each faulty number,
  // so no box waits on the user between two rows.
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    QStringList messages;
    std::vector<db::Record> rows = fiskim_rows(db, in->filter, &messages, code);
    for (const QString& m : messages) ui::message(m);
    return rows;
  };
  return s;
}

bool may_quick_assign(const frame::LoginState& state) {
  // The setting is a list of user names split at commas, semicolons and white space, so "ali,
  // veli;can" gives three names. A name containing a space therefore can't be listed. The
  // comparison is case-sensitive, and an empty setting admits nobody.
  const QStringList users =
      sys::setting(quick_assign_users_key).split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
  // The keys write rows: the screen's change flag is needed besides the list.
  return users.contains(clip(state.UAD)) && state.rights.may_change(fiskim_rights_group);
}

// Changes the codes of one record for one key. Returns -1 when the user may not do so, otherwise a
// database status. The place keys use `main`, `sub` and `department`, the title keys only `title`.
// `written` may be null and is filled only on success.
int quick_assign(db::Database& db, const frame::LoginState& state, qint64 sic_num, QuickAssign key, int main, int sub,
                 int department, int title, schema::Fiskim* written) {
  if (!may_quick_assign(state)) return -1;
  schema::Fiskim r;
  r.SIC_NUM = sic_num;
  // The record is read afresh by its key, so the change is laid over the stored values and not
  // over the copy in the list, which may be older.
  int st = db.get(r);
  if (st != db::status::ok) return st;
  // The copy must be taken before the switch, since `put` needs both the old and the new record.
  const schema::Fiskim before = r;
  switch (key) {
    case QuickAssign::cadre_place: r.KAD_ANA = main, r.KAD_ALT = sub, r.KAD_ABD = department; break;
    case QuickAssign::duty_place: r.GOR_ANA = main, r.GOR_ALT = sub, r.GOR_ABD = department; break;
    case QuickAssign::cadre_title: r.KAD_UNV = title; break;
    case QuickAssign::duty_title: r.GOR_UNV = title; break;
  }
  db::Transaction tx(db);
  // The commit is reached only after a successful `put`, and `written` is filled only after a
  // successful commit, so a caller never gets values that weren't stored.
  st = db.put(before, r);
  if (st == db::status::ok) st = tx.commit();
  if (st == db::status::ok && written) *written = r;
  return st;
}

// Collects the words of the card without any layout. Option 2 gives the permanent worker's titles,
// any other value the administrative ones. The blood group comes in as text because the record
// holds only its code.
CardTexts fiskim_card_texts(const schema::Fiskim& r, int option, const QString& blood) {
  CardTexts t;
  t.title = option == 2 ? QStringLiteral("SÜREKLİ İŞÇİ KİMLİK KARTI") : QStringLiteral("İDARİ PERSONEL KİMLİK KARTI");
  t.english = option == 2 ? QStringLiteral("EMPLOYEE IDENTITY CARD") : QStringLiteral("ADMINISTRATIVE STAFF IDENTITY CARD");
  // Label and value stay separate here because the front prints them in two columns. The back gets
  // finished lines instead. The order of the entries is the order on the card.
  t.front = {
      {QStringLiteral("ADI "), r.AD},           {QStringLiteral("SOYADI "), r.SOYAD},
      {QStringLiteral("BİRİMİ "), r.BIRIM},     {QStringLiteral("GÖREVİ "), r.GOREVI},
      {QStringLiteral("ÇALIŞ. BİRİM"), r.GOR_YER}, {QStringLiteral("UNVANI"), r.UNVAN},
      {QStringLiteral("SİG.SİCİL NO"), r.SIG_NUM},
  };
  t.back = {
      QStringLiteral("BABA ADI  : ") + clip(r.BAB_ADI),
      QStringLiteral("ANNE ADI  : ") + clip(r.ANA_ADI),
      QStringLiteral("DOĞUM YERİ / TARİHİ  : ") + r.DOG_YER + QStringLiteral(" - ") + text::day_month_year(r.DOG_TAR),
      QStringLiteral("VER.DAİ.NO. : ") + clip(r.VERGI),
      QStringLiteral("İL / İLÇESİ  : ") + clip(r.IL) + QStringLiteral(" - ") + clip(r.ILC),
      QStringLiteral("MAH./ KÖY  : ") + r.MAH_KOY + QStringLiteral("  KAN GRUBU  : ") + blood,
      QStringLiteral("NÜFUS CÜZDAN SERİ NO  : ") + r.SER_NUM,
      QStringLiteral("CİLT  : ") + clip(r.CILT) + QStringLiteral("    SAYFA  : ") + clip(r.SAYFA) +
          QStringLiteral("    KÜTÜK  : ") + clip(r.KUTUK),
      QStringLiteral("VERİLİŞ TARİHİ  : ") + text::day_month_year(r.VER_TAR) + QStringLiteral("  TC.NO : ") + clip(r.VAT_NUM),
  };
  return t;
}

// Lays the texts out as two pages, front and back. The paper is 54 by 86 turned to landscape, so
// the long side is the width. All positions are fixed within the page body, so longer texts or
// more lines don't move anything else.
report::Pages fiskim_card(const CardTexts& t, qint64 sic_num) {
  using namespace report;
  Report rep;
  rep.page.paper = custom_paper(54, 86);
  rep.page.orientation = QPageLayout::Landscape;
  rep.page.margins = {2, 2, 2, 2};
  rep.font = {QStringLiteral("Arial"), 6};
  const QRect body = rep.page.body();
  const Mils w = body.width(), h = body.height();
  const Font bold{{}, 7, true};

  Band front;
  front.height = h;
  // Each band is as high as the body and ends its page, which keeps the front and the back on
  // separate pages.
  front.ends_page = true;
  // The setting chooses the emblem picture; the file name below is used when the setting is empty.
  QString emblem = sys::setting(card_emblem_key);
  if (emblem.isEmpty()) emblem = QStringLiteral("Velmora.jpg");
  front.items.push_back(picture_item({0, 0, 380, 380}, emblem));
  front.items.push_back(text_item({400, 0, w - 400, 200}, QStringLiteral("VELMORA ÜNİVERSİTESİ"), bold, Qt::AlignCenter));
  front.items.push_back(text_item({400, 200, w - 400, 180}, t.title, {{}, 6.5, true}, Qt::AlignCenter));
  front.items.push_back(text_item({400, 380, w - 400, 150}, t.english, {{}, 5, false, true}, Qt::AlignCenter));
  front.items.push_back(line_item({0, 560, w, 0}));
  front.items.push_back(picture_item({0, 640, 760, 960}, ui::photo_path(sic_num)));
  front.items.push_back(box_item({0, 640, 760, 960}, 5));
  Mils y = 640;
  // Labels start at 840 and are 800 wide, so the values start at 1640 and their colons line up.
  // Lines are 190 apart: the seventh starts at 640 + 6 * 190 = 1780 and ends at 1950. An eighth
  // would start at 1970, so check the body height before adding one.
  for (const auto& [label, value] : t.front) {
    front.items.push_back(text_item({840, y, 800, 170}, label, {{}, 6, true}));
    front.items.push_back(text_item({1640, y, w - 1640, 170}, QStringLiteral(": ") + clip(value)));
    y += 190;
  }

  Band back;
  back.height = h;
  back.ends_page = true;
  back.items.push_back(text_item({0, 0, w, 220}, QStringLiteral("NÜFUS KAYIT ÖRNEĞİ"), bold, Qt::AlignCenter));
  back.items.push_back(line_item({0, 230, w, 0}));
  y = 320;
  for (const QString& l : t.back) {
    back.items.push_back(text_item({60, y, w - 60, 170}, l));
    y += 180;
  }
  Composer c(rep);
  // The printing order sets the page numbers: the front becomes page 0, which the panel shows
  // first.
  c.print(front);
  c.print(back);
  return c.finish();
}

// ---------------------------------------------------------------- the screen

namespace {

// The card part of the form: the option, "HAZIRLA", "YAZ", paging and the preview.
class CardPanel : public QWidget {
 public:
  // The panel is a child of the form, which therefore owns it. It keeps references to the form and
  // the login state, so the state must outlive it.
  CardPanel(frame::RegisterForm& form, const frame::LoginState& state) : QWidget(&form), form_(form), state_(state) {
    auto* v = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    for (int i = 1; i <= 2; ++i) {
      auto* b = new QRadioButton(i == 1 ? QStringLiteral(" Geçici İşçi") : QStringLiteral("Daimi İşçi"), this);
      b->setObjectName(QStringLiteral("SECIM%1").arg(i));
      // The first button is checked before its signal is connected, so the handler doesn't run for
      // it. The starting value of `option_` must therefore match the button checked here.
      b->setChecked(i == 1);
      connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
        if (on) option_ = i;
      });
      options->addWidget(b);
    }
    v->addLayout(options);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> names[] = {
        {"BHAZIRLA", "HAZIRLA"}, {"BYAZ", "YAZ"}, {"BONCEKI", "<"}, {"BSONRAKI", ">"}};
    for (const auto& [label, text] : names) {
      auto* b = new QPushButton(QString::fromUtf8(text), this);
      b->setObjectName(QString::fromLatin1(label));
      // Keeps Enter in a dialog from pressing this button while the user is typing in a field.
      b->setAutoDefault(false);
      buttons->addWidget(b);
      // "YAZ" prints nothing at once: it only marks the prepared pages, and `release` prints them
      // later. Pressed before "HAZIRLA", it marks nothing because there are no pages.
      connect(b, &QPushButton::clicked, this, [this, l = QString::fromLatin1(label)] {
        if (l == QLatin1String("BHAZIRLA")) prepare();
        else if (l == QLatin1String("BYAZ")) marked_ = !pages_.empty();
        else if (l == QLatin1String("BONCEKI")) go(page_ - 1);
        else go(page_ + 1);
      });
    }
    v->addLayout(buttons);
    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("KART"));
    preview_->setFixedSize(344, 216);
    preview_->setFrameShape(QFrame::Box);
    v->addWidget(preview_);
    v->addStretch(1);
  }
  // Marked pages are printed when the form closes. Qt deletes child widgets after the form's own
  // part has been destroyed, so `release` must not use `form_`.
  ~CardPanel() override { release(); }

  const report::Pages& pages() const { return pages_; }
  int page() const { return page_; }

  // Builds the card from what is typed in the form, saved or not. `take_values` has to come before
  // `edit_row`, which would otherwise lack the latest input. If it fails, the earlier pages stay
  // in the preview but are no longer marked.
  void prepare() {
    release();  // the card report is closed: marked pages go to the printer
    if (!form_.take_values()) return;
    const schema::Fiskim r = schema::Fiskim::from(form_.edit_row());
    frame::Lookups l(form_.logic().db(), state_.code_lists.get());
    pages_ = fiskim_card(fiskim_card_texts(r, option_, l.code_text(1, 6, int(r.KAN_KOD))), r.SIC_NUM);
    go(0);
  }

 private:
  // Turns the page in a circle. The remainder of a negative number is negative in C++, so n is
  // added before the second remainder: with 2 pages, -1 becomes 1 and 2 becomes 0.
  void go(int page) {
    if (pages_.empty()) return;
    const int n = pages_.count();
    page_ = ((page % n) + n) % n;
    preview_->setPixmap(QPixmap::fromImage(report::page_image(pages_, page_, preview_->size())));
  }
  // Clearing the mark keeps the same pages from being printed again by the next "HAZIRLA" or by
  // the destructor. The pages themselves are kept.
  void release() {
    if (marked_ && !pages_.empty()) report::print_or_report(pages_);
    marked_ = false;
  }

  frame::RegisterForm& form_;
  const frame::LoginState& state_;
  int option_ = 1;
  int page_ = 0;
  bool marked_ = false;
  report::Pages pages_;
  QLabel* preview_ = nullptr;
};

// Puts the form's second half and the card beside the first half, so the form
// fits a workstation's screen.
void lay_out_form(frame::RegisterForm& form, const frame::LoginState& state) {
  // The cast is unchecked, so the form's top layout must be a box layout. The loop stops at its
  // first form layout and leaves the position in `at`; without one, the form stays as it was.
  auto* box = static_cast<QBoxLayout*>(form.layout());
  QFormLayout* first = nullptr;
  int at = 0;
  for (; at < box->count(); ++at)
    if ((first = qobject_cast<QFormLayout*>(box->itemAt(at)->layout()))) break;
  if (!first) return;
  // The layout must leave the box before it can be added to the new row, since a Qt layout can
  // have only one parent.
  box->takeAt(at);
  auto* second = new QFormLayout;
  // Rounds up, so the first column takes the odd row: of 31 rows, 16 stay and 15 move. Taking a
  // row shifts the later ones up, which is why the loop takes the same index each time.
  const int half = (first->rowCount() + 1) / 2;
  while (first->rowCount() > half) {
    QFormLayout::TakeRowResult taken = first->takeRow(half);
    second->addRow(taken.labelItem ? taken.labelItem->widget() : nullptr,
                   taken.fieldItem->widget() ? static_cast<QWidget*>(taken.fieldItem->widget()) : nullptr);
    // Some fields are a layout and not a single widget. For these the row above was added with an
    // empty field, and the layout is now put into that last row.
    if (!taken.fieldItem->widget() && taken.fieldItem->layout()) {
      second->setLayout(second->rowCount() - 1, QFormLayout::FieldRole, taken.fieldItem->layout());
    }
  }
  auto* row = new QHBoxLayout;
  row->addLayout(first);
  row->addLayout(second);
  auto* right = new QVBoxLayout;
  auto* photo = new ui::PhotoControl(&form);
  photo->setObjectName(QStringLiteral("FOTO"));
  photo->setFixedSize(90, 110);
  right->addWidget(photo, 0, Qt::AlignRight);
  right->addWidget(new CardPanel(form, state));
  row->addLayout(right);
  box->insertLayout(at, row);
  const qint64 n = form.row().value(QStringLiteral("SIC_NUM")).toLongLong();
  if (n) photo->show_person(n);
  // The photo follows the number once editing ends. With `photo` as the context object, Qt drops
  // the connection when the photo control is destroyed. A text that gives 0 leaves the present
  // picture.
  if (auto* e = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM"))))
    QObject::connect(e, &QLineEdit::editingFinished, photo, [e, photo] {
      if (qint64 v = e->text().trimmed().toLongLong()) photo->show_person(v);
    });
}

class FiskimScreen : private RegisterDeclHolder, public frame::RegisterScreen {
 public:
  // The holder must stay the first base: bases are built in the order they are listed, and the
  // register screen is handed `held_decl` while it is being built. `decl_` refers to that same
  // object, so the hooks set below go into the declaration the base was given.
  FiskimScreen(std::shared_ptr<FiskimInput> in, frame::RegisterDecl decl, frame::ScreenContext& context)
      : RegisterDeclHolder(std::move(decl)),
        frame::RegisterScreen(held_decl, context.db, context.state, context.parent),
        decl_(held_decl),
        in_(std::move(in)) {
    decl_.decorate_form = [this](frame::RegisterForm& form) { lay_out_form(form, in_->state); };
    const frame::CodeLists* lists = in_->state.code_lists.get();
    auto* options = new QHBoxLayout;
    new_number_ = new QCheckBox(QStringLiteral(" Yeni Sicil Numarası Olanları Göster"), this);
    new_number_->setObjectName(QStringLiteral("YSICIL"));
    tc_ = new QCheckBox(QStringLiteral(" TC Numarası  Olanları Göster"), this);
    tc_->setObjectName(QStringLiteral("TCNUM"));
    options->addWidget(new_number_);
    options->addWidget(tc_);
    options->addStretch(1);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(90, 110);
    options->addWidget(photo_);
    auto* top = static_cast<QBoxLayout*>(layout());
    top->insertLayout(0, options);

    auto* side = new QHBoxLayout;
    units_ = side_list(lists ? lists->HQUE : no_list(), "BIRIMLER",
                       {ui::column(QStringLiteral("BİRİMLER"), 40)}, [](const frame::CodeList& l, int i) {
                         return QVariantList{l.text(i, "HIZ_KOD")};
                       });
    titles_ = side_list(lists ? lists->UNVTUMQ : no_list(), "UNVANLAR",
                        {ui::column(QStringLiteral("BİRİM"), 30), ui::column(QStringLiteral("KOD"), 5, Qt::AlignRight)},
                        [](const frame::CodeList& l, int i) {
                          return QVariantList{l.text(i, "AD"), l.number(i, "KOD")};
                        });
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("F8 Kadro Yeri                 F9 Görev Yeri"), this));
    left->addWidget(units_);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("F10 Kadro Unvanı                F11 Görev Unvanı"), this));
    right->addWidget(titles_);
    side->addLayout(left);
    side->addLayout(right);
    // Inserts the side lists before the last item of the layout, so this position depends on what
    // the base screen has already put there.
    top->insertLayout(top->count() - 1, side);

    list()->installEventFilter(this);
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int) {
      if (const db::Record* r = selected()) photo_->show_person(r->value(QStringLiteral("SIC_NUM")).toLongLong());
    });
    // A changed box has no effect until the next load, when both states are copied into the filter
    // read by the declaration's load function.
    decl_.before_load = [this](frame::RegisterScreen&) {
      in_->filter.new_number_only = new_number_->isChecked();
      in_->filter.tc_only = tc_->isChecked();
      return true;
    };
  }

  // F8 to F11 on the list.
  void quick_key(QuickAssign key) {
    // `quick_assign` makes the same test, but asking here first lets the key pass silently for
    // other users instead of showing them -1.
    if (!may_quick_assign(in_->state)) return;
    const int row = list()->current_row();
    const db::Record* r = record_at(row);
    if (!r) return;
    int a = 0, b = 0, c = 0, t = 0;
    const frame::CodeLists* lists = in_->state.code_lists.get();
    if (!lists) return;
    if (key == QuickAssign::cadre_place || key == QuickAssign::duty_place) {
      const int u = chosen(units_);
      if (u < 0) return;
      a = int(lists->HQUE.number(u, "ANA_H"));
      b = int(lists->HQUE.number(u, "ALT_H"));
      c = int(lists->HQUE.number(u, "ABD_H"));
      // A key can only set a unit or a title, not clear one: an entry with main code 0, or title
      // code 0 below, is ignored.
      if (a == 0) return;
    } else {
      const int u = chosen(titles_);
      if (u < 0) return;
      t = int(lists->UNVTUMQ.number(u, "KOD"));
      if (t == 0) return;
    }
    schema::Fiskim written;
    const int st = quick_assign(in_->db, in_->state, r->value(QStringLiteral("SIC_NUM")).toLongLong(), key, a, b, c, t,
                                &written);
    if (st != db::status::ok) {
      ui::message(QString::number(st));
      return;
    }
    // The list row takes the codes; the row itself is read again by "Düzelt".
    const db::Record now = written.record();
    // Builds the cells with the same column functions as the list itself, so codes appear as names
    // here too. A column without a function takes its plain value from the record.
    QVariantList values;
    for (const frame::RegisterColumn& col : decl_.columns)
      values << (col.value ? col.value(now) : now.value(col.column));
    list()->list()->replace_row(row, values);
  }

 protected:
  // Returning true consumes F8 to F11 even when `quick_key` does nothing, so they don't reach the
  // list or other handlers. The rest goes on to the base class.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list() && event->type() == QEvent::KeyPress) {
      switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_F8: quick_key(QuickAssign::cadre_place); return true;
        case Qt::Key_F9: quick_key(QuickAssign::duty_place); return true;
        case Qt::Key_F10: quick_key(QuickAssign::cadre_title); return true;
        case Qt::Key_F11: quick_key(QuickAssign::duty_title); return true;
        default: break;
      }
    }
    return frame::RegisterScreen::eventFilter(watched, event);
  }

 private:
  template <class Values>
  ui::ListBox* side_list(const frame::CodeList& source, const char* name, std::vector<ui::ListColumn> columns,
                         Values values) {
    auto* l = new ui::ListBox(this);
    l->setObjectName(QString::fromLatin1(name));
    l->list()->set_columns(std::move(columns));
    std::vector<QVariantList> rows;
    rows.reserve(size_t(source.size()));
    // Rows are added in source order with none skipped, because `chosen` uses the row id as an
    // index into the same code list. Leaving out an entry here would make the keys write the wrong
    // code.
    for (int i = 0; i < source.size(); ++i) rows.push_back(values(source, i));
    l->list()->set_rows(std::move(rows));
    l->setMinimumHeight(140);
    return l;
  }
  // The entry of the side list's source at its selected row (rows keep their ids when sorted).
  static int chosen(ui::ListBox* l) {
    // Returns -1 when no row is selected, which callers must test before using the result as an
    // index.
    const int row = l->current_row();
    return row < 0 ? -1 : l->list()->row_id(row);
  }

  frame::RegisterDecl& decl_;
  std::shared_ptr<FiskimInput> in_;
  QCheckBox *new_number_ = nullptr, *tc_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  ui::ListBox *units_ = nullptr, *titles_ = nullptr;
};

}  // namespace

// The declaration and the screen must get the same input object, or the check boxes would change a
// filter that the load never reads. The number passed in is ignored.
void fiskim(frame::ScreenContext& context, qint64) {
  auto in = std::make_shared<FiskimInput>(context.db, context.state);
  FiskimScreen s(in, fiskim_decl(in), context);
  s.exec();
}

}  // namespace person
