/*
 * Computes the share of a bot's final score reached at point x of its window, as a continued
 * fraction. Calculate mirrors x where needed, gets the factor in front through LogGamma, and
 * multiplies f by one correction per step until the correction is close enough to 1. It throws if
 * 201 steps are not enough.
 */
#include "tournament/rules/IncompleteBetaFunction.h"

#include <cmath>
#include <stdexcept>

namespace tournament::IncompleteBetaFunction {

namespace {

constexpr double STOP = 1e-8;
constexpr double TINY = 1e-30;
constexpr int LAST_STEP = 200;

double Numerator(int step, double a, double b, double x) {
    const int m = step / 2;
    if (step == 0)
        return 1;
    if (step % 2 == 0)
        return m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
    return -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1));
}

// Keeps the divisions by c and by the denominator of d away from zero.
double AwayFromZero(double value) {
    return std::abs(value) < TINY ? TINY : value;
}

} // namespace

// For positive a and b the mirrored call does not mirror back: x above (a + 1) / (a + b + 2) puts
// 1 - x below (b + 1) / (a + b + 2).
double Calculate(double a, double b, double x) {
    if (x < 0 || x > 1)
        throw std::out_of_range("x must be between 0.0 and 1.0");
    // The continued fraction converges quickly only on this side.
    if (x > (a + 1) / (a + b + 2))
        return 1 - Calculate(b, a, 1 - x);

    const double logBeta = LogGamma(a) + LogGamma(b) - LogGamma(a + b);
    // With a = b = 1 and x = 0.25 this is 0.25 * 0.75 = 0.1875; f ends at 2.3333, and 0.1875 *
    // 1.3333 gives 0.25.
    const double front = std::exp(std::log(x) * a + std::log(1 - x) * b - logBeta) / a;

    // Lentz's method.
    double f = 1;
    double c = 1;
    double d = 0;
    for (int step = 0; step <= LAST_STEP; ++step) {
        const double numerator = Numerator(step, a, b, x);
        d = 1 / AwayFromZero(1 + numerator * d);
        c = AwayFromZero(1 + numerator / c);
        f *= c * d;
        if (std::abs(1 - c * d) < STOP)
            return front * (f - 1);
    }
    throw std::runtime_error("Needed more loops, did not converge");
}

double LogGamma(double x) {
    constexpr double HALF_LOG_TWO_PI = 0.9189385332046727;
    // Of Stieltjes' continued fraction, from the innermost outwards.
    constexpr double COEFFICIENTS[] = {109535241009.0 / 48264275462,
                                       29944523.0 / 19733142,
                                       22999.0 / 22737,
                                       195.0 / 371,
                                       53.0 / 210,
                                       1.0 / 30,
                                       1.0 / 12};
    double fraction = 0;
    for (const double coefficient : COEFFICIENTS)
        fraction = coefficient / (x + fraction);
    return fraction - x + (x - 0.5) * std::log(x) + HALF_LOG_TWO_PI;
}

} // namespace tournament::IncompleteBetaFunction
