#pragma once
// The paper behind the planar inductor panel's reference button.

inline constexpr const char* PlanarInductancePage =
    "https://web.stanford.edu/~boyd/papers/pdf/inductance_expressions.pdf";
