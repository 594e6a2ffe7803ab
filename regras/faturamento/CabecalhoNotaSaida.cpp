/*
 * Small stateless checks and text builders for an invoice header, each working from its arguments
 * alone.
 */
#include "regras/faturamento/CabecalhoNotaSaida.h"

#include "platform/base/Texto.h"

namespace RegrasCabecalhoNota {

bool DataSaidaAceita(double Emissao, double Saida) { return Saida == 0 || Saida >= Emissao; }

bool PlacaComUF(const std::string& Placa, const std::string& UF) {
  return Utf8::Apara(Placa).empty() || !Utf8::Apara(UF).empty();
}

std::string PrefixoNatureza(const TLocalCliente& Cliente, int EstadoEmpresa, bool OperacaoEntrada) {
  // The country is tested first, so a customer abroad gets "3" or "7" whatever state is filled in.
  if (Cliente.Pais != 1) return OperacaoEntrada ? "3" : "7";
  if (Cliente.Estado != 0 && Cliente.Estado != EstadoEmpresa) return OperacaoEntrada ? "2" : "6";
  return OperacaoEntrada ? "1" : "5";
}

std::string MensagemAdicional(const std::vector<TMensagemPadrao>& Mensagens) {
  std::string Texto;
  for (const TMensagemPadrao& M : Mensagens) {
    if (!Texto.empty()) Texto += " ";
    // A blank reference adds nothing, not even its separator: {"A1", "x"} and {"", "y"} give "A1 x
    // y".
    if (!Utf8::Apara(M.Referencia).empty()) Texto += M.Referencia + " ";
    Texto += M.Descricao;
  }
  return Texto;
}

std::string AcrescentaLinha(const std::string& Texto, const std::string& Linha) {
  return Texto.empty() ? Linha : Texto + "\r\n" + Linha;
}

}  // namespace RegrasCabecalhoNota
