/*
 * Issues the inputs of one production phase from a modal screen with two states: choosing the
 * order and phase, then working on the lines. FInsumos being open is what tells the states apart,
 * through Baixando(). Choosing an order caches its issue date and quantity; Pesquisa then opens
 * the phase with its saved lines, or has GeraLinhas build them from the composition and that
 * cached quantity. Confirma checks lots and serial numbers line by line and sends the lines and
 * the phase together, and Reinicia returns to the selection. The definition at the end ties
 * buttons and field changes to these methods.
 */
#include "forms/producao/CadInicioProducao.h"

#include <memory>
#include <vector>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Recusas.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/producao/ApontamentoProducao.h"

// Declared ahead because the constructor passes it to the base class, while its value, further
// down, needs the complete class for its lambdas.
extern const DefinicaoTela CadInicioProducao;

namespace {

namespace CT = CamposTela;
namespace AP = ApontamentoProducao;

constexpr const char* MensagemDataBaixa =
    "A data de Lançamento dos Insumos não pode ser menor que a data da Ordem de Produção";

// A reference cast throws std::bad_cast if the screen is of another class, so the events below
// must be attached to this form alone.
TCadInicioProducao& Baixa(TTelaGenerica& Tela) { return dynamic_cast<TCadInicioProducao&>(Tela); }

DefinicaoCampo FasesDaOrdem() {
  DefinicaoCampo C = CT::Lookup("FK_FasesOrdemProducao", "Fase", "FasesOrdemProducaoAbertas", true);
  // The list of phases takes the order from the selection record, so the order has to be set
  // before a phase can be offered.
  C.ParametrosLookup = {{.Parametro = "FK_ORDEMPRODUCAO", .Campo = "FK_OrdemProducao"}};
  return C;
}

// Null becomes 0, the value DataMudou reads as "no date".
TDateTime DataDoCampo(const TField& F) { return F.IsNull() ? 0 : F.AsDateTime(); }

}  // namespace

