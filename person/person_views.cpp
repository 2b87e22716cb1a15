/*
 * Gathers one person's stored rows into a map of ready-to-show strings and lays that map out in a
 * modal window. Both entry points end in show_view, which parses the number, has load_person_view
 * fill a PersonView and builds the window from it. Loader and window are tied together by the map
 * keys: a key the loader did not set shows as an empty field, not as an error. The ViewKind steers
 * both halves, choosing the cadre table on loading and the fields and education box on display, so
 * both must get the same value.
 */
#include "person/person_views.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/education_levels.h"
#include "frame/lookups.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"
#include "platform/text/text_utils.h"
#include "platform/text/pictures.h"

namespace person {

namespace {

// The text is clipped on both sides of the cut, because left() can create a new end that the first
// pass never saw. The width is a maximum: shorter text is not padded.
QString cut(const QString& s, int width) { return clip(clip(s).left(width)); }

QString blank_zero(qint64 v) { return v == 0 ? QString() : QString::number(v); }

// Degree "/" step without padding; 0/0 when both are 0.
QString degree_step(qint64 degree, qint64 step) { return text::degree_step(degree, step).left(5); }

// One template serves both cadre tables because their rows use the same column names. The tests on
// kind are plain run-time ifs, so the active branches are compiled for both row types: a column
// used there, such as SON_TAR or SIG_GUN, must exist in the leaver row as well.
template <class Cadre>
void fill_cadre(PersonView& v, const Cadre& c, ViewKind kind, DisplayNames& names, frame::Lookups& lookups) {
  auto& f = v.fields;
  f["KAD_UNV"] = cut(names.title_name(int(c.KAD_UNV)), 30);
  f["GOR_UNV"] = cut(names.title_name(int(c.GOR_UNV)), 30);
  f["KAD_DER"] = blank_zero(c.KAD_DER);
  f["MEM_TAR"] = view_date(c.MEM_TAR);
  f["UNI_TAR"] = view_date(c.UNI_TAR);
  f["KAD_TAR"] = view_date(c.KAD_TAR);
  f["UNV_TAR"] = view_date(c.UNV_TAR);
  if (kind == ViewKind::active) {
    f["SON_TAR"] = view_date(c.SON_TAR);
    f["ASA_TAR"] = view_date(c.ASA_TAR);
  }
  f["EME"] = degree_step(c.EME_DER, c.EME_KAD);
  f["KAZ"] = degree_step(c.KAZ_DER, c.KAZ_KAD);
  f["ODE"] = degree_step(c.ODE_DER, c.ODE_KAD);
  f["EME_TAR"] = view_date(c.EME_TAR);
  f["KAZ_TAR"] = view_date(c.KAZ_TAR);
  f["ODE_TAR"] = view_date(c.ODE_TAR);
  // The key differs from the column here: the window asks for EK_GOS, while the row calls it
  // KHA_GOS.
  f["EK_GOS"] = blank_zero(qint64(c.KHA_GOS)).left(6);
  // The unit itself: the row of the whole triple.
  auto own = [&](qint64 a, qint64 b, qint64 d) {
    // A main unit of 0 means no unit, so the lookup is skipped and the field stays blank.
    return a == 0 ? QString() : cut(lookups.unit_name_path_simple(int(a), int(b), int(d)).department, 30);
  };
  f["KAD_BIRIM"] = own(c.KAD_ANA, c.KAD_ALT, c.KAD_ABD);
  f["GOR_BIRIM"] = own(c.GOR_ANA, c.GOR_ALT, c.GOR_ABD);
  if (kind == ViewKind::active) {
    // An active person gets the whole path of the unit, up to 90 characters, while a leaver gets
    // the unit's own name again. The leaver branch copies the two BIRIM fields, so it has to come
    // after they are set.
    f["KAD_YER"] = cut(names.unit_path(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD)), 90);
    f["GOR_YER"] = cut(names.unit_path(int(c.GOR_ANA), int(c.GOR_ALT), int(c.GOR_ABD)), 90);
    // Set in this branch alone, so cadre_entry stays empty for a leaver and for a person without
    // an active cadre row.
    v.cadre_entry = frame::CadreEntry{c.MEM_TAR, int(c.SIG_GUN), int(c.SIG_AY), int(c.SIG_YIL)};
  } else {
    f["KAD_YER"] = f["KAD_BIRIM"];
    f["GOR_YER"] = f["GOR_BIRIM"];
  }
}

}  // namespace

QString PersonView::field(const QString& name) const {
  // Uses find rather than the map's operator[], which would insert the missing key and cannot be
  // called on a const map.
  auto it = fields.find(name);
  return it == fields.end() ? QString() : it->second;
}

QString view_date(const QDate& d) {
  if (!d.isValid() || d == QDate(1900, 1, 1)) return {};
  return text::day_month_year(d);
}

