/*
 * Declares two letters, docbel and uzegi, each as data plus hooks that fill a LetterWindow. The
 * first adds only fixed texts and a preset signatory. The second adds its own controls, among them
 * an examination date that is worked into the body and a list of documents to enclose. Marks on
 * that list are written straight into the login's code list, and the same list is read again when
 * the template fields are filled. Field names tie the parts together: a control's name is used by
 * the hooks, and a template field's name must also be declared.
 */
#include "letters/docbel.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "frame/code_lists.h"
#include "platform/ui/list_box.h"
#include "platform/text/pictures.h"

namespace letters {

namespace {


// The officials' list has a blank first entry; the documents letter is signed by its tenth.
constexpr int documents_signatory = 9;
// The template carries this many attachment pairs.
constexpr int template_documents = 30;

void docbel_body(LetterWindow& w) {
  w.set_text(QStringLiteral("NER1"), QStringLiteral("İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA"));
  w.set_text(QStringLiteral("TXT1"), QStringLiteral("Aşağıda adı geçen Üniversitemiz personelinin \"Doçent Unvanı\" "
                                                    "aldığına ilişkin belgeler ekte gönderilmiştir."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve gereğini arz ederim."));
}

void docbel_fields(LetterWindow& w) {
  // The tenth entry has index 9, so the list needs at least ten entries, the blank one included;
  // with nine the function leaves the fields alone.
  const frame::CodeLists* lists = w.context().state.code_lists.get();
  // With fewer officials the ONAY official of the letter constants signs.
  if (!lists || lists->officials_queue.size() <= documents_signatory) return;
  w.set_text(QStringLiteral("OAD"), lists->officials_queue.text(documents_signatory, QStringLiteral("AD")));
  // The title is cut to 30 characters; the name is taken whole.
  w.set_text(QStringLiteral("OUNVAN"), lists->officials_queue.text(documents_signatory, QStringLiteral("UNVAN")).left(30));
}

// Reads the date control that uzegi_fields() adds, so it has a meaning only for that letter and
// once the control exists.
QDate examined(LetterWindow& w) {
  return w.date(QStringLiteral("UZM_TAR"));
}

// Hands out the login's own list and not a copy, so a change through the pointer is seen by later
// readers. The result can be null, which callers check.
frame::CodeList* documents_of(LetterWindow& w) {
  frame::CodeLists* lists = w.context().state.code_lists.get();
  return lists ? lists->find(QStringLiteral("QQ150")) : nullptr;
}

// The order of the values must match the columns set in uzegi_fields(). Both the first filling and
// the redraw after a mark use it, so the two can't drift apart.
QVariantList document_row(const frame::CodeList& list, int i) {
  return {list.text(i, QStringLiteral("AD1")), list.text(i, QStringLiteral("AD2")), list.value(i, QStringLiteral("KOD")),
          list.value(i, QStringLiteral("FLG"))};
}

// Space marks the current document as a click does.
class SpaceMarks : public QObject {
 public:
  // The parent owns the filter; the list is passed as parent, so the filter goes when the list
  // does.
  SpaceMarks(QObject* parent, std::function<void()> mark) : QObject(parent), mark_(std::move(mark)) {}

 protected:
  // The type is tested before the cast, since only a key press may be read as a QKeyEvent.
  // Returning true for Space keeps the list from handling the key as well; other events pass on.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Space) return false;
    mark_();
    return true;
  }

 private:
  std::function<void()> mark_;
};

// Runs again on each change of the examination date, to renew the date inside TXT1. The subject
// and the other two texts are reset with it, so hand edits to them are lost.
void uzegi_body(LetterWindow& w) {
  w.set_text(QStringLiteral("EKONU"), QStringLiteral("Uzmanlık"));
  w.set_text(QStringLiteral("TXT1"), specialty_paragraph(examined(w)));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Adı geçen hakkında adli ve idari bir soruşturma bulunmamaktadır."));
  w.set_text(QStringLiteral("TXT3"), QStringLiteral("Bilgilerinizi ve gereğini arz ederim."));
}

void uzegi_fields(LetterWindow& w) {
  QGridLayout* g = w.own_grid();
  auto add = [&](const QString& caption, QWidget* c) {
    // The row is read once, before anything is added: the label already makes the grid one row
    // longer, and a second reading would put the control below its caption.
    const int row = g->rowCount();
    g->addWidget(new QLabel(caption, &w), row, 0);
    g->addWidget(c, row, 1);
  };
  w.add_line(QStringLiteral("NER2"), QString(), 80)->setText(QStringLiteral("( Sağlık Hizmetleri Genel Müdürlüğü )"));
  w.add_line(QStringLiteral("NER3"), QString(), 80)->setText(QStringLiteral("ANKARA"));
  auto* closing = new QPlainTextEdit(&w);
  // uzegi_body() and uzegi_form_fields() refer to the control by this name.
  closing->setObjectName(QStringLiteral("TXT3"));
  closing->setMaximumHeight(50);
  // Tab moves on to the next control instead of entering a tab character.
  closing->setTabChangesFocus(true);
  add(QString(), closing);
  auto* date = new ui::DateField(&w, QStringLiteral("UZM_TAR"), QDate::currentDate(), QStringLiteral("Uzmanlık Tar."));
  // Connected after the field got its opening date, so only later changes rewrite the body.
  QObject::connect(date, &ui::DateField::date_changed, &w, [&w] { uzegi_body(w); });
  add(QStringLiteral("Uzmanlık Tar. .."), date);
  auto* ra = new QCheckBox(QStringLiteral("Rektör a."), &w);
  ra->setObjectName(QStringLiteral("RA"));
  add(QString(), ra);
  w.add_line(QStringLiteral("REKTORA"), QString(), 30)->setText(QStringLiteral("Rektör a."));

  add(QString(), new QLabel(QStringLiteral("İstenilmeyen belgeyi listede işaretleyiniz.."), &w));
  auto* list = new ui::ListBox(&w);
  list->setObjectName(QStringLiteral("LST"));
  list->list()->set_columns({ui::column(QStringLiteral("İSTENEN BELGELER"), 40), ui::column(QString(), 10),
                             ui::column(QStringLiteral("KOD"), 4, Qt::AlignRight), ui::column(QStringLiteral("FLG"), 3)});
  list->setMaximumHeight(110);
  frame::CodeList* documents = documents_of(w);
  std::vector<QVariantList> rows;
  // Without a document list the loop does not run and the box stays empty.
  for (int i = 0; documents && i < documents->size(); ++i) rows.push_back(document_row(*documents, i));
  list->list()->set_rows(std::move(rows));
  // The mark lives on the login's list, so a later letter of the run finds it set.
  auto mark = [list, documents](int row) {
    // A negative row means that no row is meant, for example when Space is pressed with none
    // current.
    if (!documents || row < 0) return;
    // Two positions are in play: the code list is changed by the row's id, while the redraw needs
    // the row as displayed.
    const int at = list->list()->row_id(row);
    // Turns 1 into 0 and any other value into 1, so a second click or Space takes the mark back.
    documents->set_value(at, QStringLiteral("FLG"), documents->number(at, QStringLiteral("FLG")) == 1 ? 0 : 1);
    list->list()->replace_row(row, document_row(*documents, at));
  };
  QObject::connect(list, &QAbstractItemView::clicked, &w, [list, mark](const QModelIndex& i) {
    mark(list->list()->row_of_index(i));
  });
  // Goes through the same function as a click, but with the current row instead of the clicked
  // one.
  list->installEventFilter(new SpaceMarks(list, [list, mark] { mark(list->current_row()); }));
  g->addWidget(list, g->rowCount(), 0, 1, 2);

  w.set_text(QStringLiteral("EKONU"), QStringLiteral("Uzmanlık"));
  w.set_text(QStringLiteral("NER1"), QStringLiteral("SAĞLIK BAKANLIĞINA"));
}

// Passes on what uzegi_fields() added, apart from the two addressee lines that the after_addressee
// hook sets. Without a document list neither the "EK : " heading nor any pair is set.
void uzegi_form_fields(LetterWindow& w, letter::Fill& f) {
  f.set("txt3", w.text(QStringLiteral("TXT3")));
  fill_approval(f, w.checked(QStringLiteral("RA")), w.text(QStringLiteral("REKTORA")), w.text(QStringLiteral("OUNVAN")),
                "rektora", "ounvan");
  f.set("uzm_tar", QStringLiteral(": ") + text::day_month_year(examined(w)));
  if (const frame::CodeList* documents = documents_of(w)) fill_documents(f, *documents);
}

}  // namespace

QString specialty_paragraph(const QDate& examined) {
  return QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personeli Uzmanlık Eğitiminde geçen süresini tamamlayarak ") +
         text::day_month_year(examined) + QStringLiteral(" tarihinde uzmanlık sınavına alınmış olup, ilgili belgeler ekte gönderilmiştir.");
}

// A mark means not wanted, so rows with FLG 1 are left out. Numbers follow the position in the
// list and are not closed up: with the second of three marked, eka1, ekb1, eka3 and ekb3 are set.
// The heading is set even when no document remains.
void fill_documents(letter::Fill& fill, const frame::CodeList& documents) {
  fill.set("ekbas", QStringLiteral("EK : "));
  for (int i = 0; i < documents.size(); ++i) {
    if (documents.number(i, QStringLiteral("FLG")) == 1) continue;
    const QString n = QString::number(i + 1);
    fill.set(QStringLiteral("eka") + n, documents.text(i, QStringLiteral("AD1")));
    fill.set(QStringLiteral("ekb") + n, documents.text(i, QStringLiteral("AD2")));
  }
}

LetterDecl docbel_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("docbel");
  s.title = QStringLiteral("DOÇENTLİK BELGESİ ( 157 - docbel )");
  s.template_name = QStringLiteral("docbel");
  s.file_plan_row = 93;
  s.save_prefix = QStringLiteral("docbel");
  s.attachments = 0;
  s.distribution = false;
  s.prints_sic_num = true;
  s.no_cadre_message = QStringLiteral("Kadroda kayıtlı değil");
  s.date_field = QStringLiteral("TARIH2");
  s.number_list_units = true;
  // The two cadre entries name a template field as their last value; the two duty entries leave it
  // empty.
  s.person_fields = {
      {QStringLiteral("KAD_UNV"), QStringLiteral("Kadro Unvanı ............"), 100, PersonData::cadre_title,
       QStringLiteral("unv_adi")},
      {QStringLiteral("GOR_UNV"), QStringLiteral("Görev Unvanı ............"), 100, PersonData::duty_title, QString()},
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi ............."), 100, PersonData::cadre_unit,
       QStringLiteral("kad_hiz")},
      {QStringLiteral("GOR_HIZ"), QStringLiteral("Görev Birimi ............"), 100, PersonData::duty_unit, QString()}};
  s.own_fields = docbel_fields;
  s.body_texts = docbel_body;
  return s;
}

