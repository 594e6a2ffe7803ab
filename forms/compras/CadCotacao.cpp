// The supplier quotation: its definition, rules and open routine.
#include "forms/compras/CadCotacao.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/compras/GeraCotacaoPorRequisicao.h"
#include "forms/compras/SelEmissaoCotacao.h"
#include "forms/compras/SelEmissaoSolicitacaoOrcamento.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/compras/Cotacao.h"

extern const DefinicaoTela CadCotacao;

namespace CT = CamposTela;
namespace RC = RegrasCotacao;

namespace {

// The events receive the generic form. A cast to a reference throws std::bad_cast when the form is
// of another class, instead of giving a null pointer.
TCadCotacao& Cotacao(TTelaGenerica& Tela) { return dynamic_cast<TCadCotacao&>(Tela); }

DefinicaoCampo NomeadoCotacao(DefinicaoCampo Campo, const char* Nome) {
  Campo.Nome = Nome;
  return Campo;
}
// The two flags come in the opposite order to those of CT::Lookup: the supplier's "false, true"
// means a line of its own and a required value. The name matters as well, because LigaCampos finds
// the control by it and silently skips one it cannot find.
DefinicaoCampo LookupCotacao(const char* Campo, const char* Caption, const char* Lookup, const char* Nome,
                             bool MesmaLinha = false, bool Obrigatorio = false) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, Obrigatorio, MesmaLinha);
  C.Nome = Nome;
  return C;
}

// Keeps a null apart from a zero, so that a price not yet given does not reach RC::MontaLinhaPreco
// as a price of 0. GravaDecimalOuNada does the reverse on the way back.
std::optional<TDecimal> DecimalOuNada(const TField& F) {
  if (F.IsNull()) return std::nullopt;
  return F.AsBCD();
}
void GravaDecimalOuNada(TField& F, const std::optional<TDecimal>& V) {
  if (V)
    F.SetAsBCD(*V);
  else
    F.Clear();
}

// Runs on AfterInsert, when the new row is already open for writing. The buyer's name has to come
// from here because the constructor disables its edit.
void NovaCotacao(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.DataSet();
  C.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  C.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  C.FieldByName("USUARIOCOTACAO").SetAsString(KvAmbiente().NomeUsuario);
  C.FieldByName("DATAEMISSAO").SetAsDateTime(Date());
}

// Writes the link to the quotation by hand, also for rows appended by code, since it hangs on
// AfterInsert. The quotation's own key must therefore exist before a detail row is added. The
// price rows are not wired to this; MontaItensFornecedor sets their links.
void NovoDetalheCotacao(TTelaGenerica& Tela, const char* Detalhe) {
  TKvClientDataSet& D = Tela.Detalhe(Detalhe)->DataSet;
  D.FieldByName("FK_COTACAO").SetValue(Tela.DataSet().FieldByName("PK").Value());
}

// Leaving the number for anywhere but the toolbar: another quotation of the
// company with it refuses it.
void ConfereNumeroCotacao(TTelaGenerica& Tela) {
  if (!Tela.DataSet().EmEdicao()) return;
  const TWinControl* Destino = Tela.ControleEntrando();
  // Without this exception a repeated number would hold the focus in the field and keep the user
  // from reaching the toolbar, for instance to cancel.
  if (Destino && Destino->Parent() == static_cast<TWinControl*>(&Tela.Barra())) return;
  if (Tela.RecusaCodigoExistente("CODIGO")) Tela.MantemFoco();
}

// Runs as the button's OnClick, where InterrompeProcesso can stop the toolbar from going on. An
// empty dataset passes, as there is no quotation to judge. ConfereExclusaoCotacao follows the same
// pattern for deletion.
void ConfereAlteracaoCotacao(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty() || Cotacao(Tela).CotacaoEmAberto()) return;
  Mensagem(RC::MensagemAlteracaoCotacao, 2);
  Tela.Barra().BotaoAltera()->InterrompeProcesso();
}

void ConfereExclusaoCotacao(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty() || Cotacao(Tela).CotacaoEmAberto()) return;
  Mensagem(RC::MensagemExclusaoCotacao, 1);
  Tela.Barra().BotaoExclue()->InterrompeProcesso();
}

// The page of the form brought forward.
void MostraPaginaCotacao(TTelaGenerica& Tela, const char* Nome) {
  // A name that matches no page, or a page outside a page control, changes nothing.
  auto* Pagina = dynamic_cast<TTabSheet*>(Tela.FindComponent(Nome));
  if (Pagina && Pagina->PageControl()) Pagina->PageControl()->SetActivePage(Pagina);
}

