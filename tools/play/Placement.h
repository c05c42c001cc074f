#pragma once

#include "play/Conditions.h"
#include "play/Target.h"

namespace Play {

/// Conditions on where things are drawn, for a script that shows nothing covering what matters: they look at every
/// shown match of a target, so that one line checks every customer or every button. Each fails the script when nothing
/// active matches its first target.

/// No shown match of `one` overlaps a shown match of `other` on the screen, leaving out pairs of which one holds the
/// other. `inset` takes each rectangle of `one` that many pixels smaller on every side, and `otherInset` each of
/// `other`, for art whose box is wider than what it draws, like a character's parts, which share the figure's box: a
/// pin, drawn to its edges, against the eyes and mouth of a face, whose box is the whole figure's.
Condition Apart(const Target& one, const Target& other, float inset = 0, float otherInset = 0);

/// Wherever a shown match of `one` and one of `other` overlap, whichever stands lower on the screen, by the place of
/// its object, which for a character is its feet, is painted wholly in front of the other.
Condition Nearer(const Target& one, const Target& other);

/// Every shown match of `inner` is drawn wholly within what the first shown match of `outer` draws itself, without its
/// descendants, or, when it draws nothing itself, within all that it draws: a badge within its panel's sides, a
/// speech bubble's tail under its speaker. `inset` takes the holder's rectangle that many pixels smaller on every side,
/// for a panel whose art has a border inside its edge. With `acrossOnly` only the sides count: a slider's knob, taller
/// than its track, on the track from end to end.
Condition Within(const Target& inner, const Target& outer, float inset = 0, bool acrossOnly = false);

/// The shown matches of `inner`, taken together, stand in the middle, from side to side, of what the first shown match
/// of `outer` draws itself (or, when it draws nothing itself, of all that it draws), to a pixel: a short row of cards
/// in its grid, a title over its panel.
Condition Centred(const Target& inner, const Target& outer);

/// Every shown match of the target lies wholly on the screen.
Condition Inside(const Target& target);

/// Wherever a shown match of `front` and one of `back` overlap, all of the first is painted after all of the second.
Condition Over(const Target& front, const Target& back);

} // namespace Play