TCadInicioProducao::TCadInicioProducao(TComponent* Dono)
    : TTelaGenerica(Dono, CadInicioProducao), FDecimais(DecimaisQuantidadesLoja()) {
  // Both fields are filled by OrdemEscolhida from the order, so they are shown but kept out of
  // typing and tabbing.
  for (const char* Campo : {"Emissao", "QuantidadeProduzir"})
    if (auto* E = dynamic_cast<TCustomEdit*>(ControleDoCampo(Campo))) {
      E->SetReadOnly(true);
      E->SetTabStop(false);
    }
  FFase.RemoteServer = FInsumos.RemoteServer = FComposicao.RemoteServer = &Modulo();
  FFase.ProviderName = "dspFaseOrdemProducao";
  FInsumos.ProviderName = "dspInsumosConsumidos";
  FComposicao.ProviderName = "dspComposicaoOrdemProducao";
  // The nested lot and serial fields are bound again at each opening of the lines. From then on
  // FLotes and FSeries hold the rows of the current line, which the loops in Confirma rely on.
  FInsumos.AfterOpen = [this](TClientDataSet& D) {
    D.FieldByName("QUANTIDADE").DisplayFormat = FormatoDecimais(FDecimais);
    FLotes.SetDataSetField(&D.FieldByName("QMovtoLoteProduto"));
    FSeries.SetDataSetField(&D.FieldByName("QMovtoNumeroSerie"));
  };
  // Lot and serial control differ from product to product, so the buttons are worked out again
  // when the current line changes.
  FInsumos.AfterScroll = [this](TClientDataSet&) { HabilitaBotoesLinha(); };
  PanelDados().SetAlign(alTop);
  FPanelInsumos = CriaEm<TPanel>(*this, *this, "PanelInsumos");
  FPanelInsumos->SetAlign(alClient);
  FPanelInsumos->SetEnabled(false);
  FGrid = new TKvDbGrid(this);
  FGrid->SetName("DBGInsumos");
  FGrid->SetParent(FPanelInsumos);
  FGrid->SetAlign(alClient);
  FGrid->SetDataSource(&FFonteInsumos);
  for (const auto& [Campo, Titulo] : {std::pair{"DATA", "Data"},
                                      {"CODIGOPRODUTO", "Código Produto"},
                                      {"DESCRICAOALTERNATIVA", "Descrição"},
                                      {"CODIGOUNIDADE", "Unid."},
                                      {"QUANTIDADE", "Quantidade"}})
    FGrid->AdicionaColuna(Campo)->Title = Titulo;
  FGrid->OnDblClick = [this](TComponent*) { AlteraQuantidade(); };
  FGrid->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    // Zeroing the key marks Enter as handled, so it has no further effect in the grid.
    if (Key == Teclas::VK_RETURN) {
      Key = 0;
      AlteraQuantidade();
    }
  };
  SetClientHeight(PanelDados().Height() + 340);
  SetClientWidth(std::max(ClientWidth(), 760));
  if (auto* Cancela = dynamic_cast<TControl*>(FindComponent("BtnCancela")))
    Cancela->OnClick = [this](TComponent*) {
      // While issuing, Cancel drops the unsaved lines and goes back to the selection; a second
      // click then closes the form. The question in OnCloseQuery belongs to closing, so this first
      // step doesn't ask it.
      if (Baixando())
        Reinicia();
      else
        Close();
    };
  if (auto* Confirma = dynamic_cast<TControl*>(FindComponent("BtnConfirma")))
    Confirma->OnClick = [this](TComponent*) { this->Confirma(); };
  OnCloseQuery = [this](TComponent*, bool& Pode) {
    Pode = !Baixando() || Mensagem("Deseja cancelar operação ?", 3, bmNao) == mrYes;
  };
  HabilitaSelecao(true);
  HabilitaBotoesLinha();
}

// The form owns the grid, which therefore outlives the member FFonteInsumos. Detaching it here
// keeps the grid from pointing at a data source already destroyed.
TCadInicioProducao::~TCadInicioProducao() { FGrid->SetDataSource(nullptr); }

void TCadInicioProducao::Seleciona(int Ordem, int Fase) {
  TKvClientDataSet& S = DataSet();
  if (!S.EmEdicao()) S.Edit();
  // The order goes first: its change event runs OrdemEscolhida, which clears the phase, so a phase
  // set earlier would be lost. A phase given without an order is ignored.
  if (Ordem != 0) S.FieldByName("FK_OrdemProducao").SetAsInteger(Ordem);
  if (Ordem != 0 && Fase != 0) S.FieldByName("FK_FasesOrdemProducao").SetAsInteger(Fase);
}

void TCadInicioProducao::OrdemEscolhida() {
  TKvClientDataSet& S = DataSet();
  const int Ordem = S.FieldByName("FK_OrdemProducao").AsInteger();
  // The same order set again (its box checked) keeps the phase.
  if (Ordem == FOrdem) return;
  // Remembered so that a repeat of the same order is recognised. When Reinicia clears the field
  // this runs with 0, so choosing that order again afterwards reads its data afresh.
  FOrdem = Ordem;
  // Reset before reading, so nothing of the previous order survives if the new one has null
  // columns. An issue date of 0 switches off the date check in DataMudou, and a zero quantity
  // makes generated lines zero.
  FEmissao = 0;
  FQuantidade = TDecimal();
  if (Ordem != 0) {
    const TValor Emissao = ValorCampoPorPk("ORDEMPRODUCAO", "DATAEMISSAO", Ordem);
    const TValor Quantidade = ValorCampoPorPk("ORDEMPRODUCAO", "QUANTIDADE", Ordem);
    if (!Emissao.EhNulo()) FEmissao = Emissao.ComoDataHora();
    if (!Quantidade.EhNulo()) FQuantidade = Quantidade.ComoDecimal();
  }
  if (FEmissao == 0)
    S.FieldByName("Emissao").Clear();
  else
    S.FieldByName("Emissao").SetAsDateTime(FEmissao);
  S.FieldByName("QuantidadeProduzir").SetAsFloat(static_cast<double>(FQuantidade.ParaReal()));
  // The phase belonged to the previous order.
  S.FieldByName("FK_FasesOrdemProducao").Clear();
}