QString view_refusal(qint64 sic_num) {
  return QString::number(sic_num) + QStringLiteral(" sicil nolu personelin bilgilerine erişim hakkınız yoktur..");
}

// Each table is read on its own, and a read that does not return ok just leaves its fields blank.
// A person without a pnk row therefore keeps sic_num 0 but can still show cadre, military and
// education data. Number 0 returns an empty view with allowed still true, so callers see no
// refusal for it.
PersonView load_person_view(db::Database& db, const frame::LoginState& state, qint64 sic_num, ViewKind kind,
                            UnitRule rule) {
  PersonView v;
  if (sic_num == 0) return v;
  // The rule is settled before any field is filled, so a refused view carries nothing but allowed
  // = false. A user of main unit 99, or a caller passing not_applied, skips the extra read of the
  // person's units.
  if (rule == UnitRule::applies && state.user_main_unit != 99) {
    const PersonColumns p = load_person_columns(db, sic_num);
    if (!person_visible(state, p)) {
      v.allowed = false;
      return v;
    }
  }
  DisplayNames names(db, state.code_lists.get());
  frame::Lookups lookups(db, state.code_lists.get());
  auto& f = v.fields;

  schema::Pnk n;
  n.SIC_NUM = sic_num;
  if (db.get(n) == db::status::ok) {
    v.sic_num = sic_num;
    f["SIC_NUM"] = QString::number(sic_num);
    f["EME_NUM"] = cut(n.EME_NUM, 8);
    // The limit of 30 applies to the joined name, so a long first name shortens the surname: 18
    // letters, a blank and 15 letters make 34, and the last four are dropped.
    f["ADSOY"] = cut(clip(n.PER_ADI).trimmed() + QLatin1Char(' ') + clip(n.SOY_ADI).trimmed(), 30);
    if (kind == ViewKind::active) {
      f["TC_NUM"] = cut(n.TC_NUM, 12);
      f["INT_ADR"] = cut(n.INT_ADR, 40);
    }
    f["BAB_ADI"] = cut(n.BAB_ADI, 14);
    f["ANA_ADI"] = cut(n.ANA_ADI, 14);
    f["DOG_YER"] = cut(n.DOG_YER, 20);
    f["DOG_TAR"] = view_date(n.DOG_TAR);
    f["KAN_GUR"] = cut(names.code_text(6, int(n.KAN_KOD)), 10);
    f["MED_DUR"] = cut(names.code_text(8, int(n.MED_KOD)), 10);
    f["CIN_DUR"] = cut(names.code_text(9, int(n.CIN_KOD)), 5);
  }

  // The kind alone picks the table; there is no fallback to the other one. A leaver view of
  // somebody who has only an fpkad row shows the identity with an empty cadre group.
  if (kind == ViewKind::active) {
    schema::Fpkad c;
    c.SIC_NUM = sic_num;
    if (db.get(c) == db::status::ok) fill_cadre(v, c, kind, names, lookups);
  } else {
    schema::Fterk c;
    c.SIC_NUM = sic_num;
    if (db.get(c) == db::status::ok) fill_cadre(v, c, kind, names, lookups);
  }

  schema::Fask a;
  a.SIC_NUM = sic_num;
  if (db.get(a) == db::status::ok) {
    f["ASK_DUR"] = cut(names.code_text(12, int(a.ASK_KOD)), 20);
    f["BAS_TAR"] = view_date(a.BAS_TAR);
    f["BIT_TAR"] = view_date(a.BIT_TAR);
  }

  // In graduation order, so the last is the latest.
  const std::vector<schema::Fegi> rows = db.rows<schema::Fegi>(
      QStringLiteral("WHERE SIC_NUM = :s ORDER BY ") + frame::education::graduation_order(),
      {{QStringLiteral(":s"), sic_num}});
  for (const schema::Fegi& e : rows) {
    EducationLine l;
    l.MANA = cut(names.code_text(2, int(e.EGI_KOD)), 25);
    // Kept as a date, unlike BAS_TAR beside it, so users of the view can still calculate with it.
    // The window formats it when it fills the list.
    l.BIT_TAR = e.BIT_TAR;
    l.BAS_TAR = view_date(e.BAS_TAR);
    l.OKU_ADI = cut(e.OKU_ADI, 40);
    l.FAK_ADI = cut(e.FAK_ADI, 40);
    l.BOL_ADI = cut(e.BOL_ADI, 40);
    l.EGI_KOD = int(e.EGI_KOD);
    v.education.push_back(std::move(l));
  }
  // Repeats the latest education as single fields, which the leaver window shows in place of the
  // list. With graduations in 1990, 1994 and 1998, the 1998 row is taken. The guard is needed
  // because back() on an empty vector is undefined.
  if (!rows.empty()) {
    const schema::Fegi& last = rows.back();
    f["EGI_DUR"] = cut(names.code_text(2, int(last.EGI_KOD)), 30);
    f["OKU_ADI"] = cut(last.OKU_ADI, 30);
    f["FAK_ADI"] = cut(last.FAK_ADI, 30);
    f["BOL_ADI"] = cut(last.BOL_ADI, 30);
    f["EGI_TAR1"] = view_date(last.BAS_TAR);
    f["EGI_TAR2"] = view_date(last.BIT_TAR);
  }
  return v;
}