// The first failed check decides the message and the page shown, products before suppliers. Both
// lists must have rows before the price rows can be built from them.
void ConfereGravacaoCotacao(TTelaGenerica& Tela) {
  TCadCotacao& T = Cotacao(Tela);
  const auto Recusa = [&](const char* Texto, const char* Pagina) {
    Mensagem(Texto, 1);
    MostraPaginaCotacao(T, Pagina);
    T.Barra().BotaoGrava()->InterrompeProcesso();
  };
  if (T.cdsItensCotacao().IsEmpty()) return Recusa("Não existem produtos definidos para a Cotação.", "TabProdutos");
  if (T.cdsFornecedorCotacao().IsEmpty())
    return Recusa("Não existem fornecedores definidos para a Cotação.", "TabFornecedores");
  // Has to happen before the toolbar saves: the price rows built here go out with that save, and
  // the pairs gathered in ListaAjuste are sent by AntesDaConfirmacao just before its commit.
  T.MontaItensFornecedor();
}

// "Gera por Requisição" only while browsing; entering edit mode drops the
// requisitions' links not yet saved.
void ModoEdicaoCotacao(TCadCotacao& T) {
  if (auto* Botao = dynamic_cast<TControl*>(T.FindComponent("BtnGeraPorRequisicao"))) Botao->SetEnabled(false);
  T.cdsRequisicao.Close();
}
// The set of deleted suppliers lasts for one edit. It is emptied on the return to browsing and the
// filter switched off, so that the next quotation shows its prices in full.
void ModoConsultaCotacao(TCadCotacao& T) {
  if (auto* Botao = dynamic_cast<TControl*>(T.FindComponent("BtnGeraPorRequisicao"))) Botao->SetEnabled(true);
  T.FornecedoresExcluidos.clear();
  T.cdsItensFornecedorCotacao().SetFiltered(false);
}

// The price rows of the suppliers deleted in this edit leave the grid.
void OcultaPrecosFornecedoresExcluidos(TCadCotacao& T) {
  TKvClientDataSet& P = T.cdsItensFornecedorCotacao();
  // Switching the filter off and on makes the dataset test its rows again with the set as it now
  // stands; with an empty set it stays off.
  P.SetFiltered(false);
  P.SetFiltered(!T.FornecedoresExcluidos.empty());
}

// The requests for quote of the current quotation to its suppliers.
void SolicitaOrcamentos(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty()) return;
  // The current record is refreshed before its key goes to the selection screen.
  Tela.Barra().AtualizaRegistroAtual();
  AbreSelEmissaoSolicitacaoOrcamento(&Tela, Tela.DataSet().FieldByName("PK").AsInteger(), 0, false);
}

DefinicaoColuna ColunaCotacao(const char* Campo, const char* Titulo, int Largura) {
  return {.Campo = Campo, .Titulo = Titulo, .Largura = Largura};
}

}  // namespace