void TCadInicioProducao::Pesquisa() {
  // Does nothing while lines are already open, which would discard the work on them, or while a
  // required field is empty.
  if (Baixando() || !ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& S = DataSet();
  const int PkFase = S.FieldByName("FK_FasesOrdemProducao").AsInteger();
  FFase.Close();
  // The parameters are fetched from the provider first, so that ParamByName below finds them.
  FFase.FetchParams();
  FFase.Params.ParamByName("iFK_FaseOrdemProducao").Value = TValor::Inteiro32(PkFase);
  FFase.Abre();
  FInsumos.Close();
  FInsumos.FetchParams();
  FInsumos.Params.ParamByName("iFk_FasesOrdemProducao").Value = TValor::Inteiro32(PkFase);
  FInsumos.Abre();
  FPanelInsumos->SetEnabled(true);
  HabilitaSelecao(false);
  // Taken before GeraLinhas adds rows, since Confirma uses it to tell a change of saved lines from
  // a first issue.
  FTinhaLinhas = !FInsumos.IsEmpty();
  // Saved lines give the date of the first of them; a new issue starts with today.
  const TDateTime Data = FTinhaLinhas ? DataDoCampo(FInsumos.FieldByName("DATA")) : Date();
  // Setting the field fires DataMudou. The flag makes it return at once, because FDataAnterior
  // still holds the date of an earlier search.
  FTrocandoData = true;
  S.FieldByName("Data").SetAsDateTime(Data);
  FTrocandoData = false;
  FDataAnterior = Data;
  if (!FTinhaLinhas) GeraLinhas(Data);
  // The focus comes after HabilitaSelecao(false), which is what enables the date box.
  if (auto* C = ControleDoCampo("Data")) C->SetFocus();
  HabilitaBotoesLinha();
}

void TCadInicioProducao::GeraLinhas(TDateTime Data) {
  const int PkFase = FFase.Pk();
  FComposicao.Close();
  FComposicao.FetchParams();
  FComposicao.Params.ParamByName("iFK_FasesOrdemProducao").Value = TValor::Inteiro32(PkFase);
  FComposicao.Abre();
  for (FComposicao.First(); !FComposicao.Eof(); FComposicao.Next()) {
    FInsumos.Append();
    // The key is drawn now and not at saving, because the lot and serial dialogs receive it to
    // link their rows to this line.
    FInsumos.FieldByName("PK").SetAsInteger(LeGenerator("G_InsumosConsumidos"));
    FInsumos.FieldByName("FK_GRADEPRODUTO").SetValue(FComposicao.FieldByName("FK_GRADEPRODUTO").Value());
    FInsumos.FieldByName("FK_FASESORDEMPRODUCAO").SetAsInteger(PkFase);
    FInsumos.FieldByName("ENTRADASAIDA").SetAsString("S");
    FInsumos.FieldByName("AJUSTE").SetAsString("N");
    FInsumos.FieldByName("DATA").SetAsDateTime(Data);
    // Composition quantity times the order's quantity, with 6 decimals: 0.25 in the composition of
    // an order for 120 gives 30.
    FInsumos.FieldByName("QUANTIDADE")
        .SetAsBCD(TDecimal::Produto(FComposicao.FieldByName("QUANTIDADE").AsBCD(), FQuantidade, 6));
    // The three control flags are copied along with the descriptive columns, as UsaLote and
    // UsaSerie read them from the line itself.
    for (const char* Campo : {"CODIGOPRODUTO", "DESCRICAOALTERNATIVA", "CODIGOUNIDADE", "CONTROLAESTOQUE",
                              "CONTROLALOTEPRODUTO", "CONTROLANUMEROSERIE"})
      FInsumos.FieldByName(Campo).SetValue(FComposicao.FieldByName(Campo).Value());
    FInsumos.Post();
  }
  FComposicao.Close();
  FInsumos.First();
}

void TCadInicioProducao::DataMudou() {
  // Ignores changes made by the form itself and those made while no lines are open.
  if (FTrocandoData || !Baixando()) return;
  TField& Campo = DataSet().FieldByName("Data");
  const TDateTime Nova = DataDoCampo(Campo);
  // A cleared date leaves the lines and FDataAnterior as they were.
  if (Nova == 0) return;
  FTrocandoData = true;
  // With an order issued on 10 March, 9 March is refused and the box returns to the last accepted
  // date; 10 March itself passes.
  if (FEmissao != 0 && Nova < FEmissao) {
    Mensagem(MensagemDataBaixa, 1);
    Campo.SetAsDateTime(FDataAnterior);
  } else {
    FInsumos.TrocaValorData("DATA", FDataAnterior, Nova);
    // Must follow the exchange, which needs the old date as well as the new one.
    FDataAnterior = Nova;
  }
  FTrocandoData = false;
}

bool TCadInicioProducao::UsaLote() const {
  const TKvClientDataSet& I = FInsumos;
  // Speaks of the current line, so a caller checking several must move through them. The tests on
  // open and empty come first because the field reads need a row; without a configured output
  // stock, no lots are asked for.
  return I.Active() && !I.IsEmpty() && I.FieldByName("CONTROLALOTEPRODUTO").AsString() == "S" &&
         I.FieldByName("CONTROLAESTOQUE").AsString() == "S" &&
         CampoConfiguracaoLoja("FK_EstoqueSaidaMP").AsInteger() != 0;
}

bool TCadInicioProducao::UsaSerie() const {
  const TKvClientDataSet& I = FInsumos;
  return I.Active() && !I.IsEmpty() && I.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" &&
         I.FieldByName("CONTROLAESTOQUE").AsString() == "S" &&
         CampoConfiguracaoLoja("FK_EstoqueSaidaMP").AsInteger() != 0;
}

void TCadInicioProducao::HabilitaBotoesLinha() {
  // Confirm depends on Baixando() and not on Linha, so it stays enabled after the last line is
  // deleted.
  const bool Linha = Baixando() && !FInsumos.IsEmpty();
  for (const auto& [Nome, Habilita] : {std::pair{"BtnAlteraQtdeInsumo", Linha}, {"BtnExcluiInsumo", Linha},
                                       {"BtnLotes", UsaLote()}, {"BtnNroSerie", UsaSerie()},
                                       {"BtnConfirma", Baixando()}, {"BtnPesquisa", !Baixando()}})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Habilita);
}

