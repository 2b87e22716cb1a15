/*
 * Declares two leave letters: ucizol, the proposal for unpaid leave, and yiy, the letter for leave
 * abroad. ucizol composes its sentences from dates and a length typed into the window and accepts
 * only the kinds that unpaid_leave_kind knows. yiy takes its body and signatory from the code
 * tables, and its dates and country from a leave the user picks in a list. That list is refilled
 * on each person search through person_leaves, which reads the database, and picking a row fills
 * BASBIT and ULKE, which the form hook reads later. LeaveList::add has to run on a window before
 * reload does.
 */
#include "letters/leave_letters.h"

#include <QComboBox>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "platform/text/text_utils.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"

namespace letters {

namespace {


const QString colon = QStringLiteral(": ");

QString dmy(const QDate& d) { return text::day_month_year(d); }

// The sentences use the short date form, while ucizol_form_fields writes the same dates through
// dmy.
void ucizol_body(LetterWindow& w) {
  w.set_text(QStringLiteral("TXT1"), ucizol_petition_text(w.date(QStringLiteral("DIL_TAR"))));
  w.set_text(QStringLiteral("TXT2"), ucizol_proposal_text(w.date(QStringLiteral("IZI_TAR")), w.text(QStringLiteral("IZI_SUR"))));
  w.set_text(QStringLiteral("TXT3"), QStringLiteral("Adı, soyadı yazılı Üniversitemiz personelinin ücretsiz izne ayrılması ile "
                                                    "ilgili Rektörlük oluru yukarıdadır."));
  w.set_text(QStringLiteral("TXT4"), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."));
}

void ucizol_fields(LetterWindow& w) {
  const frame::CodeLists* lists = w.context().state.code_lists.get();
  // MANA and KOD name the list columns used here; the item data read in the handler below is the
  // leave code.
  QComboBox* kind = w.add_list(QStringLiteral("IZI_ADI"), QStringLiteral("İzin Türü  ................."),
                               lists ? &lists->IZKODQ : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"));
  kind->lineEdit()->setMaxLength(50);
  // activated comes only from a choice by the user, so clearing the box inside the handler does
  // not call it again.
  QObject::connect(kind, qOverload<int>(&QComboBox::activated), &w, [&w, kind](int i) {
    if (!unpaid_leave_kind(kind->itemData(i).toInt())) {
      ui::message(QStringLiteral("Ücretsiz izin türü geçerli değildir"));
      // Index and edit text are both cleared, so a refused kind does not remain in IZI_ADI and
      // reach the form as izi_adi.
      kind->setCurrentIndex(-1);
      kind->setEditText(QString());
    }
    ucizol_body(w);
  });
  w.add_date(QStringLiteral("DIL_TAR"), QStringLiteral("Dilekçe Tarihi .."));
  w.add_date(QStringLiteral("IZI_TAR"), QStringLiteral("İzin Baş. Tarihi .."));
  QLineEdit* length = w.add_line(QStringLiteral("IZI_SUR"), QStringLiteral("İzin Süresi .......... .."), 30);
  // The length enters TXT2 when Enter is pressed; a new choice of kind rebuilds the texts too.
  QObject::connect(length, &QLineEdit::returnPressed, &w, [&w] { ucizol_body(w); });
  w.add_line(QStringLiteral("OTAR"), QString(), 12);
  const QDate today = QDate::currentDate();
  w.set_text(QStringLiteral("OTAR"), approval_date_line(today));
  w.set_text(QStringLiteral("NER1"), QStringLiteral("REKTÖRLÜK MAKAMINA"));
  // Stands without the "İlgi : " caption, because the reference_line hook in ucizol_decl puts it
  // in front when filling the form.
  w.set_text(QStringLiteral("OILGI"), QStringLiteral("tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı."));
}

void ucizol_form_fields(LetterWindow& w, letter::Fill& f) {
  f.set("dil_tar", colon + dmy(w.date(QStringLiteral("DIL_TAR"))));
  f.set("izi_tar", colon + dmy(w.date(QStringLiteral("IZI_TAR"))));
  f.set("izi_adi", colon + w.text(QStringLiteral("IZI_ADI")));
  f.set("izi_sur", colon + w.text(QStringLiteral("IZI_SUR")));
  f.set("otar", w.text(QStringLiteral("OTAR")));
}

// The list of the person's leaves, the picked one's dates and country.
class LeaveList {
 public:
  // The class keeps no data of its own: the list belongs to the window and is found by its object
  // name.
  static ui::ListBox* of(LetterWindow& w) { return w.findChild<ui::ListBox*>(QStringLiteral("LST")); }

  static void add(LetterWindow& w) {
    auto* list = new ui::ListBox(&w);
    list->setObjectName(QStringLiteral("LST"));
    // The column order is a contract with the rows built in reload: kind, kind text, start, end,
    // country, days used. pick relies on it when it takes positions 2, 3 and 4.
    list->list()->set_columns({ui::column(QString(), 2, Qt::AlignRight), ui::column(QStringLiteral("IZIN TURU"), 10),
                               ui::column(QStringLiteral("BAS-TAR"), 10, Qt::AlignLeft, QStringLiteral("d6")),
                               ui::column(QStringLiteral("BİT-TAR"), 10, Qt::AlignLeft, QStringLiteral("d6")),
                               ui::column(QStringLiteral("ULKE"), 15),
                               ui::column(QStringLiteral("KUL"), 4, Qt::AlignRight, QStringLiteral("n3b"))});
    list->setMaximumHeight(120);
    QGridLayout* g = w.own_grid();
    g->addWidget(list, g->rowCount(), 0, 1, 2);
    // Copies the list pointer, as the handler outlives this call. Rows out of range, such as -1
    // for no selection, are ignored and leave the fields as they are.
    auto pick = [&w, list](int row) {
      if (row < 0 || row >= list->list()->size()) return;
      const QVariantList& v = list->list()->row(row);
      w.set_text(QStringLiteral("ULKE"), v[4].toString());
      w.set_text(QStringLiteral("BASBIT"), text::short_day_month_year(v[2].toDate()) + QStringLiteral(" - ") +
                                               text::short_day_month_year(v[3].toDate()));
    };
    QObject::connect(list, &ui::ListBox::current_row_changed, &w, pick);
    QObject::connect(list, &ui::ListBox::row_activated, &w, pick);
    // The row highlighted by the reload is picked by clicking it too.
    QObject::connect(list, &QAbstractItemView::clicked, &w, [list, pick](const QModelIndex& i) { pick(list->list()->row_of_index(i)); });
  }

  static void reload(LetterWindow& w, qint64 sic_num) {
    ui::ListBox* list = of(w);
    // What the previous person's leave put here is not this person's.
    w.set_text(QStringLiteral("BASBIT"), QString());
    w.set_text(QStringLiteral("ULKE"), QString());
    int st = db::status::ok;
    const std::vector<LeaveEntry> leaves = person_leaves(w.context().db, w.lookups(), sic_num, &st);
    // A failed read is reported, yet the rows that arrived before the failure are still shown.
    if (st != db::status::ok) ui::message(db::error_message(st));
    std::vector<QVariantList> rows;
    rows.reserve(leaves.size());
    for (const LeaveEntry& e : leaves) rows.push_back({e.kind, e.kind_text, e.from, e.to, e.country, e.days_used});
    // Keeps the list silent while it is filled and its last row highlighted. Without it the
    // highlight could run pick and fill the date and country before the user has chosen a leave.
    QSignalBlocker quiet(list);
    list->list()->set_rows(std::move(rows));
    // Leaves come sorted by start date with undated ones first, so the last row is the latest to
    // start. An empty list has no row to select.
    if (list->list()->size() > 0) list->select_row(list->list()->size() - 1);
  }
};

void yiy_fields(LetterWindow& w) {
  const frame::CodeLists* lists = w.context().state.code_lists.get();
  LeaveList::add(w);
  w.add_line(QStringLiteral("BASBIT"), QStringLiteral("Başlama Tar ......."), 50);
  w.add_line(QStringLiteral("ULKE"), QStringLiteral("Gideceği Ülke ............"), 60);
  // The second lookup is by name, and again a null list is passed when no code lists are loaded.
  w.add_list(QStringLiteral("NER2"), QStringLiteral("Nereye ............"), lists ? lists->find(QStringLiteral("QQ80")) : nullptr)
      ->lineEdit()
      ->setMaxLength(40);
  w.add_line(QStringLiteral("ILGI"), QStringLiteral("İlgi  ..."), 80);
  QGridLayout* g = w.own_grid();
  auto* ra = new QCheckBox(QStringLiteral("Rektör a."), &w);
  ra->setObjectName(QStringLiteral("RA"));
  ra->setChecked(true);
  auto* rector = new QLineEdit(QStringLiteral("Rektör a."), &w);
  rector->setObjectName(QStringLiteral("REKTORA"));
  rector->setMaxLength(30);
  const int row = g->rowCount();
  g->addWidget(ra, row, 0);
  g->addWidget(rector, row, 1);
  QStringList footer;
  // The four pieces are clipped and then joined with nothing between them, so they make one
  // continuous line. It is read-only because its source is the code table, as the tooltip tells
  // the user.
  for (int k = 1; k <= 4; ++k) footer << text::clip_blanks(w.lookups().code_text(1, 70, k));
  QLineEdit* address = w.add_line(QStringLiteral("ADTEL"), QString(), 150);
  address->setText(footer.join(QString()));
  address->setReadOnly(true);
  address->setToolTip(QStringLiteral("kodlar ( 70 )"));
  // The text fields are looked up by name and skipped if the window has none.
  for (const char* t : {"TXT1", "TXT2"})
    if (QWidget* e = w.findChild<QWidget*>(QString::fromLatin1(t))) e->setToolTip(QStringLiteral("kodlar ( 74, 20 )"));
  // The signatory comes with the person, from the code table.
  w.set_text(QStringLiteral("OAD"), QString());
  w.set_text(QStringLiteral("OUNVAN"), QString());
}

void yiy_person(LetterWindow& w, const schema::Fpkad& c) {
  // Without a cadre record there is no title to judge by, so the name field is left alone.
  if (!w.cadre()) return;
  frame::Lookups& l = w.lookups();
  const QString name = w.identity().found ? w.identity().full_name : QStringLiteral("---");
  // Title codes below 104 put the title before the name: 103 gives title, blank and name, 104 the
  // name alone. A missing identity record shows as "---".
  w.set_text(QStringLiteral("ADSOY"),
             c.KAD_UNV < 104 ? text::clip_blanks(l.title_name2(int(c.KAD_UNV))) + QLatin1Char(' ') + name : name);
}

void yiy_body(LetterWindow& w) {
  frame::Lookups& l = w.lookups();
  // One call fetches the body texts; the first two entries become TXT1 and TXT2.
  const frame::CodeTexts body = l.load_code_texts(1, 74, 20);
  w.set_text(QStringLiteral("TXT1"), text::clip_blanks(body.mana[0]));
  w.set_text(QStringLiteral("TXT2"), text::clip_blanks(body.mana[1]));
  // Fills the signatory that yiy_fields left blank, so it appears only once the texts are built.
  w.set_text(QStringLiteral("OAD"), l.code_text(1, 26, 2));
  w.set_text(QStringLiteral("OUNVAN"), l.code_text(1, 25, 2));
}

void yiy_form_fields(LetterWindow& w, letter::Fill& f) {
  f.set("ner2", w.text(QStringLiteral("NER2")));
  const QString reference = text::clip_blanks(w.text(QStringLiteral("ILGI")));
  // Set only when something was typed, so the caption never stands in the letter by itself.
  if (!reference.isEmpty()) f.set("ilgi", QStringLiteral("İlgi : ") + reference);
  fill_approval(f, w.checked(QStringLiteral("RA")), w.text(QStringLiteral("REKTORA")), w.text(QStringLiteral("OUNVAN")),
                "rektora", "ounvan");
  f.set("basbit", colon + w.text(QStringLiteral("BASBIT")));
  f.set("ulke", colon + w.text(QStringLiteral("ULKE")));
}

}  // namespace

// An item without a code reads as 0, which is not in the list and is refused like any other kind.
bool unpaid_leave_kind(int code) {
  // Kind 6 is unpaid leave in the leave codes too, though the letter's first list missed it.
  for (int k : {3, 5, 6, 12, 18, 19})
    if (code == k) return true;
  return false;
}

// The day stays open as dots to be filled in by hand. 5 March 2024 gives ".../3/2024", the month
// without a leading zero.
QString approval_date_line(const QDate& today) {
  return QStringLiteral(".../%1/%2").arg(today.month()).arg(today.year());
}

QString ucizol_petition_text(const QDate& petition) {
  return QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personeli ") + text::short_day_month_year(petition) +
         QStringLiteral(" tarihli dilekçesi ile ücretsiz izin isteğinde bulunmuştur.");
}

// The length is free text placed before "süre ile": typing "3 ay" gives "itibaren 3 ay süre ile".
// It is clipped, so stray blanks from the field do not widen the sentence.
QString ucizol_proposal_text(const QDate& start, const QString& length) {
  return QStringLiteral("Adı geçenin 657 Sayılı Devlet Memurları Kanunu nun 108. maddesinin O. paragrafı gereğince ") +
         text::short_day_month_year(start) + QStringLiteral(" tarihinden itibaren ") + text::clip_blanks(length) +
         QStringLiteral(" süre ile ücretsiz izinli sayılmasını olurlarınıza arz ve teklif ederim.");
}

// Returns the leaves in date order, together with whatever was read before an error. The status
// goes to code, which may be null if the caller does not need it.
std::vector<LeaveEntry> person_leaves(db::Database& db, frame::Lookups& lookups, qint64 sic_num, int* code) {
  std::vector<LeaveEntry> out;
  db::Cursor c = db.stream("SELECT IZI_KOD, BAS_TAR, BIT_TAR, ULKE, KUL_IZI FROM fizin WHERE SIC_NUM = :s "
                           "ORDER BY SIC_NUM, BAS_TAR NULLS FIRST",
                           {{QStringLiteral(":s"), sic_num}});
  int st;
  // Any status but ok ends the loop; which one it was is sorted out below.
  while ((st = c.next()) == db::status::ok) {
    LeaveEntry& e = out.emplace_back();
    // Positions count from 0 in the order of the SELECT list, so a change there must be carried
    // over to these reads.
    e.kind = int(c.int_at(0));
    e.from = c.date_at(1);
    e.to = c.date_at(2);
    e.country = c.text_at(3, 15);
    e.days_used = int(c.int_at(4));
  }
  // Running out of rows is the normal end and is reported as ok; anything else is passed on as the
  // error.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  // The kind texts after the read: the lists answer them, or one read a kind the lists lack.
  for (LeaveEntry& e : out) e.kind_text = lookups.code_text(1, 13, e.kind).left(10);
  return out;
}

LetterDecl ucizol_decl() {
  LetterDecl s = approval_letter(QStringLiteral("ucizol"), QStringLiteral("ÜCRETSİZ İZİN  (ucizol)"), QStringLiteral("ucizol"),
                                 24, QStringLiteral("ücriziolu"));
  s.person_fields = {
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi .........."), 80, PersonData::cadre_unit, QString()},
      {QStringLiteral("GOR_HIZ"), QStringLiteral("Görev Birimi .........."), 80, PersonData::duty_unit, QStringLiteral("gor_hiz")},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ..............."), 100, PersonData::cadre_title, QStringLiteral("unv_adi")}};
  s.unheaded = {QStringLiteral("tc_num"), QStringLiteral("esayi"), QStringLiteral("ekonu")};
  s.preset_general = false;
  s.single_unit_check = false;
  s.person_in_body = false;  // the texts carry the leave's dates and length only
  s.own_fields = ucizol_fields;
  s.body_texts = ucizol_body;
  s.after_person = ucizol_form_fields;
  // Adds the caption that ucizol_fields leaves out of OILGI.
  s.reference_line = [](LetterWindow& w, letter::Fill& f) {
    // A blank reference leaves the template's own line.
    const QString reference = w.text(QStringLiteral("OILGI"));
    if (!text::clip_blanks(reference).isEmpty()) f.set("ilgi", QStringLiteral("İlgi : ") + reference);
  };
  // The five names set in ucizol_form_fields; a value added there needs its name here as well.
  s.own_form_fields = {QStringLiteral("dil_tar"), QStringLiteral("izi_tar"), QStringLiteral("izi_adi"),
                       QStringLiteral("izi_sur"), QStringLiteral("otar")};
  return s;
}

LetterDecl yiy_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("yiy");
  s.title = QStringLiteral("YURT DIŞI İZİN YAZISI (yiy)");
  s.template_name = QStringLiteral("yiy");
  s.file_plan_row = 25;
  s.save_prefix = QStringLiteral("yudizin");
  s.name_width = 60;  // a title goes before the name
  s.attachments = 0;
  s.distribution = false;
  s.prints_sic_num = true;
  s.profile_sets_number = false;
  s.no_cadre_message = QStringLiteral("Kadroda kayıtlı değil");
  s.person_fields = {
      {QStringLiteral("HIZ_ADI"), QStringLiteral("Kadro Birimi ............"), 90, PersonData::cadre_unit, QStringLiteral("hiz_adi")},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ............"), 100, PersonData::cadre_title, QStringLiteral("unv_adi")}};
  s.own_fields = yiy_fields;
  // Reloads the list for every search, even when no identity was found, and always answers true. A
  // person without an identity record therefore still gets the list, and the message about it
  // waits for after_search.
  s.before_search = [](LetterWindow& w, const frame::PersonIdentity&) {
    LeaveList::reload(w, w.sic_num());
    return true;
  };
  s.person_found = yiy_person;
  s.body_texts = yiy_body;
  s.after_search = [](LetterWindow& w) {
    // Everything above is filled first; the photo was shown by the search.
    if (!w.identity().found) ui::message(QStringLiteral("Nufus Bilgileri (pnk) kayıtlı değil"));
  };
  s.after_person = yiy_form_fields;
  // ilgi is declared although yiy_form_fields sets it only when a reference was typed.
  s.own_form_fields = {QStringLiteral("ner2"), QStringLiteral("ilgi"), QStringLiteral("rektora"), QStringLiteral("sic_num"),
                       QStringLiteral("basbit"), QStringLiteral("ulke")};
  return s;
}

}  // namespace letters
