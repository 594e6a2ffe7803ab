// The production order of scheduled phases: the order's header with its own
// status, the phases in a list of their own, each with its type, status,
// conversion factor, schedule, postings and other costs; the inputs, tools,
// quality records and origins as on the order of one phase.
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/producao/CadOrdemProducao.h"
#include "forms/producao/CadOrdemProducaoRegras.h"
#include "forms/producao/GeraOrdemProdPrazoEntrega.h"
#include "platform/data/Field.h"
#include "regras/producao/OrdemProducao.h"

extern const DefinicaoTela CadOPProgramacaoFases;

namespace {

namespace CT = CamposTela;
namespace R = RegrasCadOrdemProducao;

// The order quantity over the phase's conversion factor (1 or less counting as 1).
TValor QuantidadeDaFase(const TClientDataSet& Fase) {
  const TField* Ninho = Fase.DataSetField();
  if (!Ninho) return TValor();
  const TField& Quantidade = Ninho->DataSet().FieldByName("Quantidade");
  if (Quantidade.IsNull()) return TValor();
  const TField& Fator = Fase.FieldByName("FatorConversao");
  return TValor::Decimal(OrdemProducao::QuantidadeFase(Quantidade.AsBCD(),
                                                       Fator.IsNull() ? TDecimal(1, 0) : Fator.AsBCD(), R::Decimais()));
}

std::vector<DefinicaoPagina> PaginasPorFase() {
  std::vector<DefinicaoPagina> Paginas{{.Nome = "TabFases", .Caption = "Fases"}};
  for (DefinicaoPagina& P : PaginasDaOrdemProducao()) Paginas.push_back(std::move(P));
  return Paginas;
}

std::vector<DefinicaoDetalhe> DetalhesPorFase() {
  std::vector<DefinicaoDetalhe> Detalhes{
      {.Nome = "Fases",
       .Caption = "Fases Ordem Produção",
       .DataSet = R::Fase,
       .CampoAninhado = "QFasesOrdemProducao",
       .Pagina = "TabFases",
       .CampoNumeracao = "Codigo",
       .CampoChave = "Codigo",
       .Campos = {CT::Lookup("FK_FasesProducao", "Fase de Produção", "FasesProducao", true),
                  {.Campo = "Codigo",
                   .Caption = "Código",
                   .Tipo = TTipoCampo::Numero,
                   .Obrigatorio = true,
                   .Digitos = 3,
                   .MesmaLinha = true}},
       .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                   {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 30},
                   {.Campo = "DescricaoStatusFaseProducao", .Titulo = "Status", .Largura = 18},
                   {.Campo = "FaseExterna", .Titulo = "Externa", .Largura = 7},
                   {.Campo = "ProducaoHora", .Titulo = "Produção Hora", .Largura = 12},
                   {.Campo = "QuantidadeOperacoes", .Titulo = "Qtde Operações", .Largura = 12},
                   {.Campo = "TempoSetup", .Titulo = "Setup", .Largura = 8},
                   {.Campo = "CalcQuantidadeFase", .Titulo = "Quantidade Fase", .Largura = 14}},
       .Botoes = {{"BtnBaixaInsumos", "Baixa Insumos"}, {"BtnApontamento", "Apontamento"}},
       .Calculados =
           {{.Campo = "CalcQuantidadeFase", .Tipo = TFieldType::ftBCD, .Tamanho = 6, .Calcula = QuantidadeDaFase}},
       .Paginas = {{.Nome = "TSInformacoes",
                    .Caption = "Informações",
                    .Campos = {CT::Mascara("TempoSetup", "Setup", 5, "99:99"),
                               CT::Numero("ProducaoHora", "Produção Hora", PictureQuantidadeOP, true),
                               {.Campo = "QuantidadeOperacoes",
                                .Caption = "Qtde Operações",
                                .Tipo = TTipoCampo::Numero,
                                .Obrigatorio = true,
                                .Digitos = 6,
                                .MesmaLinha = true},
                               CT::Opcoes("FaseExterna", "Tipo da Fase", {{"Interna", "N"}, {"Externa", "S"}}),
                               CT::Lookup("FK_StatusFaseProducao", "Status", "StatusFaseProducao", true, true),
                               CT::Obrigatorio(CT::Numero("FatorConversao", "Fator de Conversão", PictureQuantidadeOP)),
                               CT::Texto("Procedimento", "Procedimento", 200, false, 80)}},
                   {.Nome = "TSObservacao",
                    .Caption = "Observação",
                    .Campos = {CT::Texto("Observacao", "Observação", 200, false, 80)}}}}};
  for (DefinicaoDetalhe& D : DetalhesDaOrdemProducao("Fases", true)) Detalhes.push_back(std::move(D));
  return Detalhes;
}

