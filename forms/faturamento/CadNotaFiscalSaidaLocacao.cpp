// The shipment or return invoice of rentals: the rentals and items marked in
// their dialog entered into a new invoice through the form's own controls,
// each item tied to its rental item.
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/EntradaControlesNota.h"
#include "forms/faturamento/GeraNFRemRetLocacao.h"
#include "platform/data/Field.h"
#include "regras/faturamento/LocacaoNota.h"

namespace {

// One marked rental item as the invoice's next item; a shipment's link row
// names the item in FK_ITENSNOTAREMESSA, a return's in
// FK_ITENSNOTARETORNOPROPRIA, so that each counts in its own column.
void EntraItemLocacao(TCadNotaFiscalSaida& T, TKvClientDataSet& ItemLocacao, bool Remessa) {
  TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
  auto& Barra = dynamic_cast<TKvToolBarDetalhe&>(ControleDaNota(T, "TBarDItensNotaFiscal"));
  if (Barra.Modo() != 1) ClicaNaNota(T, *Barra.BotaoInclue());
  EscolheNaNota(T, "DbLCBCodProduto", ItemLocacao.FieldByName("FK_GRADEPRODUTO").AsInteger());
  DigitaNaNota(T, "DBECDescricaoProduto", I, "DESCRICAOPRODUTO", ItemLocacao.FieldByName("DESCRICAO").Value());
  DigitaNaNota(T, "DbENQuantidadeItem", I, "QUANTIDADEITEM",
               TValor::Real(ItemLocacao.FieldByName("CalcQtdeNotaFiscal").AsFloat()));
  DigitaNaNota(T, "DbENValorUnitarioBruto", I, "VALORUNITARIOBRUTO",
               TValor::Real(ItemLocacao.FieldByName("VLRUNITREMESSARETORNO").AsFloat()));
  MostraPaginaDaNota(T, "TSInformacoesAdicionais");
  DigitaNaNota(T, "DBMMInformacoesAdicionais", I, "INFORMACOESADICIONAIS",
               TValor::Texto(ItemLocacao.FieldByName("CalcInfAdicionais").AsString()));
  TKvClientDataSet& Ligacao = Remessa ? T.cdsItensNotaRemessa : T.cdsItensNotaRetornoPropria;
  Ligacao.Append();
  Ligacao.FieldByName("FK_ITENSLOCACAO").SetAsInteger(ItemLocacao.FieldByName("PK").AsInteger());
  Ligacao.FieldByName(Remessa ? "FK_ITENSNOTAREMESSA" : "FK_ITENSNOTARETORNOPROPRIA")
      .SetAsInteger(I.FieldByName("PK").AsInteger());
  Ligacao.Post();
  ClicaNaNota(T, *Barra.BotaoGrava());
}

}  // namespace

namespace LocacaoNotaSaida {

void GeraNotaRemessaRetornoLocacao(TCadNotaFiscalSaida& T, int PkLocacao, const std::string& Tipo) {
  const auto Dialogo = CriaGeraNFRemRetLocacao(T.Owner(), Tipo, PkLocacao);
  if (!Dialogo) return;
  Dialogo->ShowModal();
  if (!Dialogo->Confirmado()) {
    // Opened by the rental form for this invoice alone.
    if (PkLocacao != 0) T.Close();
    return;
  }
  const bool Remessa = RegrasLocacaoNota::EhRemessa(Tipo);
  TKvClientDataSet& Locacoes = Dialogo->cdsLocacao;
  TKvClientDataSet& Itens = Dialogo->cdsItensLocacao;
  ClicaNaNota(T, *T.Barra().BotaoInclue());
  if (!T.DataSet().EmEdicao()) return;
  EscolheNaNota(
      T, "DbLCBOpNotaFiscal",
      CampoConfiguracaoLoja(Remessa ? "FK_OpNotaFiscalRemessaLocacao" : "FK_OpNotaFiscalRetornoLocacao").AsInteger());
  EscolheNaNota(T, "DbLCBCliente", Locacoes.FieldByName("FK_ENTIDADES").AsInteger());
  if (const int Transportadora = Locacoes.FieldByName("FK_ENTIDADESTRANSPORTADORA").AsInteger()) {
    MostraPaginaDaNota(T, "TSTransporte");
    EscolheNaNota(T, "DbLCBTransportadora", Transportadora);
  }
  MostraPaginaDaNota(T, "TSItens");
  Locacoes.DisableControls();
  try {
    for (Locacoes.First(); !Locacoes.Eof(); Locacoes.Next()) {
      if (Locacoes.FieldByName("CalcMarcado").AsString() != "X") continue;
      T.CalculoTributosLiberado = false;
      Itens.DisableControls();
      try {
        for (Itens.First(); !Itens.Eof(); Itens.Next())
          if (Itens.FieldByName("CalcMarcado").AsString() == "X") EntraItemLocacao(T, Itens, Remessa);
      } catch (...) {
        T.CalculoTributosLiberado = true;
        Itens.EnableControls();
        throw;
      }
      T.CalculoTributosLiberado = true;
      Itens.EnableControls();
    }
    // The empty item the last save started is dropped once.
    auto& Barra = dynamic_cast<TKvToolBarDetalhe&>(ControleDaNota(T, "TBarDItensNotaFiscal"));
    if (Barra.BotaoCancela()->Enabled()) ClicaNaNota(T, *Barra.BotaoCancela());
  } catch (...) {
    Locacoes.EnableControls();
    throw;
  }
  Locacoes.EnableControls();
}

}  // namespace LocacaoNotaSaida
