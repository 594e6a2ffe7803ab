// What hangs under an order item (TCadPedidoVenda): its delivery schedule
// with PrazoEntregaSaida, one row kept with the item's quantity and checked
// at the item's save, and its serial numbers through the serial-number
// dialog, checked at the item's save; the price formation of the quotation
// item it came from.
#include <cmath>
#include <string>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

using TEIV = TEntradaItensVenda;

double NaCasasQtde(double Valor) { return static_cast<double>(Arredonda(TEIV::DecimaisQtde(), Valor)); }

}  // namespace

void TCadPedidoVenda::ProgramaEntregaItem(bool Dialogo) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  const double Quantidade = I.FieldByName("QUANTIDADE").AsFloat();
  if (!TEIV::Sim("PrazoEntregaSaida") || Quantidade == 0) return;
  TKvClientDataSet& E = Registro.cdsPrazoEntregaItens;
  if (E.IsEmpty()) {
    E.Append();
    E.FieldByName("CODIGOENTREGA").SetAsInteger(1);
    E.FieldByName("DATAPREVISTA")
        .SetAsDateTime(PrimeiraEntrega != 0 ? PrimeiraEntrega : DataSet().FieldByName("DATAEMISSAO").AsDateTime());
    E.FieldByName("QUANTIDADEPREVISTA").SetAsFloat(Quantidade);
    E.Post();
  } else if (E.RecordCount() == 1) {
    E.First();
    E.Edit();
    E.FieldByName("QUANTIDADEPREVISTA").SetAsFloat(Quantidade);
    E.Post();
  }
  if (Dialogo) ProgramacaoEntrega();
}

void TCadPedidoVenda::ProgramacaoEntrega() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& E = Registro.cdsPrazoEntregaItens;
  AbrePrazosEntrega(this, E,
                    {.Quantidade = I.FieldByName("QUANTIDADE").AsFloat(),
                     .Mascara = MascaraNumerica(14, TEIV::DecimaisQtde()),
                     .Empresa = KvAmbiente().PkEmpresa(),
                     .SabadoUtil = TEIV::Sim("SabadoUtilEntrega"),
                     .DomingoUtil = TEIV::Sim("DomingoUtilEntrega"),
                     .DataAnterior = PrimeiraEntrega,
                     .Campos = {"CodigoEntrega", "QuantidadePrevista", "DataPrevista", "FK_TipoSaidaProduto"}});
  E.First();
  if (!E.Eof()) PrimeiraEntrega = E.FieldByName("DATAPREVISTA").AsDateTime();
}

bool TCadPedidoVenda::ConfereEntregaItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (!TEIV::Sim("PrazoEntregaSaida") || I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10) return true;
  const double Quantidade = I.FieldByName("QUANTIDADE").AsFloat();
  TKvClientDataSet& E = Registro.cdsPrazoEntregaItens;
  while (Quantidade != 0) {
    double Prevista = 0;
    for (E.First(); !E.Eof(); E.Next()) Prevista += NaCasasQtde(E.FieldByName("QUANTIDADEPREVISTA").AsFloat());
    if (std::fabs(NaCasasQtde(Prevista) - NaCasasQtde(Quantidade)) < 1e-9) return true;
    if (Mensagem("Quantidade Prevista para Entrega diferente da Quantidade do Item. Deseja acertar a definição da "
                 "Programação de Entrega ?",
                 3) != mrYes)
      return false;
    ProgramaEntregaItem(true);
  }
  return true;
}

bool TCadPedidoVenda::NumeroSerieItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  return I.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" && TEIV::Sim("UsaNumeroSerieVendas");
}

void TCadPedidoVenda::NumerosSerie() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  AbreManNumeroSerieProduto(this, !I.EmEdicao(), Registro.cdsMovtoNumeroSerie, I.FieldByName("QUANTIDADE").AsFloat(),
                            I.FieldByName("PK").AsInteger(), "FK_ItensPedidoVenda",
                            I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
}

bool TCadPedidoVenda::ConfereNumerosSerieItem() {
  if (!NumeroSerieItem()) return true;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& S = Registro.cdsMovtoNumeroSerie;
  const double Quantidade = I.FieldByName("QUANTIDADE").AsFloat();
  while (Quantidade != 0 && std::fabs((S.Active() ? S.RecordCount() : 0) - Quantidade) > 1e-9) {
    if (Mensagem("Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?",
                 3) != mrYes)
      return false;
    NumerosSerie();
  }
  return true;
}

void TCadPedidoVenda::HabilitaNumerosSerie() {
  BtnNumeroSerie->SetEnabled(Registro.cdsItensPedidoVenda.Active() && !Registro.cdsItensPedidoVenda.IsEmpty() &&
                             NumeroSerieItem());
}

void TCadPedidoVenda::FormacaoPreco() {
  TKvClientDataSet& Origem = Registro.cdsItensOrcamento;
  if (!Registro.cdsItensPedidoVenda.Active() || Registro.cdsItensPedidoVenda.IsEmpty() || !Origem.Active() ||
      Origem.IsEmpty())
    return;
  AbreRotinaNomeada("AbreCadFormacaoPrecoOrcamento", this,
                    {DataSet().FieldByName("FK_ORCAMENTO").AsInteger(), Origem.FieldByName("FK_ITENSORCAMENTO").AsInteger()});
}
