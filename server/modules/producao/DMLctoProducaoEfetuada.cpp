#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/producao/SqlProducao.h"

// The production postings of one phase with their produced lots (every
// posting of a lot), serial numbers, stoppages, scrap, employees and
// residues; the phase's input lines (not adjustments, read only); the
// phase's input adjustments with their lots (the first posting's) and
// serial numbers; the phase itself; and the postings an employee took part
// in. The first four share the transaction, so a posting, its adjustments
// and the phase's status commit together.
//
// Keys: a posting and an adjustment carry the client's; the other rows take
// their tables' triggers'. An adjustment belongs to its phase's order's
// company.
namespace {

constexpr const char* TransacaoApontamento = "TrApontamentoPeoducao";

DefinicaoQuery NivelApontamento(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                                const char* FieldLink) {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = TransacaoApontamento,
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The input lines of the phase :iFk_FasesOrdemProducao, adjustments ('S')
// or not ('N'), with the columns Colunas after the line's own.
std::string SqlInsumosDoApontamento(const char* Ajuste, const char* Colunas) {
  return std::string("select I.Pk, I.FK_GradeProduto, I.FK_FasesOrdemProducao, I.Quantidade, I.Ajuste, I.EntradaSaida") +
         Colunas +
         ",\n  P.ControlaEstoque, P.ControlaLoteProduto, P.ControlaNumeroSerie\n"
         "from InsumosConsumidos I\n"
         "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
         "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
         "where I.FK_FasesOrdemProducao = :iFk_FasesOrdemProducao and I.Ajuste = '" +
         Ajuste + "'";
}

// The postings of an order of the company that the employee took part in,
// the order and the production phase unless 0, started within the dates
// (ends included) unless the empty date; a posting once for each of its
// rows matched.
const std::string SqlApontamentoPorFuncionario =
    "select OP.Codigo, OP.DataEmissao, OP.DescricaoProduto, OP.Pk as PkOrdemProducao, G.CodigoProduto,\n"
    "  F.Pk as PkFasesOrdemProducao, FP.Descricao as DescricaoFase, A.Pk as PkApontamentoProducao, A.DataInicio,\n"
    "  A.HoraInicio, A.DataTermino, A.HoraTermino, A.QuantidadeProduzida\n"
    "from OrdemProducao OP\n"
    "  left outer join GradeProduto G on G.Pk = OP.FK_GradeProduto\n"
    "  left outer join FasesOrdemProducao F on F.FK_OrdemProducao = OP.Pk\n"
    "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
    "  left outer join ApontamentoProducao A on A.FK_FasesOrdemProducao = F.Pk\n"
    "where OP.FK_Empresas = :iFK_Empresas\n"
    "  and (coalesce(cast(:iFK_OrdemProducao as integer), 0) = 0 or OP.Pk = :iFK_OrdemProducao)\n"
    "  and (coalesce(cast(:iFK_FaseProducao as integer), 0) = 0 or F.FK_FasesProducao = :iFK_FaseProducao)\n"
    "  and (coalesce(cast(:dApontamentoInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or A.DataInicio >= :dApontamentoInicial)\n"
    "  and (coalesce(cast(:dApontamentoFinal as date), date '1899-12-30') = date '1899-12-30'\n"
    "    or A.DataInicio <= :dApontamentoFinal)\n"
    "  and exists(select 1 from FuncionariosApontamento FA\n"
    "    where FA.FK_ApontamentoProducao = A.Pk and FA.FK_Funcionarios = :iFK_Funcionarios)\n"
    "order by A.DataInicio, A.HoraInicio, OP.Codigo, F.Codigo, A.Pk";

}  // namespace

extern const DefinicaoModulo DMLctoProducaoEfetuada{
    .Classe = "TRDMLctoProducaoEfetuada",
    .Transacoes = {{TransacaoApontamento}},
    .Atualizacoes = {{.Nome = "updApontamentoProducao", .Tabela = "APONTAMENTOPRODUCAO"},
                     {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
                     {.Nome = "updParadaProducao", .Tabela = "PARADAPRODUCAO"},
                     {.Nome = "updRefugoProducao", .Tabela = "REFUGOPRODUCAO"},
                     {.Nome = "updFuncionariosApontamento", .Tabela = "FUNCIONARIOSAPONTAMENTO"},
                     {.Nome = "updResiduosProducao", .Tabela = "RESIDUOSPRODUCAO"},
                     {.Nome = "updAjusteInsumos",
                      .Tabela = "INSUMOSCONSUMIDOS",
                      .Mestres = {{"FK_FASESORDEMPRODUCAO", "FASESORDEMPRODUCAO"}}},
                     {.Nome = "updMovtoLoteAjusteInsumos", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updNumeroSerieAjusteInsumos", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
                     {.Nome = "updFaseOrdemProducao", .Tabela = "FASESORDEMPRODUCAO"}},
    .Queries =
        {{.Nome = "QApontamentoProducao",
          .Sql = SqlApontamentosDaFase("iFK_FasesOrdemProducao"),
          .Transacao = TransacaoApontamento,
          .Atualizacao = "updApontamentoProducao"},
         NivelApontamento("QMovtoLoteProduto", "updMovtoLoteProduto", SqlMovtoLoteDoDocumento("FK_ApontamentoProducao"),
                          "QApontamentoProducao", "FK_APONTAMENTOPRODUCAO"),
         NivelApontamento("QMovtoNumeroSerie", "updMovtoNumeroSerie",
                          SqlMovtoNumeroSerieDoDocumento(
                              "FK_ApontamentoProducao",
                              "M.FK_Empresas, M.FK_GradeProduto, M.FK_ApontamentoProducao, M.FK_ItensNotaFiscalSaida,\n"
                              "  M.FK_ItensNotaEntrada, M.FK_LancamentoEstoque, M.FK_InsumosConsumidos, "
                              "M.FK_NumeroSerieProduto"),
                          "QApontamentoProducao", "FK_APONTAMENTOPRODUCAO"),
         NivelApontamento("QParadaProducao", "updParadaProducao", SqlParadaProducao, "QApontamentoProducao",
                          "FK_APONTAMENTOPRODUCAO"),
         NivelApontamento("QRefugoProducao", "updRefugoProducao", SqlRefugoProducao, "QApontamentoProducao",
                          "FK_APONTAMENTOPRODUCAO"),
         NivelApontamento("QFuncionariosApontamento", "updFuncionariosApontamento", SqlFuncionariosApontamento,
                          "QApontamentoProducao", "FK_APONTAMENTOPRODUCAO"),
         NivelApontamento("QResiduosProducao", "updResiduosProducao", SqlResiduosProducao, "QApontamentoProducao",
                          "FK_APONTAMENTOPRODUCAO"),
         {.Nome = "QInsumosConsumidos",
          .Sql = SqlInsumosDoApontamento("N", ", G.CodigoProduto, G.DescricaoAlternativa"),
          .Transacao = TransacaoApontamento},
         {.Nome = "QAjusteInsumos",
          .Sql = SqlInsumosDoApontamento("S", ", I.Data, I.PrecoCusto"),
          .Transacao = TransacaoApontamento,
          .Atualizacao = "updAjusteInsumos"},
         NivelApontamento("QMovtoLoteAjusteInsumos", "updMovtoLoteAjusteInsumos",
                          SqlMovtoLoteDoDocumento("FK_InsumosConsumidos", " and M.OrdemLancamento = 1"),
                          "QAjusteInsumos", "FK_INSUMOSCONSUMIDOS"),
         NivelApontamento("QNumeroSerieAjusteInsumos", "updNumeroSerieAjusteInsumos",
                          SqlMovtoNumeroSerieDoDocumento("FK_InsumosConsumidos", ColunasNumeroSerieDoInsumo),
                          "QAjusteInsumos", "FK_INSUMOSCONSUMIDOS"),
         {.Nome = "QFaseOrdemProducao",
          .Sql = SqlFaseOrdemProducao,
          .Transacao = TransacaoApontamento,
          .Atualizacao = "updFaseOrdemProducao"},
         {.Nome = "QApontamentoPorFuncionario", .Sql = SqlApontamentoPorFuncionario}},
    .Provedores = {{.Nome = "dspApontamentoPeoducao",
                    .DataSet = "QApontamentoProducao",
                    .ChavesMestre = {ChaveDaFase("iFK_FasesOrdemProducao")}},
                   {.Nome = "dspInsumosConsumidos",
                    .DataSet = "QInsumosConsumidos",
                    .SomenteLeitura = true,
                    .ChavesMestre = {ChaveDaFase("iFk_FasesOrdemProducao")}},
                   {.Nome = "dspAjusteInsumos",
                    .DataSet = "QAjusteInsumos",
                    .ChavesMestre = {ChaveDaFase("iFk_FasesOrdemProducao")}},
                   {.Nome = "dspFaseOrdemProducao",
                    .DataSet = "QFaseOrdemProducao",
                    .ChavesMestre = {ChaveDaFase("iFK_FaseOrdemProducao")}},
                   {.Nome = "dspApontamentoPorFuncionario",
                    .DataSet = "QApontamentoPorFuncionario",
                    .SomenteLeitura = true}},
};
