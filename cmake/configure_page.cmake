# SPDX-License-Identifier: GPL-3.0-or-later
# Run with cmake -P at build time on a page that po4a has translated:
# writes OUT from IN with its @NAME@s replaced by the values given with
# -DNAME=VALUE, as configure_file does for the English page, and without
# the spaces po4a leaves at the ends of lines.
file(READ ${IN} page)
string(CONFIGURE "${page}" page @ONLY)
string(REGEX REPLACE "[ \t]+\n" "\n" page "${page}")
file(WRITE ${OUT} "${page}")
