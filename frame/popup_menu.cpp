/*
 * Turns the "|"-separated menu texts into a working right-click menu. build_popup_menu_texts
 * stores the texts in LoginState; a list screen hands one to show_popup_menu, which parses it,
 * makes the actions and shows them. A trigger carries the text and the entry's index, and
 * run_popup_entry parses and tests again before acting. The caption ties the parts together: it
 * selects a host button or a row of person_table, so a caption changed in one place must change in
 * the others.
 */
#include "frame/popup_menu.h"

#include <QMenu>

#include "frame/main_menu.h"
#include "frame/screen_registry.h"

namespace frame {

namespace {

struct Picture {
  const char* file;
  const char* caption;
};

const Picture screen_pictures[] = {{"ekle", "Ekle"}, {"duzelt", "Düzelt"}, {"sil", "Sil"}, {"yaz", "Yaz"}};

// The fifteen person entries of the long and the records menus.
const Picture person_pictures[] = {
    {"kadro", "Kadro"}, {"nufus", "Nufus"}, {"egi", "Egitim"}, {"as", "Askerlik"}, {"borc", "Borçlanma"},
    {"dil", "Yabanci Dil"}, {"ssk", "SSK-BAGKUR"}, {"idgor", "Idari Görev"}, {"sicoz", "Sicil Özeti"},
    {"sendika", "Sendika"}, {"13b4", "13b4 Görevlendirme"}, {"pdef", "Kadro defteri"}, {"pakr", "Akraba"},
    {"fiht", "Ihtisas"}, {"grv1", "Görev"},
};

const PersonEntry person_table[] = {
    {"Kadro", "qpr", 212},
    {"Nufus", "pnk", 211},
    {"Egitim", "egitek", 220},
    {"Askerlik", "asker", 219},
    {"Borçlanma", "borc", 186},
    {"Yabanci Dil", "dil", 190},
    {"SSK-BAGKUR", "fsb", 196},
    {"Idari Görev", "qidgor", 10},
    {"Sicil Özeti", "sicoz", 223},
    {"Sendika", "fsen", 193},
    {"13b4 Görevlendirme", "pgor13b", 202},
    {"Kadro defteri", "pdef", 235},  // with the cadre of the row, by the cadre record screen only
    {"Akraba", "pakr", 221},
    {"Ihtisas", "fiht", 192},
    {"Görev", "grv", 201},
    {"Istifa", "fist", 183},
    {"Izin", "izin", 182},
};

// The prefix must end in "] ", because parse_popup_text cuts there: entry("sil", "Sil") ends in
// "sil.jpg)] Sil" and parses back to "Sil".
QString entry(const char* file, const QString& caption) {
  return QStringLiteral("[31848(c:\\windows\\system32\\") + QLatin1String(file) + QStringLiteral(".jpg)] ") + caption;
}

QStringList person_part(const char* last_caption_suffix) {
  QStringList out;
  for (const Picture& p : person_pictures) {
    QString caption = QString::fromUtf8(p.caption);
    if (qstrcmp(p.file, "grv1") == 0) caption += QLatin1String(last_caption_suffix);
    out << entry(p.file, caption);
  }
  return out;
}

// This caption is routed to the host's cadre_ledger instead of open_screen, so it must equal the
// one in person_table byte for byte.
const char* kadro_defteri = "Kadro defteri";

}  // namespace

QString popup_menu_short_text() {
  QStringList parts;
  for (const Picture& p : screen_pictures) parts << entry(p.file, QString::fromUtf8(p.caption));
  parts << QStringLiteral("-");
  // Ends in "-|" so that the person part can be appended directly. When the text is used alone,
  // the parser drops the empty last part, and the separator has no entry to mark.
  return parts.join(QLatin1Char('|')) + QLatin1Char('|');
}

QString popup_menu_long_text() { return popup_menu_short_text() + person_part("").join(QLatin1Char('|')); }

QString popup_menu_records_text() {
  // The records menu spells "Görev" with a trailing blank.
  QStringList parts{entry("yaz", QStringLiteral("Yaz")), QStringLiteral("-")};
  parts << person_part(" ");
  // Here "Yaz" is 1, the person entries are 2 to 16, "Istifa" 17 and "Izin" 18, while in the long
  // text "Kadro" is 5. An index is valid just for the text it was counted in.
  parts << entry("istifa", QStringLiteral("Istifa")) << entry("izin", QStringLiteral("Izin"));
  return parts.join(QLatin1Char('|'));
}

void build_popup_menu_texts(LoginState& state) {
  state.popup_menu_short = popup_menu_short_text();
  state.popup_menu_long = popup_menu_long_text();
  state.popup_menu_records = popup_menu_records_text();
}

std::vector<PopupEntry> parse_popup_text(const QString& text) {
  std::vector<PopupEntry> out;
  bool separator = false;
  for (const QString& part : text.split(QLatin1Char('|'))) {
    if (part.isEmpty()) continue;
    if (part == QLatin1String("-")) {
      separator = true;
      continue;
    }
    PopupEntry e;
    // Taken before the push, so the first entry gets 1; a "-" or an empty part uses up no number.
    e.index = int(out.size()) + 1;
    int close = part.indexOf(QLatin1String("] "));
    // A part without the bracketed prefix is kept whole. A trailing blank stays in the caption,
    // which is why the lookups trim.
    e.caption = part.startsWith(QLatin1Char('[')) && close >= 0 ? part.mid(close + 2) : part;
    // Several "-" in a row collapse into one flag, which the next entry consumes.
    e.separator_before = separator;
    separator = false;
    out.push_back(e);
  }
  return out;
}

std::span<const PersonEntry> person_entries() { return person_table; }

const PersonEntry* find_person_entry(const QString& caption) {
  const QString c = caption.trimmed();
  for (const PersonEntry& p : person_table)
    if (QString::fromUtf8(p.caption) == c) return &p;
  return nullptr;
}

namespace {

enum class ScreenEntry { none, add, change, remove, print };

ScreenEntry screen_entry(const QString& caption) {
  const QString c = caption.trimmed();
  if (c == QLatin1String("Ekle")) return ScreenEntry::add;
  // The "ü" is two bytes in UTF-8, which QLatin1String would read as two characters, so the
  // comparison would fail.
  if (c == QStringLiteral("Düzelt")) return ScreenEntry::change;
  if (c == QLatin1String("Sil")) return ScreenEntry::remove;
  if (c == QLatin1String("Yaz")) return ScreenEntry::print;
  return ScreenEntry::none;
}

// Tells two cases apart: nullptr means the entry is no screen entry, while a pointer to an empty
// function means a screen entry without an action. The pointer leads into host and is valid as
// long as host is.
const std::function<void()>* host_button(const PopupHost& host, ScreenEntry e) {
  switch (e) {
    case ScreenEntry::add: return &host.add;
    case ScreenEntry::change: return &host.change;
    case ScreenEntry::remove: return &host.remove;
    case ScreenEntry::print: return &host.print;
    case ScreenEntry::none: break;
  }
  return nullptr;
}

std::optional<qint64> selected(const PopupHost& host) {
  return host.selected_sic_num ? host.selected_sic_num() : std::nullopt;
}

bool mapped(const PersonEntry& p, const PopupHost& host) {
  if (host.ignored.contains(QString::fromUtf8(p.caption))) return false;
  if (qstrcmp(p.caption, kadro_defteri) == 0) return bool(host.cadre_ledger);
  return true;
}

}  // namespace

bool popup_entry_allowed(const PopupEntry& entry, const PopupHost& host, const LoginState& state,
                         const ScreenContext* context) {
  // Screen entries are settled here by the host's button alone; no row, right or context is looked
  // at.
  if (const auto* button = host_button(host, screen_entry(entry.caption))) return bool(*button);
  const PersonEntry* p = find_person_entry(entry.caption);
  if (!p || !mapped(*p, host) || !selected(host) || !state.rights.program(p->program_flag)) return false;
  // The ledger runs a host callback, so it needs neither a context nor a registered screen.
  if (qstrcmp(p->caption, kadro_defteri) == 0) return true;
  return context && screen_exists(QString::fromUtf8(p->procedure));
}

bool run_popup_entry(const QString& menu_text, int index, const PopupHost& host, const LoginState& state,
                     ScreenContext* context) {
  if (index <= 0) return false;
  const auto entries = parse_popup_text(menu_text);
  if (index > int(entries.size())) return false;
  const PopupEntry& e = entries[size_t(index - 1)];
  // This test also guards the dereferences below: past it, an entry that is no screen entry has a
  // person_table row, and one other than the ledger has a context and a selected row.
  if (!popup_entry_allowed(e, host, state, context)) return false;
  if (const auto* button = host_button(host, screen_entry(e.caption))) {
    (*button)();
    return true;
  }
  const PersonEntry* p = find_person_entry(e.caption);
  if (qstrcmp(p->caption, kadro_defteri) == 0) {
    host.cadre_ledger();
    return true;
  }
  return open_screen(QString::fromUtf8(p->procedure), *context, *selected(host));
}

QMenu* build_popup_menu(const QString& menu_text, const PopupHost& host, const LoginState& state,
                        ScreenContext* context, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setToolTipsVisible(true);
  for (const PopupEntry& e : parse_popup_text(menu_text)) {
    if (e.separator_before) menu->addSeparator();
    QAction* a = menu->addAction(e.caption.trimmed());
    a->setEnabled(popup_entry_allowed(e, host, state, context));
    const PersonEntry* p = find_person_entry(e.caption);
    if (p && qstrcmp(p->caption, kadro_defteri) != 0 && !screen_exists(QString::fromUtf8(p->procedure)))
      a->setToolTip(menu::not_built_tip());
    // The menu text is copied: a screen opened from the entry may outlive the caller's string.
    QObject::connect(a, &QAction::triggered, menu, [text = menu_text, index = e.index, host, &state, context] {
      // The lambda holds state by reference and context as a pointer, so both must outlive the
      // menu; host is a copy.
      run_popup_entry(text, index, host, state, context);
    });
  }
  return menu;
}

void show_popup_menu(const QString& menu_text, const PopupHost& host, const LoginState& state,
                     ScreenContext* context, const QPoint& at, QWidget* parent) {
  QMenu* menu = build_popup_menu(menu_text, host, state, context, parent);
  menu->exec(at);
  // exec returns once the menu has closed, and a chosen action has run by then, so its connections
  // are no longer needed.
  delete menu;
}

}  // namespace frame
