// The persons screen of an assignment: the assignment's header, the person
// entry, the list of its persons on the register frame, and the letter panel
// of the two approval letters and the person sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>

#include "assignments/grvkis.h"
#include "platform/text/text_utils.h"
#include "assignments/grvkis_letters.h"
#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/db/status.h"
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

constexpr int rights_group = 15;

// The rows behind the list, by registry number (one row per person of the assignment).
struct GrvkisInput {
  // The database and the login state are held by reference, so both must outlive every closure
  // that shares this object. The code list pointer may be null; the pages test it before reading a
  // list.
  GrvkisInput(db::Database& db, frame::LoginState& state) : db(db), state(state), lookups(db, state.code_lists.get()) {}
  db::Database& db;
  frame::LoginState& state;
  frame::Lookups lookups;
  // Set before the header is read and left true when that read fails. While it is false, the load
  // closure gives no rows and start() leaves the header fields blank.
  bool loaded = false;  // mode 1: the assignment and its persons
  AssignmentHeader assignment;
  std::map<qint64, AssignmentPersonRow> rows;

  // An unknown number yields one shared empty row, so a cell gets default values instead of
  // failing. The reference points into the map and holds until that entry is erased or the map is
  // cleared.
  const AssignmentPersonRow& row_of(const db::Record& r) {
    static const AssignmentPersonRow none;
    auto it = rows.find(r.value(QStringLiteral("SIC_NUM")).toLongLong());
    return it == rows.end() ? none : it->second;
  }
};

using Cell = std::function<QVariant(const AssignmentPersonRow&)>;

// The cell function receives the row behind the record, not the record itself, which carries
// little more than the key. The closure copies the shared pointer, so the input lives as long as
// the column does.
frame::RegisterColumn shown(std::shared_ptr<GrvkisInput> in, ui::ListColumn view, Cell cell) {
  frame::RegisterColumn c;
  c.view = std::move(view);
  c.value = [in, cell](const db::Record& r) { return cell(in->row_of(r)); };
  return c;
}

std::vector<frame::RegisterColumn> person_list_columns(const std::shared_ptr<GrvkisInput>& in) {
  using ui::column;
  using ui::unsorted;
  using R = const AssignmentPersonRow&;
  const auto right = Qt::AlignRight;
  auto text = [](QString AssignedPerson::*m) { return [m](R r) { return QVariant(r.person.*m); }; };
  return {
      shown(in, column("SICNUM", 7, right, "n5"), [](R r) { return QVariant(r.person.sic_num); }),
      shown(in, column("TC NUM", 11), text(&AssignedPerson::tc)),
      shown(in, column("C", 2), text(&AssignedPerson::mark)),
      shown(in, column("KAT_SEK", 9), text(&AssignedPerson::kat_sek)),
      shown(in, column("AD SOY", 20), text(&AssignedPerson::name)),
      shown(in, column("UNV ADI", 16), text(&AssignedPerson::title)),
      shown(in, column("FAK", 7), text(&AssignedPerson::main_unit)),
      shown(in, column("BOLUM", 8), text(&AssignedPerson::sub_unit)),
      shown(in, column("ABD", 7), text(&AssignedPerson::department)),
      shown(in, column("BAS-TAR", 11, right, "d06"), [](R r) { return QVariant(r.assignment.row.BAS_TAR); }),
      shown(in, column("BIT-TAR", 11, right, "d06"), [](R r) { return QVariant(r.assignment.row.BIT_TAR); }),
      shown(in, column("İL", 15), [](R r) { return QVariant(r.assignment.row.IL); }),
      shown(in, column("ULKE", 16), [](R r) { return QVariant(r.assignment.row.ULKE); }),
      shown(in, column("YOLLUK", 15), [](R r) { return QVariant(r.assignment.travel_text); }),
      shown(in, column("KONU", 10), [](R r) { return QVariant(r.assignment.row.KONU); }),
      shown(in, column("ODENEK", 10), [](R r) { return QVariant(r.assignment.payment_text); }),
      shown(in, column("MAKAM", 10), [](R r) { return QVariant(r.assignment.authority_text); }),
      shown(in, column("AÇIKLAMA", 10), [](R r) { return QVariant(r.assignment.row.ACIK); }),
      shown(in, column("İLGİ", 10), [](R r) { return QVariant(r.assignment.row.ILGI1); }),
      shown(in, column("GOR ACIK", 10), [](R r) { return QVariant(r.assignment.kind_text); }),
      shown(in, unsorted(column("OK", 4, right, "n3b")), [](R r) { return QVariant(r.assignment.row.ODE_SEK); }),
      shown(in, unsorted(column("GK", 4, right, "n2b")), [](R r) { return QVariant(r.assignment.row.GOR_KOD); }),
      shown(in, unsorted(column("YK", 4, right, "n2b")), [](R r) { return QVariant(r.assignment.row.YOL_KOD); }),
      shown(in, unsorted(column("MK", 4, right, "n2b")), [](R r) { return QVariant(r.assignment.row.MAKAM); }),
      shown(in, unsorted(column("KAY-TAR", 11, right, "d06")), [](R r) { return QVariant(r.assignment.row.KAY_TAR); }),
  };
}