std::vector<DefinicaoEvento> EventosPorFase() {
  std::vector<DefinicaoEvento> Eventos = EventosDaOrdemProducao();
  for (DefinicaoEvento& E : std::vector<DefinicaoEvento>{
           {R::Fase, "AfterInsert", R::NovaFaseProgramada},
           {"TbFases", "AfterModoEdicao", R::FaseIncluida},
           {R::Fase, "FK_FasesProducao.OnChange", R::FaseProducaoEscolhida},
           {"BtnApontamento", "OnClick", [](TTelaGenerica& Tela) { ApontamentoDaFase(Tela, true); }},
           {"TCadOPProgramacaoFases", "OnShow", [](TTelaGenerica& Tela) { HabilitaGeraOP(Tela, false); }}})
    Eventos.push_back(std::move(E));
  return Eventos;
}

TTelaGenerica* CriaTelaPorFase(TComponent* Dono) {
  auto* Tela = new TTelaGenerica(Dono, CadOPProgramacaoFases);
  TTelaGenerica::TDetalhe* Fases = Tela->Detalhe("Fases");
  const auto Status = Fases->Controles.find("FK_STATUSFASEPRODUCAO");
  PreparaOrdemProducao(*Tela, Status == Fases->Controles.end() ? nullptr : Status->second, true);
  return Tela;
}

}  // namespace

extern const DefinicaoTela CadOPProgramacaoFases{
    .Classe = "TCadOPProgramacaoFases",
    .Caption = "Ordem de Produção por Programação de Fases",
    .Rotina = "AbreCadOPProgramacaoFases",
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
               CT::Lookup("FK_StatusOrdemProducao", "Status", "StatusOrdemProducao", true, true),
               CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutosFabricacaoPropria", true),
               CT::Texto("CodigoUnidade", "Un", 6, true),
               {.Campo = "DescricaoProduto",
                .Caption = "Descrição",
                .Tamanho = 2048,
                .TamanhoDigitado = 70,
                .Obrigatorio = true},
               CT::Obrigatorio(CT::Numero("Quantidade", "Quantidade", PictureQuantidadeOP)),
               CT::Data("DataLimiteProducao", "Data Limite", true),
               CT::Data("DataInicio", "Ínicio", true),
               CT::Data("DataTermino", "Termino", true),
               CT::SimNao("MateriaPrimaCliente", "Matéria Prima do Cliente"),
               CT::Texto("CodigoOPOrgem", "OP Origem", 10, true),
               CT::Texto("Observacao", "Observação", 200, false, 80)},
    .Paginas = PaginasPorFase(),
    .Colunas = ColunasDaOrdemProducao(),
    .Detalhes = DetalhesPorFase(),
    .Botoes = {{"BtnLancaQualidade", "Lança Qualidade"}, {"BtnGeraOP", "Gera OP"}},
    .Eventos = EventosPorFase(),
    .Fabrica = CriaTelaPorFase,
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          RecarregaConfiguracaoLoja();
          return AbreTela(CadOPProgramacaoFases, Dono, Valores.empty() ? 0 : Valores.front());
        },
    .Memorias = {{.DataSet = "cdsItensProgramacao", .Campos = ColunasItensProgramacao()}},
};
