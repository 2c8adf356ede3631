// SPDX-FileCopyrightText: 2026 Tarvelin2 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the application is shown in dark appearance. Qt 6.4 has no colour-scheme query, so
// the application palette decides: dark when the window colour is darker than its text.
#pragma once

namespace tarvelin {

bool dunkle_Darstellung();

}  // namespace tarvelin
