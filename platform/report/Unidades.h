#pragma once
// The one unit conversion of the report layer. Layouts place objects in
// report units of 1/96 inch (the pixels of a 96-dpi screen: an A4 page is
// 794 x 1123 units); paper and margins are in millimetres; font sizes are in
// points.

namespace Rel {

constexpr double UnidadesPorPolegada = 96.0;
// The rounding allowed when positions in report units are compared.
constexpr double Folga = 0.01;

constexpr double UnidadesDeMm(double Mm) { return Mm * UnidadesPorPolegada / 25.4; }
constexpr double MmDeUnidades(double Unidades) { return Unidades * 25.4 / UnidadesPorPolegada; }
constexpr double UnidadesDePontos(double Pontos) { return Pontos * UnidadesPorPolegada / 72.0; }
// Also turns a font size given in pixels into points.
constexpr double PontosDeUnidades(double Unidades) { return Unidades * 72.0 / UnidadesPorPolegada; }

}  // namespace Rel