// Describes the screen to the base form, which builds it from these tables. The names tie things
// together: Eventos refers to datasets and controls by name, and the class finds its details
// through theirs. ItensFornecedor has ItensCotacao as its Mestre, so its rows are the prices of
// the current product, and SoNavega goes with the absence of edit fields there.
extern const DefinicaoTela CadCotacao{
    .Classe = "TCadCotacao",
    .Caption = "Cadastro de Cotação",
    .Rotina = "AbreCadCotacao",
    .Modulo = "DMCadCotacao",
    .Provedor = "dspCadCotacao",
    .DataSet = "cdsCotacao",
    .Barra = {.Tabela = "COTACAO",
              .Generator = "G_COTACAO",
              .Numeracao = "COTAÇÃO",
              .CampoChave = "CODIGO",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODIGO",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Nome = "DBEDCodigo",
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               NomeadoCotacao(CT::Obrigatorio(CT::Data("DATAEMISSAO", "Emissão", true)), "DBEDDataEmissao"),
               NomeadoCotacao(CT::Data("DATALIMITE", "Data Limite", true), "DBEDDataLimite"),
               NomeadoCotacao(CT::Texto("USUARIOCOTACAO", "Comprador", 50, true, 25), "DBEDUsuarioCotacao"),
               NomeadoCotacao(CT::Memo("OBSERVACAO", "Observação", 8192, 80), "DBMMObservacao")},
    .Paginas = {{.Nome = "TabProdutos", .Caption = "Produtos"}, {.Nome = "TabFornecedores", .Caption = "Fornecedores"}},
    .Colunas = {ColunaCotacao("CODIGO", "Código", 7), ColunaCotacao("DATAEMISSAO", "Emissão", 10),
                ColunaCotacao("DATALIMITE", "Limite", 10), ColunaCotacao("USUARIOCOTACAO", "Comprador", 30)},
    .Detalhes = {{.Nome = "ItensCotacao",
                  .Caption = "Produtos",
                  .DataSet = "cdsItensCotacao",
                  .CampoAninhado = "QItensCotacao",
                  .Pagina = "TabProdutos",
                  .Generator = "G_ITENSCOTACAO",
                  .CampoNumeracao = "CODIGOITEM",
                  .CampoChave = "FK_GRADEPRODUTO",
                  .AlturaGrid = 80,
                  .Campos = {[] {
                               // The lambda is called on the spot, which lets the braced list hold
                               // a field that needs two more settings after CT::Lookup has made
                               // it.
                               DefinicaoCampo C = CT::Obrigatorio(
                                   CT::Lookup("FK_GRADEPRODUTO", "Produto", "GradeProdutosCotacao"));
                               C.Nome = "DbLCBProduto";
                               C.TamanhoDigitado = 16;
                               return C;
                             }(),
                             NomeadoCotacao(CT::Obrigatorio(CT::Texto("DESCRICAOPRODUTO", "Descrição", 2048, false, 40)),
                                            "DBEDDescricaoProduto"),
                             NomeadoCotacao(CT::Obrigatorio(CT::Numero("QUANTIDADE", "Quantidade", "999.999.999,999")),
                                            "DBEDQuantidade"),
                             NomeadoCotacao(CT::Texto("OBSERVACAO", "Observação", 8192, true, 40), "DBEDObservacaoItem")},
                  .Colunas = {ColunaCotacao("CODIGOITEM", "Item", 5), ColunaCotacao("CODIGOPRODUTO", "Produto", 15),
                              ColunaCotacao("DESCRICAOPRODUTO", "Descrição", 40),
                              ColunaCotacao("QUANTIDADE", "Quantidade", 12)}},
                 {.Nome = "ItensFornecedor",
                  .Caption = "Preços dos Fornecedores",
                  .DataSet = "cdsItensFornecedorCotacao",
                  .CampoAninhado = "QItensFornecedorCotacao",
                  .Mestre = "ItensCotacao",
                  .Pagina = "TabProdutos",
                  .AlturaGrid = 80,
                  .SoNavega = true,
                  .Colunas = {ColunaCotacao("FORNECEDOR", "Fornecedor", 30),
                              ColunaCotacao("QUANTIDADE", "Quantidade", 12),
                              ColunaCotacao("VALORUNITARIO", "Valor Unitário", 12),
                              ColunaCotacao("ALIQUOTAIPI", "% IPI", 6), ColunaCotacao("VALORTOTAL", "Valor Total", 12),
                              ColunaCotacao("QUANTIDADEAPROVADA", "Qtde Aprovada", 12),
                              ColunaCotacao("DESCRICAOSTATUS", "Status", 16)}},
                 {.Nome = "FornecedoresCotacao",
                  .Caption = "Fornecedores",
                  .DataSet = "cdsFornecedorCotacao",
                  .CampoAninhado = "QFornecedorCotacao",
                  .Pagina = "TabFornecedores",
                  .Generator = "G_FORNECEDORESCOTACAO",
                  .CampoChave = "FK_ENTIDADES",
                  .AceitaRepetidos = true,
                  .Campos = {LookupCotacao("FK_ENTIDADES", "Fornecedor", "FornecedoresPedidoCompra", "DbLCBFornecedor",
                                           false, true),
                             {.Campo = "FK_ENTIDADESCONTATO",
                              .Caption = "Contato",
                              .Tipo = TTipoCampo::Lookup,
                              .Nome = "DbLCBContato",
                              .Lookup = "ContatosEntidade",
                              .ParametrosLookup = {{"FK_ENTIDADES"}}},
                             NomeadoCotacao(CT::Texto("CONTATO", "Nome do Contato", 50, true, 25), "DBEDContato"),
                             LookupCotacao("FK_CONDICAOPAGAMENTO", "Condição de Pagamento", "CondicaoPagamentoPagar",
                                           "DbLCBCondicaoPagamento"),
                             NomeadoCotacao(CT::Texto("NUMEROORCAMENTO", "Orçamento", 20, true, 12),
                                            "DBEDNumeroOrcamento"),
                             NomeadoCotacao(CT::Data("DATAVALIDADE", "Validade", true), "DBEDDataValidade"),
                             NomeadoCotacao(CT::Texto("OBSERVACAO", "Observação", 8192, false, 60),
                                            "DBEDObservacaoFornecedor")},
                  .Colunas = {ColunaCotacao("FORNECEDOR", "Fornecedor", 35), ColunaCotacao("CONTATO", "Contato", 20),
                              ColunaCotacao("DESCRICAOCONDICAOPAGAMENTO", "Condição de Pagamento", 25),
                              ColunaCotacao("NUMEROORCAMENTO", "Orçamento", 12),
                              ColunaCotacao("DATAVALIDADE", "Validade", 10)}}},
    .Botoes = {{"BtnGeraPorRequisicao", "Gera por Requisição"}, {"BtnOrcamento", "Orçamento"}},
    .Eventos = {{"cdsCotacao", "AfterInsert", NovaCotacao},
                {"cdsItensCotacao", "AfterInsert", [](TTelaGenerica& T) { NovoDetalheCotacao(T, "ItensCotacao"); }},
                {"cdsFornecedorCotacao", "AfterInsert",
                 [](TTelaGenerica& T) { NovoDetalheCotacao(T, "FornecedoresCotacao"); }},
                {"DBEDCodigo", "OnExit", ConfereNumeroCotacao},
                {"BtnAltera", "OnClick", ConfereAlteracaoCotacao},
                {"BtnExclue", "OnClick", ConfereExclusaoCotacao},
                {"BtnGrava", "OnClick", ConfereGravacaoCotacao},
                {"BtnGeraPorRequisicao", "OnClick", [](TTelaGenerica& T) { Cotacao(T).GeraPorRequisicao(); }},
                {"BtnOrcamento", "OnClick", SolicitaOrcamentos}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadCotacao(Dono); },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      // Without arguments the screen opens with key 0; values after the first are ignored.
      return AbreCadCotacao(Dono, Valores.empty() ? 0 : Valores.front());
    },
};

