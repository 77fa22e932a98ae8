# SPDX-License-Identifier: GPL-3.0-or-later
"""What bench/run's rows share: the programs under measure on their private
X servers, their counters, their bench logs, small statistics and the
table."""
