// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kontrastseite.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "darstellung.h"
#include "model/kontrastfarben.h"

namespace tarvelin {

namespace {

// Only the fragment's first code point is tested; an empty text is tested as code 0.
bool ist_Kachel(const QString& text) {
    const char32_t code = text.isEmpty() ? 0 : text.toUcs4().constFirst();
    return code >= erster_Code && code <= letzter_Code;
}

// Walks every block and every fragment in it. Block backgrounds are cleared first. Each fragment's
// foreground is chosen by precedence: the palette's text colour, then the link colour for anchors,
// then a tile's group colour from the contrast set, which wins over both. The cursor selects
// exactly the fragment's span, so setCharFormat replaces its whole format, background included.
void färbe_Text(QTextDocument& seite, const QPalette& palette, const Kontrastsatz& satz) {
    QTextCursor cursor(&seite);
    for (QTextBlock block = seite.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat absatz = block.blockFormat();
        absatz.clearBackground();
        cursor.setPosition(block.position());
        cursor.setBlockFormat(absatz);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment stück = it.fragment();
            QTextCharFormat format = stück.charFormat();
            QColor farbe = palette.color(QPalette::Text);
            if (format.isAnchor()) farbe = palette.color(QPalette::Link);
            if (ist_Kachel(stück.text()))
                farbe = QColor::fromRgb(
                    satz.Farbe(Spielfeld::Farbe(stück.text().toUcs4().constFirst())));
            format.setForeground(farbe);
            format.clearBackground();
            cursor.setPosition(stück.position());
            cursor.setPosition(stück.position() + stück.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Tables and their cells may have a background of their own: the page's colour shows instead.
void leere_Hintergründe(QTextFrame* rahmen) {
    // Depth first over every child frame. A table's cells lose their character-format background
    // first, then the frame its own; the recursion reaches tables nested in cells.
    for (QTextFrame* kind : rahmen->childFrames()) {
        if (auto* tabelle = qobject_cast<QTextTable*>(kind))
            for (int z = 0; z < tabelle->rows(); ++z)
                for (int s = 0; s < tabelle->columns(); ++s) {
                    QTextTableCell zelle = tabelle->cellAt(z, s);
                    QTextCharFormat format = zelle.format();
                    format.clearBackground();
                    zelle.setFormat(format);
                }
        QTextFrameFormat format = kind->frameFormat();
        format.clearBackground();
        kind->setFrameFormat(format);
        leere_Hintergründe(kind);
    }
}

}  // namespace

// The root frame takes the palette's Base colour before any inner background is cleared, so that
// colour shows through everywhere; the text is coloured last, with the contrast set of the given
// appearance.
void kontrastreich_färben(QTextDocument& seite, const QPalette& palette, bool dunkel) {
    QTextFrameFormat grund = seite.rootFrame()->frameFormat();
    grund.setBackground(palette.color(QPalette::Base));
    seite.rootFrame()->setFrameFormat(grund);
    leere_Hintergründe(seite.rootFrame());
    färbe_Text(seite, palette, Kontrastsatz_für(dunkel));
}

}  // namespace tarvelin
