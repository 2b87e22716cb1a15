/*
 * Defines the register of a person's service record and the screen that runs it. One SicozInput is
 * shared by the screen and the callbacks of the declaration: before_load puts the selected person
 * into it, load copies that number into the search and fills the list, and the columns read
 * persons through it. Adding, changing or deleting a row also writes a message in the same hook.
 * The screen adds the search controls, buttons to related screens and the printouts, which are
 * made from the listed rows. The date colour helpers are shared with the sicopr screen.
 */
#include "service/sicoz.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "frame/popup_menu.h"
#include "person/egitek.h"
#include "person/registry_number.h"
#include "service/sicoz_sheets.h"
#include "platform/sys/settings.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "service/sicoz2.h"
#include "service/sicoz_browse.h"

namespace service {

namespace {

const QString sicoz_title = QStringLiteral("   DAHA ÖNCE ÇALIŞILAN YERLER ( 223 - sicoz )");
constexpr int start_column = 7, end_column = 8;  // where the list shows BAS_TAR and BIT_TAR

// Drops the rows of persons this login may not see. It follows r.person without a test, so each
// row must come with its person. The list can end up shorter than what the query returned, even
// empty, with no error in the code.
std::vector<person::PersonRow> visible(const frame::LoginState& state, std::vector<person::PersonRow> rows) {
  std::erase_if(rows, [&](const person::PersonRow& r) { return !person::person_visible(state, *r.person); });
  return rows;
}

}  // namespace

// Any style other than 1 and 2, the 3 of date_styles() included, falls to the reddish default.
QColor date_style_colour(int style) {
  switch (style) {
    case 1: return QColor(Qt::white);
    case 2: return QColor(0xC0, 0xC0, 0xC0);
    default: return QColor(0xFF, 0x8E, 0x8E);
  }
}

// Gives the style of the start date first and of the end date second. The values 1 and 2 mirror
// each other: 1 makes the start white and the end grey, 2 the reverse. Any other value, 0
// included, gives both dates style 3.
std::pair<int, int> date_styles(int ttar) {
  if (ttar == 1) return {1, 2};
  if (ttar == 2) return {2, 1};
  return {3, 3};
}

// Rows without a start date come first, then the dated ones from the oldest on. Errors are
// reported through code, and rows hidden from this login are taken out after the query.
std::vector<person::PersonRow> list_service_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                                 int* code) {
  return visible(state, person::rows_with_persons(db, schema::Sicoz::def(),
                                                  QStringLiteral("WHERE r.SIC_NUM = :sic ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST"),
                                                  {{QStringLiteral(":sic"), sic_num}}, code));
}

// Matches the new reason XSEB_KOD, not the old SEB_KOD. The order is by person alone, so the rows
// of one person come in no fixed order.
std::vector<person::PersonRow> service_rows_of_reason(db::Database& db, const frame::LoginState& state, int reason,
                                                      int* code) {
  return visible(state, person::rows_with_persons(db, schema::Sicoz::def(),
                                                  QStringLiteral("WHERE r.XSEB_KOD = :kod ORDER BY r.SIC_NUM"),
                                                  {{QStringLiteral(":kod"), reason}}, code));
}

