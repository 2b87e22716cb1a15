/*
 * Shows the control list with the stored row and the registry's answer side by side. Selecting a
 * list row reads the person into row_ and empties side_; "MERNİS BUL" fills side_, and "PNK AKTAR"
 * writes it into row_. After a write the matching entry and its list line are brought up to date,
 * so entries, row_ and the visible list agree. The batch button works on entries directly and then
 * redraws the whole list.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "frame/lookups.h"
#include "frame/user_admin.h"
#include "person/person_list_frame.h"
#include "person/pnkkont.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace person {

namespace {

using frame::clipped;

// Declared ahead because the constructor hands it to the base class, while its body casts to
// PnkkontScreen and so has to follow the class.
const PersonListDecl& pnkkont_decl();

// The order is that of the columns in pnkkont_decl. The search, the single-row refresh and the
// batch redraw all build their lines here, so a new column needs a change in both places.
QVariantList values_of(const IdentityControlEntry& e) { return {e.SIC_NUM, e.DUR, e.TC_NUM, e.CILT_NO, e.MAH_KOY}; }

class PnkkontScreen : public PersonListScreen {
 public:
  // Keeps a reference to the registry, so the caller's object must outlive the window.
  PnkkontScreen(frame::ScreenContext& c, frame::IdentityRegistry& registry)
      : PersonListScreen(pnkkont_decl(), c, c.parent), registry_(registry) {
    auto* sides = new QHBoxLayout;
    auto* stored = new QGroupBox(QStringLiteral("PNK"), this);
    auto* answer = new QGroupBox(QStringLiteral("MERNİS"), this);
    auto* sg = new QGridLayout(stored);
    auto* ag = new QGridLayout(answer);
    // The first text of each pair becomes the object name of the entry and its key in fields_.
    // show_form sets values by these same names, so renaming one here means renaming it there.
    const std::pair<const char*, const char*> form_fields[] = {
        {"PER_ADI", "Adı"},        {"SOY_ADI", "Soyadı"},       {"SOY_AD1", "Kızlık Soyadı"}, {"SER_NUM", "Seri No"},
        {"BAB_ADI", "Baba Adı"},   {"ANA_ADI", "Anne Adı"},     {"DOG_YER", "Doğum Yeri"},    {"DOG_TAR", "Doğum Tarihi"},
        {"CIN_ACI", "Cinsiyet"},   {"MED_ACI", "Medeni Hali"},  {"MAH_KOY", "Mah/Köy"},       {"CILT_NO", "Cilt No"},
        {"NUF_IL", "İl"},          {"NUF_ILC", "İlçe"},         {"SIR_NUM", "Birey No"},      {"AIL_NUM", "Aile Sıra No"},
        {"VER_TAR", "Veriliş Tar."}, {"VER_NED", "Veriliş Nedeni"}, {"VER_YER", "Verildiği Yer"}, {"KAY_NUM", "Kayıt No"}};
    // The keys of the answer side differ from those of the stored side, as with CIN_ACI and
    // CIN_ACI2, because both sides share the one map fields_.
    const std::pair<const char*, const char*> answer_fields[] = {
        {"MR_AD", "Adı"},          {"MR_SOYAD", "Soyadı"},      {"MR_KIZAD", "Kızlık Soyadı"}, {"MR_SER_NUM", "Seri No"},
        {"MR_BABA", "Baba Adı"},   {"MR_ANNE", "Anne Adı"},     {"MR_DOGYER", "Doğum Yeri"},   {"DOG_TAR2", "Doğum Tarihi"},
        {"CIN_ACI2", "Cinsiyet"},  {"MED_ACI2", "Medeni Hali"}, {"MR_MAH_KOY", "Mah/Köy"},     {"MR_CILT", "Cilt No"},
        {"MR_IL", "İl"},           {"MR_ILCE", "İlçe"},         {"MR_BIR_NUM", "Birey No"},    {"MR_AIL_NUM", "Aile Sıra No"},
        {"VER_TAR2", "Veriliş Tar."}, {"MR_VER_NED", "Veriliş Nedeni"}, {"MR_VER_ILC_AD", "Verildiği Yer"},
        {"MR_KAY_NUM", "Kayıt No"}};
    int r = 0;
    // The labels hold Turkish letters and are decoded as UTF-8; the names are plain ASCII, for
    // which Latin-1 is enough.
    for (auto [name, label] : form_fields) add_field(sg, r++, QString::fromLatin1(name), QString::fromUtf8(label));
    r = 0;
    for (auto [name, label] : answer_fields) add_field(ag, r++, QString::fromLatin1(name), QString::fromUtf8(label));
    sides->addWidget(stored);
    sides->addWidget(answer);
    filter_area()->addLayout(sides);

    add_button(QStringLiteral("BPNK"), QStringLiteral("PNK"), [this] { open_for_selected(QStringLiteral("pnk")); })
        ->setEnabled(frame::screen_exists(QStringLiteral("pnk")));
    QPushButton* text = add_button(QStringLiteral("BMERNISTEXT"), QStringLiteral("MERNİS TEXT"), [this] {
      ui::message(side_.answer.MR_STR);
    });
    // The whole answer holds what the registry knows of a person: for those who may ask it.
    text->setEnabled(c.state.rights.program(registry_pull_right));
    add_button(QStringLiteral("BMERNISBUL"), QStringLiteral("MERNİS BUL"), [this] { ask(); });
    add_button(QStringLiteral("BPNKAKTAR"), QStringLiteral("PNK AKTAR"), [this] { transfer(); });
    add_button(QStringLiteral("BTOPLU"), QStringLiteral("TOPLU KAYIT"), [this] { batch(); });
    // Selection drives the form: each change of the current row goes through choose, which drops
    // the answer fetched for the person before.
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int row) { choose(row); });
  }

  // Public because the search function in pnkkont_decl, which stands outside the class, fills it.
  std::vector<IdentityControlEntry> entries;

 private:
  void add_field(QGridLayout* g, int row, const QString& name, const QString& label) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    // The entries are for display: besides being read-only they are left out of the tab order.
    e->setFocusPolicy(Qt::NoFocus);
    g->addWidget(new QLabel(label, this), row, 0);
    g->addWidget(e, row, 1);
    fields_[name] = e;
  }
  // The name must come from one of the two tables in the constructor; for an unknown one the map
  // would insert a null pointer, and setText would be called on it.
  void set(const char* name, const QString& v) { fields_[QString::fromLatin1(name)]->setText(v); }
  // Looks the entry up by registry number rather than by position, so the visible lines need not
  // stand in the order of entries. Null when no line is there, for instance with nothing selected;
  // callers test for it. The pointer is good until entries is next refilled.
  IdentityControlEntry* entry(int row) {
    const PersonListRow* r = row_at(row);
    if (!r) return nullptr;
    for (auto& e : entries)
      if (e.SIC_NUM == r->sic_num) return &e;
    return nullptr;
  }
  // Draws row_ alone, so it serves both after choosing and after a transfer. A blank row_ gives
  // blank entries: a code or volume of 0 is shown as empty text, while code 2 is shown as "2"
  // followed by its name from the code lists.
  void show_form() {
    frame::Lookups names(context().db, context().state.code_lists.get());
    const schema::Pnk& p = row_;
    set("PER_ADI", clipped(p.PER_ADI)), set("SOY_ADI", clipped(p.SOY_ADI)), set("SOY_AD1", clipped(p.SOY_AD1));
    set("SER_NUM", clipped(p.SER_NUM)), set("BAB_ADI", clipped(p.BAB_ADI)), set("ANA_ADI", clipped(p.ANA_ADI));
    set("DOG_YER", clipped(p.DOG_YER)), set("DOG_TAR", text::dotted_day_month_year(p.DOG_TAR));
    set("CIN_ACI", p.CIN_KOD == 0 ? QString() : QStringLiteral("%1 %2").arg(p.CIN_KOD).arg(clipped(names.code_text(1, 9, int(p.CIN_KOD)))));
    set("MED_ACI", p.MED_KOD == 0 ? QString() : QStringLiteral("%1 %2").arg(p.MED_KOD).arg(clipped(names.code_text(1, 8, int(p.MED_KOD)))));
    set("MAH_KOY", clipped(p.MAH_KOY)), set("CILT_NO", p.CILT_NO == 0 ? QString() : QString::number(p.CILT_NO));
    set("NUF_IL", clipped(p.NUF_IL)), set("NUF_ILC", clipped(p.NUF_ILC)), set("SIR_NUM", clipped(p.SIR_NUM));
    set("AIL_NUM", clipped(p.AIL_NUM)), set("VER_TAR", text::dotted_day_month_year(p.VER_TAR)), set("VER_NED", clipped(p.VER_NED));
    set("VER_YER", clipped(p.VER_YER)), set("KAY_NUM", clipped(p.KAY_NUM));
  }
  void show_side() {
    const RegistryPanel& p = side_.panel;
    set("MR_AD", p.XMR_AD), set("MR_SOYAD", p.XMR_SOYAD), set("MR_KIZAD", p.XMR_KIZAD);
    if (side_.panel.answered) set("MR_SER_NUM", p.XMR_SER_NUM);  // kept from the last answer otherwise
    set("MR_BABA", p.XMR_BABA), set("MR_ANNE", p.XMR_ANNE), set("MR_DOGYER", p.XMR_DOGYER);
    set("DOG_TAR2", text::dotted_day_month_year(side_.DOG_TAR2));
    set("CIN_ACI2", p.XXCIN_KOD == 0 ? QString() : QStringLiteral("%1 %2").arg(p.XXCIN_KOD).arg(p.XCIN_ACI));
    set("MED_ACI2", p.XXMED_KOD == 0 ? QString() : QStringLiteral("%1 %2").arg(p.XXMED_KOD).arg(p.XMED_ACI));
    set("MR_MAH_KOY", p.XMR_MAH_KOY), set("MR_CILT", p.XMR_CILT), set("MR_IL", p.XMR_IL), set("MR_ILCE", p.XMR_ILCE);
    set("MR_BIR_NUM", p.XMR_BIR_NUM), set("MR_AIL_NUM", p.XMR_AIL_NUM), set("VER_TAR2", text::dotted_day_month_year(side_.VER_TAR2));
    set("MR_VER_NED", p.XMR_VER_NED), set("MR_VER_ILC_AD", p.XMR_VER_ILC_AD), set("MR_KAY_NUM", p.XMR_KAY_NUM);
  }
  // All three members are reset before the read, so an answer fetched for one person cannot be
  // transferred into the next one's row.
  void choose(int row) {
    row_ = schema::Pnk{};
    side_ = RegistrySide{};
    have_row_ = false;
    if (const IdentityControlEntry* e = entry(row)) {
      // The registry number is the one column set before the read; db.get finds the row by it.
      row_.SIC_NUM = e->SIC_NUM;
      if (context().db.get(row_) == db::status::ok) have_row_ = true;
      else ui::message(QStringLiteral("Kayıt Bulunamadı.."));
    }
    show_form();
    show_side();
  }
  // The old answer is dropped first. If no entry is selected or the registry gives nothing, the
  // right side is emptied and a transfer would report that there is no answer.
  void ask() {
    const IdentityControlEntry* e = entry(list()->current_row());
    side_ = RegistrySide{};
    if (e) side_ = ask_registry_side(context().db, registry_, context().state, e->TC_NUM);
    show_side();
  }
  // Expects row_ to hold the values just written. Carrying the volume into the entry also makes a
  // later batch pass this person over, unless it is still 0.
  void refresh_entry(int row) {
    if (IdentityControlEntry* e = entry(row)) {
      e->CILT_NO = row_.CILT_NO;
      e->MAH_KOY = clipped(row_.MAH_KOY).left(30);
      list()->list()->replace_row(row, values_of(*e));
    }
  }
  void transfer() {
    // An answer with a name but no stored row has nowhere to go, so nothing happens. Without a
    // name the call goes ahead even if no row was read, since transfer_identity_answer shows its
    // message and returns before touching the row.
    if (!have_row_ && side_.has_name()) return;
    if (transfer_identity_answer(context().db, context().state, side_, row_) == TransferResult::written) {
      show_form();
      refresh_entry(list()->current_row());
    }
  }
  // Redraws from entries without a new query: the batch has already updated the entries it wrote.
  // Up to 11 lines may have changed, so all are rebuilt rather than replaced one by one.
  void batch() {
    transfer_identity_batch(context().db, registry_, context().state, entries);
    std::vector<PersonListRow> rows;
    for (const auto& e : entries) rows.push_back({e.SIC_NUM, values_of(e), 0, 0});
    set_rows(std::move(rows));
  }

  frame::IdentityRegistry& registry_;
  std::map<QString, QLineEdit*> fields_;
  schema::Pnk row_;
  // True after choose has read the current person, false while nothing usable is selected;
  // transfer depends on it.
  bool have_row_ = false;
  RegistrySide side_;
};

const PersonListDecl& pnkkont_decl() {
  // Built at the first call and kept for the life of the program, so the reference given to the
  // base class stays good.
  static const PersonListDecl decl = [] {
    PersonListDecl d;
    d.title = QStringLiteral("PNK KONTROL LİSTESİ");
    d.list_name = QStringLiteral("NUFUSLISTE");
    d.columns = {{ui::column(QStringLiteral("SİCİL"), 7, Qt::AlignRight, QStringLiteral("n7b"))},
                 {ui::column(QString(), 2), Qt::red},
                 {ui::column(QStringLiteral("TC-NUM"), 11)},
                 {ui::column(QStringLiteral("CİLT NO"), 6, Qt::AlignRight, QStringLiteral("n6b"))},
                 {ui::column(QStringLiteral("MAH-KOY"), 24)}};
    d.search = [](PersonListScreen& screen, int* code) {
      // The cast holds because this declaration is passed to PnkkontScreen and to no other screen.
      auto& s = static_cast<PnkkontScreen&>(screen);
      // entries is replaced before the lines are made, so entry() can find each line shown. After
      // a failed read it holds the rows read so far, and code carries the failure to the list
      // frame.
      s.entries = identity_control_list(screen.context().db, code);
      std::vector<PersonListRow> rows;
      rows.reserve(s.entries.size());
      for (const auto& e : s.entries) rows.push_back({e.SIC_NUM, values_of(e), 0, 0});
      return rows;
    };
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("pnk")); };
    d.size = QSize(1100, 680);
    return d;
  }();
  return decl;
}

}  // namespace

void pnkkont(frame::ScreenContext& context, frame::IdentityRegistry& registry) {
  PnkkontScreen screen(context, registry);
  screen.exec();
}

void pnkkont(frame::ScreenContext& context) {
  // Lives on this stack frame until the inner call returns, which is after the window has closed,
  // so the screen's reference stays valid throughout.
  frame::DatabaseIdentityRegistry registry(context.db);
  pnkkont(context, registry);
}

}  // namespace person
