#pragma once
// The texts a PDF written by Qt draws, one for each text drawn, in drawing order: the glyphs of
// the pages' content mapped back to characters through each font's ToUnicode table.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct PdfText {
    QString text;
    bool bold = false;  // drawn in a bold face
};

std::vector<PdfText> PdfTextItems(const QByteArray& pdf);
QStringList PdfTexts(const QByteArray& pdf);
