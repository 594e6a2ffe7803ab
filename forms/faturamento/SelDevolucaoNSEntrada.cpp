#include "forms/faturamento/SelDevolucaoNSEntrada.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/ItensDevolucao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

// The item columns copied from the incoming items into the lines' items.
constexpr const char* CamposItemDevolucao[] = {"PK",
                                               "FK_NOTAFISCALENTRADA",
                                               "FK_GRADEPRODUTO",
                                               "CODITEM",
                                               "CODIGOPRODUTO",
                                               "DESCRICAOPRODUTO",
                                               "CODIGOUNIDADE",
                                               "FK_UNIDADEMEDIDA",
                                               "VALORUNITARIO",
                                               "ALIQUOTAICMS",
                                               "REDUCAOICMS",
                                               "ALIQUOTAIPI",
                                               "FK_SITUACAOTRIBUTARIAICMS",
                                               "FK_SITUACAOTRIBUTARIAIPI",
                                               "FK_ORIGEMMERCADORIA",
                                               "IVASUBSTTRIB",
                                               "REDUCAOICMSSUBSTTRIB",
                                               "ALIQUOTAICMSSUBSTTRIB"};

void CriaItensDevolucao(TKvClientDataSet& D) {
  using FT = TFieldType;
  D.Close();
  D.FieldDefs.clear();
  const auto De = [&D](FT Tipo, int Tamanho, std::initializer_list<const char*> Nomes) {
    for (const char* Nome : Nomes) D.FieldDefs.push_back({.Name = Nome, .DataType = Tipo, .Size = Tamanho});
  };
  De(FT::ftInteger, 0,
     {"PK", "FK_NOTAFISCALENTRADA", "FK_GRADEPRODUTO", "CODITEM", "FK_UNIDADEMEDIDA", "FK_SITUACAOTRIBUTARIAICMS",
      "FK_SITUACAOTRIBUTARIAIPI", "FK_ORIGEMMERCADORIA"});
  De(FT::ftString, 60, {"CODIGOPRODUTO"});
  De(FT::ftString, 500, {"DESCRICAOPRODUTO"});
  De(FT::ftString, 6, {"CODIGOUNIDADE"});
  De(FT::ftFloat, 0,
     {"QUANTIDADEITEM", "VALORUNITARIO", "ALIQUOTAICMS", "REDUCAOICMS", "ALIQUOTAIPI", "IVASUBSTTRIB",
      "REDUCAOICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB", "QTDEITEMDEVOLVIDA", "CalcQtdeDevolver"});
  De(FT::ftString, 1, {"CalcMarcado"});
  D.CreateDataSet();
}

DefinicaoCampo EntidadeDevolucao() {
  DefinicaoCampo C = CamposTela::Lookup("FK_Entidades", "Fornecedor", "ClientesNotaSaida", true);
  C.Nome = "DBLCBEntidade";
  return C;
}

}  // namespace

extern const DefinicaoTela SelDevolucaoNSEntrada;

TSelDevolucaoNSEntrada::TSelDevolucaoNSEntrada(TComponent* Dono) : TTelaGenerica(Dono, SelDevolucaoNSEntrada) {
  ShCNotaFiscalEntrada.ChildName = "DMCadNotaSaida";
  if (TDMClient* Cliente = DMClient()) ShCNotaFiscalEntrada.ParentConnection = &Cliente->SCGeralLoja;
  cdsNotasDevolvidas.RemoteServer = &ShCNotaFiscalEntrada;
  cdsNotasDevolvidas.ProviderName = "dspNotasEntradaDevolvidas";
  cdsNotasDevolvidas.CriaCampo("CalcSerieNota", TFieldType::ftString, TFieldKind::fkInternalCalc, 3);
  cdsNotasDevolvidas.CriaCampo("CalcModeloNota", TFieldType::ftString, TFieldKind::fkInternalCalc, 2);
  cdsNotasDevolvidas.CriaCampo("CalcValorTotal", TFieldType::ftFloat, TFieldKind::fkInternalCalc);
  cdsNotasDevolvidas.CriaCampo("CalcChaveNFe", TFieldType::ftString, TFieldKind::fkInternalCalc, 54);
  cdsNotasDevolvidas.AfterScroll = [this](TClientDataSet&) { FiltraItens(); };
  cdsLeItensNota.RemoteServer = &ShCNotaFiscalEntrada;
  cdsLeItensNota.ProviderName = "dspLeItensNotaEntrada";
  CriaItensDevolucao(cdsItensNotaEntrada);
  DBLCBEntidade = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  DBLCBEntidade->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCBEntidade->Params.ParamByName("sClienteFornecedor").Value =
        TValor::Texto(FClienteFornecedor == "C" ? "C" : "F");
  };
  TWinControl* Edit = DBLCBEntidade->Edit();
  auto Entra = Edit->OnEnter;
  Edit->OnEnter = [this, Entra](TComponent* S) {
    if (Entra) Entra(S);
    FEntidadeAoEntrar = ChaveEscolhida(*DBLCBEntidade);
  };
  auto Sai = Edit->OnExit;
  Edit->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    SaiEntidade();
  };
  PanelDados().SetAlign(alTop);
  CriaLinhas();
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
}