void TCadInicioProducao::AlteraQuantidade() {
  if (!Baixando() || FInsumos.IsEmpty()) return;
  long double Valor = FInsumos.FieldByName("QUANTIDADE").AsBCD().ParaReal();
  // The dialog changes Valor in place; on false the line is left untouched. Lots and serials
  // already typed aren't adjusted here, and Confirma compares them with the new quantity.
  if (!AbreAlteraValor(this, Valor, FDecimais, 0, "Quantidade Insumo")) return;
  FInsumos.Edit();
  FInsumos.FieldByName("QUANTIDADE").SetAsBCD(TDecimal::DeReal(Valor, FDecimais));
  FInsumos.Post();
}

void TCadInicioProducao::ExcluiInsumo() {
  if (!Baixando() || FInsumos.IsEmpty()) return;
  if (Mensagem("Confirma Exclusão ?", 3, bmNao) != mrYes) return;
  FInsumos.Delete();
  HabilitaBotoesLinha();
}

void TCadInicioProducao::Lotes() {
  if (!UsaLote()) return;
  AbreManLoteProduto(this, false, FLotes, FInsumos.FieldByName("QUANTIDADE").AsBCD().ParaReal(), "S",
                     FInsumos.Pk(), "FK_InsumosConsumidos", CampoConfiguracaoLoja("FK_EstoqueSaidaMP").AsInteger(),
                     FInsumos.FieldByName("FK_GRADEPRODUTO").AsInteger());
}

