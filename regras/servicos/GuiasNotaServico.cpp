#include "regras/servicos/GuiasNotaServico.h"

#include <algorithm>

namespace RegrasNotaServico {

namespace {

std::string NumeroNotaGuia(int Codigo) {
  std::string Texto = std::to_string(Codigo);
  if (Texto.size() < 6) Texto.insert(0, 6 - Texto.size(), '0');
  return Texto;
}

const TPedidoGuia* PedidoDe(const std::vector<TPedidoGuia>& Pedidos, TTipoGuia Tipo) {
  const auto I = std::find_if(Pedidos.begin(), Pedidos.end(), [Tipo](const TPedidoGuia& P) { return P.Tipo == Tipo; });
  return I == Pedidos.end() ? nullptr : &*I;
}

}  // namespace

TDateTime VencimentoGuiaRetencao(TDateTime Emissao, const std::function<bool(TDateTime)>& DiaUtil) {
  const TDataDecomposta E = DecodeDate(Emissao);
  const int Mes = E.Mes == 12 ? 1 : E.Mes + 1;
  TDateTime Vencimento = EncodeDate(E.Mes == 12 ? E.Ano + 1 : E.Ano, Mes, 20);
  while (!DiaUtil(Vencimento)) Vencimento -= 1;
  return Vencimento;
}

std::vector<TGuia> GuiasNota(const TNotaGuias& Nota, const std::vector<TPedidoGuia>& Pedidos) {
  const TDataDecomposta E = DecodeDate(Nota.Emissao);
  const std::string Referencia = " Ref. NF: " + NumeroNotaGuia(Nota.CodigoNota) + " de " +
                                 FormatDateTime("dd/mm/yy", Nota.Emissao);
  const std::string FimDoMes = FormatDateTime("dd/mm/yy", EncodeDate(E.Ano, E.Mes, DiasNoMes(E.Ano, E.Mes)));
  std::vector<TGuia> Guias;
  if (const TPedidoGuia* P = PedidoDe(Pedidos, TTipoGuia::Gps); P && !Nota.ValorInss.EhZero())
    Guias.push_back({.Tipo = TTipoGuia::Gps,
                     .Nome = Nota.NomeEmpresa,
                     .Identificador = Nota.DocumentoEmpresa,
                     .Codigo = P->Codigo,
                     .Vencimento = P->Vencimento,
                     .Periodo = FormatDateTime("mm/yyyy", Nota.Emissao),
                     .Endereco1 = Nota.EnderecoEmpresa,
                     .Endereco2 = Nota.BairroCepCidadeEmpresa,
                     .Observacao = "Data de Vencimento: " + P->Vencimento + "\rRetenção INSS" + Referencia +
                                   "\rEmp.: " + Nota.NomeCliente + "\rCNPJ/CPF: " + Nota.DocumentoCliente,
                     .Valor = Nota.ValorInss});
  const struct {
    TTipoGuia Tipo;
    const char* Nome;
    const TDecimal& Valor;
  } Darfs[] = {{TTipoGuia::DarfIrrf, "IRRF", Nota.ValorIrRetido},
               {TTipoGuia::DarfPisCofinsCsll, "Pis/Cofins/CSLL", Nota.ValorPisCofinsCsll}};
  for (const auto& D : Darfs)
    if (const TPedidoGuia* P = PedidoDe(Pedidos, D.Tipo); P && !D.Valor.EhZero())
      Guias.push_back({.Tipo = D.Tipo,
                       .Nome = Nota.NomeCliente,
                       .Identificador = Nota.DocumentoCliente,
                       .Codigo = P->Codigo,
                       .Vencimento = P->Vencimento,
                       .Periodo = FimDoMes,
                       .Observacao = std::string("Retenção ") + D.Nome + Referencia + "\rEmp.: " + Nota.NomeEmpresa,
                       .Valor = D.Valor});
  return Guias;
}

}  // namespace RegrasNotaServico