TSelDevolucaoNSEntrada::~TSelDevolucaoNSEntrada() {
  DBGNotas->SetDataSource(nullptr);
  DBGItens->SetDataSource(nullptr);
  cdsNotasDevolvidas.AfterScroll = nullptr;
}

void TSelDevolucaoNSEntrada::CriaLinhas() {
  auto* Painel = CriaEm<TPanel>(*this, *this, "PNotas");
  Painel->SetAlign(alClient);
  TDisposicao D(*Painel, 70);
  DbLCBNota = CriaCaixaSelecao(this, "DbLCBNota", "NotasEntradaComSaldo");
  DbLCBNota->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBNota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    DbLCBNota->Params.ParamByName("FK_ENTIDADES").Value = TValor::Inteiro32(ChaveEscolhida(*DBLCBEntidade));
  };
  TWinControl* Edit = DbLCBNota->Edit();
  Edit->OnEnter = [this](TComponent*) { FNotaAoEntrar = ChaveEscolhida(*DbLCBNota); };
  Edit->OnExit = [this](TComponent*) { SaiNota(); };
  D.Campo("Nota", *DbLCBNota, 100);
  for (auto [Destino, Nome, Caption] : {std::tuple{&BtnInclueNota, "BtnInclueNota", "Inclui"},
                                        {&BtnAlteraNota, "BtnAlteraNota", "Altera"},
                                        {&BtnExclueNota, "BtnExclueNota", "Exclui"},
                                        {&BtnGravaNota, "BtnGravaNota", "Grava"},
                                        {&BtnCancelaNota, "BtnCancelaNota", "Cancela"}}) {
    *Destino = Botao(*this, Nome, Caption);
    D.Campo("", **Destino, 70);
  }
  BtnInclueNota->OnClick = [this](TComponent*) { InclueNota(); };
  BtnAlteraNota->OnClick = [this](TComponent*) { AlteraNota(); };
  BtnExclueNota->OnClick = [this](TComponent*) { ExclueNota(); };
  BtnGravaNota->OnClick = [this](TComponent*) { GravaNota(); };
  BtnCancelaNota->OnClick = [this](TComponent*) { CancelaNota(); };
  DBGNotas = new TKvDbGrid(this);
  DBGNotas->SetName("DBGNotas");
  DBGNotas->SetHeight(120);
  DBGNotas->SetDataSource(&dsNotasDevolvidas);
  for (const auto& [Campo, Titulo] : {std::pair{"CODIGONOTA", "Nota"},
                                      {"CalcSerieNota", "Série"},
                                      {"CalcModeloNota", "Modelo"},
                                      {"DATAEMISSAO", "Emissão"},
                                      {"CalcValorTotal", "Valor Total"},
                                      {"CalcChaveNFe", "Chave NF-e"}})
    DBGNotas->AdicionaColuna(Campo)->Title = Titulo;
  D.Linha().Campo("", *DBGNotas, 880);
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(180);
  DBGItens->SetDataSource(&dsItensNotaEntrada);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODITEM", "Item"},
                                      {"CODIGOPRODUTO", "Produto"},
                                      {"DESCRICAOPRODUTO", "Descrição"},
                                      {"CODIGOUNIDADE", "Un."},
                                      {"QUANTIDADEITEM", "Quantidade"},
                                      {"VALORUNITARIO", "Vlr. Unitário"},
                                      {"CalcQtdeDevolver", "Qtde. Devolver"}})
    DBGItens->AdicionaColuna(Campo)->Title = Titulo;
  DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  DBGItens->OnDblClick = [this](TComponent*) { MarcaDesmarcaItem(); };
  D.Linha().Campo("", *DBGItens, 880);
  BtnMarcaDesmarcaItens =
      Botao(*this, "BtnMarcaDesmarcaItens", "[ Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarcaItem(); });
  D.Linha().Campo("", *BtnMarcaDesmarcaItens, 180);
  std::tie(BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesMarcaTodos(*this, D, "Itens", [this](bool Marca) { MarcaTodosItens(Marca); });
  BtnAlteraQtdeItens =
      Botao(*this, "BtnAlteraQtdeItens", "[ ENTER ] Altera Quantidade", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQtdeItens, 180);
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnConfirma->OnClick = [this](TComponent*) { Conforma(); };
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetClientWidth(std::max(ClientWidth(), 900));
  SetClientHeight(PanelDados().Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

void TSelDevolucaoNSEntrada::Prepara(const std::string& ClienteFornecedor, TKvClientDataSet& Selected,
                                     int PkNotaSaida) {
  FClienteFornecedor = ClienteFornecedor;
  FSelected = &Selected;
  FPkNotaSaida = PkNotaSaida;
}

// When shown: the entity of the selection, the invoices already given back
// by the saved invoice (none when a selection is given), then the selection
// marked over them.
void TSelDevolucaoNSEntrada::MostraEntidade() {
  if (auto* Rotulo = dynamic_cast<TLabel*>(FindComponent("LbFK_Entidades")))
    Rotulo->SetCaption(FClienteFornecedor == "C" ? "Cliente" : "Fornecedor");
  const bool ComSelecao = FSelected && FSelected->Active() && !FSelected->IsEmpty();
  if (ComSelecao) {
    DataSet().FieldByName("FK_Entidades").SetAsInteger(FSelected->FieldByName("CalcPkFornecedor").AsInteger());
    DBLCBEntidade->AtualizaExibicao();
  }
  cdsNotasDevolvidas.Close();
  if (cdsNotasDevolvidas.Params.Count() == 0) cdsNotasDevolvidas.FetchParams();
  cdsNotasDevolvidas.Params.ParamByName("FK_NotaSaida").Value = TValor::Inteiro32(ComSelecao ? 0 : FPkNotaSaida);
  cdsNotasDevolvidas.Abre();
  cdsItensNotaEntrada.ApagaTodos();
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next())
    CarregaItensNota(cdsNotasDevolvidas.FieldByName("PK").AsInteger(), false);
  if (ComSelecao) ReconstroiSelecao();
  cdsNotasDevolvidas.First();
  FiltraItens();
  FAlterado = false;
  HabilitaLinhas();
  FocusControl(DBLCBEntidade->Edit());
}

void TSelDevolucaoNSEntrada::ReconstroiSelecao() {
  TKvClientDataSet& S = *FSelected;
  S.SetIndexFieldNames("CalcPkNotaEntrada;CalcFK_GradeProduto");
  for (S.First(); !S.Eof(); S.Next()) {
    const int Nota = S.FieldByName("CalcPkNotaEntrada").AsInteger();
    if (!cdsNotasDevolvidas.Locate("PK", {TValor::Inteiro32(Nota)}, 0)) {
      cdsNotasDevolvidas.Append();
      for (const auto& [Linha, Selecao] : {std::pair{"PK", "CalcPkNotaEntrada"},
                                           {"CODIGONOTA", "CalcCodigoNota"},
                                           {"DATAEMISSAO", "CalcDataEmissao"},
                                           {"CalcSerieNota", "CalcSerieNota"},
                                           {"CalcModeloNota", "CalcModeloNota"},
                                           {"CalcValorTotal", "CalcValorTotal"},
                                           {"CalcChaveNFe", "CalcChaveNFe"}})
        cdsNotasDevolvidas.FieldByName(Linha).SetValue(S.FieldByName(Selecao).Value());
      cdsNotasDevolvidas.Post();
      CarregaItensNota(Nota, false);
    }
    cdsItensNotaEntrada.SetFiltered(false);
    for (cdsItensNotaEntrada.First(); !cdsItensNotaEntrada.Eof(); cdsItensNotaEntrada.Next())
      if (cdsItensNotaEntrada.FieldByName("FK_NOTAFISCALENTRADA").AsInteger() == Nota &&
          cdsItensNotaEntrada.FieldByName("FK_GRADEPRODUTO").AsInteger() ==
              S.FieldByName("CalcFK_GradeProduto").AsInteger()) {
        cdsItensNotaEntrada.Edit();
        cdsItensNotaEntrada.FieldByName("CalcMarcado").SetAsString("X");
        cdsItensNotaEntrada.FieldByName("CalcQtdeDevolver").SetAsFloat(S.FieldByName("CalcQuantidade").AsFloat());
        cdsItensNotaEntrada.Post();
        break;
      }
  }
}

// The invoice's items still to give back, each with its remainder as its
// quantity, marked with it or unmarked with 0.
void TSelDevolucaoNSEntrada::CarregaItensNota(int PkNota, bool Marcados) {
  ApagaItensDaNota(PkNota);
  cdsLeItensNota.Close();
  if (cdsLeItensNota.Params.Count() == 0) cdsLeItensNota.FetchParams();
  cdsLeItensNota.Params.ParamByName("FK_NotaFiscalEntrada").Value = TValor::Inteiro32(PkNota);
  cdsLeItensNota.Abre();
  for (cdsLeItensNota.First(); !cdsLeItensNota.Eof(); cdsLeItensNota.Next()) {
    const double Devolvida = cdsLeItensNota.FieldByName("QuantidadeDevolvida").AsFloat();
    const double Resto = cdsLeItensNota.FieldByName("QuantidadeItem").AsFloat() - Devolvida;
    if (Resto <= 0) continue;
    cdsItensNotaEntrada.Append();
    for (const char* Campo : CamposItemDevolucao)
      cdsItensNotaEntrada.FieldByName(Campo).SetValue(cdsLeItensNota.FieldByName(Campo).Value());
    cdsItensNotaEntrada.FieldByName("QUANTIDADEITEM").SetAsFloat(Resto);
    cdsItensNotaEntrada.FieldByName("QTDEITEMDEVOLVIDA").SetAsFloat(Devolvida);
    cdsItensNotaEntrada.FieldByName("CalcQtdeDevolver").SetAsFloat(Marcados ? Resto : 0);
    cdsItensNotaEntrada.FieldByName("CalcMarcado").SetAsString(Marcados ? "X" : " ");
    cdsItensNotaEntrada.Post();
  }
  cdsLeItensNota.Close();
  FiltraItens();
}

void TSelDevolucaoNSEntrada::ApagaItensDaNota(int PkNota) {
  cdsItensNotaEntrada.SetFiltered(false);
  for (cdsItensNotaEntrada.First(); !cdsItensNotaEntrada.Eof();)
    if (cdsItensNotaEntrada.FieldByName("FK_NOTAFISCALENTRADA").AsInteger() == PkNota)
      cdsItensNotaEntrada.Delete();
    else
      cdsItensNotaEntrada.Next();
}

void TSelDevolucaoNSEntrada::FiltraItens() {
  if (!cdsItensNotaEntrada.Active()) return;
  const int Nota = cdsNotasDevolvidas.Active() && !cdsNotasDevolvidas.IsEmpty()
                       ? cdsNotasDevolvidas.FieldByName("PK").AsInteger()
                       : 0;
  cdsItensNotaEntrada.SetFilter("FK_NOTAFISCALENTRADA = " + std::to_string(Nota));
  cdsItensNotaEntrada.SetFiltered(true);
}

void TSelDevolucaoNSEntrada::ListaNotas() {
  FNotasListadas.clear();
  if (!cdsNotasDevolvidas.Active() || EditandoLinha()) return;
  const int Linha = cdsNotasDevolvidas.RecNo();
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next())
    FNotasListadas.push_back(cdsNotasDevolvidas.FieldByName("PK").AsInteger());
  if (Linha > 0) cdsNotasDevolvidas.SetRecNo(Linha);
}

bool TSelDevolucaoNSEntrada::EditandoLinha() const {
  return cdsNotasDevolvidas.Active() && cdsNotasDevolvidas.State() != TDataSetState::dsBrowse;
}

void TSelDevolucaoNSEntrada::HabilitaLinhas() {
  const bool Editando = EditandoLinha();
  const bool ComLinha = cdsNotasDevolvidas.Active() && !cdsNotasDevolvidas.IsEmpty();
  DbLCBNota->SetEnabled(Editando);
  BtnInclueNota->SetEnabled(!Editando);
  BtnAlteraNota->SetEnabled(!Editando && ComLinha);
  BtnExclueNota->SetEnabled(!Editando && ComLinha);
  BtnGravaNota->SetEnabled(Editando);
  BtnCancelaNota->SetEnabled(Editando);
  for (TButton* B : {BtnMarcaDesmarcaItens, BtnMarcaTodosItens, BtnDesmarcaTodosItens, BtnAlteraQtdeItens})
    B->SetEnabled(Editando);
}

void TSelDevolucaoNSEntrada::SaiEntidade() {
  const int Entidade = ChaveEscolhida(*DBLCBEntidade);
  if (Entidade == FEntidadeAoEntrar || !cdsNotasDevolvidas.Active() || cdsNotasDevolvidas.IsEmpty()) {
    FEntidadeAoEntrar = Entidade;
    return;
  }
  if (Mensagem("Deseja realmente trocar de Fornecedor ?", 3) == ResultadoModal::Sim) {
    while (!cdsNotasDevolvidas.IsEmpty()) ExclueNota();
    FEntidadeAoEntrar = Entidade;
    return;
  }
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  P.FieldByName("FK_Entidades").SetAsInteger(FEntidadeAoEntrar);
  DBLCBEntidade->AtualizaExibicao();
  MantemFoco();
}

// A changed invoice on the line being edited: its data, and its items marked.
void TSelDevolucaoNSEntrada::SaiNota() {
  const int Nota = ChaveEscolhida(*DbLCBNota);
  if (!EditandoLinha() || Nota == FNotaAoEntrar) return;
  // An invoice of another line keeps its items; the line is refused when posted.
  if (Nota != FNotaDaLinha && std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > 0) {
    cdsNotasDevolvidas.FieldByName("PK").SetAsInteger(Nota);
    FNotaAoEntrar = Nota;
    return;
  }
  FNotaAoEntrar = Nota;
  TKvClientDataSet& L = cdsNotasDevolvidas;
  TKvClientDataSet& Escolhida = DbLCBNota->Dados();
  const int Anterior = L.FieldByName("PK").AsInteger();
  if (Anterior != 0 && Anterior != Nota) {
    ApagaItensDaNota(Anterior);
  }
  L.FieldByName("PK").SetAsInteger(Nota);
  if (Nota != 0 && Escolhida.Active() && !Escolhida.IsEmpty()) {
    L.FieldByName("CODIGONOTA").SetValue(Escolhida.FieldByName("CODIGONOTA").Value());
    L.FieldByName("DATAEMISSAO").SetValue(Escolhida.FieldByName("DATAEMISSAO").Value());
    L.FieldByName("CalcValorTotal").SetValue(Escolhida.FieldByName("VALORTOTAL").Value());
    L.FieldByName("CalcChaveNFe").SetValue(Escolhida.FieldByName("CHAVENFE").Value());
    L.FieldByName("CalcSerieNota").SetValue(Escolhida.FieldByName("SERIENOTA").Value());
    L.FieldByName("CalcModeloNota").SetValue(Escolhida.FieldByName("MODELONOTAFISCAL").Value());
  }
  CarregaItensNota(Nota, true);
  cdsItensNotaEntrada.SetFilter("FK_NOTAFISCALENTRADA = " + std::to_string(Nota));
}

void TSelDevolucaoNSEntrada::InclueNota() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  ListaNotas();
  cdsNotasDevolvidas.Append();
  DbLCBNota->AtribuiValorChave(TValor());
  FNotaAoEntrar = FNotaDaLinha = 0;
  FiltraItens();
  HabilitaLinhas();
  FocusControl(DbLCBNota->Edit());
}