// Builds the declaration around the shared input. The callbacks that need it capture the
// shared_ptr by value, which keeps the input alive as long as the declaration or a copy of it
// exists.
frame::RegisterDecl sicoz_decl(std::shared_ptr<SicozInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Sicoz::def();
  s.title = sicoz_title;
  s.title_with_rights = false;
  s.rights_group = sicoz_rights_group;
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  s.select_last_after_fill = true;
  s.stamp = false;
  // Makes a reader for one named column of the table, used by the plain columns below.
  auto at = [](const char* c) { return person::column_value(schema::Sicoz::def(), c); };
  // The return type is written out because a lambda would otherwise return PersonColumns by value
  // and copy it for each cell drawn.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  using ui::column;
  // Only the registry number, the title and the workplace sort the list.
  const Qt::Alignment right = Qt::AlignRight;
  auto num = [&](const char* head, const char* col, int width = 3) {
    return frame::RegisterColumn{ui::unsorted(column(QString::fromUtf8(head), width, right)), {}, at(col)};
  };
  auto txt = [&](const char* head, const char* col, int width) {
    return frame::RegisterColumn{ui::unsorted(column(QString::fromUtf8(head), width)), {}, at(col)};
  };
  // BAS_TAR and BIT_TAR must stay at places 7 and 8, counted from 0, where start_column and
  // end_column look for them. Long titles and names are cut to 30 and 40 characters.
  s.columns = {
      num("", "ISLEM", 2),
      {ui::unsorted(column("", 1)), {}, [person, in](const db::Record& r) { return browse_mark(*in->search, person(r)); }},
      {column("SİCİL", 6, right), {}, at("SIC_NUM"), {QStringLiteral("SIC_NUM")}},
      num("", "UNV_KOD", 5),
      txt("SIN", "SIN_ADI", 4),
      {column(" UNVAN ADI", 20), {}, [u = at("UNV_ADI")](const db::Record& r) { return u(r).toString().left(30); },
       {QStringLiteral("UNV_ADI")}},
      {ui::unsorted(column("AD-SOYAD", 18)), {}, [person](const db::Record& r) { return person(r).full_name().left(40); }},
      {ui::unsorted(column("BAS. TAR", 10, Qt::AlignLeft, "d06")), {}, at("BAS_TAR")},
      {ui::unsorted(column("BITIS TAR", 10, Qt::AlignLeft, "d06")), {}, at("BIT_TAR")},
      num("XKOD", "XSEB_KOD", 5),
      txt("  XSEBEP", "XSEBEP", 24),
      num("KOD", "SEB_KOD", 4),
      txt("SEBEP", "SEBEP", 16),
      {column("ÇAL. YER", 22), {}, at("ONC_YER"), {QStringLiteral("ONC_YER")}},
      txt("PUA_MAA", "PUA_MAA", 8),
      num("KD", "KAD_DER"),
      num(" OD", "GOR_DER"),
      num(" OK", "GOR_KAD"),
      num("KH", "KAZ_DER"),
      num("KK", "KAZ_KAD"),
      num("KHAG", "KHA_GOS", 5),
      num("ED", "EME_DER"),
      num("EK", "EME_KAD"),
      num("EMEG", "EME_GOS", 5),
      num("TTAR", "TTAR", 4),
      {ui::unsorted(column("GG", 2)), {}, [](const db::Record&) { return QString(); }},
      {ui::unsorted(column("CG", 2)), {}, [](const db::Record&) { return QString(); }},
      num("SATNUM", "SATNUM", 8),
      num("HKAYNUM", "HKAY_NUM", 8),
      num("PUAN", "PUAN", 5),
      {ui::unsorted(column("KON TAR", 10, Qt::AlignLeft, "d06")), {}, at("KON_TAR")},
      num("", "UPD", 2),
  };
  // A caller may leave the search out. The mark column above captured the input, not the search,
  // and reads it when a cell is made, so setting it this late is early enough.
  if (!in->search) in->search = std::make_shared<BrowseSearch>();
  // The database and login passed in are ignored in favour of what the input holds. The person is
  // copied into the search at each load, so a number changed since the last load takes effect.
  s.load = [in](db::Database&, const frame::LoginState&, int* code) {
    in->search->search.sic_num = in->sic_num;
    return browse_fill(*in, *in->search, code);
  };
  // The row and its message go together: a message that cannot be written keeps the row.
  s.write_hook = [in](db::Database& db, frame::WriteKind kind, const db::Record& as_read, const db::Record& row) {
    // After a delete the row as read is what describes the record; for an add or a change it is
    // the new row.
    const schema::Sicoz listed = schema::Sicoz::from(kind == frame::WriteKind::remove ? as_read : row);
    const schema::Sicoz before = schema::Sicoz::from(as_read);
    const frame::OutboxWriter& writer = kind == frame::WriteKind::add      ? frame::outbox::sicoz_add
                                        : kind == frame::WriteKind::change ? frame::outbox::sicoz_change
                                                                           : frame::outbox::sicoz_delete;
    // Read through the connection given to the hook, by the number in the row being reported.
    // After a change of SIC_NUM that is the new person.
    const person::PersonColumns p = person::load_person_columns(db, listed.SIC_NUM);
    // The result of the append becomes the result of the hook, which is how a failed message
    // reaches the write. A change alone hands over the row as read; an add or a delete passes
    // null.
    return append_service_record_message(
        db, in->state, writer,
        service_record_message(listed, p.tc_11(), kind == frame::WriteKind::change ? &before : nullptr));
  };
  add_edit_form(s, in->state);
  return s;
}

