/*
 * Filters material requisitions and then either lists them on screen with the items of the current
 * one or turns the filters into report parameters. Both selections build their boxes with
 * CaixasFiltros. For the screen query, Consulta checks the dates and hands a TFiltrosRequisicao to
 * AbreConRequisicao, which stores it in the form before Carrega sends it to the server. From then
 * on the current row of cdsRequisicao decides which items are read. The report selection keeps no
 * filter structure: Linhas reads the boxes straight into parameter lines.
 */
#include "forms/estoque/ConRequisicao.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConRequisicao, TForm, )
KV_DEFINE_CLASSE(TConRequisicao, TForm, )
KV_DEFINE_CLASSE(TSelRelRequisicao, TSelRelatorioNotas, )

namespace {

// The filters both selections lay out: the issue period, the variant, the
// requisition and the employee.
void CaixasFiltros(TForm& Form, TDisposicao& D, TKvEditDate*& Inicial, TKvEditDate*& Final,
                   TKvDbLookupComboBox*& Produto, TKvDbLookupComboBox*& Requisicao, TKvDbLookupComboBox*& Funcionario) {
  // The controls come back through the reference parameters, because the two forms keep them in
  // members of their own and have different base classes.
  D.Linha();
  Inicial = EditData(Form, D, "EDEmissaoInicial", "Emissão");
  Final = EditData(Form, D, "EDEmissaoFinal", "a");
  Produto =
      CaixaComDescricao(Form, D, "DBLCProduto", "Produto", "GradeProdutosAtivos", 120, "Todos os Produtos");
  Requisicao = CaixaComDescricao(Form, D, "DBLCRequisicao", "Requisição", "Requisicoes", 120, "Todas as Requisições");
  Funcionario =
      CaixaComDescricao(Form, D, "DBLCFuncionario", "Funcionário", "Funcionarios", 120, "Todos os Funcionários");
}

}  // namespace

TSelConRequisicao::TSelConRequisicao(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConRequisicao");
  SetCaption("Seleção para Consulta de Requisição");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  Seguranca = new TKvSeguranca(this);
  TDisposicao Disposicao(*this, 120, 16);
  CaixasFiltros(*this, Disposicao, EDEmissaoInicial, EDEmissaoFinal, DBLCProduto, DBLCRequisicao, DBLCFuncionario);
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelConRequisicao::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  // A group key of 0 stands for a company without a group.
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
}

TFiltrosRequisicao TSelConRequisicao::Filtros() {
  // Designated initializers have to follow the order in which TFiltrosRequisicao declares its
  // members, so a field added there must be set at the same position here.
  return {.Requisicao = ChaveDaCaixa(*DBLCRequisicao),
          .Funcionario = ChaveDaCaixa(*DBLCFuncionario),
          .EmissaoInicial = EDEmissaoInicial->LeValorData(),
          .EmissaoFinal = EDEmissaoFinal->LeValorData(),
          .Produto = ChaveDaCaixa(*DBLCProduto),
          .Consolidado = ConsolidadoMarcado(*CKConsolidado)};
}

void TSelConRequisicao::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  const TFiltrosRequisicao F = Filtros();
  // An empty final date reads as 0 and skips the comparison, which leaves the period open. An
  // empty initial date is also 0, so a filled final date passes. Equal dates pass too: 10/05 to
  // 10/05 is a period of one day, while 10/05 to 09/05 is refused.
  if (F.EmissaoFinal != 0 && F.EmissaoFinal < F.EmissaoInicial) {
    Mensagem("Data final deve ser maior que a data inicial", 1);
    FocusControl(EDEmissaoFinal);
    return;
  }
  // The call returns when the query form is closed, since it is shown modally. Nothing in this
  // method closes the selection, so its filters remain for another query.
  AbreConRequisicao(this, F);
}

TConRequisicao::TConRequisicao(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConRequisicao");
  SetCaption("Consulta Requisição");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  // DMClient() may give null; the connection then gets no parent and the form can still be built.
  if (TDMClient* Cliente = DMClient()) ShCConRequisicao.ParentConnection = &Cliente->SCGeralLoja;
  ShCConRequisicao.ChildName = "DMConRequisicao";
  cdsRequisicao.RemoteServer = &ShCConRequisicao;
  cdsRequisicao.ProviderName = "dspConRequisicao";
  // Moving to another requisition reads its items from the server, so the item list holds one
  // requisition at a time.
  cdsRequisicao.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsRequisicao.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"DATAAPROVACAO", "dd/mm/yyyy"}});
  };
  cdsItensRequisicao.RemoteServer = &ShCConRequisicao;
  cdsItensRequisicao.ProviderName = "dspConItensRequisicao";
  cdsItensRequisicao.AfterOpen = [](TClientDataSet& D) {
    // The number of decimals is looked up at each opening of the items rather than once in the
    // constructor, so it follows the store configuration held at that moment.
    const std::string Formato = FormatoDecimais(CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger());
    FormataCampos(D, {{"QUANTIDADE", Formato},
                      {"QUANTIDADEAPROVADA", Formato},
                      {"QUANTIDADEREPROVADA", Formato},
                      {"QUANTIDADEAENTREGAR", Formato}});
  };
  GrdRequisicao = Grade(*this, "GrdRequisicao", dsRequisicao,
                        {{"CODIGO", "Código", 60},
                         {"DATAEMISSAO", "Emissão", 80},
                         {"NOMEFUNCIONARIO", "Funcionário", 220},
                         {"USUARIODIGITACAO", "Digitação", 130},
                         {"DATAAPROVACAO", "Aprovação", 80},
                         {"USUARIOAPROVACAO", "Aprovado por", 130}});
  GrdRequisicao->OnDblClick = [this](TComponent*) { AbreRequisicao(); };
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOITEM", "Ítem", 40},
                    {"CODIGOPRODUTO", "Código Produto", 110},
                    {"DESCRICAO", "Descrição", 220},
                    {"PRIORIDADE", "Prioridade", 80},
                    {"QUANTIDADE", "Quantidade", 70},
                    {"QUANTIDADEAPROVADA", "Aprovada", 70},
                    {"QUANTIDADEREPROVADA", "Reprovada", 70},
                    {"QUANTIDADEAENTREGAR", "A Entregar", 70}});
  BtnRequisicao = Botao(*this, "BtnRequisicao", "Requisição");
  BtnRequisicao->OnClick = [this](TComponent*) { AbreRequisicao(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  GrdRequisicao->SetHeight(220);
  GrdItens->SetHeight(180);
  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdRequisicao, 740);
  Disposicao.Linha().Campo("", *GrdItens, 740);
  Disposicao.Linha().Campo("", *BtnRequisicao, 100);
  Disposicao.Campo("", *BtnSair, 100);
  // Altura() is read after the last row is placed, so that the form's height takes in the buttons
  // as well.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdRequisicao);
}