void TCadInicioProducao::NumerosSerie() {
  if (!UsaSerie()) return;
  AbreManNumeroSerieProduto(this, false, FSeries, FInsumos.FieldByName("QUANTIDADE").AsBCD().ParaReal(),
                            FInsumos.Pk(), "FK_InsumosConsumidos", FInsumos.FieldByName("FK_GRADEPRODUTO").AsInteger());
}

void TCadInicioProducao::Confirma() {
  if (!Baixando()) return;
  // A pending edit is posted first so that the checks and the save see it.
  if (FInsumos.EmEdicao()) FInsumos.Post();
  const int Posicao = FInsumos.RecNo();
  bool LotesOk = true, SeriesOk = true;
  for (FInsumos.First(); !FInsumos.Eof() && LotesOk; FInsumos.Next()) {
    if (!UsaLote()) continue;
    std::vector<TDecimal> Quantidades;
    // These are the lots of the line the outer loop stands on, gathered so the rule can compare
    // them with that line's quantity.
    for (FLotes.First(); !FLotes.Eof(); FLotes.Next()) Quantidades.push_back(FLotes.FieldByName("QUANTIDADE").AsBCD());
    LotesOk = AP::LotesConferem(FInsumos.FieldByName("QUANTIDADE").AsBCD(), Quantidades, FDecimais);
  }
  if (!LotesOk) {
    FInsumos.Prior();
    return static_cast<void>(Mensagem(AP::MensagemLotesInsumo, 1));
  }
  for (FInsumos.First(); !FInsumos.Eof() && SeriesOk; FInsumos.Next()) {
    if (!UsaSerie()) continue;
    // Serial numbers are checked by the count of rows against the quantity, after the lots of the
    // lines have passed.
    SeriesOk = AP::NumerosSerieConferem(static_cast<size_t>(FSeries.RecordCount()),
                                        FInsumos.FieldByName("QUANTIDADE").AsBCD());
  }
  if (!SeriesOk) {
    FInsumos.Prior();
    return static_cast<void>(Mensagem(AP::MensagemSeriesInsumo, 1));
  }
  // The loops moved the cursor; this puts it back on the user's line. With no lines there is no
  // position to restore.
  if (Posicao > 0) FInsumos.SetRecNo(Posicao);
  // Saved lines shown again need the right to change, generated ones the right to include. Without
  // it the lines stay open.
  if (!VerificaDireito(Name(), FTinhaLinhas ? TipoDireito::Altera : TipoDireito::Inclui)) return;
  const bool Coloca = DataSet().FieldByName("ColocaEmProducao").AsString() == "S";
  FFase.Edit();
  FFase.FieldByName("FK_STATUSFASEPRODUCAO").SetAsInteger(Coloca ? AP::FaseEmProducao : 1);
  FFase.Post();
  bool Gravou = false;
  try {
    // The phase status posted just above travels in the same call as the lines, so both are saved
    // or neither.
    Gravou = FInsumos.GravaComTransacao({&FFase});
    if (!Gravou) Mensagem(MensagemGravacaoRecusada(FInsumos), 1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // After a refusal or an exception the lines stay open with what was typed, and Confirm can be
  // tried again.
  if (Gravou) Reinicia();
}

void TCadInicioProducao::HabilitaSelecao(bool Habilita) {
  for (const char* Campo : {"FK_OrdemProducao", "FK_FasesOrdemProducao"})
    if (auto* C = ControleDoCampo(Campo)) C->SetEnabled(Habilita);
  for (const char* Campo : {"Data", "ColocaEmProducao"})
    if (auto* C = ControleDoCampo(Campo)) C->SetEnabled(!Habilita);
}

void TCadInicioProducao::Reinicia() {
  // Closing first makes Baixando() false, which the button states below and DataMudou depend on.
  FInsumos.Close();
  FFase.Close();
  FPanelInsumos->SetEnabled(false);
  HabilitaSelecao(true);
  TKvClientDataSet& S = DataSet();
  if (!S.EmEdicao()) S.Edit();
  S.FieldByName("FK_OrdemProducao").Clear();
  S.FieldByName("FK_FasesOrdemProducao").Clear();
  HabilitaBotoesLinha();
  if (auto* C = ControleDoCampo("FK_OrdemProducao")) C->SetFocus();
}

// Event lambdas receive the generic screen and cast it through Baixa. The change event on the
// order is what lets Seleciona and Reinicia refresh the cached order data just by writing the
// field.
extern const DefinicaoTela CadInicioProducao{
    .Classe = "TCadInicioProducao",
    .Caption = "Baixa de Insumos",
    .Rotina = "AbreCadInicioProducao",
    .Argumentos = "ordem, fase",
    .Modulo = "DMCadInicioProducao",
    .DataSet = "cdsSelecao",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducao", true),
               FasesDaOrdem(),
               CT::Data("Emissao", "Emissão"),
               CT::Numero("QuantidadeProduzir", "Quantidade Produzir", "999.999.999,999999", true),
               CT::Data("Data", "Data"),
               CT::SimNao("ColocaEmProducao", "Coloca em Produção", true)},
    .Padroes = {{"ColocaEmProducao", "S"}},
    .Botoes = {{"BtnPesquisa", "&Pesquisa"},
               {"BtnAlteraQtdeInsumo", "Altera Qtde Insumo"},
               {"BtnExcluiInsumo", "Exclui Insumo"},
               {"BtnLotes", "Lotes"},
               {"BtnNroSerie", "Nro.Série"}},
    .Eventos = {{"cdsSelecao", "FK_OrdemProducao.OnChange", [](TTelaGenerica& T) { Baixa(T).OrdemEscolhida(); }},
                {"cdsSelecao", "Data.OnChange", [](TTelaGenerica& T) { Baixa(T).DataMudou(); }},
                {"BtnPesquisa", "OnClick", [](TTelaGenerica& T) { Baixa(T).Pesquisa(); }},
                {"BtnAlteraQtdeInsumo", "OnClick", [](TTelaGenerica& T) { Baixa(T).AlteraQuantidade(); }},
                {"BtnExcluiInsumo", "OnClick", [](TTelaGenerica& T) { Baixa(T).ExcluiInsumo(); }},
                {"BtnLotes", "OnClick", [](TTelaGenerica& T) { Baixa(T).Lotes(); }},
                {"BtnNroSerie", "OnClick", [](TTelaGenerica& T) { Baixa(T).NumerosSerie(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadInicioProducao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          std::unique_ptr<TCadInicioProducao> Tela(new TCadInicioProducao(Dono));
          if (!Tela->Abre(0)) return 0;
          // Missing arguments count as 0. With {57, 3} order 57 and phase 3 are set and the lines
          // open at once; with {57} the user still has to choose the phase.
          Tela->Seleciona(Valores.size() > 0 ? Valores[0] : 0, Valores.size() > 1 ? Valores[1] : 0);
          if (Tela->DataSet().FieldByName("FK_FasesOrdemProducao").AsInteger() != 0) Tela->Pesquisa();
          ExibeModal(*Tela);
          return 0;
        },
};