void TSelDevolucaoNSEntrada::AlteraNota() {
  if (!ValidaCamposObrigatorios(PanelDados()) || cdsNotasDevolvidas.IsEmpty()) return;
  ListaNotas();
  FNotaAoEntrar = FNotaDaLinha = cdsNotasDevolvidas.FieldByName("PK").AsInteger();
  cdsNotasDevolvidas.Edit();
  HabilitaLinhas();
  FocusControl(DBGItens);
}

// A line posted, refused for an invoice already listed.
void TSelDevolucaoNSEntrada::GravaNota() {
  if (!EditandoLinha()) return;
  TKvClientDataSet& L = cdsNotasDevolvidas;
  const int Nota = L.FieldByName("PK").AsInteger();
  if (Nota == 0) {
    Mensagem("Campo de preenchimento Obrigatório.", 1);
    return FocusControl(DbLCBNota->Edit());
  }
  if (std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > (L.State() == TDataSetState::dsInsert ? 0 : 1) ||
      (L.State() == TDataSetState::dsEdit && Nota != FNotaDaLinha &&
       std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) > 0)) {
    Mensagem("Código repetido !!!", 1);
    return FocusControl(DbLCBNota->Edit());
  }
  L.Post();
  FAlterado = true;
  ListaNotas();
  HabilitaLinhas();
  FocusControl(DBGNotas);
}

