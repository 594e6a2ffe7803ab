// The shipment or return invoice of rentals: the rentals and items marked in
// their dialog entered into a new invoice through the form's own controls,
// each item tied to its rental item.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/faturamento/GeraNFRemRetLocacao.h"
#include "platform/data/Field.h"
#include "regras/faturamento/LocacaoNota.h"

namespace {

TWinControl& ControleLocacao(TCadNotaFiscalSaida& T, const char* Nome) {
  return *dynamic_cast<TWinControl*>(T.FindComponent(Nome));
}

TKvDbLookupComboBox& LookupLocacao(TCadNotaFiscalSaida& T, const char* Nome) {
  return dynamic_cast<TKvDbLookupComboBox&>(ControleLocacao(T, Nome));
}

void MostraPaginaLocacao(TCadNotaFiscalSaida& T, const char* Nome) {
  auto& Pagina = dynamic_cast<TTabSheet&>(ControleLocacao(T, Nome));
  Pagina.PageControl()->SetActivePage(&Pagina);
}

void ClicaLocacao(TCadNotaFiscalSaida& T, TControl& Botao) {
  if (auto* W = dynamic_cast<TWinControl*>(&Botao)) T.FocusControl(W);
  Botao.Click();
}

// The lookup focused and given the key, as a choice in its list.
void EscolheNoLookup(TCadNotaFiscalSaida& T, const char* Nome, int Chave) {
  TKvDbLookupComboBox& L = LookupLocacao(T, Nome);
  T.FocusControl(L.Edit());
  L.AtribuiValorChave(Chave != 0 ? TValor::Inteiro32(Chave) : TValor());
  L.AtualizaExibicao();
}

// The edit focused and the field it shows given the value, as typed into it.
void DigitaNoControle(TCadNotaFiscalSaida& T, const char* Nome, TKvClientDataSet& Dados, const char* Campo,
                      const TValor& Valor) {
  T.FocusControl(&ControleLocacao(T, Nome));
  Dados.FieldByName(Campo).SetValue(Valor);
}

// One marked rental item as the invoice's next item; a shipment's link row
// names the item in FK_ITENSNOTAREMESSA, a return's in
// FK_ITENSNOTARETORNOPROPRIA, so that each counts in its own column.
void EntraItemLocacao(TCadNotaFiscalSaida& T, TKvClientDataSet& ItemLocacao, bool Remessa) {
  TKvClientDataSet& I = T.cdsItensNotaFiscalSaida;
  auto& Barra = dynamic_cast<TKvToolBarDetalhe&>(ControleLocacao(T, "TBarDItensNotaFiscal"));
  if (Barra.Modo() != 1) ClicaLocacao(T, *Barra.BotaoInclue());
  EscolheNoLookup(T, "DbLCBCodProduto", ItemLocacao.FieldByName("FK_GRADEPRODUTO").AsInteger());
  DigitaNoControle(T, "DBECDescricaoProduto", I, "DESCRICAOPRODUTO", ItemLocacao.FieldByName("DESCRICAO").Value());
  DigitaNoControle(T, "DbENQuantidadeItem", I, "QUANTIDADEITEM",
                   TValor::Real(ItemLocacao.FieldByName("CalcQtdeNotaFiscal").AsFloat()));
  DigitaNoControle(T, "DbENValorUnitarioBruto", I, "VALORUNITARIOBRUTO",
                   TValor::Real(ItemLocacao.FieldByName("VLRUNITREMESSARETORNO").AsFloat()));
  MostraPaginaLocacao(T, "TSInformacoesAdicionais");
  DigitaNoControle(T, "DBMMInformacoesAdicionais", I, "INFORMACOESADICIONAIS",
                   TValor::Texto(ItemLocacao.FieldByName("CalcInfAdicionais").AsString()));
  TKvClientDataSet& Ligacao = Remessa ? T.cdsItensNotaRemessa : T.cdsItensNotaRetornoPropria;
  Ligacao.Append();
  Ligacao.FieldByName("FK_ITENSLOCACAO").SetAsInteger(ItemLocacao.FieldByName("PK").AsInteger());
  Ligacao.FieldByName(Remessa ? "FK_ITENSNOTAREMESSA" : "FK_ITENSNOTARETORNOPROPRIA")
      .SetAsInteger(I.FieldByName("PK").AsInteger());
  Ligacao.Post();
  ClicaLocacao(T, *Barra.BotaoGrava());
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
  ClicaLocacao(T, *T.Barra().BotaoInclue());
  if (!T.DataSet().EmEdicao()) return;
  EscolheNoLookup(T, "DbLCBOpNotaFiscal",
                  CampoConfiguracaoLoja(Remessa ? "FK_OpNotaFiscalRemessaLocacao" : "FK_OpNotaFiscalRetornoLocacao")
                      .AsInteger());
  EscolheNoLookup(T, "DbLCBCliente", Locacoes.FieldByName("FK_ENTIDADES").AsInteger());
  if (const int Transportadora = Locacoes.FieldByName("FK_ENTIDADESTRANSPORTADORA").AsInteger()) {
    MostraPaginaLocacao(T, "TSTransporte");
    EscolheNoLookup(T, "DbLCBTransportadora", Transportadora);
  }
  MostraPaginaLocacao(T, "TSItens");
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
    auto& Barra = dynamic_cast<TKvToolBarDetalhe&>(ControleLocacao(T, "TBarDItensNotaFiscal"));
    if (Barra.BotaoCancela()->Enabled()) ClicaLocacao(T, *Barra.BotaoCancela());
  } catch (...) {
    Locacoes.EnableControls();
    throw;
  }
  Locacoes.EnableControls();
}

}  // namespace LocacaoNotaSaida
