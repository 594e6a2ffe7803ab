// The production order of one phase: the header with the phase's status and
// operations, the inputs and tools copied from the product, the schedule,
// the postings with their stoppages, scrap, employees and residues, the
// other costs, the quality records and the origins, saved as one document.
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/producao/CadOrdemProducao.h"
#include "forms/producao/CadOrdemProducaoRegras.h"
#include "forms/producao/GeraOrdemProdPrazoEntrega.h"
#include "forms/producao/GeraOrdemProducao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/producao/OrdemProducao.h"

extern const DefinicaoTela CadOrdemProducao;

namespace {

namespace CT = CamposTela;
namespace R = RegrasCadOrdemProducao;

constexpr const char* Quantidades = PictureQuantidadeOP;

DefinicaoCampo DaFase(DefinicaoCampo Campo) { return CT::NaLinha("Fase", std::move(Campo)); }

// The estimated quantity of an input: the order's quantity times the input's per unit.
TValor QuantidadeEstimada(const TClientDataSet& Linha) {
  const TField* Ninho = Linha.DataSetField();
  const TField& Unitaria = Linha.FieldByName("Quantidade");
  if (!Ninho || Unitaria.IsNull()) return TValor();
  const TField& Ordem = Ninho->DataSet().FieldByName("Quantidade");
  if (Ordem.IsNull()) return TValor();
  return TValor::Decimal(TDecimal::Produto(Ordem.AsBCD(), Unitaria.AsBCD(), 6));
}

TValor TextoDaOrigem(const TClientDataSet& Linha) {
  return TValor::Texto(OrdemProducao::TextoOrigem(!Linha.FieldByName("FK_EntregaPedidoVenda").IsNull(),
                                                  !Linha.FieldByName("FK_ItensNotaEntrada").IsNull()));
}

TValor NomesExibidos(const TClientDataSet& Linha) {
  return TValor::Texto(OrdemProducao::NomesFuncionariosExibidos(Linha.FieldByName("NomesFuncionarios").AsString()));
}

// The source document of the current origin: the sales order or the incoming invoice.
void AbreOrigem(TTelaGenerica& Tela) {
  TKvClientDataSet& O = *Tela.DataSetPorNome(R::Origens);
  if (!O.Active() || O.IsEmpty()) return;
  if (!O.FieldByName("FK_ItensNotaEntrada").IsNull()) {
    const TValor Nota =
        ValorCampoPorPk("ITENSNOTAENTRADA", "FK_NOTAFISCALENTRADA", O.FieldByName("FK_ItensNotaEntrada").AsInteger());
    if (Nota.EhInteiro()) AbreRotinaNomeada("AbreCadNotaFiscalEntrada", &Tela, static_cast<int>(Nota.ComoInteiro()));
    return;
  }
  if (O.FieldByName("PkPedidoVenda").IsNull()) return;
  const bool Reduzido = CampoConfiguracaoLoja("TipoTelaPedidoVenda").AsString() != "N";
  AbreRotinaNomeada(Reduzido ? "AbreCadPedidoVendaReduzido" : "AbreCadPedidoVenda", &Tela,
                    O.FieldByName("PkPedidoVenda").AsInteger());
}

// The order's customer under "Origem": what its manual origin names.
void CriaCliente(TTelaGenerica& Tela) {
  auto* Origem = dynamic_cast<TControl*>(Tela.FindComponent("BtnOrigem"));
  TDisposicao D(*Origem->Parent(), 50);
  D.Em(Origem->Left(), Origem->Top() + Origem->Height() + 6);
  TKvDbLookupComboBox* Cliente =
      CaixaComDescricao(Tela, D, "DBLCBCliente", "Cliente", "Clientes", 300, "Produção Interna");
  Cliente->SetEnabled(false);
  auto Anterior = std::make_shared<int>(0);
  const auto Mostra = [&Tela, Cliente, Anterior] {
    *Anterior = R::ClienteDasOrigens(Tela);
    Cliente->AtribuiValorChave(*Anterior == 0 ? TValor() : TValor::Inteiro32(*Anterior));
    Cliente->SetEnabled(Tela.DataSet().State() != TDataSetState::dsBrowse);
  };
  TKvClientDataSet& O = Tela.DataSet();
  const auto Rolou = O.AfterScroll;
  O.AfterScroll = [Rolou, Mostra](TClientDataSet& D) {
    if (Rolou) Rolou(D);
    Mostra();
  };
  const auto Edicao = Tela.Barra().OnAfterModoEdicao;
  Tela.Barra().OnAfterModoEdicao = [Edicao, Mostra](TComponent* B) {
    if (Edicao) Edicao(B);
    Mostra();
  };
  const auto Consulta = Tela.Barra().OnAfterModoConsulta;
  Tela.Barra().OnAfterModoConsulta = [Consulta, Mostra](TComponent* B) {
    if (Consulta) Consulta(B);
    Mostra();
  };
  TWinControl* Edit = Cliente->Edit();
  const auto Sai = Edit->OnExit;
  Edit->OnExit = [&Tela, Cliente, Anterior, Sai](TComponent* S) {
    if (Sai) Sai(S);
    const int Escolhido = ChaveDaCaixa(*Cliente);
    if (Escolhido == *Anterior) return;
    *Anterior = Escolhido;
    R::ClienteDaOrdem(Tela, Escolhido);
  };
}

TTelaGenerica* CriaTela(TComponent* Dono) {
  auto* Tela = new TTelaGenerica(Dono, CadOrdemProducao);
  PreparaOrdemProducao(*Tela, Tela->ControleDaLinha("Fase", "FK_StatusFaseProducao"), false);
  CriaCliente(*Tela);
  Tela->AjustaPaginas();
  return Tela;
}

template <class T>
std::vector<T> Junta(std::vector<T> A, std::vector<T> B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

}  // namespace

namespace {

// The orders a generator made printed together, then each shown in turn, the last one staying.
void MostraGeradas(TTelaGenerica& Tela, const std::string& Chaves) {
  if (Chaves.empty()) return;
  AbreRotinaNomeada("AbreSelEmissaoOrdemProducao", &Tela, {0, Chaves, 0});
  for (const int Chave : OrdemProducao::ChavesDaLista(Chaves)) Tela.Barra().VaiParaRegistro(Chave, true);
}

}  // namespace

namespace {

// The order read again from the server and its print dialog opened on it alone.
void ImprimeOrdem(TTelaGenerica& Tela) {
  if (Tela.DataSet().IsEmpty()) return;
  Tela.Barra().AtualizaRegistroAtual();
  AbreRotinaNomeada("AbreSelEmissaoOrdemProducao", &Tela, {Tela.DataSet().Pk(), std::string(), 0});
}

}  // namespace

void HabilitaGeraOP(TTelaGenerica& Tela, bool Editando) {
  if (auto* B = dynamic_cast<TControl*>(Tela.FindComponent("BtnGeraOP")))
    B->SetEnabled(!Editando && Tela.Barra().Direitos().Inclue);
  if (auto* B = dynamic_cast<TControl*>(Tela.FindComponent("BtnLancaQualidade"))) B->SetEnabled(!Editando);
  HabilitaBotoesFase(Tela);
}

namespace {

int StatusDaFase(TTelaGenerica& Tela) {
  TKvClientDataSet& F = *Tela.DataSetPorNome(R::Fase);
  return F.Active() && !F.IsEmpty() && !F.FieldByName("FK_StatusFaseProducao").IsNull()
             ? F.FieldByName("FK_StatusFaseProducao").AsInteger()
             : 0;
}

bool OrdemEmEdicao(TTelaGenerica& Tela) { return Tela.DataSet().State() != TDataSetState::dsBrowse; }

std::vector<TValorRotina> OrdemEFase(TTelaGenerica& Tela) {
  TKvClientDataSet& F = *Tela.DataSetPorNome(R::Fase);
  return {Tela.DataSet().IsEmpty() ? 0 : Tela.DataSet().Pk(), F.Active() && !F.IsEmpty() ? F.Pk() : 0};
}

}  // namespace

void HabilitaBotoesFase(TTelaGenerica& Tela) {
  const int Status = StatusDaFase(Tela);
  const bool Consulta = !OrdemEmEdicao(Tela) && !Tela.DataSet().IsEmpty();
  if (auto* B = dynamic_cast<TControl*>(Tela.FindComponent("BtnBaixaInsumos")))
    B->SetEnabled(Consulta && Status >= 1 && Status <= 3);
  if (auto* B = dynamic_cast<TControl*>(Tela.FindComponent("BtnApontamento")))
    B->SetEnabled(Consulta && Status >= 2 && Status <= 4);
}

void BaixaInsumos(TTelaGenerica& Tela) {
  AbreRotinaNomeada("AbreCadInicioProducao", &Tela, OrdemEFase(Tela));
  Tela.Barra().AtualizaRegistroAtual();
}

void ApontamentoDaFase(TTelaGenerica& Tela, bool ComStatus) {
  const int Status = StatusDaFase(Tela);
  if (Status != 2 && Status != 4) {
    std::string Texto = "Produção não pode ser lançada.";
    if (ComStatus)
      Texto += " Status: " + Tela.DataSetPorNome(R::Fase)->FieldByName("DescricaoStatusFaseProducao").AsString();
    Mensagem(Texto, 1);
    return;
  }
  AbreRotinaNomeada("AbreCadProducaoEfetuada", &Tela, OrdemEFase(Tela));
  Tela.Barra().AtualizaRegistroAtual();
}

void LancaQualidade(TTelaGenerica& Tela) {
  AbreRotinaNomeada("AbreCadControleQualidade", &Tela, Tela.DataSet().IsEmpty() ? 0 : Tela.DataSet().Pk());
  Tela.Barra().CarregaRegistroAtual(false, false);
}

void CriaMenuGeraOP(TTelaGenerica& Tela, bool PorFase) {
  auto* Menu = Cria<TPopupMenu>(Tela, "pmGeraOP");
  AcrescentaItemMenu(Tela, *Menu, "imGerarPorPrazosEntrega", "Gerar por Prazos de Entrega", [&Tela, PorFase] {
    TKvClientDataSet& Itens = *Tela.DataSetPorNome("cdsItensProgramacao");
    if (!AbreGeraOrdemProdPrazoEntrega(&Tela, Itens)) return;
    Tela.Barra().BotaoInclue()->Click();
    // Saved, the generated order returns to browse instead of starting the next one.
    Tela.Barra().SetInclusaoEmLote(false);
    R::PreencheDasEntregas(Tela, Itens, PorFase);
  });
  AcrescentaItemMenu(Tela, *Menu, "imGerarPorNotaEntrada", "Gerar por Nota Fiscal de Entrada",
                     [&Tela] { MostraGeradas(Tela, AbreGeraOrdemProducaoPelaNFEntrada(&Tela)); });
  AcrescentaItemMenu(Tela, *Menu, "imGerarPorItemPedido", "Gerar por Ítem Pedido de Venda",
                     [&Tela] { MostraGeradas(Tela, AbreGeraOrdemProducaoPeloPedido(&Tela)); });
  if (PorFase)
    AcrescentaItemMenu(Tela, *Menu, "imGerarPorOrdemProducao", "Gera por Ordem de Produção", [&Tela] {
      TKvClientDataSet& C = *Tela.DataSetPorNome(R::Componentes);
      const int Linha = C.Active() && !C.IsEmpty() ? C.FieldByName("Pk").AsInteger() : 0;
      const int Ordem = Tela.DataSet().IsEmpty() ? 0 : Tela.DataSet().Pk();
      if (const int Nova = AbreGeraOPPorComposicaoOutraOP(&Tela, Ordem, Linha))
        Tela.Barra().VaiParaRegistro(Nova, true);
    });
  auto* Botao = dynamic_cast<TControl*>(Tela.FindComponent("BtnGeraOP"));
  Botao->OnClick = [Botao, Menu](TComponent*) { MostraMenuBotao(Botao, Menu); };
  const auto Edicao = Tela.Barra().OnAfterModoEdicao;
  Tela.Barra().OnAfterModoEdicao = [&Tela, Edicao](TComponent* B) {
    if (Edicao) Edicao(B);
    HabilitaGeraOP(Tela, true);
  };
  const auto Consulta = Tela.Barra().OnAfterModoConsulta;
  Tela.Barra().OnAfterModoConsulta = [&Tela, Consulta](TComponent* B) {
    if (Consulta) Consulta(B);
    HabilitaGeraOP(Tela, false);
  };
}

void PreparaOrdemProducao(TTelaGenerica& Tela, TWinControl* StatusFase, bool PorFase) {
  CriaMenuGeraOP(Tela, PorFase);
  if (auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_GradeProduto")))
    LigaCadastroProdutoDaVariante(*Produto);
  for (const char* Nome : {"Componentes", "Residuos"})
    if (TTelaGenerica::TDetalhe* D = Tela.Detalhe(Nome))
      if (const auto C = D->Controles.find("FK_GRADEPRODUTO"); C != D->Controles.end())
        if (auto* Variante = dynamic_cast<TKvDbLookupComboBox*>(C->second)) LigaCadastroProdutoDaVariante(*Variante);
  R::AplicaDecimais(Tela);
  TTelaGenerica* T = &Tela;
  if (TWinControl* P = Tela.ControleDoCampo("FK_GradeProduto"))
    AoSairComOutroValor(*P, Tela.DataSet(), "FK_GradeProduto", [T, PorFase](const std::string&) {
      if (PorFase)
        R::ProdutoEscolhidoPorFase(*T);
      else
        R::ProdutoEscolhido(*T);
    });
  if (TWinControl* Q = Tela.ControleDoCampo("Quantidade"))
    AoSairComOutroValor(*Q, Tela.DataSet(), "Quantidade",
                        [T, PorFase](const std::string& Anterior) { R::QuantidadeAlterada(*T, Anterior, PorFase); });
  if (StatusFase)
    AoSairComOutroValor(*StatusFase, *Tela.DataSetPorNome(R::Fase), "FK_StatusFaseProducao",
                        [T](const std::string& Anterior) { R::StatusFaseAlterado(*T, Anterior); });
}

DefinicaoBarra BarraOrdemProducao() {
  return {.Tabela = "ORDEMPRODUCAO",
          .Generator = "G_ORDEMPRODUCAO",
          .Numeracao = "ORDEM DE PRODUÇÃO",
          .CampoChave = "Codigo",
          .CamposPesquisa = "Codigo|Código;DescricaoProduto|Descrição;CodigoProduto|Código Produto;",
          .Imprime = true};
}

std::vector<DefinicaoPagina> PaginasDaOrdemProducao() {
  return {{.Nome = "TabInsumos", .Caption = "Insumos Aplicados"},
          {.Nome = "TabFerramentas", .Caption = "Ferramentas"},
          {.Nome = "TabProgramacao", .Caption = "Programação de Produção"},
          {.Nome = "TabApontamento", .Caption = "Apontamento"},
          {.Nome = "TabParadasRefugos", .Caption = "Paradas e Refugos"},
          {.Nome = "TabFuncionariosResiduos", .Caption = "Funcionários e Resíduos"},
          {.Nome = "TabOutrasDespesas", .Caption = "Outras Despesas"},
          {.Nome = "TabQualidade", .Caption = "Qualidade"},
          {.Nome = "TabOrigem", .Caption = "Origem Produção", .Botoes = {{"BtnOrigem", "Origem"}}}};
}

std::vector<DefinicaoColuna> ColunasDaOrdemProducao() {
  return {{.Campo = "Codigo", .Titulo = "Código", .Largura = 8},
          {.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
          {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 15},
          {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 35},
          {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
          {.Campo = "DataLimiteProducao", .Titulo = "Data Limite", .Largura = 10},
          {.Campo = "DescricaoStatusOrdemProducao", .Titulo = "Status", .Largura = 15}};
}

std::vector<DefinicaoDetalhe> DetalhesDoApontamento(const char* Mestre, bool AceitaRepetidos) {
  return {
      {.Nome = "Paradas",
       .Caption = "Paradas",
       .DataSet = "cdsParadaProducao",
       .CampoAninhado = "QParadaProducao",
       .Mestre = Mestre,
       .Pagina = "TabParadasRefugos",
       .CampoChave = "FK_MotivoParadaProducao",
       .Campos = {CT::Lookup("FK_MotivoParadaProducao", "Motivo", "MotivoParadaProducao", true),
                  CT::Mascara("Tempo", "Tempo", 5, "99:99", true)},
       .Colunas = {{.Campo = "CodigoParadaProducao", .Titulo = "Código", .Largura = 8},
                   {.Campo = "DescricaoParadaProducao", .Titulo = "Motivo", .Largura = 30},
                   {.Campo = "Tempo", .Titulo = "Tempo", .Largura = 6}}},
      {.Nome = "Refugos",
       .Caption = "Refugos",
       .DataSet = "cdsRefugoProducao",
       .CampoAninhado = "QRefugoProducao",
       .Mestre = Mestre,
       .Pagina = "TabParadasRefugos",
       .CampoChave = "FK_MotivoRefugo",
       .Campos = {CT::Lookup("FK_MotivoRefugo", "Motivo", "MotivoRefugo", true),
                  CT::Numero("Quantidade", "Quantidade", Quantidades, true)},
       .Colunas = {{.Campo = "CodigoMotivoRefugo", .Titulo = "Código", .Largura = 8},
                   {.Campo = "DescricaoMotivoRefugo", .Titulo = "Motivo", .Largura = 30},
                   {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12}}},
      {.Nome = "Funcionarios",
       .Caption = "Funcionários",
       .DataSet = R::Funcionarios,
       .CampoAninhado = "QFuncionariosApontamento",
       .Mestre = Mestre,
       .Pagina = "TabFuncionariosResiduos",
       .CampoChave = "FK_Funcionarios",
       .AceitaRepetidos = AceitaRepetidos,
       .Campos = {CT::Lookup("FK_Funcionarios", "Funcionário", "Funcionarios", true), CT::Data("Data", "Data", true),
                  CT::Mascara("HoraInicio", "Início", 5, "99:99", true),
                  CT::Mascara("HoraTermino", "Término", 5, "99:99", true)},
       .Colunas = {{.Campo = "NomeFuncionario", .Titulo = "Funcionário", .Largura = 30},
                   {.Campo = "Data", .Titulo = "Data", .Largura = 10},
                   {.Campo = "HoraInicio", .Titulo = "Início", .Largura = 6},
                   {.Campo = "HoraTermino", .Titulo = "Término", .Largura = 6},
                   {.Campo = "ValorCustoHora", .Titulo = "Custo Hora", .Largura = 10},
                   {.Campo = "ValorCustoTotal", .Titulo = "Custo Total", .Largura = 10}}},
      {.Nome = "Residuos",
       .Caption = "Resíduos",
       .DataSet = "cdsResiduosProducao",
       .CampoAninhado = "QResiduosProducao",
       .Mestre = Mestre,
       .Pagina = "TabFuncionariosResiduos",
       .CampoChave = "FK_GradeProduto",
       .Campos = {CT::Lookup("FK_GradeProduto", "Resíduo", "GradeProdutosInsumos", true),
                  CT::Numero("Quantidade", "Quantidade", Quantidades, true)},
       .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código", .Largura = 14},
                   {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                   {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12}}}};
}

std::vector<DefinicaoDetalhe> DetalhesDaOrdemProducao(const char* MestreFase, bool PorFase) {
  return Junta(Junta(std::vector<DefinicaoDetalhe>{
      {.Nome = "Componentes",
       .Caption = "Insumos Aplicados",
       .DataSet = R::Componentes,
       .CampoAninhado = "QComposicaoOrdemProducao",
       .Pagina = "TabInsumos",
       .CampoNumeracao = "CodigoItem",
       .CampoChave = "FK_GradeProduto",
       .AceitaRepetidos = PorFase,
       .Campos = {CT::Lookup("FK_GradeProduto", "Componente", "GradeProdutos", true),
                  CT::Obrigatorio(CT::Numero("Quantidade", "Qt.Unit.", Quantidades, true)),
                  CT::Lookup("FK_UnidadeMedida", "Unidade Física de Estoque", "UnidadeMedida", true, true),
                  {.Campo = "DescricaoProduto",
                   .Caption = "Descrição",
                   .Tamanho = 2048,
                   .TamanhoDigitado = 60,
                   .Obrigatorio = true},
                  CT::Texto("Observacao", "Observação", 200, true, 40)},
       .Colunas = {{.Campo = "CodigoItem", .Titulo = "It.", .Largura = 4},
                   {.Campo = "CodigoProduto", .Titulo = "Código", .Largura = 14},
                   {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 30},
                   {.Campo = "CodigoUnidade", .Titulo = "Un", .Largura = 4},
                   {.Campo = "Quantidade", .Titulo = "Qt.Unit.", .Largura = 12},
                   {.Campo = "CalcQuantidadeProducao", .Titulo = "Qt.Estim.", .Largura = 12},
                   {.Campo = "QuantidadeConsumida", .Titulo = "Qt.Consumo", .Largura = 12},
                   {.Campo = "CodigoSubOP", .Titulo = "Sub OP", .Largura = 8}},
       .Calculados = {{.Campo = "CalcQuantidadeProducao",
                       .Tipo = TFieldType::ftBCD,
                       .Tamanho = 6,
                       .Calcula = QuantidadeEstimada}}},
      {.Nome = "Ferramentas",
       .Caption = "Ferramentas",
       .DataSet = R::Ferramentas,
       .CampoAninhado = "QFerramentasOrdemProducao",
       .Pagina = "TabFerramentas",
       .CampoChave = "FK_Ferramentas",
       .Campos = {CT::Lookup("FK_Ferramentas", "Ferramenta", "Ferramentas", true),
                  CT::Texto("Observacao", "Observação", 1024, false, 80)},
       .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 10},
                   {.Campo = "CodigoInterno", .Titulo = "Cód.Interno", .Largura = 12},
                   {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                   {.Campo = "Observacao", .Titulo = "Observação", .Largura = 30}}},
      {.Nome = "Programacao",
       .Caption = "Programação de Produção",
       .DataSet = R::Programacao,
       .CampoAninhado = "QProgramacaoProducao",
       .Mestre = MestreFase,
       .Pagina = "TabProgramacao",
       .CampoNumeracao = "Codigo",
       .Campos = {CT::Data("DataPrevista", "Previsão Inicio"), CT::Data("PrevisaoTermino", "PrevisãoTérmino", true),
                  CT::Obrigatorio(CT::Numero("QuantidadePrevista", "Quantidade Prevista", Quantidades, true))},
       .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                   {.Campo = "DataPrevista", .Titulo = "Previsão Inicio", .Largura = 12},
                   {.Campo = "PrevisaoTermino", .Titulo = "PrevisãoTérmino", .Largura = 12},
                   {.Campo = "QuantidadePrevista", .Titulo = "Quantidade Prevista", .Largura = 16}}},
      {.Nome = "Apontamentos",
       .Caption = "Apontamento",
       .DataSet = R::Apontamentos,
       .CampoAninhado = "QApontamentoProducao",
       .Mestre = MestreFase,
       .Pagina = "TabApontamento",
       .Campos = {CT::Data("DataInicio", "Data Início"), CT::Mascara("HoraInicio", "Hora", 5, "99:99", true),
                  CT::Data("DataTermino", "Data Término", true), CT::Mascara("HoraTermino", "Hora", 5, "99:99", true),
                  CT::Numero("QuantidadeProduzida", "Qtde Produzida", Quantidades, true),
                  CT::Texto("Observacao", "Observação", 200, false, 80)},
       .Colunas = {{.Campo = "DataInicio", .Titulo = "Início", .Largura = 10},
                   {.Campo = "HoraInicio", .Titulo = "Hora", .Largura = 6},
                   {.Campo = "DataTermino", .Titulo = "Término", .Largura = 10},
                   {.Campo = "HoraTermino", .Titulo = "Hora", .Largura = 6},
                   {.Campo = "QuantidadeProduzida", .Titulo = "Qtde Produzida", .Largura = 12},
                   {.Campo = "CalcNomesFuncionarios", .Titulo = "Funcionários", .Largura = 30},
                   {.Campo = "NomeUsuario", .Titulo = "Usuário", .Largura = 15}},
       .Calculados = {{.Campo = "CalcNomesFuncionarios", .Tamanho = 200, .Calcula = NomesExibidos}}}},
                     DetalhesDoApontamento("Apontamentos", !PorFase)),
               std::vector<DefinicaoDetalhe>{
      {.Nome = "OutrasDespesas",
       .Caption = "Outras Despesas",
       .DataSet = R::OutrasDespesas,
       .CampoAninhado = "QOutrasDespesas",
       .Mestre = MestreFase,
       .Pagina = "TabOutrasDespesas",
       .Campos = {CT::Obrigatorio(CT::Data("Data", "Data")),
                  CT::Texto("Documento", "Documento", 20, true),
                  CT::Obrigatorio(CT::Texto("Descricao", "Descrição", 240, false, 60)),
                  CT::Obrigatorio(CT::Numero("Quantidade", "Quantidade", Quantidades)),
                  CT::Obrigatorio(CT::Numero("ValorUnitario", "Valor Unitário", Quantidades, true)),
                  {.Campo = "ValorTotal",
                   .Caption = "Valor Total",
                   .Tipo = TTipoCampo::Numero,
                   .Picture = "999.999.999,99",
                   .SoLeituraNaAlteracao = true,
                   .MesmaLinha = true}},
       .Colunas = {{.Campo = "Data", .Titulo = "Data", .Largura = 10},
                   {.Campo = "Documento", .Titulo = "Documento", .Largura = 12},
                   {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                   {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                   {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                   {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 12}}},
      {.Nome = "Qualidade",
       .Caption = "Qualidade",
       .DataSet = "cdsControleQualidade",
       .CampoAninhado = "QControleQualidade",
       .Pagina = "TabQualidade",
       .SoNavega = true,
       .Colunas = {{.Campo = "Data", .Titulo = "Data", .Largura = 10},
                   {.Campo = "DescricaoStatus", .Titulo = "Status", .Largura = 20},
                   {.Campo = "Observacao", .Titulo = "Observação", .Largura = 40}}},
      {.Nome = "Origens",
       .Caption = "Origem Produção",
       .DataSet = R::Origens,
       .CampoAninhado = "QOrigemProducao",
       .Pagina = "TabOrigem",
       .SoNavega = true,
       .Colunas = {{.Campo = "CalcOrigem", .Titulo = "Origem", .Largura = 10},
                   {.Campo = "NumeroPedidoVenda", .Titulo = "Código", .Largura = 9},
                   {.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                   {.Campo = "NumeroPedidoCliente", .Titulo = "Número Pedido Cliente", .Largura = 15},
                   {.Campo = "CodigoItem", .Titulo = "Ítem", .Largura = 5},
                   {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                   {.Campo = "DataPrevista", .Titulo = "Entrega", .Largura = 10},
                   {.Campo = "Nome", .Titulo = "Cliente", .Largura = 30}},
       .Calculados = {{.Campo = "CalcOrigem", .Tamanho = 50, .Calcula = TextoDaOrigem}}}});
}

std::vector<DefinicaoEvento> EventosDosFuncionarios() {
  return {{R::Funcionarios, "FK_Funcionarios.OnChange", R::FuncionarioEscolhido},
          {R::Funcionarios, "HoraInicio.OnChange", R::HorasFuncionario},
          {R::Funcionarios, "HoraTermino.OnChange", R::HorasFuncionario},
          {"BtnGravaFuncionarios", "OnClick", R::ConfereFuncionario},
          {"BtnGravaFuncionarios", "OnAfterClick", R::FuncionarioGravado},
          {"BtnExclueFuncionarios", "OnAfterClick", R::FuncionarioGravado}};
}

std::vector<DefinicaoEvento> EventosDaOrdemProducao() {
  return Junta(EventosDosFuncionarios(), std::vector<DefinicaoEvento>{{"cdsOrdemProducao", "AfterInsert", R::NovaOrdem},
          {"DBEDDataLimiteProducao", "OnExit", R::ConfereDataLimite},
          {"DBEDDataInicio", "OnExit", R::ConfereDataLimite},
          {"DBEDDataTermino", "OnExit", R::ConfereDataLimite},
          {R::Programacao, "AfterInsert", R::NovaProgramacao},
          {"BtnInclueProgramacao", "OnClick", R::IncluiProgramacao},
          {"DBEDQuantidadePrevistaProgramacao", "OnExit", R::ConfereQuantidadePrevista},
          {"DBEDDataPrevistaProgramacao", "OnExit", R::ConfereDataPrevista},
          {"DBEDPrevisaoTerminoProgramacao", "OnExit", R::ConfereDataPrevista},
          {"BtnGravaProgramacao", "OnAfterClick", R::ProgramacaoGravada},
          {"BtnGrava", "OnClick", R::ConfereGravacao},
          {"BtnGrava", "OnAfterClick", ImprimeOrdem},
          {"BtnImprime", "OnClick", ImprimeOrdem},
          {"BtnInclue", "OnClick", [](TTelaGenerica& Tela) { Tela.Barra().SetInclusaoEmLote(true); }},
          {R::Apontamentos, "AfterInsert", R::NovoApontamento},
          {R::OutrasDespesas, "Quantidade.OnChange", R::TotalDespesa},
          {R::OutrasDespesas, "ValorUnitario.OnChange", R::TotalDespesa},
          {"BtnOrigem", "OnClick", AbreOrigem},
          {R::Componentes, "FK_GradeProduto.OnChange", R::InsumoEscolhido},
          {R::Ferramentas, "FK_Ferramentas.OnChange", R::FerramentaEscolhida},
          {"BtnBaixaInsumos", "OnClick", BaixaInsumos},
          {"BtnLancaQualidade", "OnClick", LancaQualidade},
          {"cdsOrdemProducao", "AfterScroll", HabilitaBotoesFase},
          {R::Fase, "AfterScroll", HabilitaBotoesFase}});
}

extern const DefinicaoTela CadOrdemProducao{
    .Classe = "TCadOrdemProducao",
    .Caption = "Ordem de Produção",
    .Rotina = "AbreCadOrdemProducao",
    .Modulo = "DMCadOrdemProducao",
    .Provedor = "dspOrdemProducao",
    .DataSet = "cdsOrdemProducao",
    .Barra = BarraOrdemProducao(),
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 7,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               CT::Obrigatorio(CT::Data("DataEmissao", "Emissão", true)),
               DaFase(CT::Lookup("FK_StatusFaseProducao", "Status", "StatusFaseProducao", true, true)),
               CT::Texto("DescricaoStatusOrdemProducao", "Situação OP", 50, true, 14),
               CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosFabricacaoPropria", true),
               CT::Texto("CodigoUnidade", "Un", 6, true),
               {.Campo = "DescricaoProduto",
                .Caption = "Descrição",
                .Tamanho = 2048,
                .TamanhoDigitado = 70,
                .Obrigatorio = true},
               CT::Obrigatorio(CT::Numero("Quantidade", "Quantidade", Quantidades)),
               DaFase({.Campo = "QuantidadeOperacoes",
                       .Caption = "Qtde Operações",
                       .Tipo = TTipoCampo::Numero,
                       .Digitos = 6,
                       .MesmaLinha = true}),
               CT::Data("DataLimiteProducao", "Data Limite", true),
               CT::Data("DataInicio", "Ínicio", true),
               CT::Data("DataTermino", "Termino", true),
               CT::SimNao("ProducaoInterna", "Produção Interna"),
               CT::Lookup("FK_EntidadesTercerizada", "Fornecedor para Produção Terceirizada", "Fornecedores", false,
                          true),
               CT::SimNao("MateriaPrimaCliente", "Matéria Prima do Cliente", true),
               CT::Texto("CodigoOPOrgem", "OP Origem", 10, true),
               CT::Texto("Observacao", "Observação", 200, false, 80)},
    .Paginas = PaginasDaOrdemProducao(),
    .Colunas = ColunasDaOrdemProducao(),
    .Detalhes = DetalhesDaOrdemProducao("Fase", false),
    .Linhas = {{.Nome = "Fase", .DataSet = R::Fase, .CampoAninhado = "QFasesOrdemProducao"}},
    .Botoes = {{"BtnBaixaInsumos", "Baixa Insumos"},
               {"BtnApontamento", "Apontamento"},
               {"BtnLancaQualidade", "Lança Qualidade"},
               {"BtnGeraOP", "Gera OP"}},
    .Eventos = Junta(EventosDaOrdemProducao(),
                     {{R::Fase, "AfterInsert", R::NovaFase},
                      {"cdsOrdemProducao", "ProducaoInterna.OnChange", R::ProducaoInterna},
                      {"BtnApontamento", "OnClick", [](TTelaGenerica& Tela) { ApontamentoDaFase(Tela, false); }},
                      {"cdsOrdemProducao", "MateriaPrimaCliente.OnChange", R::MateriaPrimaCliente},
                      {"TCadOrdemProducao", "OnShow", [](TTelaGenerica& Tela) { HabilitaGeraOP(Tela, false); }}}),
    .Fabrica = CriaTela,
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          RecarregaConfiguracaoLoja();
          const int Chave = Valores.empty() ? 0 : Valores.front();
          if (CampoConfiguracaoLoja("UsaProgramacaoPorFase").AsString() == "S")
            return AbreRotinaNomeada("AbreCadOPProgramacaoFases", Dono, Chave);
          return AbreTela(CadOrdemProducao, Dono, Chave);
        },
    .Memorias = {{.DataSet = "cdsItensProgramacao", .Campos = ColunasItensProgramacao()}},
};