void TSelDevolucaoNSEntrada::CancelaNota() {
  if (!EditandoLinha()) return;
  const bool Inserindo = cdsNotasDevolvidas.State() == TDataSetState::dsInsert;
  const int Nota = cdsNotasDevolvidas.FieldByName("PK").AsInteger();
  cdsNotasDevolvidas.Cancel();
  if (Inserindo && Nota != 0 && std::count(FNotasListadas.begin(), FNotasListadas.end(), Nota) == 0) {
    ApagaItensDaNota(Nota);
  }
  FiltraItens();
  HabilitaLinhas();
}

void TSelDevolucaoNSEntrada::ExclueNota() {
  if (!cdsNotasDevolvidas.Active() || cdsNotasDevolvidas.IsEmpty() || EditandoLinha()) return;
  ApagaItensDaNota(cdsNotasDevolvidas.FieldByName("PK").AsInteger());
  cdsNotasDevolvidas.Delete();
  FAlterado = true;
  FiltraItens();
  HabilitaLinhas();
}

bool TSelDevolucaoNSEntrada::Marcado() const { return ItensDevolucao::Marcado(cdsItensNotaEntrada); }

void TSelDevolucaoNSEntrada::MarcaDesmarcaItem() {
  if (EditandoLinha()) ItensDevolucao::Marca(cdsItensNotaEntrada, !Marcado());
}

