/*
 * Shows the relatives' records with repeats marked, using the general person list screen.
 * akrakt_decl describes the columns and the search; each search calls repeat_rows, turns the
 * entries into list rows and updates the record count. akrakt builds the screen from that
 * description, adds the count label and a button for the person finder, then runs it.
 */
#include "person/akrakt.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "person/person_list_frame.h"
#include "platform/ui/prompt.h"

namespace person {

namespace {

// Takes the address of akrakt's pointer, not a label, because the label needs the screen as its
// parent and the screen needs this declaration first. The search reads the pointer each time it
// runs and skips the count while it is still null.
PersonListDecl akrakt_decl(QLabel** counter) {
  PersonListDecl s;
  s.title = QStringLiteral("  PERSONEL AKRABA KAYITLARI DUPLİCATE (pakr)");
  s.list_name = QStringLiteral("PXXQ");
  using ui::column;
  // A mark in FLG refers to the row directly above in reading order: TC NO2 values 111, 222, 222
  // give 0, 0, 1. Another order would part a marked row from its partner.
  s.columns = {
      {ui::unsorted(column("FLG", 3, Qt::AlignRight)), QColor(Qt::red)},
      {ui::unsorted(column("SICIL", 6, Qt::AlignRight))},
      {ui::unsorted(column("TC NO", 11))},
      {ui::unsorted(column("TC NO2", 11))},
      {ui::unsorted(column("PERSONEL - ADSOY", 22))},
      {ui::unsorted(column("AKRABA - ADSOY", 22))},
      {ui::unsorted(column("YAKINLIK", 12))},
      {ui::unsorted(column("DOG_TAR", 10, Qt::AlignLeft, "d06"))},
      {ui::unsorted(column("CİNS", 6))},
      {ui::unsorted(column("MED_DUR", 8))},
  };
  s.find_label = QStringLiteral("BCIFT");
  s.find_text = QStringLiteral("Çiftleri Bul");
  s.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("Çiftleri Bul"); };
  s.select_last = true;
  s.photo = false;
  s.person_popup = false;
  s.popup = [](PersonListScreen&, int, const QPoint&) {};  // no popup menu here
  s.search = [counter](PersonListScreen& screen, int* code) {
    std::vector<PersonListRow> out;
    const std::vector<RepeatEntry> rows = repeat_rows(screen.context().db, code);
    out.reserve(rows.size());
    for (const RepeatEntry& e : rows)
      out.push_back({e.sic_num,
                     {e.flag, e.sic_num, e.tc_num, e.tc_num1, e.staff_name, e.relative_name, e.kinship, e.birth_date,
                      e.sex, e.marital}});
    // Counts all the rows read, marked or not.
    if (*counter) (*counter)->setText(QString::number(out.size()));
    return out;
  };
  return s;
}

}  // namespace

void akrakt(frame::ScreenContext& context, qint64) {
  QLabel* counter = nullptr;
  const PersonListDecl decl = akrakt_decl(&counter);
  PersonListScreen screen(decl, context, context.parent);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Kayıt sayısı"), &screen));
  counter = new QLabel(QStringLiteral("0"), &screen);
  counter->setObjectName(QStringLiteral("SAYAC"));
  row->addWidget(counter);
  row->addStretch(1);
  screen.filter_area()->addLayout(row);
  QPushButton* finder = screen.add_button(QStringLiteral("BPERBUL"), QStringLiteral("Personel Bul"), [&screen] {
    frame::ScreenContext inner{screen.context().db, screen.context().state, &screen};
    frame::open_screen(QStringLiteral("perbul"), inner);
  });
  finder->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
  screen.exec();
}

}  // namespace person
