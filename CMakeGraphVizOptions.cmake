# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --graphviz` draws the layers and the programs, without the include
# probes of the layers test.
set(GRAPHVIZ_IGNORE_TARGETS "^probe_")
