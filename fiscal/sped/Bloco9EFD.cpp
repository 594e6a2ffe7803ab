#include "fiscal/sped/Bloco9EFD.h"

#include <algorithm>

void TBloco9EFD::AdicionaEntrada(std::string_view Registro, int64_t Quantidade) {
  TRegistro9900& R = F9900.New();
  R.REG_BLC = Registro;
  R.QTD_REG_BLC = Quantidade;
}

void TBloco9EFD::AdicionaEntradasBloco(std::string_view Abertura,
                                       const TContadoresRegistro& Contadores, bool ComDados,
                                       std::string_view Encerramento,
                                       std::initializer_list<std::string_view> Sempre) {
  AdicionaEntrada(Abertura, 1);
  for (const std::string& Registro : Contadores.Registros()) {
    const int Quantidade = Contadores.Valor(Registro);
    const bool Obrigatorio =
        ComDados && std::find(Sempre.begin(), Sempre.end(), Registro) != Sempre.end();
    if (Quantidade > 0 || Obrigatorio) AdicionaEntrada(Registro, Quantidade);
  }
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
  F9001 = {};
  ZeraContagens();
  LimpaLinhas();
}

void TBloco9EFD::Escreve9001() {
  EscreveLinha(Linha("9001").Inteiro(F9001.IND_MOV).Pronta(), F9990.QTD_LIN_9);
}

void TBloco9EFD::Escreve9900() {
  for (const TRegistro9900& R : F9900)
    AdicionaLinha(Linha("9900").Texto(R.REG_BLC).Inteiro(R.QTD_REG_BLC).Pronta());
  F9990.QTD_LIN_9 += static_cast<int64_t>(F9900.Count()) + 2;
}

void TBloco9EFD::Escreve9990() { AdicionaLinha(Linha("9990").Inteiro(F9990.QTD_LIN_9).Pronta()); }

void TBloco9EFD::Escreve9999() { AdicionaLinha(Linha("9999").Inteiro(F9999.QTD_LIN).Pronta()); }