// Where the base form already has a handler for an event extended here, it is copied first and
// called ahead of the new work. Assigning without that copy would lose the base behaviour of
// opening, changing mode or deleting.
TCadCotacao::TCadCotacao(TComponent* Dono) : TTelaGenerica(Dono, CadCotacao) {
  DataSet().SetIndexFieldNames("CODIGO");
  cdsItensCotacao().SetIndexFieldNames("CODIGOITEM");
  cdsFornecedorCotacao().SetIndexFieldNames("FORNECEDOR");
  // These three share the form's remote module, so what AntesDaConfirmacao sends goes to the same
  // server module as the quotation.
  for (TKvClientDataSet* D : {&cdsFornecedoresProduto, &cdsRequisicao, &cdsAjustaItensFornecedorCotacao})
    D->RemoteServer = &Modulo();
  cdsFornecedoresProduto.ProviderName = "dspFornecedoresProduto";
  cdsRequisicao.ProviderName = "dspRequisicaoCompra";
  cdsAjustaItensFornecedorCotacao.ProviderName = "dspAjustaItensFornecedorCotacao";
  if (auto* Usuario = ControleDoCampo("USUARIOCOTACAO")) HabilitaEdicao(Usuario, false);
  const TField& Casas = CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada");
  // The defaults are 3 places for quantities and 2 for values when the store has set none.
  const std::string Quantidades = FormatoDecimais(Casas.IsNull() ? 3 : Casas.AsInteger());
  const TField& CasasValores = CampoConfiguracaoLoja("CasasDecimaisValores");
  const std::string Valores = FormatoDecimais(CasasValores.IsNull() ? 2 : CasasValores.AsInteger());
  auto Abertura = DataSet().AfterOpen;
  // The formats are put on again after each opening, and the strings are held by value since the
  // constructor's locals are gone by then. FindField lets a field that is absent be passed over.
  DataSet().AfterOpen = [this, Abertura, Quantidades, Valores](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    if (TField* F = cdsItensCotacao().FindField("QUANTIDADE")) F->DisplayFormat = Quantidades;
    for (const char* Campo : {"QUANTIDADE", "QUANTIDADEAPROVADA"})
      if (TField* F = cdsItensFornecedorCotacao().FindField(Campo)) F->DisplayFormat = Quantidades;
    if (TField* F = cdsItensFornecedorCotacao().FindField("VALORUNITARIO")) F->DisplayFormat = Valores;
  };
  auto* Grava = dynamic_cast<TBtnGrava*>(Barra().BotaoGrava());
  Grava->BeforeCommit = [this](TComponent*) { AntesDaConfirmacao(); };
  // The quotations' printout on the current one.
  if (TCustomButton* Imprime = Barra().BotaoImprime())
    Imprime->OnClick = [this](TComponent*) {
      if (DataSet().IsEmpty()) return;
      Barra().AtualizaRegistroAtual();
      AbreSelEmissaoCotacao(this, DataSet().FieldByName("PK").AsInteger(), std::string());
    };
  auto Edicao = Barra().OnAfterModoEdicao;
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    ModoEdicaoCotacao(*this);
  };
  // The set holds keys of the quotation's supplier rows, the same that FK_FORNECEDORCOTACAO refers
  // to, and not keys of ENTIDADES.
  cdsItensFornecedorCotacao().OnFilterRecord = [this](TClientDataSet& P, bool& Aceita) {
    Aceita = !FornecedoresExcluidos.contains(P.FieldByName("FK_FORNECEDORCOTACAO").AsInteger());
  };
  TKvClientDataSet& F = cdsFornecedorCotacao();
  // The key has to be taken before the deletion, while the row is still the current one. Its
  // prices are hidden afterwards, in AfterDelete.
  F.BeforeDelete = [this, Antes = F.BeforeDelete](TClientDataSet& D) {
    if (Antes) Antes(D);
    FornecedoresExcluidos.insert(D.FieldByName("PK").AsInteger());
  };
  F.AfterDelete = [this, Depois = F.AfterDelete](TClientDataSet& D) {
    if (Depois) Depois(D);
    OcultaPrecosFornecedoresExcluidos(*this);
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    ModoConsultaCotacao(*this);
  };
  LigaCampos();
}