frame::RegisterDecl grvkis_decl(std::shared_ptr<GrvkisInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Grvkis::def();
  s.title = QStringLiteral("   PERSONELE GÖREV TANIMLAMA  ( ??? - grvkis ) ");
  s.rights_group = rights_group;
  s.columns = person_list_columns(in);
  // Fills two stores side by side: the returned records hold the key and the participation text,
  // the map holds what the columns show. Clearing the map first keeps persons of an earlier load
  // from lingering.
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    std::vector<db::Record> out;
    in->rows.clear();
    if (!in->loaded) return out;
    for (AssignmentPersonRow& r : load_assignment_persons(db, in->lookups, in->assignment, code)) {
      schema::Grvkis k;
      k.YIL = in->assignment.row.YIL;
      k.GRV_NUM = in->assignment.row.GRV_NUM;
      k.SIC_NUM = r.person.sic_num;
      k.KAT_SEK = r.person.kat_sek;
      out.push_back(k.record());
      // Moving the row out comes last, because the record above still reads its fields. emplace
      // keeps the first entry for a number, so a repeated number would share that entry's cells.
      in->rows.emplace(r.person.sic_num, std::move(r));
    }
    return out;
  };
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  return s;
}

// RegisterScreen takes the declaration in its constructor, and bases are built before members.
// Holding the declaration in a base listed ahead of RegisterScreen makes it exist by then;
// swapping the two bases would hand over an unbuilt object.
struct DeclHolder {
  explicit DeclHolder(frame::RegisterDecl s) : held(std::move(s)) {}
  frame::RegisterDecl held;
};

QLineEdit* display(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  return e;
}

// A null list gives an empty box that still takes typed text. Without a data field the items carry
// an empty variant. Index -1 at the end matters because Qt selects the first item added to an
// empty box.
QComboBox* drop(QWidget* parent, const QString& name, const frame::CodeList* list, const QString& text_field,
                const QString& data_field = {}) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  if (list)
    for (int i = 0; i < list->size(); ++i)
      c->addItem(list->text(i, text_field), data_field.isEmpty() ? QVariant() : list->value(i, data_field));
  c->setCurrentIndex(-1);
  return c;
}

QCheckBox* box(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QCheckBox(text, parent);
  b->setObjectName(name);
  return b;
}

// Ties the frame's list to the two pages: row clicks and writes change the marks, the list or the
// row map, then rebuild_texts derives the number, identity numbers and names from the marked rows,
// and panel() gathers the field texts when a letter is made. The letter fills thus get what the
// page shows at that moment.
class GrvkisScreen : private DeclHolder, public frame::RegisterScreen {
 public:
  // The input is copied into the declaration's closures before it is moved into in_, as base
  // initialisers run first. build() must precede start(), which writes into the widgets build()
  // creates.
  GrvkisScreen(std::shared_ptr<GrvkisInput> in, frame::ScreenContext& context)
      : DeclHolder(grvkis_decl(in)), RegisterScreen(held, context.db, context.state, context.parent), in_(std::move(in)),
        context_(context) {
    build();
    start();
  }

