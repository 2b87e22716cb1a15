/*
 * Searches staff by parts of names and numbers and by working status, and opens other person
 * screens for the selected row. The declaration's search hook collects the typed values through
 * search_input, find_persons reads the matches and drops those the status and the active-only box
 * exclude, and perbul_rows lays the rest out in column order. Persons without a cadre record
 * travel separately, so that the screen can report them one by one. The order of values in
 * perbul_rows and of columns in perbul_decl must stay the same, since they are paired by position.
 */
#include "person/perbul.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "frame/code_lists.h"
#include "frame/session_values.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/ui/prompt.h"

namespace person {

PerbulResult find_persons(db::Database& db, const frame::CodeLists* lists, const PerbulSearch& s) {
  // An empty first-name part still asks for a first name; the other parts only when typed.
  QString where = QStringLiteral("n.PER_ADI <> '' AND n.PER_ADI LIKE :adi ESCAPE '!'");
  db::Binds binds{{QStringLiteral(":adi"), frame::contains_like_pattern(clip(s.first_name))}};
  // Each column is paired with the search field that narrows it. The column name also serves as
  // the bind name, for example :SOY_ADI, so the statement text is made of these fixed names while
  // typed text goes in as bound values.
  const std::pair<const char*, const QString*> parts[] = {
      {"SOY_ADI", &s.surname}, {"SOY_AD1", &s.maiden_surname}, {"TC_NUM", &s.tc_number}, {"EME_NUM", &s.pension_number}};
  for (const auto& [column, typed] : parts) {
    const QString part = clip(*typed);
    if (part.isEmpty()) continue;
    const QString name = QStringLiteral(":") + QLatin1String(column);
    where += QStringLiteral(" AND n.%1 LIKE %2 ESCAPE '!'").arg(QLatin1String(column), name);
    binds.emplace_back(name, frame::contains_like_pattern(part));
  }
  PerbulResult out;
  // A failed read leaves its status in out.code, and the loop then works on whatever rows came
  // back.
  std::vector<ListedPerson> found = listed_persons(db, where, binds, {}, &out.code);
  DisplayNames names(db, lists);
  const QString dash = QStringLiteral("-");
  for (ListedPerson& p : found) {
    // Status 0 accepts every status. With status 1, a person whose cadre record has cal_kod 2 is
    // dropped on the next line, while one without any cadre record goes on to the branch below.
    const bool counted = p.cadre_source != 0 && (s.status == 0 || p.cal_kod == s.status);
    if (p.cadre_source != 0 && !counted) continue;  // a cadre record of another status
    if (p.cadre_source == 0) {
      // Tested before active_only, so with a status given a person without a cadre record is
      // reported even when only active staff are asked for.
      if (s.status != 0) {
        out.without_cadre.push_back(p.sic_num);
        continue;
      }
      // With status 0 such a person is listed with dashes, unless only active staff are wanted;
      // then the row is left out without a report.
      if (s.active_only) continue;
    } else if (s.active_only && p.cadre_source != 1) {
      continue;
    }
    PerbulRow r;
    if (p.cadre_source == 0) {
      r.CAL = r.GUNV_ADI = r.KUNV_ADI = r.GHIZ_ADI = r.KHIZ_ADI = dash;
      // The units are cleared along with the dashes, so the row's unit columns and its unit check
      // both work with 0.
      p.gor_ana = p.gor_alt = p.gor_abd = p.kad_ana = p.kad_alt = p.kad_abd = 0;
    } else {
      // Texts are looked up only for rows that passed the filters, and from p's codes, which is
      // why p is moved into the row at the very end.
      r.CAL = names.code_text(1, p.cal_kod).left(20);
      r.GUNV_ADI = names.title_name(p.duty_title).left(30);
      r.KUNV_ADI = names.title_name(p.cadre_title).left(30);
      r.GHIZ_ADI = names.unit_path(p.gor_ana, p.gor_alt, p.gor_abd).left(50);
      r.KHIZ_ADI = names.unit_path(p.kad_ana, p.kad_alt, p.kad_abd).left(50);
    }
    p.tc_number = p.tc_number.left(11);
    p.pension_number = p.pension_number.left(8);
    p.first_name = p.first_name.left(14);
    p.surname = p.surname.left(16);
    p.maiden_surname = p.maiden_surname.left(16);
    p.mother_name = p.mother_name.left(30);
    r.person = std::move(p);
    out.rows.push_back(std::move(r));
  }
  return out;
}

// For number 1234 and status 1 the text ends in "=1-0-0": the status asked for, then a zero for
// each of the two cadre tables.
QString perbul_missing_text(qint64 sic_num, int status) {
  return QString::number(sic_num) + QStringLiteral(" nolu personel cal_kod-fpkad-fterk =") + QString::number(status) +
         QStringLiteral("-0-0");
}

// Turns the result into list rows, whose values must follow the columns of perbul_decl.
std::vector<PersonListRow> perbul_rows(const PerbulResult& r) {
  std::vector<PersonListRow> out;
  out.reserve(r.rows.size());
  for (const PerbulRow& f : r.rows) {
    const ListedPerson& p = f.person;
    PersonListRow row;
    row.sic_num = p.sic_num;
    // The main units are kept outside the values as well, because open_person_screen checks them
    // against the user's units.
    row.gor_ana = p.gor_ana;
    row.kad_ana = p.kad_ana;
    // There are 19 values for 17 columns: the last two, gor_abd and kad_abd, have no column. A new
    // value put before them shifts the indexes used for colour and sorting.
    row.values = {p.sic_num,      p.tc_number, p.pension_number, p.mark(),    f.CAL,      p.first_name,
                  p.surname,      p.maiden_surname, f.GUNV_ADI,  f.KUNV_ADI,  f.GHIZ_ADI, f.KHIZ_ADI,
                  p.mother_name,  p.gor_ana,   p.gor_alt,        p.kad_ana,   p.kad_alt,  p.gor_abd,
                  p.kad_abd};
    out.push_back(std::move(row));
  }
  return out;
}

namespace {

class PerbulScreen;

// The four person buttons: their screen, as the tips name them.
struct PersonButton {
  const char* use_label;
  const char* tip;
  const char* procedure;
  QStyle::StandardPixmap icon;
};
// `procedure` is the screen name handed to open_for_selected; a further person screen needs just
// another line here, as the constructor makes a button from every entry.
const PersonButton person_buttons[] = {
    {"BKIMLIK", "KIMLIK", "pnk", QStyle::SP_FileDialogContentsView},
    {"BEGITIM", "EGITIM", "egitek", QStyle::SP_FileDialogListView},
    {"BASKERLIK", "ASKERLIK", "asker", QStyle::SP_FileDialogDetailedView},
    {"BKADRO", "KADRO", "qpr", QStyle::SP_DirHomeIcon},
};

class PerbulScreen : public PersonListScreen {
 public:
  explicit PerbulScreen(frame::ScreenContext& context);

