/*
 * Uses a fresh TDMBoletos on each call, either to generate an invoice's boletos or to load them,
 * set up the portfolio's bank and collect one barcode per title in list order.
 */
#include "tests/forms/CodigosBoletosTeste.h"

#include "forms/faturamento/DMBoletos.h"

std::vector<std::string> CodigosBarrasDosBoletos(int Nota, int Carteira) {
  TDMBoletos Modulo;
  Modulo.AbreBoletosEmitir(Nota);
  Modulo.ConfiguraBancoBeneficiario(Carteira);
  Modulo.CarregaTitulos(Carteira);
  TVEZuBoleto& Componente = Modulo.VeZuBoletos;
  std::vector<std::string> Codigos;
  for (size_t K = 0; K < Componente.ListadeBoletos.Quantidade(); ++K)
    Codigos.push_back(Componente.Banco.MontaCodigoBarras(Componente.ListadeBoletos.PegaTitulo(K)));
  return Codigos;
}

bool GeraBoletosDaNota(int Nota, int Carteira) {
  TDMBoletos Modulo;
  return Modulo.GeraBoletos(Nota, Carteira);
}
