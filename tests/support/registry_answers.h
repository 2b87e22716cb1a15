#pragma once
// The population registry as the tests need it: answers by position, stored
// in the stand-in the database offers (nufus_kayit, and the function over it
// on PostgreSQL), and every question counted.
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "frame/identity_registry.h"

namespace testing_support {

// An answer of the registry with the given positions (1 up) filled.
inline QString registry_answer(std::map<int, QString> at, int count = 32) {
  QStringList v;
  for (int i = 1; i <= count; ++i) v << at[i];
  return v.join('&');
}

// Raw insert, so that blanks at the end of an answer reach the registry as they are.
inline void add_registry_answer(db::Database& db, const QString& tc, const QString& answer) {
  ASSERT_EQ(db.exec("INSERT INTO nufus_kayit (TC_NUM, CEVAP) VALUES (:t, :c)", {{":t", tc}, {":c", answer}}), 0)
      << db.driver_text().toStdString();
}

// The database's stand-in registry, counting what it is asked.
class CountedRegistry : public frame::IdentityRegistry {
 public:
  explicit CountedRegistry(db::Database& db) : inner_(db) {}
  frame::RegistryAnswer fetch(const QString& tc, const QString& account, const QString& password,
                              const QString& user_tc, const QString& client) override {
    asked << tc;
    return inner_.fetch(tc, account, password, user_tc, client);
  }
  QStringList asked;

 private:
  frame::DatabaseIdentityRegistry inner_;
};

}  // namespace testing_support
