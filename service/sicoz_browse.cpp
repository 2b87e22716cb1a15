/*
 * Joins the browse's search controls to the list they fill. The controls write what the user sets
 * straight into one shared BrowseSearch and, apart from the check button, start no search
 * themselves; the next fill reads it from there. browse_fill runs either the search of the chosen
 * option or that of the check, hands the persons found to the person list state and leaves the
 * marks and the last examined person in BrowseSearch. browse_mark and the load wrapper read those
 * afterwards, so they depend on a fill having run.
 */
#include "service/sicoz_browse.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "frame/code_lists.h"
#include "frame/user_admin.h"
#include "person/registry_number.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/prompt.h"

namespace service {

// Works in one of two modes, picked by reason_check. The check adds to what was listed: 40 kept
// rows and 3 handed back by in.take give 43, the kept ones first.
std::vector<db::Record> browse_fill(person::PersonListState& in, BrowseSearch& b, int* code) {
  ServiceSearchResult r;
  std::vector<db::Record> out;
  if (b.reason_check) {
    // The flag is spent before the search runs, so the fill after this one is an ordinary search
    // again even when this one fails.
    b.reason_check = false;
    r = list_staff_by_reason_codes(in.db, in.state, b.search);
    out = std::move(b.kept);
    b.kept.clear();
    // The marks are copied here because r.rows is moved from further down. Marks of an earlier
    // check stay, and a person found again takes the later mark.
    for (const auto& x : r.rows) b.marks[x.person.sic_num] = x.ST;
  } else {
    // An ordinary search starts a new list, so the marks of a check are dropped; otherwise
    // browse_mark would go on showing them in place of its star.
    b.marks.clear();
    b.styled = b.option == 1;
    r = run_service_search(in.db, sicoz_table(), in.state, b.search, b.option);
  }
  if (code) *code = r.code;
  b.last_examined = r.last_examined;
  std::vector<person::PersonRow> rows = person_rows(std::move(r.rows));
  // The persons listed before stay known: they are read again when asked for.
  for (db::Record& added : in.take(std::move(rows))) out.push_back(std::move(added));
  if (!r.closing.isEmpty()) ui::message(r.closing);
  return out;
}

// Wraps the declaration's load. The old function is copied into the capture before decl.load is
// overwritten, so the new one calls it and not itself; a second call of this function nests a
// second wrapper.
void show_last_examined(frame::RegisterDecl& decl, person::RegistryNumberCombo* selector, std::function<qint64()> last) {
  decl.load = [selector, last, inner = decl.load](db::Database& db, const frame::LoginState& state, int* code) {
    std::vector<db::Record> rows = inner(db, state, code);
    // Asked after the inner load, since a fill is what sets last_examined.
    if (const qint64 n = last()) selector->set_value(n);
    return rows;
  };
}

QString browse_mark(const BrowseSearch& b, const person::PersonColumns& p) {
  // A recorded mark wins even when its text is empty, so such a person gets no star either.
  if (auto it = b.marks.find(p.sic_num); it != b.marks.end()) return it->second;
  return p.active() ? QString() : QStringLiteral("*");
}

void add_search_controls(person::PersonRegisterScreen& screen, std::shared_ptr<BrowseSearch> b) {
  // An empty list with static lifetime stands in when the login has no code lists, which keeps the
  // reference below valid.
  static const frame::CodeList none;
  const frame::CodeLists* lists = screen.context().state.code_lists.get();
  const frame::CodeList& reasons = lists ? lists->HICTUMQ : none;

  auto* panel = new QWidget(&screen);
  auto* rows = new QVBoxLayout(panel);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* first = new QHBoxLayout;
  first->addWidget(new QLabel(QStringLiteral("Sebep"), panel));
  auto* reason = new QComboBox(panel);
  reason->setObjectName(QStringLiteral("XSEBEP"));
  reason->setMinimumWidth(260);
  // The open list shows text and code; a press on a header sorts by it.
  ui::make_columned(reason, {QStringLiteral("SEBEBİ"), QStringLiteral("KOD")});
  for (int i = 0; i < reasons.size(); ++i) {
    const qint64 k = qint64(reasons.number(i, QStringLiteral("KOD")));
    // A code of 0 is shown as blank but is still the row's data, and the change handler reads it
    // back as no reason.
    ui::add_columned_row(reason, {reasons.text(i, QStringLiteral("MANA")), k ? QString::number(k) : QString()},
                            double(k));
  }
  ui::sort_columned_by_header(reason, {1});
  first->addWidget(reason, 2);
  auto* code = new QLineEdit(panel);
  code->setObjectName(QStringLiteral("XSEB_KOD"));
  code->setMaximumWidth(60);
  code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), code));
  first->addWidget(code);
  first->addWidget(new QLabel(QStringLiteral("Çalıştığı Yer"), panel));
  auto* place = new QLineEdit(panel);
  place->setObjectName(QStringLiteral("ONC_YER"));
  place->setMaxLength(45);
  first->addWidget(place, 2);
  auto* use_dates = new QCheckBox(QStringLiteral(" Tarih aralığını dikkate al"), panel);
  use_dates->setObjectName(QStringLiteral("TARIHARALIK"));
  first->addWidget(use_dates);
  auto* from = ui::date_entry(panel, QStringLiteral("BASTAR"), b->search.from);
  auto* to = ui::date_entry(panel, QStringLiteral("BITTAR"), b->search.to);
  first->addWidget(from);
  first->addWidget(to);
  auto* working = new QCheckBox(QStringLiteral(" Çalışan personeli listele"), panel);
  working->setObjectName(QStringLiteral("CALISAN"));
  first->addWidget(working);
  rows->addLayout(first);

  // The options in two rows: in one they are wider than a workstation's screen.
  auto* second = new QGridLayout;
  auto* options = new QButtonGroup(panel);
  const char* const captions[] = {"",
                                  " Sicil Özeti Olmayan Personel",
                                  " Memuriyet Giriş Tarihi ile Sicil Özeti İlk Kayıt Tarihi Farklı Olanlar",
                                  " İlk sicil kaydı - Mem.Gir.Tar. > 365 gün olanlar",
                                  " Bugün - bit_tar > 365 olanlar",
                                  " Unvan kodu bulunmayanlar",
                                  " HBG durumu"};
  for (int i = 0; i < 7; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(captions[i]), panel);
    radio->setObjectName(QStringLiteral("SECENEK%1").arg(i + 1));
    radio->setChecked(i + 1 == b->option);
    options->addButton(radio, i + 1);
    // Four to a row: the sixth option, i = 5, lands in row 1, column 1. Its button id is 6,
    // because ids run from 1 as BrowseSearch::option does.
    second->addWidget(radio, i / 4, i % 4);
  }
  auto* check = new QPushButton(reason_check_caption(), panel);
  check->setObjectName(QStringLiteral("BKONTROL"));
  check->setAutoDefault(false);
  check->setVisible(may_run_reason_check(screen.context().state));
  second->setColumnStretch(4, 1);
  rows->addLayout(second);
  rows->addWidget(check);
  // The cast is unchecked, so the screen's own layout has to be a QBoxLayout.
  auto* box = static_cast<QBoxLayout*>(screen.layout());
  box->insertWidget(1, panel);

  // Points into *b; the option and check handlers hold the shared_ptr and so keep the search alive
  // for the others.
  auto* s = &b->search;
  QObject::connect(reason, &QComboBox::currentIndexChanged, panel, [reason, code, s](int i) {
    s->reason = i >= 0 ? reason->itemData(i).toInt() : 0;
    s->reason_text = i >= 0 ? reason->itemText(i).left(60) : QString();
    // setText does not emit textEdited, so showing the code here does not run the next handler,
    // which would clear reason_text.
    code->setText(s->reason ? QString::number(s->reason) : QString());
  });
  // A typed code replaces the chosen reason without moving the drop list, so the reason's text is
  // dropped with it. An emptied field gives 0.
  QObject::connect(code, &QLineEdit::textEdited, panel, [s](const QString& t) {
    s->reason = t.toInt();
    s->reason_text.clear();
  });
  QObject::connect(place, &QLineEdit::textChanged, panel, [s](const QString& t) { s->workplace = t; });
  QObject::connect(use_dates, &QCheckBox::toggled, panel, [s](bool on) { s->use_dates = on; });
  QObject::connect(from, &ui::DateField::date_changed, panel, [s](const QDate& d) { s->from = d; });
  QObject::connect(to, &ui::DateField::date_changed, panel, [s](const QDate& d) { s->to = d; });
  QObject::connect(working, &QCheckBox::toggled, panel, [s](bool on) { s->working_only = on; });
  QObject::connect(options, &QButtonGroup::idClicked, panel, [b](int id) { b->option = id; });
  QObject::connect(check, &QPushButton::clicked, &screen, [&screen, b, working] {
    // The order matters: ticking the box sets working_only through its handler, the rows shown are
    // saved before the reload replaces them, and the flag then sends browse_fill into its check
    // branch.
    working->setChecked(true);
    b->kept = person::shown_rows(screen);
    b->reason_check = true;
    screen.reload();
  });
}

}  // namespace service