// The datasets belong to the details of the base form, so the names used in these three methods
// must match those in Detalhes.
TKvClientDataSet& TCadCotacao::cdsItensCotacao() { return Detalhe("ItensCotacao")->DataSet; }
TKvClientDataSet& TCadCotacao::cdsItensFornecedorCotacao() { return Detalhe("ItensFornecedor")->DataSet; }
TKvClientDataSet& TCadCotacao::cdsFornecedorCotacao() { return Detalhe("FornecedoresCotacao")->DataSet; }

// The lookups' edits: what each held on entering, and what leaving one with
// another value does.
void TCadCotacao::LigaCampos() {
  // The focus events are those of the edit inside the combo, and not of the combo itself.
  const auto Edit = [this](const char* Nome) -> TWinControl* {
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(FindComponent(Nome));
    return L ? L->Edit() : nullptr;
  };
  const auto Liga = [&](const char* Nome, TKvClientDataSet& D, const char* Campo, std::function<void(int)> Mudou) {
    TWinControl* Alvo = Edit(Nome);
    if (!Alvo) return;
    // Both handlers outlive this call and need the same number, so it lives in a shared pointer of
    // its own for each lookup.
    auto AoEntrar = std::make_shared<int>(0);
    EncadeiaEvento(Alvo->OnEnter, [&D, Campo, AoEntrar] { *AoEntrar = D.Active() ? D.FieldByName(Campo).AsInteger() : 0; });
    EncadeiaEvento(Alvo->OnExit, [&D, Campo, AoEntrar, Mudou] {
      if (!D.Active() || !D.EmEdicao()) return;
      const int Valor = D.FieldByName(Campo).AsInteger();
      // Passing through the field without a change must not overwrite a description typed by the
      // user. Entering with 40 and leaving with 40 does nothing; leaving with 52 stores 52 as the
      // new starting value and calls Mudou(52).
      if (Valor == *AoEntrar) return;
      *AoEntrar = Valor;
      Mudou(Valor);
    });
  };
  TKvClientDataSet& I = cdsItensCotacao();
  TKvClientDataSet& F = cdsFornecedorCotacao();
  // Another product: its code and description, and its registered suppliers asked.
  Liga("DbLCBProduto", I, "FK_GRADEPRODUTO", [this, &I](int Grade) {
    // Clearing the product leaves the code and description as they were.
    if (Grade == 0) return;
    I.FieldByName("CODIGOPRODUTO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
    I.FieldByName("DESCRICAOPRODUTO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
    if (DataSet().EmEdicao()) LancaFornecedoresProduto(Grade);
  });
  // Another supplier: its name and its payment condition, when it has one.
  Liga("DbLCBFornecedor", F, "FK_ENTIDADES", [&F](int Fornecedor) {
    if (Fornecedor == 0) return;
    F.FieldByName("FORNECEDOR").SetValue(ValorCampoPorPk("ENTIDADES", "NOME", Fornecedor));
    const TValor Condicao = ValorCampoPorPk("ENTIDADES", "FK_CONDICAOPAGAMENTO", Fornecedor);
    // A supplier without a condition of its own leaves the one already in the row.
    if (Condicao.EhNulo() || Condicao.ComoInteiro() == 0) return;
    F.FieldByName("FK_CONDICAOPAGAMENTO").SetValue(Condicao);
    F.FieldByName("DESCRICAOCONDICAOPAGAMENTO")
        .SetValue(ValorCampoPorPk("CONDICAOPAGAMENTO", "DESCRICAO", static_cast<int>(Condicao.ComoInteiro())));
  });
  // Another contact: his name.
  Liga("DbLCBContato", F, "FK_ENTIDADESCONTATO", [&F](int Contato) {
    if (Contato != 0) F.FieldByName("CONTATO").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
  });
}

// Adds the suppliers registered for a product to the quotation, when the store's setting is "S".
// It serves both a product chosen by hand and the items made by GeraPorRequisicao.
void TCadCotacao::LancaFornecedoresProduto(int GradeProduto) {
  if (CampoConfiguracaoLoja("LancaFornecAutomaticoCotacao").AsString() != "S") return;
  TKvClientDataSet& F = cdsFornecedorCotacao();
  TKvClientDataSet& R = cdsFornecedoresProduto;
  R.Close();
  if (R.Params.Count() == 0) R.FetchParams();
  R.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(GradeProduto);
  R.Abre();
  for (R.First(); !R.Eof(); R.Next()) {
    const TValor Fornecedor = R.FieldByName("FK_ENTIDADES").Value();
    // Skips suppliers already present, including those just added for an earlier product. If
    // product A brings suppliers 5 and 8 and product B brings 8 and 9, the second call adds 9
    // alone.
    if (F.Locate("FK_ENTIDADES", {Fornecedor}, 0)) continue;
    F.Append();
    // The row is not added through the toolbar, so its key is drawn here by hand. Append has
    // already set FK_COTACAO through the AfterInsert event.
    F.FieldByName("PK").SetAsInteger(LeGenerator("G_FORNECEDORESCOTACAO"));
    F.FieldByName("FK_ENTIDADES").SetValue(Fornecedor);
    F.FieldByName("FORNECEDOR").SetValue(ValorCampoPorPk("ENTIDADES", "NOME", static_cast<int>(Fornecedor.ComoInteiro())));
    F.Post();
  }
  R.Close();
}

// Gathers the status of the price rows item by item, as the nested dataset shows those of the
// current item, and leaves the verdict to the rule. With the items closed the answer is true, so
// nothing is refused.
bool TCadCotacao::CotacaoEmAberto() {
  TKvClientDataSet& I = cdsItensCotacao();
  TKvClientDataSet& P = cdsItensFornecedorCotacao();
  if (!I.Active()) return true;
  std::vector<int> Status;
  const int Atual = I.RecNo();
  for (I.First(); !I.Eof(); I.Next())
    for (P.First(); !P.Eof(); P.Next()) Status.push_back(P.FieldByName("FK_STATUSCOTACAO").AsInteger());
  // The loop moved the item, so the user's position is put back, unless there is no row to go to.
  if (!I.IsEmpty()) I.SetRecNo(Atual);
  return RC::CotacaoEmAberto(Status);
}

// Completes the price rows to one for each pair of item and supplier: 3 items and 2 suppliers give
// 6 rows. Rows that exist are brought up to date and missing ones appended. The current item and
// supplier are restored at the end.
void TCadCotacao::MontaItensFornecedor() {
  TKvClientDataSet& I = cdsItensCotacao();
  TKvClientDataSet& F = cdsFornecedorCotacao();
  TKvClientDataSet& P = cdsItensFornecedorCotacao();
  TKvClientDataSet& R = cdsFornecedoresProduto;
  // Starts from nothing at each attempt, so a save refused earlier does not leave its pairs in the
  // list twice.
  ListaAjuste.clear();
  const int ItemAtual = I.RecNo(), FornecedorAtual = F.RecNo();
  if (R.Params.Count() == 0) R.FetchParams();
  for (I.First(); !I.Eof(); I.Next()) {
    // The registrations belong to one product, so the map is made anew for each item. Where a
    // supplier is listed twice, try_emplace keeps the first row.
    std::map<int64_t, RC::TCadastroFornecedor> Cadastros;
    R.Close();
    R.Params.ParamByName("iFK_GradeProduto").Value = I.FieldByName("FK_GRADEPRODUTO").Value();
    R.Abre();
    for (R.First(); !R.Eof(); R.Next())
      Cadastros.try_emplace(R.FieldByName("FK_ENTIDADES").AsInteger(),
                            RC::TCadastroFornecedor{R.FieldByName("MINIMOFORNECIDO").AsBCD(),
                                                    DecimalOuNada(R.FieldByName("PRECOULTIMACOMPRA")),
                                                    DecimalOuNada(R.FieldByName("ALIQUOTAIPI"))});
    R.Close();
    const TDecimal Quantidade = I.FieldByName("QUANTIDADE").AsBCD();
    for (F.First(); !F.Eof(); F.Next()) {
      // A supplier has two keys here: the PK of its row in this quotation links the price rows,
      // while FK_ENTIDADES finds its registration for the product.
      const int Fornecedor = F.FieldByName("PK").AsInteger();
      std::optional<RC::TLinhaPreco> Existente;
      for (P.First(); !P.Eof(); P.Next())
        if (P.FieldByName("FK_FORNECEDORCOTACAO").AsInteger() == Fornecedor) {
          Existente = RC::TLinhaPreco{P.FieldByName("QUANTIDADE").AsBCD(), DecimalOuNada(P.FieldByName("VALORUNITARIO")),
                                      DecimalOuNada(P.FieldByName("ALIQUOTAIPI")), P.FieldByName("VALORTOTAL").AsBCD()};
          // Stopping at once leaves P on the row found, and the P.Edit below relies on that
          // position.
          break;
        }
      // A supplier not registered for the product gives an empty optional, and the rule then works
      // from the quantity and the existing row, if there is one.
      const auto Cadastro = Cadastros.find(F.FieldByName("FK_ENTIDADES").AsInteger());
      const RC::TLinhaPreco L = RC::MontaLinhaPreco(
          Quantidade, Cadastro == Cadastros.end() ? std::nullopt : std::optional(Cadastro->second), Existente);
      if (Existente) {
        P.Edit();
      } else {
        P.Append();
        P.FieldByName("PK").SetAsInteger(LeGenerator("G_ITENSFORNECEDORCOTACAO"));
        P.FieldByName("FK_FORNECEDORCOTACAO").SetAsInteger(Fornecedor);
        P.FieldByName("FORNECEDOR").SetValue(F.FieldByName("FORNECEDOR").Value());
      }
      // Written for existing rows too, so the link to the item is set whichever way the row was
      // reached.
      P.FieldByName("FK_ITENSCOTACAO").SetValue(I.FieldByName("PK").Value());
      P.FieldByName("QUANTIDADE").SetAsBCD(L.Quantidade);
      GravaDecimalOuNada(P.FieldByName("VALORUNITARIO"), L.ValorUnitario);
      GravaDecimalOuNada(P.FieldByName("ALIQUOTAIPI"), L.AliquotaIpi);
      P.FieldByName("VALORTOTAL").SetAsBCD(L.ValorTotal);
      // The status goes back to open on each save. That fits with ConfereAlteracaoCotacao, which
      // refuses to alter a quotation that is no longer open.
      P.FieldByName("FK_STATUSCOTACAO").SetAsInteger(RC::StatusEmAberto);
      P.FieldByName("DESCRICAOSTATUS").SetAsString("Em aberto");
      P.Post();
      // Price row 501 of supplier row 77 adds "501|77;". The pairs follow one another in a single
      // text, which goes to the server as one parameter.
      ListaAjuste += P.FieldByName("PK").AsString() + "|" + std::to_string(Fornecedor) + ";";
    }
  }
  if (!I.IsEmpty()) I.SetRecNo(ItemAtual);
  if (!F.IsEmpty()) F.SetRecNo(FornecedorAtual);
}

// In the save's transaction: the requisitions' links, then the price rows'
// supplier links confirmed.
void TCadCotacao::AntesDaConfirmacao() {
  // ApplyUpdates(0) tolerates no error and returns how many there were. The exception leaves this
  // handler before the commit is reached. A closed or unchanged dataset is passed over.
  if (cdsRequisicao.Active() && cdsRequisicao.ChangeCount() > 0 && cdsRequisicao.ApplyUpdates(0) != 0)
    throw std::runtime_error(MensagemGravacaoRecusada(cdsRequisicao));
  if (ListaAjuste.empty()) return;
  TKvClientDataSet& A = cdsAjustaItensFornecedorCotacao;
  A.Close();
  if (A.Params.Count() == 0) A.FetchParams();
  A.Params.ParamByName("sLista").Value = TValor::Texto(ListaAjuste);
  // Opening the dataset is what sends the list to the server; no row of the result is read, so it
  // is closed straight away.
  A.Open();
  A.Close();
}

void TCadCotacao::GeraPorRequisicao() {
  TKvClientDataSet Selecao;
  CriaSelecaoRequisicoesCotacao(Selecao);
  // A dismissed dialog or an empty selection ends here, before a quotation has been started.
  if (!AbreGeraCotacaoPorRequisicao(this, Selecao) || Selecao.IsEmpty()) return;
  // The new quotation is begun through the toolbar, so that its own steps and NovaCotacao take
  // part. If that did not lead to an insertion, the state test below stops the method. The click
  // also enters edit mode, where ModoEdicaoCotacao closes cdsRequisicao, so the requisitions have
  // to be opened after it.
  if (TCustomButton* Inclue = Barra().BotaoInclue()) Inclue->Click();
  if (DataSet().State() != TDataSetState::dsInsert) return;
  cdsRequisicao.Close();
  if (cdsRequisicao.Params.Count() == 0) cdsRequisicao.FetchParams();
  cdsRequisicao.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsRequisicao.Params.ParamByName("dLimite").Value = TValor::Data(0);
  for (const char* Filtro : {"iFK_GradeProduto", "iFK_Marca", "iFK_GrupoProduto"})
    cdsRequisicao.Params.ParamByName(Filtro).Value = TValor::Inteiro32(0);
  cdsRequisicao.Abre();
  TKvClientDataSet& I = cdsItensCotacao();
  // Numbering goes on from the rows already there; with none, the items get 1, 2, 3 and so on.
  int Numero = I.IsEmpty() ? 0 : I.RecordCount();
  for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
    const int Grade = Selecao.FieldByName("CalcFK_GradeProduto").AsInteger();
    // The key is kept in a variable because it goes into two places: the item's PK and the link in
    // its requisition.
    const int Chave = LeGenerator("G_ITENSCOTACAO");
    I.Append();
    I.FieldByName("PK").SetAsInteger(Chave);
    I.FieldByName("CODIGOITEM").SetAsInteger(++Numero);
    I.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Grade);
    I.FieldByName("CODIGOPRODUTO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
    I.FieldByName("QUANTIDADE").SetValue(Selecao.FieldByName("CalcQuantidade").Value());
    I.FieldByName("DESCRICAOPRODUTO").SetValue(Selecao.FieldByName("CalcDescricaoProduto").Value());
    I.FieldByName("OBSERVACAO").SetValue(Selecao.FieldByName("CalcObservacao").Value());
    I.Post();
    // Called once the item is posted. Suppliers that several products have in common enter the
    // quotation once.
    LancaFornecedoresProduto(Grade);
    // The link stays in the local changes until AntesDaConfirmacao sends it with the save, so
    // giving up the quotation leaves the requisition unlinked on the server. A requisition not
    // found here still gets its item, but no link.
    if (cdsRequisicao.Locate("PK", {Selecao.FieldByName("CalcPk").Value()}, 0)) {
      cdsRequisicao.Edit();
      cdsRequisicao.FieldByName("FK_ITENSCOTACAO").SetAsInteger(Chave);
      cdsRequisicao.Post();
    }
  }
}

int AbreCadCotacao(TComponent* Dono, int PkCotacao) {
  // The settings are reloaded before the form is created, because its constructor reads the
  // decimal places from them.
  RecarregaConfiguracaoLoja();
  auto Tela = std::make_unique<TCadCotacao>(Dono);
  // When the quotation cannot be opened the caller gets 0, and the unique_ptr frees the form.
  // Otherwise the key to return is read from the toolbar while the form still exists.
  if (!Tela->Abre(PkCotacao)) return 0;
  ExibeModal(*Tela);
  return Tela->Barra().PkRetorno;
}
