#include "cards/faculty_card_pictures.h"

#include <QFont>
#include <QPainter>

namespace cards {

namespace {

constexpr int width = 980, height = 638;

// Green for the academic card, blue for the administrative one.
QColor tone(bool academic) { return academic ? QColor(0, 110, 60) : QColor(20, 60, 140); }

void heading(QPainter& p, const QRect& r, int pixels, const QString& s, QColor c) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(true);
  p.setFont(f);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, s);
}

}  // namespace

QImage faculty_card_front(bool academic) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor c = tone(academic);
  // A band across the top with the names, a thin one at the foot; the text lines
  // of the card fall on the white between them.
  p.fillRect(QRect(0, 0, width, 150), c);
  p.fillRect(QRect(0, height - 24, width, 24), c);
  heading(p, QRect(0, 18, width, 60), 44, QStringLiteral("VELMORA ÜNİVERSİTESİ"), Qt::white);
  heading(p, QRect(0, 80, width, 50), 30, QStringLiteral("ZİRAAT FAKÜLTESİ"), Qt::white);
  heading(p, QRect(320, 160, 640, 40), 24,
          academic ? QStringLiteral("AKADEMİK PERSONEL KİMLİK KARTI") : QStringLiteral("İDARİ PERSONEL KİMLİK KARTI"), c);
  p.setPen(QPen(c, 3));
  p.drawRect(QRect(58, 176, 250, 330));  // where the photo sits
  return img;
}

namespace {

// A framed back with the words of the card's owner.
QImage card_back(QColor c, const QString& words) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(c, 8));
  p.drawRect(QRect(12, 12, width - 24, height - 24));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(26);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(60, 80, width - 120, height - 160), Qt::AlignCenter | Qt::TextWordWrap, words);
  return img;
}

const QColor entry_tone(150, 30, 30);

}  // namespace

QImage entry_card_front() {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The names across the top; the photo at the left, its number below it, and
  // the four text lines on the white at the right.
  p.fillRect(QRect(0, 0, width, 140), entry_tone);
  p.fillRect(QRect(0, height - 20, width, 20), entry_tone);
  heading(p, QRect(0, 14, width, 60), 44, QStringLiteral("VELMORA ÜNİVERSİTESİ"), Qt::white);
  heading(p, QRect(0, 76, width, 50), 34, QStringLiteral("GİRİŞ KARTI"), Qt::white);
  p.setPen(QPen(entry_tone, 3));
  p.drawRect(QRect(14, 160, 296, 398));
  p.drawRect(QRect(84, 552, 210, 60));
  return img;
}

QImage entry_card_back() {
  return card_back(entry_tone, QStringLiteral("Bu kart yalnızca sahibinin kampüse girişi içindir.\n"
                                              "Görevliye sorulduğunda gösteriniz.\n\n"
                                              "Bulanların Personel Daire Başkanlığına teslim etmesi rica olunur."));
}

QImage faculty_card_back(bool academic) {
  return card_back(tone(academic), QStringLiteral("Bu kart kişiye özeldir, başkasına kullandırılamaz.\n"
                                                  "Kaybedildiğinde Personel Daire Başkanlığına bildiriniz.\n\n"
                                                  "Bulanların en yakın posta kutusuna atması rica olunur."));
}

}  // namespace cards