namespace {

// One field of the window. The name is both the key into PersonView::fields and the object name of
// the edit; an empty label joins the field to the one before it.
struct FieldDecl {
  const char* name;
  const char* label;
  int width;  // characters
};

// Everything is built in the constructor, which copies the texts into the widgets. No reference to
// the PersonView is kept, so it need not outlive the construction.
class PersonViewScreen : public ui::Screen {
 public:
  PersonViewScreen(const PersonView& v, ViewKind kind, qint64 photo_of, QWidget* parent)
      : ui::Screen(QStringLiteral("PERSONEL BİLGİSİ"), parent) {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const bool active = kind == ViewKind::active;

    std::vector<FieldDecl> identity = {{"SIC_NUM", "Sicil No ...........", 7},
                                       {"EME_NUM", "Emekli No ..........", 8},
                                       {"ADSOY", "Adı Soyadı .........", 30}};
    if (active) {
      identity.push_back({"TC_NUM", "TC Kimlik No .......", 12});
      identity.push_back({"INT_ADR", "Email ........................", 40});
    }
    // The order of the pushes is the order on screen. These come in a second step so that the
    // active-only fields land between the name and the father's name.
    for (const FieldDecl& d : std::initializer_list<FieldDecl>{{"BAB_ADI", "Baba Adı ...........", 14},
                                                               {"ANA_ADI", "Ana Adı ............", 14},
                                                               {"DOG_YER", "Doğum Yeri .........", 20},
                                                               {"DOG_TAR", "Doğum Tarihi .......", 10},
                                                               {"KAN_GUR", "Kan Grubu ..........", 10},
                                                               {"MED_DUR", "Medeni Durum .......", 10},
                                                               {"CIN_DUR", "Cinsiyet ...........", 5}})
      identity.push_back(d);
    top->addLayout(grid(v, identity), 1);
    auto* photo = new ui::PhotoControl(this);
    photo->setObjectName(QStringLiteral("FOTO"));
    photo->setFixedSize(90, 110);
    // Number 0 is how show_view asks for no photo after a refusal; the control then stays in place
    // without a person.
    if (photo_of != 0) photo->show_person(photo_of);
    top->addWidget(photo, 0, Qt::AlignTop);
    outer->addLayout(top);

    std::vector<FieldDecl> cadre = {{"KAD_UNV", "Kadro Ünvanı", 30},   {"GOR_UNV", "Görev Ünvanı", 30},
                                    {"KAD_DER", "Kadro Derece", 2},    {"MEM_TAR", "Mem.Gir.Tar.", 10},
                                    {"UNI_TAR", "Üniv.Gir.Tar.", 10},  {"KAD_TAR", "Kadro Alış Tar", 10},
                                    {"UNV_TAR", "Ünvan Alış Tar", 10}};
    if (active) {
      cadre.push_back({"SON_TAR", "Gör.Sür.Son.Tar", 10});
      cadre.push_back({"ASA_TAR", "Asalet Alış Tarihi", 10});
    }
    for (const FieldDecl& d : std::initializer_list<FieldDecl>{{"EME", "Eme Der.Tar", 5},
                                                               {"EME_TAR", "", 10},
                                                               {"KAZ", "Kaz.Der.Tar.", 5},
                                                               {"KAZ_TAR", "", 10},
                                                               {"ODE", "Öde.Der.Tar", 5},
                                                               {"ODE_TAR", "", 10},
                                                               {"EK_GOS", "Ek Gösterge", 6},
                                                               {"KAD_YER", "Kadro Yeri", active ? 60 : 30},
                                                               {"GOR_YER", "Görev Yeri", active ? 60 : 30}})
      cadre.push_back(d);
    outer->addWidget(group(QStringLiteral("KADRO"), v, cadre));

    outer->addWidget(group(QStringLiteral("ASKERLİK"), v,
                           {{"ASK_DUR", "Rütbe ........", 20}, {"BAS_TAR", "Başlama Tarihi", 10},
                            {"BIT_TAR", "Bitiş Tarihi", 10}}));

    if (active) {
      auto* box = new QGroupBox(QStringLiteral("EĞİTİM"), this);
      auto* l = new QVBoxLayout(box);
      education_ = new ui::ListBox(box);
      education_->setObjectName(QStringLiteral("EGQ"));
      education_->list()->set_columns(
          {ui::column(QStringLiteral("DÜZEY"), 18), ui::column(QStringLiteral("MEZ-TAR"), 10),
           ui::column(QStringLiteral("OKUL ADI"), 26), ui::column(QStringLiteral("FAKÜLTE ADI"), 26),
           ui::column(QStringLiteral("BÖLÜM ADI"), 26), ui::column(QStringLiteral("KOD"), 3, Qt::AlignRight, "n2b")});
      std::vector<QVariantList> rows;
      for (const EducationLine& e : v.education)
        rows.push_back({e.MANA, view_date(e.BIT_TAR), e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, e.EGI_KOD});
      // The count is taken before the move, since the vector's contents are unspecified
      // afterwards.
      const int n = int(rows.size());
      education_->list()->set_rows(std::move(rows));
      // Rows run from oldest to latest, so the last one is the latest graduation. Without the
      // guard an empty list would be asked to select row -1.
      if (n > 0) education_->select_row(n - 1);
      education_->setMinimumHeight(110);
      l->addWidget(education_);
      outer->addWidget(box, 1);
    } else {
      outer->addWidget(group(QStringLiteral("EĞİTİM"), v,
                             {{"EGI_DUR", "Eğitim Durumu .:", 30},
                              {"OKU_ADI", "Okul Adı", 30},
                              {"FAK_ADI", "Fakülte Adı", 30},
                              {"BOL_ADI", "Bölüm Adı", 30},
                              {"EGI_TAR1", "Başlama Tarihi .:", 10},
                              {"EGI_TAR2", "Bitiş Tarihi ...:", 10}}));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(quit);
    outer->addLayout(buttons);
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);
  }