  // Public because the search hook in perbul_decl calls it from outside the class.
  PerbulSearch search_input() const;

 private:
  QLineEdit* entry(QGridLayout* grid, int row, const QString& label, const QString& name, int width);
  void open_person_screen(const char* procedure);

  // Made in the constructor with the screen as parent, so Qt deletes them together with it.
  QLineEdit *per_adi_ = nullptr, *soy_adi_ = nullptr, *soy_ad1_ = nullptr, *tc_num_ = nullptr, *eme_num_ = nullptr,
            *cal_kod_ = nullptr;
  QComboBox* cal_adi_ = nullptr;
  QCheckBox *asx_ = nullptr, *htg_ = nullptr;
};

// Shared by the BGOSTER button and by activating a row, so both open the same view.
void view_person(PersonListScreen& s) { s.open_for_selected(QStringLiteral("kimgos")); }

}  // namespace

const PersonListDecl& perbul_decl() {
  // Built once at the first call and shared by later windows. Its hooks therefore hold no screen
  // and receive the current one as an argument.
  static const PersonListDecl decl = [] {
    PersonListDecl d;
    d.title = QStringLiteral("PERSONEL  LİSTESİ ( 209 - perbul )");
    d.list_name = QStringLiteral("PBQ");
    auto col = [](const char* header, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "",
                  bool sortable = true) {
      ui::ListColumn c = ui::column(QString::fromUtf8(header), width, align, QString::fromLatin1(picture));
      c.sortable = sortable;
      return PersonListColumn{c};
    };
    d.columns = {col("NUM", 7, Qt::AlignRight, "n7b"),
                 col("TC-NUM", 11),
                 col("EME-NUM", 8),
                 col("ST", 2),
                 col("CAL", 14),
                 col("PER-ADI", 14),
                 col("SOYADI", 16),
                 col("KIZLIK SOYAD", 14),
                 col("GÖREV UNVAN", 22),
                 col("KADRO UNVAN", 22),
                 col("GOREV BİRİM", 30),
                 col("KADRO BİRİM", 30, Qt::AlignLeft, "", false),
                 col("ANNE-ADI", 12, Qt::AlignLeft, "", false),
                 col("GOR-ANA", 4, Qt::AlignRight, "n3b", false),
                 col("GOR-ALT", 4, Qt::AlignRight, "n3b", false),
                 col("KAD-ANA", 4, Qt::AlignRight, "n3b", false),
                 col("KAD-ALT", 4, Qt::AlignRight, "n3b", false)};
    // Index 3 is ST, the column filled from mark(); the index has to move if a column is put
    // before it.
    d.columns[3].colour = Qt::red;
    d.columns[5].view.sort_keys = {5, 6};  // first name, then surname
    d.legend = {QStringLiteral("X  : Ayrılan personel"), QStringLiteral("-   :  Kayıtlı değil")};
    d.search = [](PersonListScreen& screen, int* code) {
      // The cast relies on this declaration being given to a PerbulScreen and to no other list
      // screen.
      const PerbulSearch s = static_cast<PerbulScreen&>(screen).search_input();
      const frame::ScreenContext& c = screen.context();
      // The code lists may be absent, in which case a null pointer is passed on.
      PerbulResult r = find_persons(c.db, c.state.code_lists.get(), s);
      // One message box per person without a cadre record, and only with the box ticked. Such
      // persons are collected only when a status other than 0 was asked for.
      if (screen.findChild<QCheckBox*>(QStringLiteral("HTG"))->isChecked())
        for (qint64 n : r.without_cadre) ui::message(perbul_missing_text(n, s.status));
      *code = r.code;
      return perbul_rows(r);
    };
    d.activated = [](PersonListScreen& s, int) { view_person(s); };
    return d;
  }();
  return decl;
}

namespace {

PerbulScreen::PerbulScreen(frame::ScreenContext& context) : PersonListScreen(perbul_decl(), context, context.parent) {
  auto* grid = new QGridLayout;
  per_adi_ = entry(grid, 0, QStringLiteral("Adı ...................."), QStringLiteral("PER_ADI"), 14);
  soy_adi_ = entry(grid, 1, QStringLiteral("Soyadı ............."), QStringLiteral("SOY_ADI"), 16);
  soy_ad1_ = entry(grid, 2, QStringLiteral("Kızlık Soyad ......."), QStringLiteral("SOY_AD1"), 16);
  tc_num_ = entry(grid, 3, QStringLiteral(" TC Num ..............."), QStringLiteral("TC_NUM"), 11);
  eme_num_ = entry(grid, 4, QStringLiteral("Emekli No .........."), QStringLiteral("EME_NUM"), 8);
  grid->addWidget(new QLabel(QStringLiteral("Büyük harf kullanın..."), this), 0, 2);

  auto* status = new QHBoxLayout;
  status->addWidget(new QLabel(QStringLiteral("Çalışma Statüsü .........."), this));
  // Starts at 1, the same code the combo box opens on, so text and combo agree before the first
  // search.
  cal_kod_ = new QLineEdit(QStringLiteral("1"), this);
  cal_kod_->setObjectName(QStringLiteral("CAL_KOD"));
  cal_kod_->setMaxLength(2);
  cal_kod_->setInputMask(QString());
  cal_kod_->setValidator(nullptr);
  cal_kod_->setFixedWidth(cal_kod_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
  status->addWidget(cal_kod_);
  cal_adi_ = new QComboBox(this);
  cal_adi_->setObjectName(QStringLiteral("CAL_ADI"));
  cal_adi_->setMinimumContentsLength(24);
  cal_adi_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Without code lists the combo box is left empty here and gets just the "Memur" entry added
  // below.
  if (const frame::CodeLists* lists = context.state.code_lists.get()) {
    const frame::CodeList& l = lists->qq(1);
    for (int i = 0; i < l.size(); ++i) {
      const int code = int(l.number(i, QStringLiteral("KOD")));
      // The code is kept as item data beside the visible text, so findData and the handler below
      // need not parse it back out.
      cal_adi_->addItem(QStringLiteral("%1 %2").arg(clip(l.text(i, QStringLiteral("MANA")))).arg(code), code);
    }
  }
  // The window opens on "Memur", whatever the list holds.
  int memur = cal_adi_->findData(1);
  // Covers a missing or incomplete code list: without an entry for code 1 one is put at the top,
  // so the index set next is valid.
  if (memur < 0) {
    cal_adi_->insertItem(0, QStringLiteral("Memur"), 1);
    memur = 0;
  }
  cal_adi_->setCurrentIndex(memur);
  status->addWidget(cal_adi_);
  // The link goes one way: choosing an entry writes its code into the field, but typing a code
  // does not move the combo box. The search reads the field.
  connect(cal_adi_, &QComboBox::activated, this, [this](int i) {
    if (i < 0) return;
    cal_kod_->setText(QString::number(cal_adi_->itemData(i).toInt()));
  });
  status->addStretch(1);
  grid->addLayout(status, 5, 0, 1, 3);

  auto* boxes = new QHBoxLayout;
  asx_ = new QCheckBox(QStringLiteral("Sadece çalışanları göster"), this);
  asx_->setObjectName(QStringLiteral("ASX"));
  asx_->setChecked(true);
  htg_ = new QCheckBox(QStringLiteral("Hata göster"), this);
  htg_->setObjectName(QStringLiteral("HTG"));
  boxes->addWidget(asx_);
  boxes->addWidget(htg_);
  boxes->addStretch(1);
  grid->addLayout(boxes, 6, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  filter_area()->addLayout(grid);

  QPushButton* view = add_button(QStringLiteral("BGOSTER"), QString(), [this] { view_person(*this); });
  view->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
  view->setToolTip(QStringLiteral("Personel bilgisi"));
  for (const PersonButton& b : person_buttons) {
    // The lambda keeps its own copy of the name pointer; the literal it points to lasts for the
    // whole program.
    QPushButton* w = add_button(QString::fromLatin1(b.use_label), QString::fromLatin1(b.tip),
                                [this, p = b.procedure] { open_person_screen(p); });
    w->setIcon(style()->standardIcon(b.icon));
    w->setToolTip(QString::fromLatin1(b.tip));
  }
  // Enter in any field searches, as the find button is the default one.
  for (QLineEdit* e : {per_adi_, soy_adi_, soy_ad1_, tc_num_, eme_num_, cal_kod_})
    connect(e, &QLineEdit::returnPressed, this, [this] { search(); });
  per_adi_->setFocus();
}

// The object name is the database column's name, and `width` limits the characters accepted,
// matching the cut find_persons makes for that column.
QLineEdit* PerbulScreen::entry(QGridLayout* grid, int row, const QString& label, const QString& name, int width) {
  grid->addWidget(new QLabel(label, this), row, 0);
  auto* e = new QLineEdit(this);
  e->setObjectName(name);
  e->setMaxLength(width);
  // Half the width of that many W's plus one, with 40 pixels to spare: for 14 characters, half of
  // fifteen W's plus 40.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(width + 1, QLatin1Char('W'))) / 2 + 40);
  grid->addWidget(e, row, 1);
  return e;
}

PerbulSearch PerbulScreen::search_input() const {
  PerbulSearch s;
  s.first_name = per_adi_->text();
  s.surname = soy_adi_->text();
  s.maiden_surname = soy_ad1_->text();
  s.tc_number = tc_num_->text();
  s.pension_number = eme_num_->text();
  // Empty or non-numeric text turns into 0, which find_persons takes as any status.
  s.status = cal_kod_->text().trimmed().toInt();
  s.active_only = asx_->isChecked();
  return s;
}

void PerbulScreen::open_person_screen(const char* procedure) {
  const PersonListRow* r = selected();
  // Does nothing without a selected row, for a row without a registry number, or when the user's
  // units do not allow the person's duty and cadre units.
  if (!r || r->sic_num == 0 || !unit_allows(context().state, r->gor_ana, r->kad_ana)) return;
  open_for_selected(QString::fromLatin1(procedure));
}

}  // namespace

void perbul(frame::ScreenContext& context) {
  PerbulScreen s(context);
  s.exec();
}

}  // namespace person
