# SPDX-License-Identifier: GPL-3.0-or-later
"""Medians, worsts and spreads of samples."""

import statistics


def median(values):
    return statistics.median(values) if values else None


def worst(values):
    return max(values) if values else None


def spread(values):
    """How far apart the samples lie (largest less smallest)."""
    return max(values) - min(values) if values else None