// ---------------------------------------------------------------- the screen

namespace {

// Adds to the general person register its own buttons, colours and printouts. Several hooks of the
// declaration are set in the constructor because they need the finished screen object.
class SicozScreen : public person::PersonRegisterScreen {
 public:
  // The base class is initialised before the members, so sicoz_decl() takes its copy of the
  // pointer before in_ moves it away.
  SicozScreen(std::shared_ptr<SicozInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(sicoz_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Every user may look up a person's record; only the department changes it.
    registry_number()->set_read_only(false);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    name_->setMinimumWidth(220);
    filter_row()->addWidget(new QLabel(QStringLiteral("Adı Soyadı"), this));
    filter_row()->addWidget(name_);
    filter_row()->addStretch(1);
    add_search_controls(*this, in_->search);
    // Captures the search itself rather than the screen, so the function does not depend on this
    // object.
    show_last_examined(own_decl(), registry_number(), [search = in_->search] { return search->last_examined; });
    filter_row()->addWidget(new QLabel(
        QStringLiteral("** Yeni kayıt girişte personelin son kaydından yararlanmak için bu ekranda personelin sicil "
                       "özetini listeleyin.."),
        this));

    // The printouts are not built yet.
    disconnect(list(), &ui::ListBox::row_activated, this, nullptr);
    // A double click changes the row, for the department only; Enter only fetches it.
    connect(list(), &QAbstractItemView::doubleClicked, this, [this] {
      if (!this->context().state.whole_university()) return;
      // Goes through the button instead of calling the edit directly: click() does nothing on a
      // disabled button, so its state holds for the double click too.
      if (auto* b = findChild<QPushButton*>(QStringLiteral("BDUZELT"))) b->click();
    });
    for (auto [label, text] : {std::pair{"BLISTE", "Liste"}, {"BYENISICIL", "Yeni Sicil"},
                               {"BSICDOK", "Sicil Dökümü (sicdok)"}}) {
      QPushButton* b = make_button(QString::fromLatin1(label), QString::fromUtf8(text));
      // Each button goes in at place 3 and pushes the earlier ones to the right, so they appear in
      // reverse: BSICDOK, BYENISICIL, BLISTE.
      button_row()->insertWidget(3, b);
    }
    // Must follow the loop above, since it finds the three buttons by name to connect them.
    add_printouts();
    // Returning 0 makes screen_button() stop, so a missing right and a missing person both leave
    // the click without effect.
    screen_button("BEGITIM", "Eğitim", "egitek", [this]() -> qint64 {
      if (!this->context().state.rights.may_open(person::egitek_rights_group)) return 0;
      return sic_num();
    });
    screen_button("BUNVAN", "Unvan", "unvan", {});
    screen_button("BKADRO", "Kadro", "qpr", [this]() -> qint64 { return sic_num() ? sic_num() : last_fetched_; });
    screen_button("BASKERLIK", "Askerlik", "asker", [this]() -> qint64 { return selected_sic_num(); });
    screen_button("BSEBEPKOD", "Sebep Kod", "hickod", {});

    ui::ListModel* model = list()->list();
    // Colours just the two date cells, and just when the search asks for styled rows.
    model->background = [this](int row, int column) -> QColor {
      if ((column != start_column && column != end_column) || !in_->search->styled) return {};
      const db::Record* r = record_at(row);
      if (!r) return {};
      const auto [start, end] = date_styles(int(r->value(QStringLiteral("TTAR")).toLongLong()));
      return date_style_colour(column == start_column ? start : end);
    };
    // Remembers the person of the current row for the buttons that fall back on it when the
    // selector is empty. With no row selected the old number and name stay.
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int) {
      if (const db::Record* r = selected()) {
        last_fetched_ = r->value(QStringLiteral("SIC_NUM")).toLongLong();
        name_->setText(in_->person(last_fetched_).full_name());
      }
    });
    // Gives the row menu the same actions as the buttons. Change is routed through the BDUZELT
    // button, so a disabled button blocks it from the menu as well.
    own_decl().popup = [this](frame::RegisterScreen&, int, const QPoint& at) {
      frame::PopupHost host;
      host.add = [this] { on_add(); };
      host.change = [this] {
        if (auto* b = findChild<QPushButton*>(QStringLiteral("BDUZELT"))) b->click();
      };
      host.remove = [this] { on_delete(); };
      host.print = [this] { write_list(); };
      frame::show_popup_menu(frame::popup_menu_short_text(), host, this->context().state, nullptr, at, this);
    };
    // Wraps the hook already in place: the old one is copied into inner before the assignment and
    // runs last, with its answer deciding. The selected person must be stored first, because both
    // the test below and load use it. A false return stops the load; with option 1 and
    // reason_check off, person 0, reason 0 and an empty workplace are refused, while any one of
    // the three filled in lets it go on.
    own_decl().before_load = [this, inner = own_decl().before_load](frame::RegisterScreen& s) {
      in_->sic_num = sic_num();
      const ServiceSearch& f = in_->search->search;
      // The row search needs a person, a reason or a workplace.
      if (in_->search->option == 1 && !in_->search->reason_check && in_->sic_num == 0 && f.reason == 0 &&
          f.workplace.isEmpty())
        return false;
      if (in_->sic_num) name_->setText(in_->person(in_->sic_num).full_name());
      return !inner || inner(s);
    };
    // A failed delete closes the screen: the list no longer says what is stored.
    own_decl().delete_failure = [this](int code) {
      // The zero timer puts the closing off until the event loop runs again, so this callback can
      // first return its text to the caller.
      QTimer::singleShot(0, this, [this] { reject(); });
      return db::error_message(code) + QStringLiteral("sicoz");
    };
  }

