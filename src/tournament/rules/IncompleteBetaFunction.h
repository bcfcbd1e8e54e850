#pragma once

/// The curve along which a bot collects its stars.
namespace tournament::IncompleteBetaFunction {

/// The regularised incomplete beta function I_x(a, b). Throws std::out_of_range unless x lies in 0..1.
double Calculate(double a, double b, double x);

/// Stirling's series, which is close enough for arguments from 0.5.
double LogGamma(double x);

} // namespace tournament::IncompleteBetaFunction
