/*
 * Works out a spiral's inner diameter first, then derives the fill factor and inductance from it;
 * turns that do not fit still yield numbers, so the caller has to test innerDiameter.
 */
#include "calc/utility/planarinductor.h"

namespace planarinductor {

Coefficients WheelerCoefficients(int geometry)
{
    static constexpr Coefficients table[GeometryCount] = {{2.34, 2.75}, {2.33, 3.82}, {2.25, 3.55}, {2.275, 3.575}};
    if (geometry < 0 || geometry >= GeometryCount) geometry = Square;
    return table[geometry];
}

Result Solve(int geometry, double n, double w, double s, double dout)
{
    const Coefficients k = WheelerCoefficients(geometry);
    Result r{};
    // Across the diameter, n turns take 2n widths but only 2(n - 1) gaps: 5 turns, 10 wide, 5
    // apart, in 300 leave 160.
    r.innerDiameter = dout - (2 * (n - 1) * s + 2 * n * w);
    const double average = 0.5 * (dout + r.innerDiameter);
    r.fillFactor = (dout - r.innerDiameter) / (dout + r.innerDiameter);
    // 0.001256: the permeability of free space as 1.256e-6 H/m, in nH per micrometre.
    r.nanohenries = k.k1 * 0.001256 * n * n * average / (1 + k.k2 * r.fillFactor);
    return r;
}

}  // namespace planarinductor