  // The person's number in the selector and the photo; the list waits for the search.
  void open_for(qint64 sic_num) {
    if (sic_num == 0) return;
    registry_number()->set_value(sic_num);
    photo()->show_person(sic_num);
  }

 private:
  // Static because it is called while the base class is being built, before any member of this
  // screen exists.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("sicoz");
    o.change_right_before_form = true;
    return o;
  }
  // Greys out a button whose screen is not registered and says so in its tooltip.
  static void not_yet(QPushButton* b) {
    b->setEnabled(false);
    b->setToolTip(QStringLiteral("Henüz yok"));
  }
  // A button opening a registered screen with the number `whom` gives (none: without a person).
  void screen_button(const char* label, const char* text, const char* procedure, std::function<qint64()> whom) {
    QPushButton* b = make_button(QString::fromLatin1(label), QString::fromUtf8(text));
    // Goes in ahead of the last three items of the row, so these buttons keep the order of the
    // calls.
    button_row()->insertWidget(button_row()->count() - 3, b);
    const QString proc = QString::fromLatin1(procedure);
    if (!frame::screen_exists(proc)) not_yet(b);
    connect(b, &QPushButton::clicked, this, [this, proc, whom] {
      qint64 n = 0;
      // A source that gives 0 cancels the click. With no source at all, as for Unvan and Sebep
      // Kod, the screen opens with 0.
      if (whom && (n = whom()) == 0) return;
      frame::ScreenContext inner{context().db, context().state, this};
      frame::open_screen(proc, inner, n);
    });
  }

  // The list sheet, the service document and the printout screen.
  void add_printouts() {
    pictures_ = new QCheckBox(QStringLiteral("Dökümde resim olsun..."), this);
    pictures_->setObjectName(QStringLiteral("RRS"));
    pictures_->setChecked(true);
    // Placed ahead of the last item, the hint text, which the constructor has already added.
    filter_row()->insertWidget(filter_row()->count() - 1, pictures_);
    connect(findChild<QPushButton*>(QStringLiteral("BLISTE")), &QPushButton::clicked, this, [this] { write_list(); });
    connect(findChild<QPushButton*>(QStringLiteral("BYENISICIL")), &QPushButton::clicked, this,
            [this] { write_document(); });
    QPushButton* printout = findChild<QPushButton*>(QStringLiteral("BSICDOK"));
    if (!frame::screen_exists(QStringLiteral("sicdok"))) not_yet(printout);
    connect(printout, &QPushButton::clicked, this, [this] {
      frame::ScreenContext inner{context().db, context().state, this};
      frame::open_screen(QStringLiteral("sicdok"), inner, sic_num() ? sic_num() : last_fetched_);
    });
  }
  // Prints the rows as they stand in the list, in their present order, with a star for persons not
  // active. The sheet rows hold pointers into the list's records, so they are built and used
  // within this one call.
  void write_list() {
    std::vector<ServiceSheetRow> rows;
    for (int i = 0; i < list()->list()->size(); ++i)
      if (const db::Record* r = record_at(i)) {
        const person::PersonColumns& p = in_->person_of(*r);
        rows.push_back({r, p.active() ? QString() : QStringLiteral("*"), p.full_name().left(40)});
      }
    const sheet::SaveResult saved =
        sheet::save_and_open(service_list_workbook(sicoz_list_sheet(), rows, QDate::currentDate()),
                             sicoz_list_sheet().file_name);
    if (!saved.ok()) ui::message(saved.error);
  }
  void write_document() {
    // The selector wins; the last row looked at counts when the selector is empty.
    const qint64 n = sic_num() ? sic_num() : last_fetched_;
    const ServiceDocumentData data = load_service_document_data(context().db, context().state, n);
    name_->setText(data.name);
    std::vector<const db::Record*> rows;
    for (int i = 0; i < list()->list()->size(); ++i)
      if (const db::Record* r = record_at(i)) rows.push_back(r);
    QString logo, picture;
    // Pictures go in when the box is ticked and the photo control has one loaded; otherwise both
    // paths stay empty.
    if (pictures_->isChecked() && photo()->has_photo()) {
      logo = sys::folder_setting(sys::key::photo_folder) + QStringLiteral("vlm90.jpg");
      picture = ui::photo_path(n);
      // Second try with the last four characters replaced: a path ending in .JPG is looked for as
      // .jpg, which matters where file names are case-sensitive. A file found under neither name
      // leaves its path empty, and the document is still made.
      const QString lower = picture.left(picture.size() - 4) + QStringLiteral(".jpg");
      if (!QFileInfo::exists(picture)) picture = lower;
      if (!QFileInfo::exists(logo)) logo.clear();
      if (!QFileInfo::exists(picture)) picture.clear();
    }
    const sheet::SaveResult saved = sheet::save_and_open(
        service_document_workbook(n, data, rows, QDate::currentDate(), logo, picture), service_document_file_name(n));
    if (!saved.ok()) ui::message(saved.error);
  }

  std::shared_ptr<SicozInput> in_;
  QCheckBox* pictures_ = nullptr;
  QLabel* name_ = nullptr;
  // Person of the row last made current, 0 until then. A new search does not reset it.
  qint64 last_fetched_ = 0;
};

}  // namespace

// The input refers to the caller's database and login, so it is made anew for each opening. The
// person is set before exec() so that the selector and photo are ready when the dialog appears;
// the list stays empty until a search.
void sicoz(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<SicozInput>(context.db, context.state);
  SicozScreen s(in, context);
  s.open_for(sic_num);
  s.exec();
}

}  // namespace service