// Shares the file-plan row with docbel_decl(). The save prefix is spelled differently from the
// template name, so neither can stand in for the other.
LetterDecl uzegi_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("uzegi");
  s.title = QString(40, u' ') + QStringLiteral("UZMANLIK  EĞİTİMİ  (uzegi)");
  s.template_name = QStringLiteral("uzegi");
  s.file_plan_row = 93;
  s.save_prefix = QStringLiteral("uzmegi");
  s.date_placeholder = QStringLiteral(".../.../");
  s.attachments = 0;
  s.distribution = false;
  s.prints_sic_num = true;
  s.person_fields = {
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi .........."), 80, PersonData::cadre_unit,
       QStringLiteral("kad_hiz")},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ..............."), 100, PersonData::cadre_title,
       QStringLiteral("unv_adi")}};
  s.own_fields = uzegi_fields;
  s.body_texts = uzegi_body;
  // The second and third addressee lines are controls of this letter, so they are passed on here.
  s.after_addressee = [](LetterWindow& w, letter::Fill& f) {
    f.set("ner2", w.text(QStringLiteral("NER2")));
    f.set("ner3", w.text(QStringLiteral("NER3")));
  };
  s.after_person = uzegi_form_fields;
  // Must be kept in step with the names that the two hooks above and fill_documents() set.
  s.own_form_fields = {QStringLiteral("ner2"), QStringLiteral("ner3"), QStringLiteral("txt3"), QStringLiteral("rektora"),
                       QStringLiteral("uzm_tar"), QStringLiteral("ekbas")};
  // Counts from 1, as fill_documents() does with i + 1, and adds 60 names: eka1, ekb1 up to eka30,
  // ekb30. A longer document list needs a larger template_documents and a template to match.
  for (int k = 1; k <= template_documents; ++k)
    s.own_form_fields << QStringLiteral("eka%1").arg(k) << QStringLiteral("ekb%1").arg(k);
  return s;
}

}  // namespace letters
