/*
 * Takes a typed name and password to a filled login state in two stages. check_login reads one
 * account row and copies its fields into the state; complete_login then loads what depends on that
 * account. The second stage reads UAD and USIC_NUM, which the first sets, so it must come after
 * it. Within it the code lists are loaded before the signatories and initials, whose texts are
 * looked up through them.
 */
#include "frame/login.h"

#include "platform/text/text_utils.h"
#include "frame/anamenu.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/passwords.h"
#include "frame/popup_menu.h"
#include "frame/session_values.h"
#include "platform/db/ddl.h"
#include "platform/sys/settings.h"
#include "schema/catalogue.h"

namespace frame {

namespace {
}  // namespace

QString missing_email_message() {
  return QStringLiteral("En kısa sürede ...@") + sys::setting(sys::key::mail_domain) +
         QStringLiteral(" uzantılı email adresi alıp Personel Daire Başkanlığına bildirin..");
}

LoginCheck check_login(db::Database& db, const QString& typed_name, const QString& typed_password, LoginState& state) {
  LoginCheck out;
  const QString name = text::clip_blanks(typed_name);
  const QString password = text::clip_blanks(typed_password);
  if (name.isEmpty() || password.isEmpty()) {
    out.messages << QStringLiteral("Ad veya Şifre eksikliği var ..");
    return out;
  }
  if (!db::table_exists(db, schema::Usr::def())) out.messages << QStringLiteral("...") + QString::number(db::status::file_not_found);

  schema::Usr usr;
  // The account is sought by program number and name together, so the number must be in the state
  // before the check.
  usr.PKOD = state.program_number;
  usr.AD = name;  // matched exactly as typed
  int st = db.get(usr);
  // An unknown name ends the login, whereas the empty input above keeps the default outcome Stay
  // and allows another try.
  if (st == db::status::not_found) {
    out.messages << QStringLiteral("Bu isimde bir kullanıcı bulunamadı...");
    out.outcome = LoginOutcome::End;
    return out;
  }
  // The status is tested first, so a failed read is refused before the password of an unread row
  // is compared.
  if (st != db::status::ok || !verify_password(usr.PAS, password)) {
    out.messages << QStringLiteral("Şifreniz Yanlış  !");
    out.outcome = LoginOutcome::End;
    return out;
  }
  if (usr.CAL_DUR == QLatin1String("0")) {
    out.messages << QStringLiteral("Bu kullanıcı pasif durumdadır..");
    out.outcome = LoginOutcome::End;
    return out;
  }
  if (!db::table_exists(db, schema::Pvhak::def()))
    out.messages << QStringLiteral("...") + QString::number(db::status::file_not_found);

  // Refusals above leave the state untouched. The e-mail test comes after these lines, so a user
  // without an address has the fields filled while the outcome remains Stay.
  state.user_main_unit = usr.UANA;
  state.user_sub_unit = usr.UALT;
  state.user_program_code = int(usr.PKOD);
  state.user_level = int(usr.ST);
  state.UAD = usr.AD;
  state.UAD_SOY = usr.AD_SOY;
  state.USIC_NUM = usr.SIC_NUM;
  state.user_email = usr.EMAIL;
  if (text::clip_blanks(usr.EMAIL).isEmpty()) {
    out.messages << missing_email_message();
    return out;
  }
  out.outcome = LoginOutcome::Accepted;
  return out;
}

}  // namespace frame

namespace frame {

void load_signatory(Lookups& look, int row, QString& title, QString& name) {
  title = look.code_text(1, 25, row);
  name = look.code_text2(1, 25, row);
}

void complete_login(db::Database& db, LoginState& state, const ProgressFn& progress) {
  // The loaders below are built on this object, so it has to exist first; one already in the state
  // is kept.
  if (!state.code_lists) state.code_lists = std::make_shared<CodeLists>();
  OpenAllTables steps;
  steps.progress = progress;
  CodeLists& lists = *state.code_lists;
  // Every user's name drop lists hold their staff from the start, the whole university's too.
  steps.staff_list_loader = [&] { load_unit_staff_list(db, state); };
  for (LoaderStep& l : code_list_loaders(lists, db, state)) steps.loaders.push_back({l.progress_text, std::move(l.run)});
  open_all_tables(db, state, steps);
  state.DOK_TAR = QDate::currentDate();
  state.rights = load_user_rights(db, state.UAD);

  Lookups look(db, &lists);
  auto signatory = [&](int row, QString& title, QString& name) { load_signatory(look, row, title, name); };
  signatory(8, state.PGEN_UNV, state.PGEN_ADI);
  signatory(4, state.RYD_UNV, state.RYD_ADI);
  signatory(1, state.POL_UNV, state.POL_ADI);
  signatory(12, state.PDB_UNV, state.PDB_ADI);

  // Cleared before the read, because a user without a pprf row skips the block below and would
  // otherwise keep the values of an earlier login.
  for (int i = 1; i <= 6; ++i) state.PUN[size_t(i)] = state.PAD[size_t(i)] = QString();
  state.user_number_prefix.clear();
  state.PSAYI.clear();
  state.P_RA.clear();
  state.PON_ADI.clear();
  state.PON_UNV.clear();
  state.PKULAD.clear();
  state.PKUL_KOD.clear();
  schema::Pprf pprf;
  pprf.SIC_NUM = state.USIC_NUM;
  if (db.get(pprf) == db::status::ok) {
    // The leading 0 lets prf[i] match slot i: PRF3 = 7 puts the texts of code row 1/25/7 into
    // PUN[3] and PAD[3], while a 0 leaves its slot blank.
    const qint64 prf[] = {0, pprf.PRF1, pprf.PRF2, pprf.PRF3, pprf.PRF4, pprf.PRF5, pprf.PRF6};
    for (int i = 1; i <= 6; ++i) {
      if (prf[i] == 0) continue;
      CodeTexts t = look.load_code_texts(1, 25, int(prf[i]));
      state.PUN[size_t(i)] = t.mana[0].left(30);
      state.PAD[size_t(i)] = t.mana[1].left(30);
    }
    state.user_number_prefix = pprf.SAYI;
  }
  build_popup_menu_texts(state);
  state.client_ip = client_ip_address(db);
  state.user_tc_number = look.person_tc_number(state.USIC_NUM);
}

}  // namespace frame
