# SPDX-License-Identifier: GPL-3.0-or-later
"""The bench's rows, one module each, in the order the table shows them.
Each module's measure(bench) starts what it needs, measures, ends what it
started and returns its rows of the table."""

from . import (arm, big_screens, headless, idle, kiosk, letters_keys, menu_keys, moving, page,
               rested, startup)

ALL = [idle, startup, moving, big_screens, kiosk, menu_keys, rested, letters_keys, page,
       headless, arm]
