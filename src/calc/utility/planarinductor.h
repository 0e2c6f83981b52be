#pragma once
// Inductance of a flat spiral by the modified Wheeler expression. Lengths in micrometres,
// inductance in nanohenries.

namespace planarinductor {

enum Geometry { Square, Hexagonal, Octagonal, Circular, GeometryCount };

struct Coefficients {
    double k1, k2;
};
// An index outside the four shapes gives the square's pair.
Coefficients WheelerCoefficients(int geometry);

struct Result {
    double innerDiameter;  // micrometres; zero or less means the turns do not fit
    double fillFactor;
    double nanohenries;
};
Result Solve(int geometry, double turns, double width, double spacing, double outerDiameter);

}  // namespace planarinductor
