#pragma once
// Rights for tests: every group "1111" except the one given; and accounts and
// rights rows stored as the writes that read the editor from the database need them.
#include <gtest/gtest.h>

#include "frame/login_state.h"
#include "schema/catalogue.h"

namespace testing_support {

inline frame::Rights rights_with(int group, const QString& flags) {
  QString hak = QString(frame::Rights::groups * 4, QLatin1Char('1'));
  hak.replace((group - 1) * 4, 4, flags.leftJustified(4, QLatin1Char(' ')));
  return frame::Rights::from_strings(&hak, nullptr);
}

inline frame::Rights all_rights() { return rights_with(1, QStringLiteral("1111")); }

// A clerk of the whole university (unit 99/2, level 99) holding every screen and program flag.
inline void whole_university_clerk(frame::LoginState& state, const QString& name = QStringLiteral("memur")) {
  state.UAD = name;
  state.user_main_unit = 99;
  state.user_sub_unit = 2;
  state.user_level = 99;
  QString hak(frame::Rights::groups * 4, QLatin1Char('1')), programs(frame::Rights::programs, QLatin1Char('1'));
  state.rights = frame::Rights::from_strings(&hak, &programs);
}

namespace detail {
template <class Row, class Change>
void upsert(db::Database& db, Row key, Change change) {
  const bool had = db.get(key) == db::status::ok;
  Row now = key;
  change(now);
  ASSERT_EQ(had ? db.put(key, now) : db.add(now), db::status::ok);
}
}  // namespace detail

// The account `name` of this program, made or changed: active, of `level`, in unit ana/alt.
inline void store_account(db::Database& db, const QString& name, qint64 level, qint64 ana, qint64 alt) {
  schema::Usr key;
  key.PKOD = 1;
  key.AD = name;
  detail::upsert(db, key, [&](schema::Usr& u) {
    u.ST = level;
    u.UANA = ana;
    u.UALT = alt;
    u.CAL_DUR = QStringLiteral("1");
    if (u.EMAIL.isEmpty()) u.EMAIL = name + QStringLiteral("@velmora.edu.tr");
  });
}

// The screen and program rights rows of `name`, made or changed.
inline void store_rights(db::Database& db, const QString& name, const QString& screen,
                         const QString& program = QString(254, QLatin1Char('1'))) {
  schema::Phak h;
  h.AD = name;
  detail::upsert(db, h, [&](schema::Phak& r) { r.HAK = screen; });
  schema::Phprg g;
  g.AD = name;
  detail::upsert(db, g, [&](schema::Phprg& r) { r.HAK = program; });
}

}  // namespace testing_support