void TSelDevolucaoNSEntrada::MarcaTodosItens(bool Marca) {
  if (EditandoLinha()) ItensDevolucao::MarcaTodos(cdsItensNotaEntrada, Marca);
}

void TSelDevolucaoNSEntrada::AlteraQuantidade() {
  if (EditandoLinha())
    ItensDevolucao::AlteraQuantidade(this, cdsItensNotaEntrada,
                                     CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger());
}

void TSelDevolucaoNSEntrada::Conforma() {
  if (EditandoLinha()) GravaNota();
  if (EditandoLinha()) return;
  FConfirmado = true;
  SetModalResult(mrOk);
}

bool TSelDevolucaoNSEntrada::GravaSelecao() {
  if (!FConfirmado || !FAlterado || !FSelected) return false;
  TKvClientDataSet& S = *FSelected;
  S.ApagaTodos();
  cdsItensNotaEntrada.SetFiltered(false);
  const int Entidade = ChaveEscolhida(*DBLCBEntidade);
  for (cdsNotasDevolvidas.First(); !cdsNotasDevolvidas.Eof(); cdsNotasDevolvidas.Next()) {
    const auto L = [this](const char* Campo) -> const TField& { return cdsNotasDevolvidas.FieldByName(Campo); };
    const int Nota = L("PK").AsInteger();
    for (cdsItensNotaEntrada.First(); !cdsItensNotaEntrada.Eof(); cdsItensNotaEntrada.Next()) {
      const auto I = [this](const char* Campo) -> const TField& { return cdsItensNotaEntrada.FieldByName(Campo); };
      if (I("FK_NOTAFISCALENTRADA").AsInteger() != Nota || I("CalcMarcado").AsString() != "X") continue;
      S.Append();
      for (const auto& [Selecao, Linha] : {std::pair{"CalcCodigoNota", "CODIGONOTA"},
                                           {"CalcSerieNota", "CalcSerieNota"},
                                           {"CalcModeloNota", "CalcModeloNota"},
                                           {"CalcDataEmissao", "DATAEMISSAO"},
                                           {"CalcValorTotal", "CalcValorTotal"},
                                           {"CalcChaveNFe", "CalcChaveNFe"}})
        S.FieldByName(Selecao).SetValue(L(Linha).Value());
      S.FieldByName("CalcPkNotaEntrada").SetAsInteger(Nota);
      S.FieldByName("CalcPKItensNota").SetAsInteger(I("PK").AsInteger());
      S.FieldByName("CalcPkFornecedor").SetAsInteger(Entidade);
      for (const auto& [Selecao, Item] : {std::pair{"CalcFK_GradeProduto", "FK_GRADEPRODUTO"},
                                          {"CalcFK_UnidadeMedida", "FK_UNIDADEMEDIDA"},
                                          {"CalcValorUnitario", "VALORUNITARIO"},
                                          {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                                          {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
                                          {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
                                          {"CalcAliquotaIcms", "ALIQUOTAICMS"},
                                          {"CalcAliquotaIpi", "ALIQUOTAIPI"},
                                          {"CalcReducaoIcms", "REDUCAOICMS"},
                                          {"CalcFK_OrigemMercadoria", "FK_ORIGEMMERCADORIA"},
                                          {"CalcIvaSubstTrib", "IVASUBSTTRIB"},
                                          {"CalcReducaoIcmsSubstTrib", "REDUCAOICMSSUBSTTRIB"},
                                          {"CalcAliquotaIcmsSubstTrib", "ALIQUOTAICMSSUBSTTRIB"},
                                          {"CalcQuantidade", "CalcQtdeDevolver"}})
        S.FieldByName(Selecao).SetValue(I(Item).Value());
      S.Post();
    }
  }
  FiltraItens();
  return true;
}

void TSelDevolucaoNSEntrada::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Shift != TShiftState{} || ActiveControl() != DBGItens) return;
  ItensDevolucao::Tecla(this, cdsItensNotaEntrada, CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger(),
                        EditandoLinha(), Key);
}

bool AbreSelDevolucaoNSEntrada(TComponent* Dono, const std::string& ClienteFornecedor, TKvClientDataSet& Selected,
                               int PkNotaSaida) {
  TSelDevolucaoNSEntrada Tela(Dono);
  Tela.Prepara(ClienteFornecedor, Selected, PkNotaSaida);
  if (!Tela.Abre(0)) return false;
  Tela.ShowModal();
  return Tela.GravaSelecao();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela SelDevolucaoNSEntrada{
    .Classe = "TSelDevolucaoNSEntrada",
    .Caption = "Devolução Nota Fiscal de Entrada",
    .Rotina = "AbreSelDevolucaoNSEntrada",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {EntidadeDevolucao()},
    .Eventos = {{"TSelDevolucaoNSEntrada", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TSelDevolucaoNSEntrada&>(Tela).MostraEntidade(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelDevolucaoNSEntrada(Dono); },
    // Over a selection of its own, of suppliers; answers 1 when confirmed and changed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TKvClientDataSet Selecao;
          Selecao.FieldDefs = TCadNotaFiscalSaida::CamposItensNotasEntrada();
          Selecao.CreateDataSet();
          return AbreSelDevolucaoNSEntrada(Dono, "F", Selecao, 0) ? 1 : 0;
        },
};
#pragma GCC diagnostic pop