// Filtros must be filled before this call, as its values go out as the provider's parameters. They
// are assigned before Reabre because the query runs with the values present when the data set
// opens.
void TConRequisicao::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  AtribuiParametros(cdsRequisicao, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                    {"sConsolidado", TValor::Texto(Filtros.Consolidado)},
                                    {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                    {"iFK_Requisicao", TValor::Inteiro32(Filtros.Requisicao)},
                                    {"dDataIni", TValor::Data(Filtros.EmissaoInicial)},
                                    {"dDataFim", TValor::Data(Filtros.EmissaoFinal)},
                                    {"iFK_Funcionarios", TValor::Inteiro32(Filtros.Funcionario)},
                                    {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)}});
  cdsRequisicao.Reabre();
  // Called directly so that the items match the result whether or not the opening fired
  // AfterScroll. When no requisition was found, this is what empties the item grid.
  CarregaItens();
}

void TConRequisicao::CarregaItens() {
  // With no current requisition there is no key to read, and closing the items keeps those of an
  // earlier requisition from staying on screen.
  if (!cdsRequisicao.Active() || cdsRequisicao.IsEmpty()) {
    cdsItensRequisicao.Close();
    return;
  }
  // The key comes from the current row: moving from the requisition with PK 41 to the one with PK
  // 42 sets iFK_Requisicao to 42 and reads the items again.
  AtribuiParametros(cdsItensRequisicao,
                    {{"iFK_Requisicao", TValor::Inteiro32(cdsRequisicao.FieldByName("PK").AsInteger())}});
  cdsItensRequisicao.Reabre();
}

void TConRequisicao::AbreRequisicao() {
  if (!cdsRequisicao.Active() || cdsRequisicao.IsEmpty()) return;
  // The registration is reached by its routine name, so this code needs no header of that form.
  // The requisition list is not read again after the call.
  AbreRotinaNomeada("AbreCadRequisicao", this, cdsRequisicao.FieldByName("PK").AsInteger());
}

TSelRelRequisicao::TSelRelRequisicao(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelRequisicao");
  SetCaption("Seleção para Relatório de Requisição");
  SetClientWidth(560);
  TDisposicao Disposicao(*this, 120, 16);
  CaixasFiltros(*this, Disposicao, EDEmissaoInicial, EDEmissaoFinal, DBLCProduto, DBLCRequisicao, DBLCFuncionario);
  Disposicao.Linha();
  // Created after CaixasFiltros because it takes the box by reference. ValidaSelecao relies on it,
  // so it must exist before the selection is confirmed.
  FRequisicao = std::make_unique<TCodigoDigitado>(*DBLCRequisicao, "Requisição");
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 31);
  // Called last, when the rows specific to this report are already laid out.
  Termina(Disposicao);
}

bool TSelRelRequisicao::ValidaSelecao() { return FRequisicao->Valido(); }

// The parameter names for dates and keys are those TConRequisicao::Carrega sends. A filter added
// to one side has to be added to the other for the report and the query to select alike.
std::vector<std::string> TSelRelRequisicao::Linhas() {
  return {LinhaEmpresa(),
          LinhaGrupo(),
          LinhaData("dDataIni", *EDEmissaoInicial),
          LinhaData("dDataFim", *EDEmissaoFinal),
          LinhaChave("iFK_Requisicao", *DBLCRequisicao),
          LinhaChave("iFK_Funcionarios", *DBLCFuncionario),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          Consolidado()};
}

std::string TSelRelRequisicao::Titulo() { return "Requisições"; }

void AbreSelConRequisicao(TComponent* Dono) {
  // The unique_ptr destroys the form when the function ends, although Dono is its owner, so closed
  // forms do not pile up under a long-lived owner.
  std::unique_ptr<TSelConRequisicao> Form(new TSelConRequisicao(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConRequisicao(TComponent* Dono, const TFiltrosRequisicao& Filtros) {
  std::unique_ptr<TConRequisicao> Form(new TConRequisicao(Dono));
  // The filters are copied before the load starts, and the load comes before the form is shown, so
  // it appears already filled.
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}

void AbreSelRelRequisicao(TComponent* Dono) {
  std::unique_ptr<TSelRelRequisicao> Form(new TSelRelRequisicao(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}