 private:
  void build() {
    const frame::CodeLists* lists = in_->state.code_lists.get();
    auto* tabs = new QTabWidget(this);
    tabs->addTab(assignment_page(lists), QStringLiteral("Görevlendirme"));
    tabs->addTab(letter_page(lists), QStringLiteral("Onay Yazısı"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, tabs);
    ask_before_leaving_changes(tabs);

    // Several rows are chosen at once, each click turning one on or off.
    list()->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(list(), &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
      row_clicked(list()->list()->row_of_index(i));
    });

    // The frame's buttons: adding and removing are the screen's own, no form, no changing, no new reading.
    auto* add = findChild<QPushButton*>(QStringLiteral("BEKLE"));
    add->setText(QStringLiteral("Personel Ekle"));
    // Null receiver and slot drop every connection of this signal, including the frame's own
    // handler. It has to come before the connect below, which it would otherwise cut as well.
    disconnect(add, &QPushButton::clicked, nullptr, nullptr);
    connect(add, &QPushButton::clicked, this, [this] { add_person(); });
    auto* del = findChild<QPushButton*>(QStringLiteral("BSIL"));
    del->setText(QStringLiteral("Personel Sil"));
    del->setToolTip(QStringLiteral("Listeden personel seçip sil tusuna basiniz.."));
    disconnect(del, &QPushButton::clicked, nullptr, nullptr);
    connect(del, &QPushButton::clicked, this, [this] { remove_person(); });
    for (const char* hidden : {"BDUZELT", "BBUL"})
      if (auto* b = findChild<QPushButton*>(QString::fromLatin1(hidden))) b->hide();
    disconnect(list(), &ui::ListBox::row_activated, nullptr, nullptr);

    auto* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral(" ? "));
    finder->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
    connect(finder, &QPushButton::clicked, this, [this] {
      // The finder only shows; nothing comes back from it.
      frame::ScreenContext inner{context_.db, context_.state, this};
      frame::open_screen(QStringLiteral("perbul"), inner, 0);
    });
    auto* word = make_button(QStringLiteral("BWORD"), QStringLiteral("ONAY"));
    auto* word2 = make_button(QStringLiteral("BWORD2"), QStringLiteral("ONAY (LİSTELİ)"));
    auto* excel = make_button(QStringLiteral("BEXCEL"), QStringLiteral("LİSTE"));
    // The index is raised before each insert, so the four buttons land at positions 3, 4, 5 and 6
    // in the order of the braces.
    int at = 2;
    for (QPushButton* b : {finder, word, word2, excel}) button_row()->insertWidget(++at, b);
    connect(word, &QPushButton::clicked, this, [this] { make_letter(false); });
    connect(word2, &QPushButton::clicked, this, [this] { make_letter(true); });
    connect(excel, &QPushButton::clicked, this, [this] { make_sheet(); });
  }

  QWidget* assignment_page(const frame::CodeLists* lists) {
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    g->setContentsMargins(4, 4, 4, 4);
    int row = 0, col = 0;
    // Places a label and its widget at the cursor, then moves the cursor by 1 + span and wraps at
    // column 8. Four fields of span 1 fill a row: their labels take columns 0, 2, 4 and 6, then 8
    // becomes 0 on the next row.
    auto put = [&](const char* label, QWidget* w, int span = 1) {
      g->addWidget(new QLabel(QString::fromUtf8(label), page), row, col);
      g->addWidget(w, row, col + 1, 1, span);
      col += 1 + span;
      if (col >= 8) col = 0, ++row;
    };
    auto shown_field = [&](const char* name, const char* label, int span = 1) {
      QLineEdit* e = display(page, QString::fromLatin1(name));
      put(label, e, span);
      return e;
    };
    for (const auto& [name, label] : std::vector<std::pair<const char*, const char*>>{
             {"YIL", "Yıl"}, {"GRV_NUM", "No"}, {"KIS_SAY", "Kişi Sayısı"}, {"KAY_TAR", "Kayıt Tarihi"},
             {"BAS_TAR", "Başlama"}, {"BIT_TAR", "Bitiş"}, {"GOR_KOD", "Görev Kodu"}, {"GOR_ACI", "Görev"},
             {"YOL_ACI", "Yolluk"}, {"ODE_ACI", "Ödeme"}, {"MAK_ACI", "Makam"}, {"IL", "İl"},
             {"ULKE", "Ülke"}, {"ACIK", "Açıklama"}, {"GOR_DAY", "Dayanak"}})
      header_[QString::fromLatin1(name)] = shown_field(name, label);
    // Fifteen fields fill three rows and leave three in the fourth, so col is 6 here. Starting a
    // new row gives KONU, with its span of 7, columns 1 to 7.
    if (col) col = 0, ++row;
    header_["KONU"] = shown_field("KONU", "Konu", 7);

    sic_ = new QLineEdit(page);
    sic_->setObjectName(QStringLiteral("SIC_NUM"));
    sic_->setMaxLength(9);
    connect(sic_, &QLineEdit::editingFinished, this, [this] { look_up(); });
    put("Sicil No", sic_);
    for (const auto& [name, label] : std::vector<std::pair<const char*, const char*>>{
             {"TC_NUM", "TC No"}, {"AD_SOY", "Adı Soyadı"}, {"UNV_ADI", "Unvanı"}, {"FAK_ADI", "Birim"},
             {"BOL_ADI", "Bölüm"}, {"ABD_ADI", "ABD"}})
      person_[QString::fromLatin1(name)] = shown_field(name, label);
    kat_sek_ = drop(page, QStringLiteral("KAT_SEK"), lists ? &lists->KATSEKQ : nullptr, QStringLiteral("MANA"));
    // activated reports a pick by the user, not a change made by code. The text goes to
    // participation_, cut to 50 characters, and stays there for later persons until another pick.
    connect(kat_sek_, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { participation_ = kat_sek_->itemText(i).left(50); });
    put("Katılım", kat_sek_);
    if (col) col = 0, ++row;
    message_ = display(page, QStringLiteral("MESAJ"));
    put("Uyarı", message_, 3);
    gor_yer_ = display(page, QStringLiteral("GOR_YER"));
    gor_yer_->setToolTip(QStringLiteral("Gorev yeri"));
    put("Görev Yeri", gor_yer_, 3);
    if (col) col = 0, ++row;
    kad_yer_ = display(page, QStringLiteral("KAD_YER"));
    kad_yer_->setToolTip(QStringLiteral("Personelin kadro yeri"));
    put("Kadro Yeri", kad_yer_, 3);
    photo_ = new ui::PhotoControl(page);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(72, 90);
    // The last put left row at 8, so the photo spans nine rows, 0 to 8, in the column right of the
    // fields.
    g->addWidget(photo_, 0, 8, row + 1, 1);
    return page;
  }

  QWidget* letter_page(const frame::CodeLists* lists) {
    auto* page = new QWidget(this);
    auto* g = new QGridLayout(page);
    g->setContentsMargins(4, 4, 4, 4);
    auto label = [&](const char* t, int r, int c) { g->addWidget(new QLabel(QString::fromUtf8(t), page), r, c); };
    number_ = display(page, QStringLiteral("ESAYI"));
    label("Sayı", 0, 0);
    g->addWidget(number_, 0, 1, 1, 3);
    tc_list_ = display(page, QStringLiteral("TC_NUMSTR"));
    label("TC No", 1, 0);
    g->addWidget(tc_list_, 1, 1, 1, 3);
    names_ = display(page, QStringLiteral("AD_SOYSTR"));
    label("Adı Soyadı", 2, 0);
    g->addWidget(names_, 2, 1, 1, 3);
    // Slots run from 1 to 3 and index 0 of each array stays null. For k = 3 the addressee sits in
    // row 5 and the ILGI field in row 8, which is why the body text starts at row 9.
    for (int k = 1; k <= 3; ++k) {
      const QString n = QString::number(k);
      ner_[k] = drop(page, "NER" + n, lists ? &lists->qq(79) : nullptr, QStringLiteral("MANA"));
      dg_[k] = box(page, "DG" + n, QStringLiteral(" Dağıtım"));
      ilgi_[k] = display(page, "ILGI" + n);
      ek_[k] = drop(page, "EK" + n, lists ? &lists->qq(78) : nullptr, QStringLiteral("MANA"));
      label(k == 1 ? "Nereye" : "", 2 + k, 0);
      g->addWidget(ner_[k], 2 + k, 1);
      g->addWidget(dg_[k], 2 + k, 2);
      label(k == 1 ? "Ek" : "", 2 + k, 3);
      g->addWidget(ek_[k], 2 + k, 4);
      label(k == 1 ? "İlgi" : "", 5 + k, 0);
      g->addWidget(ilgi_[k], 5 + k, 1, 1, 4);
    }
    txt1_ = display(page, QStringLiteral("TXT1"));
    txt2_ = display(page, QStringLiteral("TXT2"));
    label("Metin", 9, 0);
    g->addWidget(txt1_, 9, 1, 1, 4);
    g->addWidget(txt2_, 10, 1, 1, 4);
    vkl_ = box(page, QStringLiteral("VKL"), QStringLiteral("  Metine vekalet koy"));
    olur_ = box(page, QStringLiteral("OLUR"), QStringLiteral(" Metine olur koy"));
    g->addWidget(vkl_, 11, 1);
    g->addWidget(olur_, 11, 2);
    for (QCheckBox* b : {vkl_, olur_}) connect(b, &QCheckBox::toggled, this, [this] { rebuild_body(); });

    // The approver and the initials on the right.
    const frame::CodeList* officials = lists ? &lists->officials_queue : nullptr;
    oad_ = drop(page, QStringLiteral("OAD"), officials, QStringLiteral("AD"), QStringLiteral("UNVAN"));
    ounv_ = new QLineEdit(page);
    ounv_->setObjectName(QStringLiteral("OUNV"));
    // The title was stored as the item's data by drop(). Since only a user's pick fires activated,
    // code that sets the name with setEditText must set the title too, as start() does.
    connect(oad_, qOverload<int>(&QComboBox::activated), this, [this](int i) { ounv_->setText(oad_->itemData(i).toString()); });
    label("Onay", 0, 5);
    g->addWidget(oad_, 0, 6);
    g->addWidget(ounv_, 0, 7);
    rektora_ = display(page, QStringLiteral("REKTORA"));
    ra_ = box(page, QStringLiteral("RA"), QString());
    g->addWidget(ra_, 1, 5);
    g->addWidget(rektora_, 1, 6);
    profile_ = drop(page, QStringLiteral("KULAD"), lists ? &lists->KULPRFQ : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"));
    // drop() makes its boxes editable; this one is closed because choose_profile needs the code
    // stored with a real item, which typed text would lack.
    profile_->setEditable(false);
    connect(profile_, qOverload<int>(&QComboBox::activated), this, [this](int i) { choose_profile(i); });
    label("Profil", 2, 5);
    g->addWidget(profile_, 2, 6, 1, 2);
    for (int k = 1; k <= 6; ++k) {
      const QString n = QString::number(k);
      ad_[k] = drop(page, "AD" + n, officials, QStringLiteral("AD"), QStringLiteral("UNVAN"));
      un_[k] = new QLineEdit(page);
      un_[k]->setObjectName("UN" + n);
      QComboBox* name = ad_[k];
      QLineEdit* title = un_[k];
      connect(name, qOverload<int>(&QComboBox::activated), this, [name, title](int i) { title->setText(name->itemData(i).toString()); });
      label(k == 1 ? "Paraf" : "", 2 + k, 5);
      g->addWidget(ad_[k], 2 + k, 6);
      g->addWidget(un_[k], 2 + k, 7);
    }
    g->setColumnStretch(1, 2);
    g->setColumnStretch(4, 2);
    g->setColumnStretch(6, 2);
    g->setColumnStretch(7, 2);
    return page;
  }

  // Opening: the letter constants of the login, the assignment and its persons, the texts.
  void start() {
    const frame::LoginState& st = in_->state;
    rektora_->setText(QStringLiteral("Rektör a."));
    // findText gives -1 for a name that is not in the list, and index -1 leaves no profile chosen.
    // Setting the index in code does not fire activated, so choose_profile does not run and the
    // login's names below stand.
    profile_->setCurrentIndex(profile_->findText(st.PKULAD));
    if (profile_->currentIndex() < 0 && profile_->isEditable()) profile_->setEditText(st.PKULAD);
    for (int k = 1; k <= 6; ++k) {
      ad_[k]->setEditText(st.PAD[size_t(k)]);
      un_[k]->setText(st.PUN[size_t(k)]);
    }
    initials_date_ = initials_date_line(QDate::currentDate().year());
    if (in_->loaded) {
      const schema::Grv& g = in_->assignment.row;
      auto set = [this](const char* name, const QString& v) { header_[QString::fromLatin1(name)]->setText(v); };
      set("YIL", QString::number(g.YIL));
      set("GRV_NUM", QString::number(g.GRV_NUM));
      set("KIS_SAY", QString::number(g.KIS_SAY));
      set("KAY_TAR", text::day_month_year(g.KAY_TAR));
      set("BAS_TAR", text::day_month_year(g.BAS_TAR));
      set("BIT_TAR", text::day_month_year(g.BIT_TAR));
      set("GOR_KOD", QString::number(g.GOR_KOD));
      set("GOR_ACI", in_->assignment.kind_text);
      set("YOL_ACI", in_->assignment.travel_text);
      set("ODE_ACI", in_->assignment.payment_text);
      set("MAK_ACI", in_->assignment.authority_text);
      set("IL", g.IL);
      set("ULKE", g.ULKE);
      set("ACIK", g.ACIK);
      set("GOR_DAY", g.GOR_DAY);
      set("KONU", g.KONU);
      const QString ner[] = {{}, g.NER1, g.NER2, g.NER3};
      const QString ilgi[] = {{}, g.ILGI1, g.ILGI2, g.ILGI3};
      for (int k = 1; k <= 3; ++k) {
        ner_[k]->setEditText(ner[k]);
        ilgi_[k]->setText(ilgi[k]);
      }
      oad_->setEditText(g.OAD);
      ounv_->setText(g.OUNV);
      // The duty place the opening leaves is the last person's.
      const std::vector<ListedPerson> listed = listed_persons();
      if (!listed.empty()) gor_yer_->setText(duty_place(listed.back().person, int(listed.size())));
    }
    rebuild_texts();
    rebuild_body();
  }

  // The rows in list order with their marks.
  std::vector<ListedPerson> listed_persons() const {
    // Rows without a record are skipped, so the result can be shorter than the list and its
    // positions are not list rows. The marks are read from the selection model now, so the result
    // goes stale at the next click.
    std::vector<ListedPerson> out;
    ui::ListModel* m = list()->list();
    out.reserve(size_t(m->size()));
    for (int i = 0; i < m->size(); ++i) {
      const db::Record* r = record_at(i);
      if (!r) continue;
      out.push_back({in_->row_of(*r).person, list()->selectionModel()->isRowSelected(m->index_of_row(i).row(),
                                                                                    m->index_of_row(i).parent())});
    }
    return out;
  }

  void rebuild_texts() {
    // Works from the marks as they stand, so it has to run after a change to them or to the list.
    // add_person and remove_person finish with the list first, then call this.
    const std::vector<ListedPerson> listed = listed_persons();
    number_->setText(build_letter_number(in_->state.user_number_prefix, in_->lookups, int(in_->assignment.row.GOR_KOD), listed));
    tc_list_->setText(build_identity_number_list(listed));
    names_->setText(build_person_name_list(listed));
  }

  void rebuild_body() {
    // The count is of the whole list, not of the marked rows: with one person listed the wording
    // is singular, with two it is plural, however many are marked.
    txt1_->setText(build_letter_body(list()->list()->size(), vkl_->isChecked(), olur_->isChecked()));
    txt2_->setText(letter_closing);
  }

  void show_person(const AssignedPerson& p) {
    person_["TC_NUM"]->setText(p.tc);
    person_["AD_SOY"]->setText(p.name);
    person_["UNV_ADI"]->setText(p.title);
    person_["FAK_ADI"]->setText(p.main_unit);
    person_["BOL_ADI"]->setText(p.sub_unit);
    person_["ABD_ADI"]->setText(p.department);
    photo_->show_person(p.sic_num);
    message_->setText(p.warning ? education_warning : QString());
  }

  void look_up() {
    // toLongLong gives 0 for an empty or non-numeric entry, and the lookup still runs with that 0.
    // The result is kept in entered_, from which add_person takes the person.
    const qint64 sic = sic_->text().trimmed().toLongLong();
    entered_ = look_up_person(in_->db, in_->lookups, sic);
    show_person(entered_);
  }

  void row_clicked(int row) {
    const db::Record* r = record_at(row);
    if (!r) return;
    const AssignedPerson& p = in_->row_of(*r).person;
    photo_->show_person(p.sic_num);
    rebuild_texts();
    // panel() later reads this text as the duty place, so the last clicked row decides it, even if
    // that click unmarked the row.
    gor_yer_->setText(clicked_duty_place(p));
    kad_yer_->setText(cadre_place(in_->lookups, p.sic_num));
    message_->setText(p.warning ? education_warning : QString());
  }

  void count_written(int persons) {
    // The count lives in three places: the loaded assignment, the header field and the copy of the
    // assignment in each row. All take the number the database write returned, not the length of
    // the list.
    in_->assignment.row.KIS_SAY = persons;
    header_["KIS_SAY"]->setText(QString::number(persons));
    for (auto& [sic, row] : in_->rows) row.assignment.row.KIS_SAY = persons;
  }

  void add_person() {
    if (!frame::check_add_right(in_->state, rights_group)) return;
    const qint64 sic = sic_->text().trimmed().toLongLong();
    if (sic != entered_.sic_num) look_up();  // typed but not yet left
    if (sic == 0 && text::clip_blanks(person_["AD_SOY"]->text()).isEmpty()) {
      ui::message(no_person_given);
      return;
    }
    schema::Grvkis k;
    k.YIL = in_->assignment.row.YIL;
    k.GRV_NUM = in_->assignment.row.GRV_NUM;
    k.SIC_NUM = sic;
    k.KAY_TAR = in_->assignment.row.KAY_TAR;
    k.KAT_SEK = participation_.left(50);
    // attach_persons takes a list, here of one. count_failed tells that the person count was what
    // failed, so the message differs; after either failure the list and the map stay as they were.
    const CountedWrite w = attach_persons(in_->db, {k});
    if (w.status != 0) {
      ui::message(w.count_failed ? count_not_raised : attach_failure(sic, w.status, logic().error_text(w.status)));
      return;
    }
    // Columns read their cells from the map, so the entry has to be there before show_written puts
    // the record on the list; otherwise the new row would show empty cells. The number is set
    // again so that it matches the map key and the record.
    AssignmentPersonRow row;
    row.person = entered_;
    row.person.sic_num = sic;
    row.person.kat_sek = k.KAT_SEK;
    row.assignment = in_->assignment;
    in_->rows[sic] = row;
    show_written(k.record());
    // Runs after the insert, because the new row was given a copy of the assignment with the old
    // count.
    count_written(w.persons);
    rebuild_texts();
  }

  void remove_person() {
    if (!frame::check_delete_right(in_->state, rights_group)) return;
    // The current row is removed, not the marked ones: with three rows marked, only the one that
    // is current goes. Without a current row the method counts on record_at giving null for -1.
    const int row = list()->currentIndex().isValid() ? list()->list()->row_of_index(list()->currentIndex()) : -1;
    const db::Record* r = record_at(row);
    if (!r) return;
    if (!ui::ask_yes_no(person_remove_question)) return;
    const qint64 sic = r->value(QStringLiteral("SIC_NUM")).toLongLong();
    const CountedWrite w = detach_person(in_->db, int(in_->assignment.row.YIL), int(in_->assignment.row.GRV_NUM), sic);
    if (w.status == db::status::not_found && !w.count_failed) return;
    if (w.status != 0) {
      ui::message(w.count_failed ? count_not_corrected : logic().error_text(w.status));
      return;
    }
    // The list, the map and the count follow only after the database write has succeeded, so a
    // failed write leaves all three as they were.
    list()->list()->remove_row(row);
    in_->rows.erase(sic);
    count_written(w.persons);
    rebuild_texts();
  }

  void choose_profile(int i) {
    const int code = profile_->itemData(i).toInt();
    int st = db::status::ok;
    const std::vector<frame::ProfileRow> rows = frame::read_profile_rows(in_->db, code, &st);
    if (st != db::status::ok) {
      ui::message(logic().error_text(st));
      return;
    }
    frame::InitialsSlots chosen = officials();
    QString unused_number;  // the number is built anew below, whatever the profile says
    frame::pick_letter_profile(chosen, unused_number, rows, in_->lookups, code);
    for (int k = 1; k <= 6; ++k) {
      ad_[k]->setEditText(chosen.name[size_t(k)]);
      un_[k]->setText(chosen.title[size_t(k)]);
    }
    rebuild_texts();
  }

  frame::InitialsSlots officials() const {
    frame::InitialsSlots s;
    for (int k = 1; k <= 6; ++k) {
      s.name[size_t(k)] = ad_[k]->currentText();
      s.title[size_t(k)] = un_[k]->text();
    }
    return s;
  }

  LetterPanel panel() const {
    // Index 0 of the arrays keeps its default, as the slots are numbered 1 to 3. The texts come
    // from the fields, not from a new build, so they carry the marks as of the last rebuild_texts.
    LetterPanel p;
    p.number = number_->text();
    p.identity_numbers = tc_list_->text();
    p.names = names_->text();
    p.body = txt1_->text();
    p.closing = txt2_->text();
    p.duty_place = gor_yer_->text();
    for (int k = 1; k <= 3; ++k) {
      p.addressee[size_t(k)] = ner_[k]->currentText();
      p.distribute[size_t(k)] = dg_[k]->isChecked();
      p.attachment[size_t(k)] = ek_[k]->currentText();
    }
    p.approver_name = oad_->currentText();
    p.approver_title = ounv_->text();
    p.for_rector = ra_->isChecked();
    p.rector_text = rektora_->text();
    p.officials = officials();
    p.initials_date = initials_date_;
    return p;
  }

  void make_letter(bool listed) {
    // The listed letter gets every row with its mark; the other names only the marked persons,
    // through the texts in panel(). A refusal ends the method before a document is made.
    const std::vector<ListedPerson> persons = listed_persons();
    const LetterFill f = listed ? grvkis2_fill(panel(), in_->assignment, persons, in_->lookups)
                                : grvkis_fill(panel(), in_->assignment, in_->lookups);
    if (!f.refusal.isEmpty()) {
      ui::message(f.refusal);
      return;
    }
    const letter::Result r = letter::make_letter(
        in_->state.template_folder, f.fill,
        assignment_file_name(listed ? QStringLiteral("grvkis2") : QStringLiteral("grvkis"), in_->assignment) + ".doc");
    if (!r.ok()) ui::message(r.error);
    else mark_unchanged();  // what was typed is in the letter
  }

  void make_sheet() {
    std::vector<AssignmentPersonRow> rows;
    // Walks the list rather than the map, because the map is sorted by registry number while the
    // sheet is to follow the order of the list.
    for (int i = 0; i < list()->list()->size(); ++i)
      if (const db::Record* r = record_at(i)) rows.push_back(in_->row_of(*r));
    const sheet::SaveResult r = sheet::save_and_open(assignment_person_sheet(rows, QDate::currentDate()),
                                                     assignment_file_name(QStringLiteral("grvkis_liste"), in_->assignment));
    if (!r.ok()) ui::message(r.error);
  }

  std::shared_ptr<GrvkisInput> in_;
  // A reference: the caller's context must outlive the screen, and the finder button reads it at
  // each click.
  frame::ScreenContext& context_;
  std::map<QString, QLineEdit*> header_, person_;
  QLineEdit *sic_ = nullptr, *message_ = nullptr, *gor_yer_ = nullptr, *kad_yer_ = nullptr;
  QComboBox* kat_sek_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  // The result of the last look_up. add_person compares its number with the typed one and looks up
  // again when they differ: with 1200 looked up and 1201 now typed, the row would otherwise show
  // the person of 1200 under 1201.
  AssignedPerson entered_;
  QString participation_;
  QLineEdit *number_ = nullptr, *tc_list_ = nullptr, *names_ = nullptr, *txt1_ = nullptr, *txt2_ = nullptr,
            *rektora_ = nullptr, *ounv_ = nullptr;
  std::array<QComboBox*, 4> ner_{}, ek_{};
  std::array<QCheckBox*, 4> dg_{};
  std::array<QLineEdit*, 4> ilgi_{};
  std::array<QComboBox*, 7> ad_{};
  std::array<QLineEdit*, 7> un_{};
  QComboBox *oad_ = nullptr, *profile_ = nullptr;
  QCheckBox *ra_ = nullptr, *vkl_ = nullptr, *olur_ = nullptr;
  QString initials_date_;
};

}  // namespace

void grvkis(frame::ScreenContext& context, int mode, int year, int number) {
  auto in = std::make_shared<GrvkisInput>(context.db, context.state);
  if (mode == 1) {
    in->loaded = true;
    const int st = load_assignment_header(context.db, in->lookups, year, number, in->assignment);
    // A missing assignment passes without a message and the screen opens all the same; other
    // errors are reported first.
    if (st != db::status::ok && st != db::status::not_found) ui::message(db::error_message(st));
  }
  GrvkisScreen s(in, context);
  s.exec();
}

void grvkis_screen(frame::ScreenContext& context, qint64 key) {
  // The key packs both numbers as year * assignment_key_base + number, so 2024 * base + 7 gives
  // back 2024 and 7. This holds only while the number is below the base; key 0 is kept for opening
  // without an assignment.
  if (key == 0) grvkis(context, 0, 0, 0);
  else grvkis(context, 1, int(key / assignment_key_base), int(key % assignment_key_base));
}

}  // namespace assignments
