// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The About page in high contrast. The page brings colours of its own (a cream paper, a dark
// red for headings, the tiles in their designed colours); in high contrast they give way to the
// palette: its text colour on its view's colour, links in its link colour, and each tile in the
// colour the board gives its group. The pictures stay as the appearance's page has them.
#pragma once

class QPalette;
class QTextDocument;

namespace tarvelin {

void kontrastreich_färben(QTextDocument& seite, const QPalette& palette, bool dunkel);

}  // namespace tarvelin