  // Null in a leaver view, which has no list, so callers must test it.
  ui::ListBox* education() const { return education_; }

 private:
  QGroupBox* group(const QString& title, const PersonView& v, const std::vector<FieldDecl>& fields) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(title);
    box->setLayout(grid(v, fields));
    return box;
  }
  // Fields two to a row; a field without a label sits beside the one before it.
  QGridLayout* grid(const PersonView& v, const std::vector<FieldDecl>& fields) {
    // Made without a parent: the caller's setLayout or addLayout takes ownership.
    auto* g = new QGridLayout;
    int row = 0, column = 0;
    for (const FieldDecl& d : fields) {
      const QString label = QString::fromUtf8(d.label);
      if (!label.isEmpty()) {
        // Keeps a label and its edit on one row of six columns. In the active cadre list, ODE
        // takes columns 0 and 1, ODE_TAR 2, and EK_GOS 3 and 4; column is then 5, and 5 + 2 > 6
        // sends KAD_YER to a new row. Three plain labelled fields fill a row exactly and wrap at
        // the check below instead.
        if (column > 0 && column + 2 > 6) {
          ++row;
          column = 0;
        }
        g->addWidget(new QLabel(label, this), row, column++);
      }
      auto* e = new QLineEdit(v.field(QString::fromLatin1(d.name)), this);
      e->setObjectName(QString::fromLatin1(d.name));
      e->setReadOnly(true);
      // Shows a text longer than the edit from its beginning.
      e->setCursorPosition(0);
      // Two thirds of a W per character plus a margin, with widths above 30 counted as 30. If W is
      // 12 pixels wide, a date of 10 characters gets 12 * 10 * 2 / 3 + 12 = 92. Multiplying before
      // dividing matters, as 2 / 3 alone is 0 in integers.
      e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('W')) * std::min(d.width, 30) * 2 / 3 + 12);
      g->addWidget(e, row, column++);
      if (column >= 6) {
        ++row;
        column = 0;
      }
    }
    g->setColumnStretch(5, 1);
    return g;
  }

  ui::ListBox* education_ = nullptr;
};

void show_view(frame::ScreenContext& context, const QString& text, ViewKind kind) {
  // Text that is not a number becomes 0, which opens an empty window without a message. Going
  // through double accepts forms such as "1234.0" and stays exact up to 2^53.
  const qint64 sic_num = qint64(text.trimmed().toDouble());
  const PersonView v = load_person_view(context.db, context.state, sic_num, kind);
  // A refusal does not stop here: after the message the window still opens, with blank fields and
  // no photo.
  if (!v.allowed) ui::message(view_refusal(sic_num));
  const qint64 photo_of = v.allowed ? sic_num : 0;
  PersonViewScreen s(v, kind, photo_of, context.parent);
  s.exec();
}

}  // namespace

void kimgos(frame::ScreenContext& context, const QString& sic_num) { show_view(context, sic_num, ViewKind::active); }

void terkgos(frame::ScreenContext& context, const QString& sic_num) { show_view(context, sic_num, ViewKind::leaver); }

}  // namespace person
