#include "fiscal/sped/Bloco9EFD.h"

void TBloco9EFD::AdicionaEntrada(std::string_view Registro, int64_t Quantidade) {
  TRegistro9900& R = F9900.New();
  R.REG_BLC = Registro;
  R.QTD_REG_BLC = Quantidade;
}

void TBloco9EFD::AdicionaEntradasBloco(std::string_view Abertura,
                                       const TContadoresRegistro& Contadores, bool ComDados,
                                       std::string_view Encerramento) {
  AdicionaEntrada(Abertura, 1);
  if (ComDados)
    for (const std::string& Registro : Contadores.Registros())
      if (const int Quantidade = Contadores.Valor(Registro); Quantidade > 0)
        AdicionaEntrada(Registro, Quantidade);
  AdicionaEntrada(Encerramento, 1);
}

void TBloco9EFD::AdicionaEntradasBloco9() {
  AdicionaEntrada("9001", 1);
  AdicionaEntrada("9900", static_cast<int64_t>(F9900.Count()) + 1 + 2);
  AdicionaEntrada("9990", 1);
  AdicionaEntrada("9999", 1);
}

void TBloco9EFD::ZeraContagens() {
  F9900 = {};
  F9990 = {};
  F9999 = {};
}

void TBloco9EFD::LimpaBloco() {
  ZeraContagens();
  LimpaLinhas();
}

void TBloco9EFD::Escreve9001(TEFDIndMov IndMov) {
  EscreveLinha(CampoTexto("9001") + CampoInteiro(IndMov), F9990.QTD_LIN_9);
}

void TBloco9EFD::Escreve9900() {
  for (const TRegistro9900& R : F9900)
    AdicionaLinha(CampoTexto("9900") + CampoTexto(R.REG_BLC) + CampoInteiro(R.QTD_REG_BLC));
  F9990.QTD_LIN_9 += static_cast<int64_t>(F9900.Count()) + 2;
}

void TBloco9EFD::Escreve9990() { AdicionaLinha(CampoTexto("9990") + CampoInteiro(F9990.QTD_LIN_9)); }

void TBloco9EFD::Escreve9999() { AdicionaLinha(CampoTexto("9999") + CampoInteiro(F9999.QTD_LIN)); }
